#pragma once
#include <array>

#include "platform/display/DisplayContainer.h"

namespace cb {

// A button shows one of its up, over and down states and takes the pointer
// where its hit state is drawn.
class Button : public DisplayContainer {
  public:
    enum State { Up, Over, Down, Hit };
    Button();
    void setState(State s, Ref<DisplayObject> look);
    void show(State s);
    State shownState() const { return shown_; }
    bool hitLocal(double x, double y) const override;
    const char* kind() const override { return "button"; }

  private:
    void onRollOver(Event&);
    void onRollOut(Event&);
    void onDown(Event&);
    void onUp(Event&);
    std::array<Ref<DisplayObject>, 4> states_;
    State shown_ = Up;
    bool over_ = false;
};

} // namespace cb
