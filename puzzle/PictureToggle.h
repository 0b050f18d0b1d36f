#pragma once
#include "platform/display/Clip.h"

namespace puzzle {

// Two pictures at one place, `white_cat` and `brown_dog`; a tap on the shown
// one shows the other instead.
class Symbol50_45 : public cb::Clip {
  public:
    Symbol50_45();
    void hideShow(cb::PointerEvent& e);

  private:
    void setUp();
};

} // namespace puzzle
