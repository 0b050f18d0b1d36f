#pragma once
#include "platform/display/Clip.h"
#include "platform/events/Event.h"
#include "platform/services/Sound.h"

// The matching game's clips ("Scene 15"). The board and the level chooser
// reach the game clip as the host root's child `GameMovie`.

// The game clip `GameMovie`: frame 1 waits for the start control, frames 2
// to 192 are the animation loop (the first pass starts at 66), "end1" is won.
class SymboTaviGameX_3129 : public cb::Clip {
  public:
    SymboTaviGameX_3129();

    // Targets found in this game; with the counters it always makes 22.
    int i = 0;
    // 1 easy; any other value rules as difficult.
    int Easy_Not_Difficult = 1;

    void fl_ClickToGoToAndPlayFromFrame1(cb::PointerEvent&);

  private:
    void frame1();
    void frame192();
    void frame193();
    void showAllTargets();
};

// The board `TrackMove1`: targets `a1`..`a11` and `aa1`..`aa11`, two of each
// of the eleven colours, pressed to be found.
class Symbol60_3158 : public cb::Clip {
  public:
    Symbol60_3158();

    // The sound that the board started last.
    cb::Ref<cb::SoundChannel> mySoundChannel;

    void fl_MouseClickHandler1(cb::PointerEvent&);
    void fl_MouseClickHandler1a(cb::PointerEvent&);
    void fl_MouseClickHandler2(cb::PointerEvent&);
    void fl_MouseClickHandler2a(cb::PointerEvent&);
    void fl_MouseClickHandler3(cb::PointerEvent&);
    void fl_MouseClickHandler3a(cb::PointerEvent&);
    void fl_MouseClickHandler4(cb::PointerEvent&);
    void fl_MouseClickHandler4a(cb::PointerEvent&);
    void fl_MouseClickHandler5(cb::PointerEvent&);
    void fl_MouseClickHandler5a(cb::PointerEvent&);
    void fl_MouseClickHandler6(cb::PointerEvent&);
    void fl_MouseClickHandler6a(cb::PointerEvent&);
    void fl_MouseClickHandler7(cb::PointerEvent&);
    void fl_MouseClickHandler7a(cb::PointerEvent&);
    void fl_MouseClickHandler8(cb::PointerEvent&);
    void fl_MouseClickHandler8a(cb::PointerEvent&);
    void fl_MouseClickHandler9(cb::PointerEvent&);
    void fl_MouseClickHandler9a(cb::PointerEvent&);
    void fl_MouseClickHandler10(cb::PointerEvent&);
    void fl_MouseClickHandler10a(cb::PointerEvent&);
    void fl_MouseClickHandler11(cb::PointerEvent&);
    void fl_MouseClickHandler11a(cb::PointerEvent&);

    // The win: the win clip plays, the game clip rests on "end1", `good1` sounds.
    void EndGames12();

  private:
    void frame1();
    // The tap rule for a press on `target`, of colour `k` with its name sound.
    void tap(int k, const char* target, const char* nameSound);
};

// The level chooser: `EasyButton` and `DefecaltButton`.
class Symbol95_3178 : public cb::Clip {
  public:
    Symbol95_3178();

    void fl_ClickToGoToNextScene_2v(cb::PointerEvent&);
    void fl_ClickToGoToNextScene_2d1(cb::PointerEvent&);

  private:
    void frame1();
};

// A counter `b1`..`b11`: its frame is the number of targets of its colour
// still to be found, plus one. Made, it rests on frame 3 (two to find), so a
// press before the first start finds a target like any other.
class MatchCounter : public cb::Clip {
  public:
    MatchCounter();

  private:
    bool rested_ = false;
    void frame1();
};
