#pragma once
#include "platform/display/Clip.h"

namespace puzzle {

// The module's main timeline. Frame 1 wires the quit and exit controls and
// plays on; the closing frames from "stopFrameAndBack" end on frame 14, which
// returns to frame 1 and stops there.
class PuzzleMain : public cb::Clip {
  public:
    static constexpr const char* ClosingLabel = "stopFrameAndBack";
    static constexpr int LastFrame = 14;

    PuzzleMain();

    // Click on `button_x`: ends the whole application at once.
    void fl_CloseWindow(cb::PointerEvent& e);
    // Press on `btn_close1`: plays the closing frames. The release of the same
    // touch falls through to the host's home control beneath.
    void dispatchUnload(cb::PointerEvent& e);

  private:
    void wireControls();
    void backToStart();
};

} // namespace puzzle
