// The games menu and the colour quiz ("Scene games"): frame scripts and
// handlers of HostMain, and the quiz artwork's clips.
#include "host/GamesQuiz.h"

#include <stdexcept>

#include "Settings.h"
#include "host/HostMain.h"
#include "platform/library/Library.h"
#include "platform/services/Links.h"
#include "shared/LibrarySound.h"

using namespace cb;

CB_BIND_CLASS(GamesPrompt, GamesPrompt);
CB_BIND_CLASS(GamesMark, GamesMark);
CB_BIND_CLASS(GamesTimer, GamesTimer);
CB_BIND_CLASS(GamesBalloon, GamesBalloon);
CB_BIND_CLASS(GamesFeedback, GamesFeedback);
CB_BIND_CLASS(Symbol2copy18_3042, Symbol2copy18_3042);

namespace {
// Scene frames of "Scene games": the games menu, the first and last quiz
// items, the stop on item 5 and the closing stop.
constexpr const char* kGamesScene = "Scene games";
constexpr int kGamesMenu = 1, kQuizFirstItem = 2, kQuizItem5 = 6, kQuizLastItem = 12,
              kGamesEnd = 13;
} // namespace

// --- Frame scripts -----------------------------------------------------------

void HostMain::attachGamesScripts() {
    addFrameScript(kGamesScene, kGamesMenu, this, &HostMain::frameGamesMenu);
    addFrameScript(kGamesScene, "AColore", this, &HostMain::frameQuizFirstItem);
    addFrameScript(kGamesScene, kQuizItem5, this, &HostMain::frameGamesStop);
    addFrameScript(kGamesScene, kGamesEnd, this, &HostMain::frameGamesStop);
}

// Runs on every entry, also while the quiz wraps around through it.
void HostMain::frameGamesMenu() {
    stopAllSounds();
    AdMob_setVisibility_F();
    get("button_xx").on(ev::Click, this, &HostMain::fl_CloseWindowx);
    stop();
    get("ColButton").on(ev::Click, this, &HostMain::fl_ColButton);
    get("button_16x").on(ev::Click, this, &HostMain::button_button_16x);
}

// The quiz's controls live from item 1 to item 11, so wiring them here holds
// for every item; entering again adds no second handler.
void HostMain::frameQuizFirstItem() {
    get("ButtonNext_letter").on(ev::Click, this, &HostMain::fl_ButtonNext_letter);
    get("ButtonPrevious_letter").on(ev::Click, this, &HostMain::fl_ButtonPrevious_letter);
    get("ButtonHomee").on(ev::Click, this, &HostMain::fl_ButtonHomee);
    hideQuizMarks();
    get("ButtonTrue").on(ev::Click, this, &HostMain::fl_ButtonTrue);
    get("ButtonFalse1").on(ev::Click, this, &HostMain::fl_ButtonFalse1);
    get("ButtonFalse2").on(ev::Click, this, &HostMain::fl_ButtonFalse2);
}

// Item 5 and the scene's last frame only stop (every move within the quiz
// stops the timeline already).
void HostMain::frameGamesStop() {
    stop();
}

// --- Games menu --------------------------------------------------------------

void HostMain::fl_CloseWindowx(PointerEvent&) {
    homeNavigation();
}

void HostMain::fl_ColButton(PointerEvent&) {
    gotoAndStop("AColore");
    hideQuizMarks();
    get<Clip>("TimerMove1").gotoAndPlay(1);
}

void HostMain::button_button_16x(PointerEvent&) {
    Links::open(settings::storeSibling5);
}

// --- Colour quiz -------------------------------------------------------------

void HostMain::hideQuizMarks() {
    get("ImageTrue").setVisible(false);
    get("ImageFalse1").setVisible(false);
    get("ImageFalse2").setVisible(false);
}

void HostMain::showQuizMark(const char* mark, const char* answer) {
    auto& m = get(mark);
    const auto& a = get(answer);
    m.setVisible(true);
    m.setX(a.x());
    m.setY(a.y());
}

void HostMain::fl_ButtonTrue(PointerEvent&) {
    showQuizMark("ImageTrue", "ButtonTrue");
    get<Clip>("TimerMove1").gotoAndStop("TimerMove1LastFrame");
    auto& balloons = get<Clip>("BalonMove");
    balloons.stop();
    balloons.get<Clip>("b1").gotoAndPlay("ballonGo1");
    balloons.get<Clip>("b2").gotoAndPlay("ballonGo2");
    balloons.get<Clip>("b3").gotoAndPlay("ballonGo3");
    get<Clip>("trueButton").gotoAndPlay(2);
}

void HostMain::fl_ButtonFalse1(PointerEvent&) {
    showQuizMark("ImageFalse1", "ButtonFalse1");
    get<Clip>("falseButton").gotoAndPlay(2);
}

void HostMain::fl_ButtonFalse2(PointerEvent&) {
    showQuizMark("ImageFalse2", "ButtonFalse2");
    get<Clip>("falseButton").gotoAndPlay(2);
}

// Each step starts the new item afresh: timer from the start, balloons at
// rest, no marks.
void HostMain::resetQuizItem() {
    get<Clip>("TimerMove1").gotoAndPlay(1);
    get<Clip>("BalonMove").gotoAndStop(1);
    hideQuizMarks();
}

// From item 11 the quiz wraps through the games menu (whose script stops the
// sounds and hides the banner) to item 1, whose script wires the quiz's new
// controls.
void HostMain::fl_ButtonNext_letter(PointerEvent&) {
    if (currentFrame() == kQuizLastItem) gotoAndStop(kGamesMenu);
    nextFrame();
    resetQuizItem();
}

// From item 1 the step lands on the games menu; passing item 1 on the way to
// item 11 wires the controls made anew on re-entering the quiz.
void HostMain::fl_ButtonPrevious_letter(PointerEvent&) {
    prevFrame();
    if (currentFrame() == kGamesMenu) {
        gotoAndStop(kQuizFirstItem);
        gotoAndStop(kQuizLastItem);
    }
    resetQuizItem();
}

void HostMain::fl_ButtonHomee(PointerEvent&) {
    homeNavigation();
}

// --- Artwork clips -----------------------------------------------------------

GamesPrompt::GamesPrompt() {
    addFrameScript(kLastFrame, [this] { stop(); });
}

GamesMark::GamesMark() {
    setMouseEnabled(false);
}

GamesTimer::GamesTimer() {
    addFrameScript(kLastFrame, [this] { stop(); });
}

GamesBalloon::GamesBalloon() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kLastFrame, [this] { gotoAndStop(1); });
}

GamesFeedback::GamesFeedback() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(kLastFrame, [this] { gotoAndStop(1); });
}

Symbol2copy18_3042::Symbol2copy18_3042() {
    addFrameScript(kBalloonFrame, this, &Symbol2copy18_3042::frame79);
    addFrameScript(kLastFrame, this, &Symbol2copy18_3042::frame243);
}

void Symbol2copy18_3042::frame79() {
    for (auto* p = parent(); p; p = p->parent()) {
        if (auto* host = dynamic_cast<HostMain*>(p)) {
            host->get<Clip>("BalonMove").gotoAndPlay(1);
            return;
        }
    }
    throw std::runtime_error("the quiz decoration stands outside the host");
}

void Symbol2copy18_3042::frame243() {
    stop();
    get<Clip>("c1big").stop();
}
