/*
 * Frame scripts hold the clip still at both ends of its run; a goto from outside, such as the
 * board's scramble, starts it.
 */
#include "puzzle/BalloonClip.h"

namespace puzzle {

Symbol13_7::Symbol13_7() {
    addFrameScript(1, this, &Symbol13_7::wait);
    addFrameScript(RunFrame, this, &Symbol13_7::restartMove);
    addFrameScript(EndFrame, this, &Symbol13_7::end);
}

void Symbol13_7::wait() {
    stop();
}

void Symbol13_7::restartMove() {
    get<cb::Clip>("BalonMove").gotoAndPlay(2);
}

void Symbol13_7::end() {
    stop();
}

} // namespace puzzle
