#pragma once
#include "platform/display/Clip.h"

namespace puzzle {

// One of the balloons `b1`, `b2`, `b3`: rests on its first frame until the
// board plays its flight from the flight label, and rests again on its last
// frame, back in its place.
class FlightBalloon : public cb::Clip {
  public:
    FlightBalloon();

  private:
    void rest();
};

} // namespace puzzle
