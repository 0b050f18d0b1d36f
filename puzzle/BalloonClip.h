#pragma once
#include "platform/display/Clip.h"

namespace puzzle {

// The balloon clip `ballone123`: waits on frame 1, runs from frame 2 (where its
// `BalonMove` restarts) and ends on frame 1055.
class Symbol13_7 : public cb::Clip {
  public:
    static constexpr int RunFrame = 2;
    static constexpr int EndFrame = 1055;

    Symbol13_7();

  private:
    void wait();
    void restartMove();
    void end();
};

} // namespace puzzle
