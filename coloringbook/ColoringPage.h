#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Clip.h"
#include "platform/player/Timer.h"
#include "platform/services/Sound.h"

namespace cb::book {

class BookMain;

// The colour count of a page's picture: the distinct RGB values of a
// snapshot of it in its own coordinates, as large as its displayed size
// truncated, sampled every 25 pixels from (0, 0) while x and y stay below
// the displayed (real) width and height.
int colourCount(const DisplayObject& picture);

// The behaviour of every coloring page. Frame 1 (the Coloring frame) lets the
// child fill the regions of the picture `color_mc` with shades of the
// palette, zoom, drag and clear it; frame 2 (the Score frame) scores the
// colours added since the start, counts the score up in the reward clip
// `Sale`, and offers like, dislike and replay. The page classes differ only
// in the progress key that like writes, which comes from the page catalogue
// by class name unless set.
class ColoringPage : public Clip {
  public:
    ColoringPage();

    // The key under which like stores the score text; empty when the class
    // is not in the catalogue and none was set.
    std::string progressKey() const;
    void setProgressKey(std::string key) { key_ = std::move(key); }

    // --- Coloring frame -------------------------------------------------
    // The start count: the colour count taken at the first frame event after
    // the Coloring frame last ran; no value on a fresh page until then.
    std::optional<double> N_C_Z;
    // The score: the count at done minus N_C_Z.
    double SALE = 0;
    // The current colour, which a fill gives the region.
    ColorTransform blueTint;
    // The clearing tint: white for the picture's children, then black for its lines.
    ColorTransform blueTint2;
    // "Normale", or "Un_Normale" while zoomed by 3.
    std::string BB;
    // 1 while zoomed, so that a press on the picture drags it.
    int32_t Move_YN = 0;
    // The picture's position at zoom-in, restored at zoom-out.
    int32_t LeftXX = 0, TopXX = 0;
    // The picture's position at the last press and release on it.
    int32_t SMoveX = 0, SMoveY = 0, EMoveX = 0, EMoveY = 0;
    // How far the picture moved between the press and release of the last click.
    int32_t DastansX = 0, DastansY = 0;
    // The Coloring frame's loop index over the picture's children.
    int32_t i = 0;

    void fl_ClickToGoToNextFrame(PointerEvent&);
    void countcolorstart(Event&);
    void eraseColoreF(PointerEvent&);
    void fl_BBBB_Boutton(PointerEvent&);
    void fl_BBmm_Boutton(PointerEvent&);
    void click_DOWN_keshkeshah2(PointerEvent&);
    void click_UP_keshkeshah2(PointerEvent&);
    void changeColor(PointerEvent&);

    // Shade buttons of the palette (press): the current colour.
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

    // --- Score frame ----------------------------------------------------
    // The random addend of the count-up's target, 0..9.
    double myNum = 0;
    // The count-up's target: 10 x SALE + myNum.
    double myNum2 = 0;
    // The channel of the sound the page started last.
    Ref<SoundChannel> mySoundChanel1;

    void fl_NC();
    void F_T_H(Event&);
    void fl_LIKE(PointerEvent&);
    void fl_DS_LIKE(PointerEvent&);
    void counter_sound();
    void counter_DESLIKE();
    // Whether a score count-up is under way.
    bool countingUp() const { return countUp_.has_value(); }

    // --- Replay ---------------------------------------------------------
    // The replay's beat, 1000 ms, made anew on each entry to the Score frame.
    Ref<Timer> checkTimer;
    // The identity transform that each replayed region receives.
    ColorTransform blueTint8;

    void fl_MouseClickHandler(PointerEvent&);
    void fl_MouseClickHandler_3(PointerEvent&);
    void COLOR_ALL(Clip& picture);
    void pian0_sound() { note(0); }
    void pian1_sound() { note(1); }
    void pian2_sound() { note(2); }
    void pian3_sound() { note(3); }
    void pian4_sound() { note(4); }
    void pian5_sound() { note(5); }
    void pian6_sound() { note(6); }
    void pian7_sound() { note(7); }

  private:
    // One run of the replay: the picture, how many children it had at the
    // click, and the index of the next child to give back its own colours.
    struct ReplayRun {
        std::weak_ptr<Clip> picture;
        int n = 0;
        int i = 0;
    };
    // One score count-up: its count and its 500 ms timer.
    struct CountUp {
        double count = 0;
        Ref<Timer> F_Timer;
    };

    void coloringFrame();
    void scoreFrame();
    void pickShade(int row, int shade);
    void whiten();
    void zoomOut();
    void doCheck(ReplayRun& run);
    void note(int k);
    void endCountUp();
    void leftTheDisplay(Event&);
    BookMain* book() const;

    Clip& picture() const { return get<Clip>("color_mc"); }
    Clip& reward() const { return get<Clip>("Sale"); }
    void setShown(const char* name, bool shown) const;

    std::string key_;
    std::optional<CountUp> countUp_;
};

} // namespace cb::book
