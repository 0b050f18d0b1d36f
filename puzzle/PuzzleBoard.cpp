#include "puzzle/PuzzleBoard.h"

#include <cmath>
#include <string>

#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/display/Button.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/player/Player.h"
#include "puzzle/PuzzleMain.h"

namespace puzzle {

p1_18::p1_18() {
    addFrameScript(1, this, &p1_18::setUp);
}

void p1_18::setUp() {
    dif = 25;
    xpos.clear();
    ypos.clear();
    pieces.clear();
    get<cb::Button>("btnScramble").on(cb::ev::Click, this, &p1_18::scramble);
    int n = 0;
    while (auto* piece = childByName("piece" + std::to_string(n))) {
        xpos.push_back(piece->x());
        ypos.push_back(piece->y());
        pieces.push_back(piece->ref());
        piece->on(cb::ev::MouseDown, this, &p1_18::beginMove);
        piece->on(cb::ev::MouseUp, this, &p1_18::endMove);
        piece->setUseHandCursor(true);
        ++n;
    }
    numPieces = n;
    numDone = 0;
}

// The balloons belong to the module's root, wherever the host has put that root.
cb::Clip* p1_18::balloonClip() const {
    for (auto* o = parent(); o; o = o->parent()) {
        if (auto* root = dynamic_cast<PuzzleMain*>(o)) {
            if (auto* box = root->child<cb::DisplayContainer>("aaax")) {
                return box->child<cb::Clip>("ballone123");
            }
            return nullptr;
        }
    }
    return nullptr;
}

void p1_18::scramble(cb::PointerEvent&) {
    // A board without its balloons still plays; the artwork fault is traced.
    if (auto* balloons = balloonClip()) {
        balloons->gotoAndPlay(2);
    } else {
        cb::trace("puzzle board: no balloon clip ballone123 in aaax of the puzzle's root");
    }
    const double W = cb::Stage::Width, H = cb::Stage::Height;
    for (int i = 0; i < numPieces; ++i) {
        auto piece = pieces[size_t(i)].lock();
        if (!piece) continue;
        piece->setX(cb::Random::next() * (W - piece->width()));
        piece->setY(cb::Random::next() * (H - piece->height()));
        piece->setAlpha(LooseAlpha);
    }
    numDone = 0;
    get<cb::TextField>("txtMessage").setText(ScrambleMessage);
}

void p1_18::beginMove(cb::PointerEvent& e) {
    auto* piece = dynamic_cast<cb::DisplayObject*>(e.currentTarget());
    if (piece && piece->alpha() < 1) cb::player().startDrag(*piece);
}

void p1_18::endMove(cb::PointerEvent& e) {
    // The release's target decides: a loose piece lying over the dragged one is
    // the one dropped and tested.
    auto* target = dynamic_cast<cb::DisplayObject*>(e.target());
    if (!target || target->alpha() >= 1) return;
    cb::player().stopDrag();
    int k = 0;
    while (k < numPieces && pieces[size_t(k)].lock().get() != target)
        ++k;
    if (k >= numPieces || !snapsHome(k, *target)) return;
    target->setX(xpos[size_t(k)]);
    target->setY(ypos[size_t(k)]);
    target->setAlpha(1);
    ++numDone;
    // Placed pieces lie beneath the loose ones, just above the board's lowest child.
    setChildIndex(target, 1);
    if (numDone >= numPieces) complete();
}

// A square window around the home place, bounds included, with the piece's
// place truncated toward zero.
bool p1_18::snapsHome(int k, const cb::DisplayObject& piece) const {
    const double px = std::trunc(piece.x()), py = std::trunc(piece.y());
    const double hx = xpos[size_t(k)], hy = ypos[size_t(k)];
    return hx - dif <= px && px <= hx + dif && hy - dif <= py && py <= hy + dif;
}

void p1_18::complete() {
    auto* balloons = balloonClip();
    if (!balloons) {
        cb::trace("puzzle board: solved, but there is no balloon clip to fly");
        return;
    }
    auto& move = balloons->get<cb::Clip>("BalonMove");
    move.get<cb::Clip>("b1").gotoAndPlay("ballonGo1");
    move.get<cb::Clip>("b2").gotoAndPlay("ballonGo2");
    move.get<cb::Clip>("b3").gotoAndPlay("ballonGo3");
    balloons->stop();
    move.stop();
}

} // namespace puzzle
