// The timeline, event and frame-loop rules that every screen of the app relies on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Trace.h"
#include "platform/library/Library.h"
#include "platform/player/Player.h"
#include "platform/player/Timer.h"

using namespace cb;

namespace {

// Gives each test a fresh player and an empty class registry. A test sees just the classes it
// loads or binds itself, so names such as "Main" and "Loop" can be used again with other contents.
struct Timeline : ::testing::Test {
    void SetUp() override {
        Player::reset();
        ClassRegistry::clear();
    }
    // Reads library JSON from a string, with "." as its folder and "test.json" as the name errors
    // use. A failed ASSERT here returns from load alone, so the calling test goes on and its next
    // lookup may fail as well.
    void load(const std::string& json) {
        std::string err;
        ASSERT_TRUE(Library::loadText(json, ".", "test.json", err)) << err;
    }
};

// A clip class with scripts that write into a log.
struct Logged : Clip {
    // Borrowed from the test and null until set. The scripts read it when they run, not when they
    // are added, so it must be set before the first scripted frame is entered.
    std::vector<std::string>* log = nullptr;
    // Takes a global frame, counted through all scenes. With kThreeScenes, script(2, "main")
    // therefore sits on frame 1 of "Scene 1", which carries the label "Main".
    void script(int frame, std::string what) {
        addFrameScript(frame, [this, what] { log->push_back(what); });
    }
    // Logs its name and the global frame it ran on.
    template <class Frame> void script(const std::string& scene, Frame frame, std::string what) {
        // Frame may be a label or a number within the scene; both go to addFrameScript unchanged.
        // The global frame is asked for while the script runs, so an entry such as "about@5" shows
        // where the script really landed.
        addFrameScript(scene, frame, [this, what] {
            log->push_back(what + "@" + std::to_string(currentGlobalFrame()));
        });
    }
};

// Nine global frames: the unnamed scene is 1, "Scene 1" is 2 to 6 and "Scene 2" is 7 to 9. Labels
// count within their scene, so "Menu" is global 3 and "About" is global 5. The placement's from
// and to are global: "inner" stands on frames 2 to 4 of "Scene 1". The numbers expected in the
// tests below rest on this layout.
constexpr const char* kThreeScenes = R"({"symbols": [
  {"class": "Box", "kind": "clip", "frames": 1},
  {"class": "Main", "kind": "clip",
   "scenes": [{"name": "", "frames": 1},
              {"name": "Scene 1", "frames": 5, "labels": {"Main": 1, "Menu": 2, "About": 4}},
              {"name": "Scene 2", "frames": 3}],
   "layers": [{"instances": [{"symbol": "Box", "name": "inner", "from": 3, "to": 5, "x": 10}]}]}
]})";

} // namespace

// One clip goes through all the cases, and each move starts where the one before it ended.
// Reordering or removing a case changes what the relative moves after it should give.
TEST_F(Timeline, ScenesLabelsAndFrameNumbers) {
    load(kThreeScenes);
    auto clip = ClassRegistry::makeAs<Clip>("Main");
    struct Case {
        std::function<void(Clip&)> move;
        int global;
        int sceneFrame;
        // The label is that of the shown frame alone. Frame 3 of "Scene 1" lies between "Menu" and
        // "About" and gives "", not the label before it.
        std::string scene, label;
    };
    // A move without a scene stays in the current one: gotoAndStop(3) after "Menu" is global 1 + 3
    // = 4. Frame 2 of "Scene 2" is 1 + 5 + 2 = 8. prevScene and nextScene land on the first frame
    // of the neighbouring scene, global 2 and 7, whatever frame was shown before.
    std::vector<Case> cases = {
        {[](Clip& c) { c.gotoAndStop(1, "Scene 1"); }, 2, 1, "Scene 1", "Main"},
        {[](Clip& c) { c.gotoAndStop("Menu"); }, 3, 2, "Scene 1", "Menu"},
        {[](Clip& c) { c.gotoAndStop(3); }, 4, 3, "Scene 1", ""},
        {[](Clip& c) { c.gotoAndStop(2, "Scene 2"); }, 8, 2, "Scene 2", ""},
        {[](Clip& c) { c.prevScene(); }, 2, 1, "Scene 1", "Main"},
        {[](Clip& c) { c.nextScene(); }, 7, 1, "Scene 2", ""},
        {[](Clip& c) { c.gotoAndStop("About", "Scene 1"); }, 5, 4, "Scene 1", "About"},
        {[](Clip& c) { c.nextFrame(); }, 6, 5, "Scene 1", ""},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        cases[i].move(*clip);
        EXPECT_EQ(clip->currentGlobalFrame(), cases[i].global) << "case " << i;
        EXPECT_EQ(clip->currentFrame(), cases[i].sceneFrame) << "case " << i;
        EXPECT_EQ(clip->currentScene().name, cases[i].scene) << "case " << i;
        EXPECT_EQ(clip->currentLabel(), cases[i].label) << "case " << i;
    }
    // An unknown label in a move is an error for the caller, unlike an unknown label given to a
    // frame script, which is traced.
    EXPECT_THROW(clip->gotoAndStop("Nowhere"), std::runtime_error);
}

TEST_F(Timeline, MovesRunScriptsAtOnceAndInOrder) {
    load(kThreeScenes);
    std::vector<std::string> log;
    // The factory stands in for the plain clip that "Main" would make. It adds its scripts to an
    // object that has no timeline yet; the registry gives it the one loaded from the JSON.
    ClassRegistry::bindClass("Main", [&] {
        auto c = std::make_shared<Logged>();
        c->log = &log;
        c->script(2, "main");
        c->script(3, "menu");
        c->script(5, "about");
        return std::static_pointer_cast<DisplayObject>(c);
    });
    auto clip = ClassRegistry::makeAs<Clip>("Main");
    // Global frame 1 has no script here, so the log is still empty when the first move is made.
    player().stage().addChild(clip);

    // A move inside a handler runs the target's script before the handler goes on.
    clip->gotoAndPlay("Main");
    // The markers make the timing visible. If moves waited for the next frame, both markers would
    // stand in the log before "main" and "menu".
    log.push_back("after first move");
    clip->gotoAndStop("Menu");
    log.push_back("after second move");
    EXPECT_EQ(log,
              (std::vector<std::string>{"main", "after first move", "menu", "after second move"}));

    // A move to a frame runs that frame's script alone, never those between.
    log.clear();
    clip->gotoAndStop("About");
    EXPECT_EQ(log, (std::vector<std::string>{"about"}));

    // Playing from the shown frame, or moving to it, runs no script again.
    log.clear();
    clip->gotoAndStop("About");
    // No frame is run between play and stop, so the playhead stays on "About" and a script heard
    // here could come only from the calls themselves.
    clip->play();
    clip->stop();
    EXPECT_TRUE(log.empty());
}

// Scripts placed by scene and label, or by scene frame, land on the global
// frame the installed timeline gives them, and follow a new timeline; a frame
// the timeline lacks gets none and is traced.
TEST_F(Timeline, ScriptsFindTheirFrameBySceneAndLabel) {
    load(kThreeScenes);
    // Old trace lines are dropped first, so a message found below comes from this test.
    Trace::clear();
    std::vector<std::string> log;
    ClassRegistry::bindClass("Main", [&] {
        auto c = std::make_shared<Logged>();
        c->log = &log;
        // These five are added before a timeline exists and are resolved when it is installed. The
        // three marked "lost" miss in different ways: a label the scene lacks, a frame past the
        // three of "Scene 2", and a scene that does not exist.
        c->script("Scene 1", "About", "about");
        c->script("Scene 2", 2, "second");
        c->script("Scene 1", "Nowhere", "lost");
        c->script("Scene 2", 4, "lost");
        c->script("Scene 9", 1, "lost");
        return std::static_pointer_cast<DisplayObject>(c);
    });
    // Made as Logged rather than Clip, because the next line needs its script helper.
    auto clip = ClassRegistry::makeAs<Logged>("Main");
    clip->script("Scene 1", 3, "late"); // on an installed timeline it binds at once
    // Two of the five moves go to frames without a script, frame 2 of "Scene 1" and frame 3 of
    // "Scene 2". They would show a script that had been bound one frame off.
    clip->gotoAndStop(3, "Scene 1");
    clip->gotoAndStop("About");
    clip->gotoAndStop(2, "Scene 1");
    clip->gotoAndStop(2, "Scene 2");
    clip->gotoAndStop(3, "Scene 2");
    EXPECT_EQ(log, (std::vector<std::string>{"late@4", "about@5", "second@8"}));
    // Each message must occur within some trace line; the rest of the line is left open. The
    // script itself is dropped without an exception, so making the clip still succeeds.
    for (const char* missing :
         {"no label \"Nowhere\" in scene \"Scene 1\"", "no frame 4 in scene \"Scene 2\"",
          "no frame 1 in scene \"Scene 9\""}) {
        bool traced = false;
        for (const auto& l : Trace::lines())
            traced = traced || l.find(missing) != std::string::npos;
        EXPECT_TRUE(traced) << missing;
    }

    // Another timeline with the label elsewhere: the script moves with it.
    ClassRegistry::clear();
    // This timeline has no unnamed opening scene, so "Scene 1" is global 1 to 3 and "Scene 2" is 4
    // and 5. The clip outlives the cleared registry because the test holds it.
    load(R"({"symbols": [{"class": "Other", "kind": "clip",
        "scenes": [{"name": "Scene 1", "frames": 3, "labels": {"About": 2}},
                   {"name": "Scene 2", "frames": 2}]}]})");
    // Scripts are placed again from their scene and label, not from the old global frames: "About"
    // moves from 5 to 2, frame 3 of "Scene 1" from 4 to 3, and frame 2 of "Scene 2" from 8 to 5.
    clip->setTimeline(ClassRegistry::symbol("Other")->timeline);
    log.clear();
    clip->gotoAndStop("About", "Scene 1");
    clip->gotoAndStop(3, "Scene 1");
    clip->gotoAndStop(2, "Scene 2");
    EXPECT_EQ(log, (std::vector<std::string>{"about@2", "late@3", "second@5"}));
}

TEST_F(Timeline, PlaybackRunsEachEnteredFrameOnceAndLoops) {
    load(R"({"symbols": [{"class": "Loop", "kind": "clip", "frames": 3}]})");
    std::vector<std::string> log;
    ClassRegistry::bindClass("Loop", [&] {
        auto c = std::make_shared<Logged>();
        c->log = &log;
        // Frame 2 is left without a script, so passing it adds nothing to the log. The second "1"
        // can come only from playback going round after frame 3.
        c->script(1, "1");
        c->script(3, "3");
        return std::static_pointer_cast<DisplayObject>(c);
    });
    player().stage().addChild(ClassRegistry::make("Loop"));
    // The first runFrame shows frame 1 without moving on, so five calls reach frame 2 of the
    // second round and not frame 3.
    for (int i = 0; i < 5; ++i)
        player().runFrame();
    // Frame 1 on the first frame, then 2, 3, 1, 2.
    EXPECT_EQ(log, (std::vector<std::string>{"1", "3", "1"}));
}

TEST_F(Timeline, PlacedClipIsNewOnReentryAndSameInsideItsSpan) {
    load(kThreeScenes);
    auto clip = ClassRegistry::makeAs<Clip>("Main");
    clip->gotoAndStop(2, "Scene 1"); // global 3: first frame of the span
    auto* first = clip->childByName("inner");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->x(), 10);
    // The value 99 differs from the placed 10, so the checks can tell an object kept from one
    // rebuilt or placed again.
    first->setX(99); // code moves it; the span keeps the object as it is
    clip->gotoAndStop(4, "Scene 1");
    EXPECT_EQ(clip->childByName("inner"), first);
    EXPECT_EQ(first->x(), 99);
    clip->gotoAndStop(1, "Scene 1"); // out of the span: removed
    EXPECT_EQ(clip->childByName("inner"), nullptr);
    // Global 4 is the middle of the span, not its first frame. A jump into the span must build the
    // object just as entry at its start does, with the placed x of 10.
    clip->gotoAndStop(3, "Scene 1"); // back in from outside: made anew
    auto* again = clip->childByName("inner");
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_EQ(again->x(), 10);
}

// The move from frame 1 to frame 5 takes four steps, so frame 3 is (3 - 1) / (5 - 1) = 0.5 of the
// way: x is 50 and alpha 0.5.
TEST_F(Timeline, TweensInterpolateBetweenKeyframes) {
    load(R"({"symbols": [
      {"class": "Dot", "kind": "clip", "frames": 1},
      {"class": "Run", "kind": "clip", "frames": 5, "layers": [{"instances": [
        {"symbol": "Dot", "name": "d", "from": 1, "to": 5, "x": 0, "alpha": 0, "tween": true,
         "keys": [{"frame": 5, "x": 100, "alpha": 1, "tint": "#ff0000"}]}]}]}]})");
    auto clip = ClassRegistry::makeAs<Clip>("Run");
    clip->gotoAndStop(3);
    auto* d = clip->childByName("d");
    EXPECT_DOUBLE_EQ(d->x(), 50);
    EXPECT_DOUBLE_EQ(d->alpha(), 0.5);
    clip->gotoAndStop(5);
    // On the keyframe itself the tint is complete, so it is compared for equality with no
    // tolerance.
    EXPECT_EQ(d->colorTransform(), ColorTransform::tint(0xff0000));
}

// Counts what it hears through member functions. Handlers wired by object and method can be
// recognised when wired again, which the repeated wiring below depends on.
struct Counter : Clip {
    int presses = 0, releases = 0, clicks = 0, frames = 0;
    // Holds releases and clicks in the order they arrive; presses are left out.
    std::vector<std::string> order;
    void onPress(PointerEvent&) { ++presses; }
    void onRelease(PointerEvent&) {
        ++releases;
        order.push_back("release");
    }
    void onClick(PointerEvent&) {
        ++clicks;
        order.push_back("click");
    }
    void onFrame(Event&) { ++frames; }
};

TEST_F(Timeline, PointerEventsPressReleaseClick) {
    auto a = std::make_shared<Counter>();
    // The squares are drawn so that there is something to hit. a covers x 0 to 100 and b covers
    // 200 to 300, though both objects sit at x 0.
    a->graphics().beginFill(0xff0000);
    a->graphics().drawRect(0, 0, 100, 100);
    auto b = std::make_shared<Counter>();
    b->graphics().beginFill(0x00ff00);
    b->graphics().drawRect(200, 0, 100, 100);
    player().stage().addChild(a);
    player().stage().addChild(b);
    for (int i = 0; i < 5; ++i) {
        // Wiring one handler five times adds it once.
        a->on(ev::MouseDown, a.get(), &Counter::onPress);
        a->on(ev::MouseUp, a.get(), &Counter::onRelease);
        a->on(ev::Click, a.get(), &Counter::onClick);
        b->on(ev::MouseUp, b.get(), &Counter::onRelease);
        b->on(ev::Click, b.get(), &Counter::onClick);
    }
    // Down and up over the same object make a click, sent after the release. The counts of 1 also
    // show that the five rounds of wiring left one handler each.
    player().pointerDown(50, 50);
    player().pointerUp(50, 50);
    EXPECT_EQ(a->presses, 1);
    EXPECT_EQ(a->clicks, 1);
    EXPECT_EQ(a->order, (std::vector<std::string>{"release", "click"}));

    // A release off the pressed control is that other control's release, and no click.
    player().pointerDown(50, 50);
    // x 250 is inside b, so b hears a release for a press it never had, and neither object gets a
    // click.
    player().pointerUp(250, 50);
    EXPECT_EQ(a->clicks, 1);
    EXPECT_EQ(b->releases, 1);
    EXPECT_EQ(b->clicks, 0);

    // Hidden objects and objects that take no pointer events are passed over.
    b->setX(-200); // b now lies over a
    b->setVisible(false);
    // b was added after a and so lies on top. The three checks switch it off and on in two ways,
    // and each time the hit falls through to a or comes back to b.
    EXPECT_EQ(player().targetAt(50, 50), a.get());
    b->setVisible(true);
    EXPECT_EQ(player().targetAt(50, 50), b.get());
    b->setMouseEnabled(false);
    EXPECT_EQ(player().targetAt(50, 50), a.get());

    // Plain artwork set to take no pointer events lets it through as well.
    b->setMouseEnabled(true);
    // A Shape is not a target itself: a hit on it is reported as its container b. b must take
    // pointer events again first, or it would be passed over whatever its cover does.
    auto cover = std::make_shared<Shape>();
    cover->graphics().beginFill(0);
    cover->graphics().drawRect(0, 0, 100, 100);
    b->addChild(cover);
    b->setX(300); // b's own rectangle moves away; its cover still lies over a
    // b stands at 300, so -300 puts the cover back at 0 on the stage, while b's own square now
    // covers 500 to 600. A hit on b at x 50 can come only from the cover.
    cover->setX(-300);
    EXPECT_EQ(player().targetAt(50, 50), b.get());
    cover->setMouseEnabled(false);
    EXPECT_EQ(player().targetAt(50, 50), a.get());
}

TEST_F(Timeline, BubblingCaptureAndStopping) {
    auto outer = std::make_shared<DisplayContainer>();
    auto inner = std::make_shared<DisplayContainer>();
    inner->graphics().beginFill(0);
    inner->graphics().drawRect(0, 0, 10, 10);
    outer->addChild(inner);
    player().stage().addChild(outer);
    std::vector<std::string> log;
    // Added without asking for the capture phase, so the handler is called on the way up alone.
    // Were it also called while capturing, "outer capture" would come first in the log.
    outer->onAny(ev::MouseDown, [&](Event& e) {
        log.push_back(e.phase() == EventPhase::Capturing ? "outer capture" : "outer bubble");
    });
    inner->onAny(ev::MouseDown, [&](Event& e) {
        log.push_back("inner");
        EXPECT_EQ(e.target(), inner.get());
    });
    player().pointerDown(5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"inner", "outer bubble"}));
    log.clear();
    // This second handler on inner does not undo the first, which still logs; it keeps the event
    // from going up to outer.
    inner->onAny(ev::MouseDown, [&](Event& e) { e.stopPropagation(); });
    player().pointerDown(5, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"inner"}));
}

TEST_F(Timeline, KeyDefaultCanBeCancelledAndDispatchStopped) {
    int later = 0;
    auto& stage = player().stage();
    // keyDown returns true when a handler cancelled the default action. stopImmediatePropagation
    // also holds back later handlers on the same object, so the second stage handler misses Back
    // but hears 'a'.
    stage.onAny(ev::KeyDown, [](Event& e) {
        auto& k = static_cast<KeyEvent&>(e);
        if (k.keyCode == key::Back) {
            e.preventDefault();
            e.stopImmediatePropagation();
        }
    });
    stage.onAny(ev::KeyDown, [&](Event&) { ++later; });
    EXPECT_TRUE(player().keyDown(key::Back));
    EXPECT_EQ(later, 0);
    EXPECT_FALSE(player().keyDown('a'));
    EXPECT_EQ(later, 1);
}

TEST_F(Timeline, FrameHandlerWiredInFrameScriptFirstRunsNextFrame) {
    load(R"({"symbols": [{"class": "Page", "kind": "clip", "frames": 1}]})");
    Counter* page = nullptr;
    ClassRegistry::bindClass("Page", [&] {
        auto c = std::make_shared<Counter>();
        // A plain pointer for reading the counts; the stage keeps the object alive.
        page = c.get();
        // The script captures a plain pointer on purpose. A shared one would be held by the clip's
        // own script, and the clip would then keep itself alive.
        c->addFrameScript(1, [c = c.get()] { c->on(ev::EnterFrame, c, &Counter::onFrame); });
        return std::static_pointer_cast<DisplayObject>(c);
    });
    player().stage().addChild(ClassRegistry::make("Page"));
    player().runFrame(); // the frame script runs and wires the handler
    EXPECT_EQ(page->frames, 0);
    player().runFrame();
    EXPECT_EQ(page->frames, 1);
}

TEST_F(Timeline, TimersTickOnTheClockBetweenFrames) {
    auto t = std::make_shared<Timer>(500);
    int ticks = 0;
    t->onAny(ev::Timer, [&](Event&) { ++ticks; });
    t->start();
    // Ticks fall at 500 and 1000; the third is due at 1500, one millisecond past this time. No
    // frame is run, so the clock alone drives the timer.
    player().advanceTo(1499);
    EXPECT_EQ(ticks, 2);
    t->stop();
    // Left running, the timer would tick eight more times by 5000, from 1500 on.
    player().advanceTo(5000);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Timeline, DragKeepsThePressedPointUnderThePointer) {
    auto o = std::make_shared<DisplayContainer>();
    o->graphics().beginFill(0);
    o->graphics().drawRect(0, 0, 50, 50);
    o->setX(100);
    o->setY(100);
    player().stage().addChild(o);
    player().pointerDown(110, 120);
    // Started after the press, since the drag keeps the gap between object and pointer: (110, 120)
    // against (100, 100) is 10 across and 20 down. With the pointer at (210, 220) the object is at
    // (200, 200).
    player().startDrag(*o);
    player().pointerMove(210, 220);
    EXPECT_DOUBLE_EQ(o->x(), 200);
    EXPECT_DOUBLE_EQ(o->y(), 200);
    player().stopDrag();
    player().pointerMove(0, 0);
    EXPECT_DOUBLE_EQ(o->x(), 200);
}

TEST_F(Timeline, AFailingHandlerEndsOnlyItself) {
    auto o = std::make_shared<DisplayContainer>();
    int after = 0;
    // Added first, so the counting handler runs after the throw. dispatch must also return
    // normally, or the exception would end the test.
    o->onAny("ping", [](Event&) { throw std::runtime_error("boom"); });
    o->onAny("ping", [&](Event&) { ++after; });
    Event e("ping");
    o->dispatch(e);
    EXPECT_EQ(after, 1);
}

TEST_F(Timeline, BrokenLibraryFilesAreErrorsNamingThePlace) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    // Each text breaks one rule, so its message can be tied to one cause. The label and placement
    // cases have two frames and point to frames 3 and 9.
    Case cases[] = {
        {"{", "not valid JSON"},
        {"[]", "must hold an object"},
        {R"({"symbols": [{"kind": "clip"}]})", "\"class\" is missing"},
        {R"({"symbols": [{"class": "A", "kind": "wobble"}]})", "unknown kind"},
        {R"({"symbols": [{"class": "A", "frames": 2, "labels": {"x": 3}}]})", "label \"x\""},
        {R"({"symbols": [{"class": "A", "frames": 2, "layers": [{"instances": [{"symbol": "B", "from": 1, "to": 9}]}]}]})",
         "outside the timeline"},
        {R"({"symbols": [{"class": "A", "frames": "two"}]})", "must be a whole number"},
        {R"({"symbols": [{"class": "A", "kind": "shape", "svg": "missing.svg"}]})", "missing.svg"},
    };
    for (auto& c : cases) {
        std::string err;
        EXPECT_FALSE(Library::loadText(c.json, ".", "bad.json", err)) << c.json;
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
        EXPECT_NE(err.find("bad.json"), std::string::npos) << err;
    }
    // Several of the refused files declare "A". None of them may leave it registered, even where
    // the fault lies deep inside the symbol.
    EXPECT_FALSE(ClassRegistry::hasSymbol("A"));
}

TEST_F(Timeline, SymbolsThatHoldThemselvesAreRefused) {
    // Loading accepts the cycles; they are met when an object is made. A button whose own state is
    // itself throws, while a clip can still be built without one placement.
    load(R"({"symbols": [
      {"class": "Loop", "kind": "clip", "frames": 1, "layers": [{"instances": [{"symbol": "Outer"}]}]},
      {"class": "Outer", "kind": "clip", "frames": 1, "layers": [{"instances": [{"symbol": "Loop"}]}]},
      {"class": "Self", "kind": "button", "up": "Self"}]})");
    EXPECT_THROW(ClassRegistry::make("Self"), std::runtime_error);
    // The placement that closes the cycle is left out and traced.
    auto outer = ClassRegistry::makeAs<Clip>("Outer");
    // The placement has no name, so it is looked up under the empty one. Outer holds Loop, and
    // Loop stays empty because its Outer would begin the cycle again.
    auto* loop = outer->child<Clip>("");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->numChildren(), 0);
}

// Libraries naming one SVG file share its document while any of their symbols
// lives; once none does, the document is freed, and a later read of the file
// sees what it holds then.
TEST(LibraryArtwork, DocumentsAreSharedWhileUsedAndFreedAfter) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("cb_svg_share_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto write = [&](const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the whole text is in the
        // file before a library reads it.
        std::ofstream(dir / name) << text;
    };
    // The page stays 100 by 100 while the square varies. bounds() follows the drawn square, so its
    // width tells which version of the file was read.
    auto square = [](int side) {
        return "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'><rect width='" +
               std::to_string(side) + "' height='" + std::to_string(side) + "'/></svg>";
    };
    write("art.svg", square(10));
    write("a.json", R"({"symbols": [{"class": "ShareA", "kind": "shape", "svg": "art.svg"}]})");
    write("b.json", R"({"symbols": [{"class": "ShareB", "kind": "shape", "svg": "art.svg"}]})");
    // Watches the document without keeping it alive. The two parse results in the block hold it,
    // and both are gone at the closing brace.
    std::weak_ptr<const VectorGraphic> first;
    {
        auto a = Library::parseFile((dir / "a.json").string());
        auto b = Library::parseFile((dir / "b.json").string());
        ASSERT_EQ(a.error, "");
        ASSERT_EQ(b.error, "");
        EXPECT_EQ(a.symbols.at(0).art.get(), b.symbols.at(0).art.get());
        EXPECT_EQ(a.symbols.at(0).art->bounds().w, 10);
        first = a.symbols.at(0).art;
    }
    EXPECT_TRUE(first.expired());
    // Same name, new contents: a document kept by file name would still give a width of 10 below.
    write("art.svg", square(30));
    auto again = Library::parseFile((dir / "a.json").string());
    ASSERT_EQ(again.error, "");
    EXPECT_EQ(again.symbols.at(0).art->bounds().w, 30);
    fs::remove_all(dir);
}
