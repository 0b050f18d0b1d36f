#pragma once
#include "platform/display/Clip.h"
#include "platform/events/Event.h"

// A hint is a pair: a still picture and an animation that rests on its
// frame 1. A trigger, placed beside the pair, counts frames and swaps them
// once; the animation shows the picture again before it ends. Both find the
// pair by name through the host's root (or through a clip on it).

class HintTrigger : public cb::Clip {
  protected:
    // `holder` names the root's child that holds the pair; null: the root itself.
    HintTrigger(const char* holder, const char* picture, const char* animation);

  private:
    void frame74();
    const char* holder_;
    const char* picture_;
    const char* animation_;
};

class HintAnimation : public cb::Clip {
  protected:
    HintAnimation(const char* holder, const char* picture, int showFrame);

  private:
    void frame1();
    void showPicture();
    const char* holder_;
    const char* picture_;
};

// Triggers and animations of the root's two pairs and of the exit panel's pair.
class Symbol33bnjjjcopy_115 : public HintTrigger {
  public:
    Symbol33bnjjjcopy_115() : HintTrigger(nullptr, "h1nt1", "h1nt1xxx") {}
};
class Symbol33bnjjjcopy2_118 : public HintTrigger {
  public:
    Symbol33bnjjjcopy2_118() : HintTrigger(nullptr, "h1nt12", "h1nt1xxx2") {}
};
class Symbol33bnjjj_150 : public HintTrigger {
  public:
    Symbol33bnjjj_150() : HintTrigger("ExitClipe", "h1nt12", "h1nt1xxx2") {}
};
class Symbol33hintsxxxcopy_116 : public HintAnimation {
  public:
    Symbol33hintsxxxcopy_116() : HintAnimation(nullptr, "h1nt1", 150) {}
};
class Symbol33hintsxxx22_119 : public HintAnimation {
  public:
    Symbol33hintsxxx22_119() : HintAnimation(nullptr, "h1nt12", 150) {}
};
class Symbol33hintsxxx_151 : public HintAnimation {
  public:
    Symbol33hintsxxx_151() : HintAnimation("ExitClipe", "h1nt12", 200) {}
};

// The two-button clip: `a` plays frames 3 to 5 once and rests on frame 2
// again; `b` rests on frame 2 at once. Both stop every sound first.
class Symbol1copy57_106 : public cb::Clip {
  public:
    Symbol1copy57_106();

  private:
    void frame2();
    void frame3();
    void frame4();
    void frame5();
    void ac(cb::PointerEvent&);
    void ad(cb::PointerEvent&);
};

// The our-apps panel: it loops for ever; each pass wires its button again,
// which adds nothing.
class Symbol8u53ree_145 : public cb::Clip {
  public:
    Symbol8u53ree_145();

  private:
    void frame1();
    void fl_GoogolePlayByy(cb::PointerEvent&);
};
