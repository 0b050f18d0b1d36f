/*
 * Runs a palette of nine rows that open and close along one timeline. Frame 1 wires the controls:
 * a press on a shade sets the tint, closes the row and then throws a burst of dots in that tint,
 * while a click on a row button opens or closes that row. The row flags record which row is open,
 * at most one at a time, and decide between jumping to an opening and playing on to the closing.
 */
#include "coloringbook/ColorPaint.h"

#include <string>

#include "coloringbook/ShadeTable.h"
#include "platform/core/Random.h"
#include "platform/library/Library.h"
#include "platform/player/Player.h"

namespace cb::book {
namespace {

// The stop frames: each row's Open stop and then its Closed stop, rows 1 to 9.
constexpr std::array<int, 18> kStops{10,  20,  40,  50,  90,  99,  124, 133, 164,
                                     173, 197, 204, 229, 237, 262, 270, 284, 291};

constexpr auto kShadeHandlers = shadeBindings<Symbol1A1_112>();

using RowHandler = void (Symbol1A1_112::*)(PointerEvent&);
constexpr std::array<RowHandler, 9> kRowHandlers{
    &Symbol1A1_112::main1CLICK, &Symbol1A1_112::main2CLICK, &Symbol1A1_112::main3CLICK,
    &Symbol1A1_112::main4CLICK, &Symbol1A1_112::main5CLICK, &Symbol1A1_112::main6CLICK,
    &Symbol1A1_112::main7CLICK, &Symbol1A1_112::main8CLICK, &Symbol1A1_112::main9CLICK};

} // namespace

Symbol1A1_112::Symbol1A1_112() {
    addFrameScript(1, this, &Symbol1A1_112::frame1);
    for (int f : kStops)
        addFrameScript(f, [this] { stop(); });
}

void Symbol1A1_112::frame1() {
    blueTint = ColorTransform{};
    // Every shade handler before any burst, so a press sets the colour first.
    for (const auto& shade : kShadeHandlers)
        get(shade.button).on(ev::MouseDown, this, shade.handler);
    for (const auto& shade : paletteShades)
        get(shade.button).on(ev::MouseDown, this, &Symbol1A1_112::fl_MD);
    particleArray.clear();
    maxParticles = 8;
    all_false();
    for (size_t n = 0; n < kRowHandlers.size(); ++n)
        get("mainBtn" + std::to_string(n + 1)).on(ev::Click, this, kRowHandlers[n]);
    stop();
}

std::array<bool*, 9> Symbol1A1_112::flags() {
    return {&main1_CLICK, &main2_CLICK, &main3_CLICK, &main4_CLICK, &main5_CLICK,
            &main6_CLICK, &main7_CLICK, &main8_CLICK, &main9_CLICK};
}

void Symbol1A1_112::all_false() {
    for (bool* f : flags())
        *f = false;
}

// Clearing the flags matches the closing that play() runs, so the next click on the row opens it
// again.
void Symbol1A1_112::pickShade(int row, int shade) {
    blueTint = ColorTransform::tint(paletteShades[size_t(shadeIndex(row, shade))].color);
    all_false();
    play();
}

// With row 2 open, a click on row 5 clears flag 2, jumps to down5 and stops at frame 164; a second
// click plays on to 173.
void Symbol1A1_112::rowClicked(int row) {
    bool& flag = *flags()[size_t(row - 1)];
    if (!flag) {
        // Straight to this row's opening: a row open before shows no closing.
        all_false();
        gotoAndPlay("down" + std::to_string(row));
        flag = true;
    } else {
        play();
        flag = false;
    }
}

void Symbol1A1_112::fl_MD(PointerEvent&) {
    for (int i = 0; i < maxParticles; ++i)
        addParticle();
}

void Symbol1A1_112::addParticle() {
    auto dot = ClassRegistry::makeAs<DOT>("DOT");
    Point at = globalToLocal(player().pointer());
    dot->setX(at.x);
    dot->setY(at.y);
    dot->setAlpha(Random::next() * 0.8 + 0.2);
    dot->setColorTransform(blueTint);
    double scale = Random::next() * 0.8 + 0.2;
    dot->setScaleX(scale);
    dot->setScaleY(scale);
    dot->xMovement = Random::next() * 10 - 5;
    dot->yMovement = Random::next() * 10 - 5;
    // Lets presses through to the shade buttons beneath the dots.
    dot->setMouseEnabled(false);
    particleArray.push_back(dot);
    addChild(dot);
    dot->setCacheAsBitmap(true);
    // A burst of 8 leaves 7 dots, as the eighth pushes out the first; the next burst replaces all
    // 7. The local reference keeps the oldest alive through its removal.
    if (int(particleArray.size()) >= maxParticles) {
        Ref<DOT> oldest = particleArray.front();
        particleArray.erase(particleArray.begin());
        oldest->off(ev::EnterFrame, this, &Symbol1A1_112::moveParticle);
        removeChild(oldest.get());
    }
    dot->on(ev::EnterFrame, this, &Symbol1A1_112::moveParticle);
}

// One handler serves all the dots, taking the one to move from the event. Each drifts by its fixed
// step per frame until a later dot pushes it out.
void Symbol1A1_112::moveParticle(Event& e) {
    auto* dot = dynamic_cast<DOT*>(e.currentTarget());
    if (!dot) return;
    dot->setX(dot->x() + dot->xMovement);
    dot->setY(dot->y() + dot->yMovement);
}

} // namespace cb::book
