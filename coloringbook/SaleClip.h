#pragma once
#include <string>

#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

namespace cb::book {

// The reward clip placed as `Sale` on every page: the score text
// `sale_text`, 25 stars `C_1` .. `C_25` and the reward animation. It holds
// on frame 1 until its page starts it; at frame 147 it stops and sends the
// book to the menu of its set. The six variants of sets 1 to 6 differ only
// in that menu's label, which comes from the set catalogue by class name
// unless given.
class SaleClip : public Clip {
  public:
    static constexpr int StarCount = 25;
    static constexpr int ReturnFrame = 147;

    SaleClip();
    explicit SaleClip(std::string returnLabel);

    // The set menu's label in "Scene 1" of the book; empty when unknown.
    std::string returnLabel() const;

    TextField& sale_text() const { return get<TextField>("sale_text"); }
    // Star k, 1..25.
    DisplayObject& star(int k) const { return get("C_" + std::to_string(k)); }

  private:
    void frame1();
    void frame147();

    std::string label_;
};

} // namespace cb::book
