#pragma once
#include "platform/display/Clip.h"

// Clips of the colour quiz's artwork that need frame scripts. The frame
// numbers are those that tools/host/games.py gives their timelines.

// A question (or the games menu's mascot): it speaks from its frame 2 and
// rests on its last frame, so it speaks once.
class GamesPrompt : public cb::Clip {
  public:
    static constexpr int kLastFrame = 12;
    GamesPrompt();
};

// A mark over an answer: it lets taps through to the answer beneath, so the
// child can answer again with the mark shown.
class GamesMark : public cb::Clip {
  public:
    GamesMark();
};

// The timer rests on its last frame, "TimerMove1LastFrame".
class GamesTimer : public cb::Clip {
  public:
    static constexpr int kLastFrame = 241;
    GamesTimer();
};

// A balloon waits on frame 1; its flight runs from frame 2 (its flight label)
// and, floated back in, it waits on frame 1 again.
class GamesBalloon : public cb::Clip {
  public:
    static constexpr int kLastFrame = 60;
    GamesBalloon();
};

// Right and wrong feedback: empty on frame 1, where it waits; played from
// frame 2 it shows itself with its sound and then waits again.
class GamesFeedback : public cb::Clip {
  public:
    static constexpr int kLastFrame = 36;
    GamesFeedback();
};

// The quiz's decoration: passing its frame 79 starts the host's balloon
// group from frame 1; on frame 243 it stops with its child `c1big`.
class Symbol2copy18_3042 : public cb::Clip {
  public:
    static constexpr int kBalloonFrame = 79, kLastFrame = 243;
    Symbol2copy18_3042();

  private:
    void frame79();
    void frame243();
};
