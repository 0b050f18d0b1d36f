#pragma once
#include "platform/display/DisplayContainer.h"

namespace cb {

// The top of the display: the design surface of 800 x 480 pixels.
class Stage : public DisplayContainer {
  public:
    static constexpr int Width = 800;
    static constexpr int Height = 480;
    const char* kind() const override { return "stage"; }
    // The stage takes the pointer everywhere, as the target of last resort.
    bool hitLocal(double, double) const override { return true; }
    Rect localBounds() const override { return {0, 0, double(Width), double(Height)}; }

    // A layer that services draw over the app (adverts): it stays the
    // topmost child whatever the app adds to the stage later.
    void setOverlay(Ref<DisplayContainer> layer);
    DisplayContainer* overlay() const { return overlay_.get(); }

  private:
    Ref<DisplayContainer> overlay_;
};

// The projection in force for an object: the nearest ancestor's that set one.
PerspectiveProjection perspectiveOf(const DisplayObject& o);

} // namespace cb
