/*
 * Runs a game of finding two targets for each of eleven colours on an animated board. The game
 * clip owns the count i and the level; the board and the level chooser fetch it through
 * gameClip(). A press goes from a numbered handler to tap(), which moves i and the colour's
 * counter clip in step, so that i reaches 22 just when all counters stand on frame 1. The start
 * control resets count, counters and targets together, and each finished pass of the animation
 * loop brings found targets back into view.
 */
#include "host/MatchingGame.h"

#include <stdexcept>
#include <string>

#include "host/HostMain.h"
#include "platform/library/Library.h"
#include "shared/LibrarySound.h"

using namespace cb;

CB_BIND_CLASS(SymboTaviGameX_3129, SymboTaviGameX_3129);
CB_BIND_CLASS(Symbol60_3158, Symbol60_3158);
CB_BIND_CLASS(Symbol95_3178, Symbol95_3178);
CB_BIND_CLASS(MatchCounter, MatchCounter);

namespace {

constexpr int kColours = 11;
// Two targets for each colour make 22, the count that wins.
constexpr int kTargets = 2 * kColours;
// The first pass runs frames 66 to 192; each later one starts over at 2.
constexpr int kLoopFirstPass = 66, kLoopStart = 2, kLoopEnd = 192, kAfterLoop = 193;

// Climbs the parents up to the host and takes its child from there, so a clip at any depth below
// the host can use it. Throws when no host stands above, as for a clip without a parent.
SymboTaviGameX_3129& gameClip(const DisplayObject& from) {
    for (auto* p = from.parent(); p; p = p->parent()) {
        if (auto* h = dynamic_cast<HostMain*>(p)) return h->get<SymboTaviGameX_3129>("GameMovie");
    }
    throw std::runtime_error("the matching game stands outside the host");
}

std::string counterName(int k) {
    return "b" + std::to_string(k);
}

} // namespace

// --- The host's scene ------------------------------------------------------

void HostMain::frameMatchingGame() {
    stopAllSounds();
    stop();
    AdMob_setVisibility_F();
    get("ButtonHomeeA").on(ev::Click, this, &HostMain::F_ButtonHomeeA);
}

// Home navigation alone: a colour name that is playing plays on.
void HostMain::F_ButtonHomeeA(PointerEvent&) {
    homeNavigation();
}

// --- The game clip -----------------------------------------------------------

SymboTaviGameX_3129::SymboTaviGameX_3129() {
    addFrameScript(1, this, &SymboTaviGameX_3129::frame1);
    addFrameScript(kLoopEnd, this, &SymboTaviGameX_3129::frame192);
    addFrameScript(kAfterLoop, this, &SymboTaviGameX_3129::frame193);
}

// Coming back to frame 1 puts the level back to easy. The count and the counters are left for the
// start control to reset.
void SymboTaviGameX_3129::frame1() {
    stop();
    Easy_Not_Difficult = 1;
    get("GoodJop").setVisible(false);
    get("btnScramble").on(ev::Click, this, &SymboTaviGameX_3129::fl_ClickToGoToAndPlayFromFrame1);
}

// Starts a game, or restarts one under way, with the chosen level kept. The count and the counters
// have to be reset together: i at 0 goes with all eleven counters on frame 3, two to find.
void SymboTaviGameX_3129::fl_ClickToGoToAndPlayFromFrame1(PointerEvent&) {
    i = 0;
    gotoAndPlay(kLoopFirstPass);
    get("GoodJop").setVisible(false);
    for (int k = 1; k <= kColours; ++k)
        get<Clip>(counterName(k)).gotoAndStop(3);
    showAllTargets();
}

// Found targets come back at the end of every pass; the count stays.
void SymboTaviGameX_3129::frame192() {
    // The same target can therefore be found in two different passes. The colour's counter, not
    // the target, decides when a colour is used up.
    showAllTargets();
    gotoAndPlay(kLoopStart);
}

void SymboTaviGameX_3129::frame193() {
    stop();
}

// Changes visibility alone, so it can run in the middle of a game without disturbing the count.
void SymboTaviGameX_3129::showAllTargets() {
    auto& board = get<Clip>("TrackMove1");
    for (int k = 1; k <= kColours; ++k) {
        board.get("a" + std::to_string(k)).setVisible(true);
        board.get("aa" + std::to_string(k)).setVisible(true);
    }
}

// --- The board ---------------------------------------------------------------

Symbol60_3158::Symbol60_3158() {
    addFrameScript(1, this, &Symbol60_3158::frame1);
}

void Symbol60_3158::frame1() {
    using H = Symbol60_3158;
    struct Wiring {
        const char* target;
        void (H::*handler)(PointerEvent&);
    };
    // The size is fixed at kTargets: a row too many does not compile, but a missing one would
    // leave a null name and a null handler at the end.
    static constexpr Wiring kWiring[kTargets] = {
        {"a1", &H::fl_MouseClickHandler1},   {"aa1", &H::fl_MouseClickHandler1a},
        {"a2", &H::fl_MouseClickHandler2},   {"aa2", &H::fl_MouseClickHandler2a},
        {"a3", &H::fl_MouseClickHandler3},   {"aa3", &H::fl_MouseClickHandler3a},
        {"a4", &H::fl_MouseClickHandler4},   {"aa4", &H::fl_MouseClickHandler4a},
        {"a5", &H::fl_MouseClickHandler5},   {"aa5", &H::fl_MouseClickHandler5a},
        {"a6", &H::fl_MouseClickHandler6},   {"aa6", &H::fl_MouseClickHandler6a},
        {"a7", &H::fl_MouseClickHandler7},   {"aa7", &H::fl_MouseClickHandler7a},
        {"a8", &H::fl_MouseClickHandler8},   {"aa8", &H::fl_MouseClickHandler8a},
        {"a9", &H::fl_MouseClickHandler9},   {"aa9", &H::fl_MouseClickHandler9a},
        {"a10", &H::fl_MouseClickHandler10}, {"aa10", &H::fl_MouseClickHandler10a},
        {"a11", &H::fl_MouseClickHandler11}, {"aa11", &H::fl_MouseClickHandler11a},
    };
    // The handlers listen for the press itself, so a find does not wait for the release.
    for (const auto& w : kWiring)
        get(w.target).on(ev::MouseDown, this, w.handler);
}

// Both targets of a colour lead to the same counter. Above frame 1 the press is a find; on frame 1
// the colour is used up and the press is a mistake, which costs something only when the level is
// difficult.
void Symbol60_3158::tap(int k, const char* target, const char* nameSound) {
    SymboTaviGameX_3129& game = gameClip(*this);
    auto& counter = game.get<Clip>(counterName(k));
    auto& pressed = get(target);
    if (counter.currentFrame() > 1) {
        // These two steps belong together: i plus the number still to be found stays 22. With i at
        // 20 and two counters on frame 2, the next find gives 21 and leaves one counter on 2.
        ++game.i;
        counter.prevFrame();
        pressed.setVisible(false);
        if (game.i == kTargets) {
            // The winning find returns before its colour name is played, so the win sound takes
            // its place.
            EndGames12();
            return;
        }
        mySoundChannel = playLibrarySound(nameSound);
        // The name's end may come after the board is gone (the home control
        // leaves the sound playing): the after-colour sound follows it even
        // then, and is kept as the board's last sound only while it lives.
        std::weak_ptr<Object> board = weak_from_this();
        mySoundChannel->onAny(ev::SoundComplete, [board](Event&) {
            auto after = Sound::play("AfterColor");
            if (auto b = board.lock()) static_cast<Symbol60_3158&>(*b).mySoundChannel = after;
        });
    } else {
        // After a mistake the pressed target stays in view.
        playLibrarySound("xx1");
        if (game.Easy_Not_Difficult != 1) {
            // A mistake takes back one find: the counter goes from 1 to 2 and i drops to match,
            // for example from 21 to 20 with two now left. i cannot fall below 0 here, as a
            // counter on frame 1 stands for two finds.
            --game.i;
            counter.nextFrame();
        }
    }
}

// The win clip stays in view until frame 1 of the game clip, the start control or a level choice
// hides it. Stopping the game clip on "end1" takes it out of the loop, whose last frame would show
// the targets again.
void Symbol60_3158::EndGames12() {
    SymboTaviGameX_3129& game = gameClip(*this);
    auto& win = game.get<Clip>("GoodJop");
    win.setVisible(true);
    win.gotoAndPlay(2);
    game.gotoAndStop("end1");
    mySoundChannel = playLibrarySound("good1");
}

// The press handlers differ only in their arguments. The two of a colour pass the same number and
// name sound, so "a1" and "aa1" share the counter "b1". The target name must match the one in the
// wiring table, because tap() hides the object it finds by that name.
void Symbol60_3158::fl_MouseClickHandler1(PointerEvent&) {
    tap(1, "a1", "whiteA");
}
void Symbol60_3158::fl_MouseClickHandler1a(PointerEvent&) {
    tap(1, "aa1", "whiteA");
}
void Symbol60_3158::fl_MouseClickHandler2(PointerEvent&) {
    tap(2, "a2", "redA");
}
void Symbol60_3158::fl_MouseClickHandler2a(PointerEvent&) {
    tap(2, "aa2", "redA");
}
void Symbol60_3158::fl_MouseClickHandler3(PointerEvent&) {
    tap(3, "a3", "greenA");
}
void Symbol60_3158::fl_MouseClickHandler3a(PointerEvent&) {
    tap(3, "aa3", "greenA");
}
void Symbol60_3158::fl_MouseClickHandler4(PointerEvent&) {
    tap(4, "a4", "yellowA");
}
void Symbol60_3158::fl_MouseClickHandler4a(PointerEvent&) {
    tap(4, "aa4", "yellowA");
}
void Symbol60_3158::fl_MouseClickHandler5(PointerEvent&) {
    tap(5, "a5", "orangeA");
}
void Symbol60_3158::fl_MouseClickHandler5a(PointerEvent&) {
    tap(5, "aa5", "orangeA");
}
void Symbol60_3158::fl_MouseClickHandler6(PointerEvent&) {
    tap(6, "a6", "blueA");
}
void Symbol60_3158::fl_MouseClickHandler6a(PointerEvent&) {
    tap(6, "aa6", "blueA");
}
void Symbol60_3158::fl_MouseClickHandler7(PointerEvent&) {
    tap(7, "a7", "blackA");
}
void Symbol60_3158::fl_MouseClickHandler7a(PointerEvent&) {
    tap(7, "aa7", "blackA");
}
void Symbol60_3158::fl_MouseClickHandler8(PointerEvent&) {
    tap(8, "a8", "greyA");
}
void Symbol60_3158::fl_MouseClickHandler8a(PointerEvent&) {
    tap(8, "aa8", "greyA");
}
void Symbol60_3158::fl_MouseClickHandler9(PointerEvent&) {
    tap(9, "a9", "brownA");
}
void Symbol60_3158::fl_MouseClickHandler9a(PointerEvent&) {
    tap(9, "aa9", "brownA");
}
void Symbol60_3158::fl_MouseClickHandler10(PointerEvent&) {
    tap(10, "a10", "pinkA");
}
void Symbol60_3158::fl_MouseClickHandler10a(PointerEvent&) {
    tap(10, "aa10", "pinkA");
}
void Symbol60_3158::fl_MouseClickHandler11(PointerEvent&) {
    tap(11, "a11", "purpleA");
}
void Symbol60_3158::fl_MouseClickHandler11a(PointerEvent&) {
    tap(11, "aa11", "purpleA");
}

// --- The level chooser -----------------------------------------------------

Symbol95_3178::Symbol95_3178() {
    addFrameScript(1, this, &Symbol95_3178::frame1);
}

void Symbol95_3178::frame1() {
    get("EasyButton").on(ev::Click, this, &Symbol95_3178::fl_ClickToGoToNextScene_2v);
    get("DefecaltButton").on(ev::Click, this, &Symbol95_3178::fl_ClickToGoToNextScene_2d1);
    stop();
}

// Changes the rule for later mistakes only. Count, counters and playhead are left alone, so a game
// under way goes on with what was found so far.
void Symbol95_3178::fl_ClickToGoToNextScene_2v(PointerEvent&) {
    SymboTaviGameX_3129& game = gameClip(*this);
    game.Easy_Not_Difficult = 1;
    game.get("GoodJop").setVisible(false);
}

// Any value but 1 would have the same effect, since tap() compares the level with 1 alone.
void Symbol95_3178::fl_ClickToGoToNextScene_2d1(PointerEvent&) {
    SymboTaviGameX_3129& game = gameClip(*this);
    game.Easy_Not_Difficult = 2;
    game.get("GoodJop").setVisible(false);
}

// --- Counters ----------------------------------------------------------------

MatchCounter::MatchCounter() {
    addFrameScript(1, this, &MatchCounter::frame1);
}

// Only the first entry moves on: a find that brings the counter back to
// frame 1 must leave it there.
void MatchCounter::frame1() {
    // Without the flag, a colour's second find, a step from 2 to 1, would send the counter back to
    // 3. The flag need not be cleared for a new game, because the start control sets frame 3
    // itself.
    if (rested_) return;
    rested_ = true;
    gotoAndStop(3);
}
