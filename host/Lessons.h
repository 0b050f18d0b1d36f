#pragma once
#include "platform/display/Clip.h"
#include "platform/events/Event.h"

// A board clip of the lessons: it plays once from its frame 1 each time the
// timeline places it, and rests on its end frame, where its sticker
// `button_2` is wired to nothing so that a tap on it does no harm.
class LessonClip : public cb::Clip {
  protected:
    explicit LessonClip(int endFrame);

  private:
    void atEnd();
    void fl_button_2(cb::PointerEvent&);
};

class black_389 : public LessonClip {
  public:
    black_389() : LessonClip(378) {}
};
class black_666 : public LessonClip {
  public:
    black_666() : LessonClip(378) {}
};
class blackcopy2_1069 : public LessonClip {
  public:
    blackcopy2_1069() : LessonClip(378) {}
};
class blackcopy7_2067 : public LessonClip {
  public:
    blackcopy7_2067() : LessonClip(358) {}
};
class blackcopy_841 : public LessonClip {
  public:
    blackcopy_841() : LessonClip(378) {}
};
class green_207 : public LessonClip {
  public:
    green_207() : LessonClip(378) {}
};
