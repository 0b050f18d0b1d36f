#pragma once
#include <array>
#include <vector>

#include "platform/display/Clip.h"

namespace cb::book {

// The sparkle of the palette's burst; its picture is artwork.
class DOT : public Clip {
  public:
    // Speed along x and y, in the palette's coordinates per frame.
    double xMovement = 0, yMovement = 0;
};

// The shade rows: nine row buttons that open their row of shades, and 37
// shade buttons. A shade press closes the open row and bursts sparkles of
// that shade at the pointer. Its children exist on frame 1 and stay the same
// objects on every frame, so they are wired once.
class Symbol1A1_112 : public Clip {
  public:
    Symbol1A1_112();

    // The colour of new particles; the identity until the first shade press.
    ColorTransform blueTint;
    // Particles on the palette, oldest first: at most maxParticles - 1 between events.
    std::vector<Ref<DOT>> particleArray;
    // Particles made per press, and the list length at which the oldest goes.
    int maxParticles = 8;
    // Set while row N was opened by its button; at most one is set.
    bool main1_CLICK = false;
    bool main2_CLICK = false;
    bool main3_CLICK = false;
    bool main4_CLICK = false;
    bool main5_CLICK = false;
    bool main6_CLICK = false;
    bool main7_CLICK = false;
    bool main8_CLICK = false;
    bool main9_CLICK = false;

    // Shade buttons (press): the palette's colour, then play on.
    void F_btn1sub1(PointerEvent&) { pickShade(1, 1); }
    void F_btn1sub2(PointerEvent&) { pickShade(1, 2); }
    void F_btn1sub3(PointerEvent&) { pickShade(1, 3); }
    void F_btn1sub4(PointerEvent&) { pickShade(1, 4); }
    void F_btn1sub5(PointerEvent&) { pickShade(1, 5); }
    void F_btn2sub1(PointerEvent&) { pickShade(2, 1); }
    void F_btn2sub2(PointerEvent&) { pickShade(2, 2); }
    void F_btn2sub3(PointerEvent&) { pickShade(2, 3); }
    void F_btn2sub4(PointerEvent&) { pickShade(2, 4); }
    void F_btn3sub1(PointerEvent&) { pickShade(3, 1); }
    void F_btn3sub2(PointerEvent&) { pickShade(3, 2); }
    void F_btn3sub3(PointerEvent&) { pickShade(3, 3); }
    void F_btn3sub4(PointerEvent&) { pickShade(3, 4); }
    void F_btn4sub1(PointerEvent&) { pickShade(4, 1); }
    void F_btn4sub2(PointerEvent&) { pickShade(4, 2); }
    void F_btn4sub3(PointerEvent&) { pickShade(4, 3); }
    void F_btn4sub4(PointerEvent&) { pickShade(4, 4); }
    void F_btn5sub1(PointerEvent&) { pickShade(5, 1); }
    void F_btn5sub2(PointerEvent&) { pickShade(5, 2); }
    void F_btn5sub3(PointerEvent&) { pickShade(5, 3); }
    void F_btn5sub4(PointerEvent&) { pickShade(5, 4); }
    void F_btn6sub1(PointerEvent&) { pickShade(6, 1); }
    void F_btn6sub2(PointerEvent&) { pickShade(6, 2); }
    void F_btn6sub3(PointerEvent&) { pickShade(6, 3); }
    void F_btn6sub4(PointerEvent&) { pickShade(6, 4); }
    void F_btn7sub1(PointerEvent&) { pickShade(7, 1); }
    void F_btn7sub2(PointerEvent&) { pickShade(7, 2); }
    void F_btn7sub3(PointerEvent&) { pickShade(7, 3); }
    void F_btn7sub4(PointerEvent&) { pickShade(7, 4); }
    void F_btn8sub1(PointerEvent&) { pickShade(8, 1); }
    void F_btn8sub2(PointerEvent&) { pickShade(8, 2); }
    void F_btn8sub3(PointerEvent&) { pickShade(8, 3); }
    void F_btn8sub4(PointerEvent&) { pickShade(8, 4); }
    void F_btn9sub1(PointerEvent&) { pickShade(9, 1); }
    void F_btn9sub2(PointerEvent&) { pickShade(9, 2); }
    void F_btn9sub3(PointerEvent&) { pickShade(9, 3); }
    void F_btn9sub4(PointerEvent&) { pickShade(9, 4); }
    // Any shade button (press), after its shade handler: the burst.
    void fl_MD(PointerEvent&);
    void addParticle();
    void moveParticle(Event& e);
    // Row buttons (click).
    void main1CLICK(PointerEvent&) { rowClicked(1); }
    void main2CLICK(PointerEvent&) { rowClicked(2); }
    void main3CLICK(PointerEvent&) { rowClicked(3); }
    void main4CLICK(PointerEvent&) { rowClicked(4); }
    void main5CLICK(PointerEvent&) { rowClicked(5); }
    void main6CLICK(PointerEvent&) { rowClicked(6); }
    void main7CLICK(PointerEvent&) { rowClicked(7); }
    void main8CLICK(PointerEvent&) { rowClicked(8); }
    void main9CLICK(PointerEvent&) { rowClicked(9); }
    void all_false();

  private:
    void frame1();
    void pickShade(int row, int shade);
    void rowClicked(int row);
    std::array<bool*, 9> flags();
};

// The palette placed as `pallet_mc` on every page: the hint swatch and the
// shade rows, and nothing of its own.
class ColorPaint : public Clip {
  public:
    // The swatch that shows the right colour of the region filled last.
    DisplayObject& trueColore1() const { return get<DisplayObject>("trueColore1"); }
    Symbol1A1_112& LINE_COLOR() const { return get<Symbol1A1_112>("LINE_COLOR"); }
};

} // namespace cb::book
