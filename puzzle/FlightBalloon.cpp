#include "puzzle/FlightBalloon.h"

namespace puzzle {

FlightBalloon::FlightBalloon() {
    addFrameScript(1, this, &FlightBalloon::rest);
}

void FlightBalloon::rest() {
    stop();
    // The last frame is only known once the timeline is installed, after construction.
    if (totalFrames() > 1) addFrameScript(totalFrames(), this, &FlightBalloon::rest);
}

} // namespace puzzle
