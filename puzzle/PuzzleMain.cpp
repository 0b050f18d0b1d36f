#include "puzzle/PuzzleMain.h"

#include "platform/display/Button.h"
#include "platform/services/App.h"

namespace puzzle {

PuzzleMain::PuzzleMain() {
    addFrameScript(1, this, &PuzzleMain::wireControls);
    addFrameScript(LastFrame, this, &PuzzleMain::backToStart);
}

void PuzzleMain::wireControls() {
    // Each entry wires again; the dispatcher keeps one copy of each handler.
    get<cb::Button>("button_x").on(cb::ev::Click, this, &PuzzleMain::fl_CloseWindow);
    get<cb::Button>("btn_close1").on(cb::ev::MouseDown, this, &PuzzleMain::dispatchUnload);
}

void PuzzleMain::backToStart() {
    gotoAndStop(1);
}

void PuzzleMain::fl_CloseWindow(cb::PointerEvent&) {
    // No confirmation and nothing stored: the whole app, host included, ends.
    cb::App::quit();
}

void PuzzleMain::dispatchUnload(cb::PointerEvent&) {
    gotoAndPlay(ClosingLabel);
}

} // namespace puzzle
