#pragma once
#include "platform/display/Clip.h"

// The drawing board's `SWIPE_text_Boutton`: twelve pictures to copy. It
// rests on its first picture until the board's next control steps it.
class BoardPictures : public cb::Clip {
  public:
    BoardPictures();
};
