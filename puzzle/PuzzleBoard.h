#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Clip.h"

namespace puzzle {

// The jigsaw board: pieces `piece0`, `piece1`, ... at their home places, the
// scramble button `btnScramble` and the message `txtMessage`. A piece's alpha
// is its state: 1 at home and fixed, below 1 loose and draggable.
class p1_18 : public cb::Clip {
  public:
    static constexpr double LooseAlpha = 0.8;
    static constexpr const char* ScrambleMessage = "Drag the pieces to solve the puzzle";

    p1_18();

    // Click on `btnScramble`: throws every piece to a random place on the display.
    void scramble(cb::PointerEvent& e);
    // Press on a piece: drags it when it is loose.
    void beginMove(cb::PointerEvent& e);
    // Release on a piece: ends the drag and snaps the released piece home when
    // it lies within `dif` pixels of its home on both axes.
    void endMove(cb::PointerEvent& e);

    int pieceCount() const { return numPieces; }
    int placedCount() const { return numDone; }

  private:
    void setUp();
    bool snapsHome(int k, const cb::DisplayObject& piece) const;
    void complete();
    cb::Clip* balloonClip() const;

    int32_t dif = 25;
    std::vector<double> xpos, ypos;
    std::vector<std::weak_ptr<cb::DisplayObject>> pieces;
    int numPieces = 0;
    int numDone = 0;
};

} // namespace puzzle
