/*
 * Runs all lesson scenes from one table: each row becomes the frame scripts that start a scene,
 * hold it after the intro, send it to its ending and stop it there. The story handlers carry
 * playback over the hold, and the next control links one lesson to another. The song scene gets
 * its own few scripts, and the small lesson clips share a base class that stops each on its end
 * frame.
 */
#include "host/Lessons.h"

#include <iterator>

#include "host/HostMain.h"
#include "platform/library/Library.h"
#include "shared/LibrarySound.h"

using namespace cb;

// The six clips differ only in name and end frame: 358 for blackcopy7_2067 and 378 for the others.
CB_BIND_CLASS(black_389, black_389);
CB_BIND_CLASS(black_666, black_666);
CB_BIND_CLASS(blackcopy2_1069, blackcopy2_1069);
CB_BIND_CLASS(blackcopy7_2067, blackcopy7_2067);
CB_BIND_CLASS(blackcopy_841, blackcopy_841);
CB_BIND_CLASS(green_207, green_207);

LessonClip::LessonClip(int endFrame) {
    addFrameScript(endFrame, this, &LessonClip::atEnd);
}

void LessonClip::atEnd() {
    get("button_2").on(ev::Click, this, &LessonClip::fl_button_2);
    // Holds the clip on its end frame; without it playback would not rest there.
    stop();
}

// A finished lesson clip's button stays inert: its click does nothing, on purpose.
void LessonClip::fl_button_2(PointerEvent&) {}

// --- Lessons and song ------------------------------------------------------

namespace {
// The song scene's last frame.
constexpr int kSongLastFrame = 2347;
// Every story starts on this scene frame.
constexpr int kStoryFrame = 42;
} // namespace

// Traced for "Scene 2": frame 1 binds the controls, playback stops at 41, the story control jumps
// to 42, frame 537 sends playback to "ende", and 541 stops it for good.
void HostMain::attachLessonScripts() {
    using Handler = void (HostMain::*)(PointerEvent&);
    struct Lesson {
        const char* scene;
        // Must stay below kStoryFrame: the story control jumps to 42, past the stop at 40 or 41,
        // and would otherwise run into it.
        int introStop; // scene frames from here on
        int jump;
        const char* ending;
        // Has to lie at or after the ending label, or playback from there would not meet this
        // stop.
        int lastStop;
        const char* story; // the story control and its handler
        Handler onStory;
    };
    // The table must be static: the scripts below keep references to its rows and run long after
    // this method has returned.
    static constexpr Lesson lessons[] = {
        {"Scene 2", 41, 537, "ende", 541, "Story_Button1", &HostMain::fl_Story_Button1},
        {"Scene 3", 41, 448, "ende3", 466, "Story_Button3", &HostMain::fl_Story_Button13},
        {"Scene 4", 40, 657, "ende4", 668, "Story_Button4", &HostMain::fl_Story_Button14},
        {"Scene 5", 40, 462, "ende5", 474, "Story_Button5", &HostMain::fl_Story_Button15},
        {"Scene 6", 40, 551, "ende6", 562, "Story_Button6", &HostMain::fl_Story_Button16},
        {"Scene 7", 40, 749, "ende7", 757, "Story_Button7", &HostMain::fl_Story_Button17},
        {"Scene 8", 40, 399, "ende8", 411, "Story_Button8", &HostMain::fl_Story_Button18},
        {"Scene 9", 41, 551, "ende9", 559, "Story_Button9", &HostMain::fl_Story_Button19},
        {"Scene 10", 41, 769, "ende10", 781, "Story_Button10", &HostMain::fl_Story_Button110},
        {"Scene 11", 40, 492, "ende11", 507, "Story_Button11", &HostMain::fl_Story_Button111},
        {"Scene 12", 40, 826, "ende12", 835, "Story_Button12", &HostMain::fl_Story_Button112},
    };
    constexpr size_t kLast = std::size(lessons) - 1;
    for (size_t i = 0; i < std::size(lessons); ++i) {
        const Lesson& l = lessons[i];
        // The last lesson's next control leads back to the first.
        Handler onNext = i == kLast ? &HostMain::fl_next_Button1 : &HostMain::fl_next_Button;
        // onNext is copied because it lives for just one pass of the loop, while l may be a
        // reference since it points into the static table.
        addFrameScript(l.scene, 1, [this, &l, onNext] {
            // Done on the scene's own first frame, so it covers arrival from the menu as well as
            // from the lesson before.
            stopAllSounds();
            AdMob_setVisibility_F();
            get("Home_Button").on(ev::Click, this, &HostMain::fl_Home_Button);
            get("next_Button").on(ev::Click, this, onNext);
            get(l.story).on(ev::Click, this, l.onStory);
        });
        addFrameScript(l.scene, l.introStop, [this] { stop(); });
        addFrameScript(l.scene, l.jump, [this, &l] { gotoAndPlay(l.ending); });
        addFrameScript(l.scene, l.lastStop, [this] { stop(); });
    }
    // Only the first lesson silences its intro when the story starts.
    addFrameScript(lessons[0].scene, kStoryFrame, [] { stopAllSounds(); });

    // Playback that runs into this scene rests here; the song is heard only after a jump past this
    // frame.
    addFrameScript("Scene 19", 1, [this] { stop(); });
    addFrameScript("Scene 19", 2,
                   [this] { get("Home_Button").on(ev::Click, this, &HostMain::fl_Home_Button); });
    addFrameScript("Scene 19", kSongLastFrame, [this] { stop(); });
}

void HostMain::fl_Story_Button1(PointerEvent&) {
    // Names its scene, while the other story handlers give just the frame and so count on being
    // pressed inside their own scene.
    gotoAndPlay(kStoryFrame, "Scene 2");
}
void HostMain::fl_Story_Button13(PointerEvent&) {
    gotoAndPlay(kStoryFrame);
}
void HostMain::fl_Story_Button14(PointerEvent&) {
    gotoAndPlay(kStoryFrame);
}
void HostMain::fl_Story_Button15(PointerEvent&) {
    gotoAndPlay(kStoryFrame);
}
void HostMain::fl_Story_Button16(PointerEvent&) {
    gotoAndPlay(kStoryFrame);
}
void HostMain::fl_Story_Button17(PointerEvent&) {
    gotoAndPlay(kStoryFrame);
}
void HostMain::fl_Story_Button18(PointerEvent&) {
    gotoAndPlay(kStoryFrame);
}
void HostMain::fl_Story_Button19(PointerEvent&) {
    gotoAndPlay(kStoryFrame);
}
void HostMain::fl_Story_Button110(PointerEvent&) {
    gotoAndPlay(kStoryFrame);
}
void HostMain::fl_Story_Button111(PointerEvent&) {
    gotoAndPlay(kStoryFrame);
}
void HostMain::fl_Story_Button112(PointerEvent&) {
    gotoAndPlay(kStoryFrame);
}

void HostMain::fl_next_Button1(PointerEvent&) {
    // Rests on frame 1, whereas enterLesson plays the same scene from there.
    gotoAndStop(1, "Scene 2");
}
