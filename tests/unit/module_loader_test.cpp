/*
 * Tests how ModuleLoader loads shared-library modules, reports failures and takes a module apart
 * again on unload. A test calls load(), which only queues work, then runs a frame; that drains the
 * main queue, and a listener records the Complete or IOError event that results. The checks then
 * look at state shared by the whole process: the class and symbol registry, the sounds, the
 * player's stage and the trace. The fixture therefore resets the player and trace before each test
 * and puts the folders back after it. Tests that expect the root to die must first drop their own
 * reference to it.
 */
#include <gtest/gtest.h>

#include "test_wav.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "platform/core/MainQueue.h"
#include "platform/core/Trace.h"
#include "platform/library/Library.h"
#include "platform/player/Player.h"
#include "platform/services/ModuleLoader.h"
#include "platform/services/Sound.h"

using namespace cb;
namespace fs = std::filesystem;

namespace {

// Counts trace lines equal to the whole text, starting at index from. Passing an earlier
// Trace::lines().size() limits the count to what was traced since then.
int countTrace(const std::string& line, size_t from = 0) {
    const auto& lines = Trace::lines();
    int n = 0;
    for (size_t i = from; i < lines.size(); ++i)
        n += lines[i] == line;
    return n;
}

// Matches part of a line, anywhere in the trace since it was last cleared. An empty part is found
// in any line, so callers also check the message's wording separately.
bool traced(const std::string& part) {
    for (auto& l : Trace::lines()) {
        if (l.find(part) != std::string::npos) return true;
    }
    return false;
}

// Records what a loader dispatches.
struct Outcome {
    int completes = 0, errors = 0;
    std::string message;
    // A strong reference: while it is set, the module's root cannot die. Tests that check for
    // expiry reset it first.
    Ref<Clip> root;
    // The listeners capture this, so the Outcome must stay where it is, and stay alive, for as
    // long as the loader may still dispatch. Counting rather than setting a flag lets a test catch
    // an event that arrives twice.
    void watch(ModuleLoader& l) {
        l.onAny(ev::Complete, [this](Event& e) {
            ++completes;
            root = static_cast<ModuleEvent&>(e).root;
        });
        l.onAny(ev::IOError, [this](Event& e) {
            ++errors;
            message = static_cast<DataEvent&>(e).text;
        });
    }
};

// Stands for the app as an owner in the registry. Its address is the key passed to bindClass,
// addSymbol and forgetModule; the value is never read.
const char appTag = 0;

class ModuleLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Player::reset();
        Trace::clear();
        Sound::init(true);
        // The process id and test name keep test processes that run side by side out of each
        // other's files. Process ids are reused, so a leftover folder of the same name is removed
        // first.
        dir = fs::temp_directory_path() /
              ("cb_modules_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "assets" / "testcloser");
        // The sound and the library file lie in the folder the TestCloser module reads. Tests
        // later look for them as the sound "hum" and the symbol CloserBadge.
        writeWav(dir / "assets" / "testcloser" / "hum.wav", 5000);
        std::ofstream(dir / "assets" / "testcloser" / "closer.json")
            << R"({"symbols": [{"class": "CloserBadge", "kind": "text", "text": "hi"}]})";
        oldAssets = Library::assetRoot();
        Library::setAssetRoot((dir / "assets").string());
        ModuleLoader::setDirectory(CB_BIN_DIR);
    }
    void TearDown() override {
        Sound::shutdown();
        Library::setAssetRoot(oldAssets);
        ModuleLoader::setDirectory("");
        // Also covers a test that stopped at a failed ASSERT before releasing the names it had
        // bound for the app.
        ClassRegistry::forgetModule(&appTag);
        // Work still queued is run now, so that it does not spill into the next test, and before
        // the files it might read are deleted.
        MainQueue::drain();
        fs::remove_all(dir);
    }
    // One frame, with the main queue drained before it as between frames.
    void frame() { player().advanceTo(double(player().framesRun()) * 1000.0 / 24.0); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }

    fs::path dir;
    std::string oldAssets;
};

TEST_F(ModuleLoaderTest, CompletesLaterWithARootOfTheRootClass) {
    auto loader = std::make_shared<ModuleLoader>();
    Outcome out;
    out.watch(*loader);
    loader->load("TestCloser");
    // Callers may add listeners or store the loader after load() returns, so neither the event nor
    // the registration may happen before the queue is drained.
    EXPECT_EQ(out.completes, 0) << "the completion must not come inside load()";
    EXPECT_TRUE(loader->loading());
    EXPECT_FALSE(loader->root());
    EXPECT_FALSE(ClassRegistry::hasClass("TestCloser"));

    frame();
    ASSERT_EQ(out.completes, 1) << out.message;
    EXPECT_EQ(out.errors, 0);
    EXPECT_TRUE(loader->loaded());
    ASSERT_TRUE(loader->root());
    EXPECT_EQ(out.root, loader->root());
    EXPECT_EQ(loader->root()->className(), "TestCloser");
    EXPECT_NE(loader->root()->childByName("part"), nullptr);
    // What init registered: classes, library symbols and sounds.
    EXPECT_TRUE(ClassRegistry::hasClass("TestCloserPart"));
    EXPECT_TRUE(ClassRegistry::hasSymbol("CloserBadge"));
    EXPECT_TRUE(Sound::has("hum"));
    loader->unload();
}

TEST_F(ModuleLoaderTest, RefusesNamesThatAreNotBareFileNames) {
    // The list covers the empty name, both kinds of slash, and two dots in a row even where they
    // form no path, as in "x..y".
    for (std::string name : {"", "../TestCloser", "sub/TestCloser", "a\\b", "..", "x..y"}) {
        SCOPED_TRACE(name);
        auto loader = std::make_shared<ModuleLoader>();
        Outcome out;
        out.watch(*loader);
        loader->load(name);
        EXPECT_EQ(out.errors, 0) << "the failure must not come inside load()";
        frame();
        EXPECT_EQ(out.errors, 1);
        EXPECT_EQ(out.completes, 0);
        EXPECT_NE(out.message.find("refused"), std::string::npos) << out.message;
        // The text given to the listener must also reach the trace.
        EXPECT_TRUE(traced(out.message));
        EXPECT_FALSE(loader->root());
    }
}

TEST_F(ModuleLoaderTest, FailedLoadsReportAClearErrorAndLeaveNothingBehind) {
    fs::create_directories(dir / "mods");
    // The file exists under the right name but holds plain text, so finding it succeeds and
    // opening it as a library fails.
    std::ofstream(dir / "mods" / "Garbage.so") << "this is not a shared library";
    struct Case {
        const char* module;
        bool fromTemp;
        const char* message;
    } cases[] = {
        {"NoSuchModule", false, "cannot load"},
        {"Garbage", true, "cannot load"},
        {"TestNoEntry", false, "is not a module (no crayonbox_module)"},
        {"TestWrongVersion", false, "built for module version 2, the app takes version 1"},
        {"TestInitThrows", false, "init refuses to start"},
        {"TestRootNotClip", false, "ShapeRoot is not of the expected kind"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        // The folder has to stay set until the frame below has run, since the load happens there
        // and not inside load().
        ModuleLoader::setDirectory(c.fromTemp ? (dir / "mods").string() : CB_BIN_DIR);
        auto loader = std::make_shared<ModuleLoader>();
        Outcome out;
        out.watch(*loader);
        loader->load(c.module);
        frame();
        EXPECT_EQ(out.completes, 0);
        ASSERT_EQ(out.errors, 1);
        EXPECT_NE(out.message.find(c.message), std::string::npos) << out.message;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the module's name.
        EXPECT_EQ(out.message.rfind(std::string("Module ") + c.module + ": ", 0), 0u)
            << out.message;
        EXPECT_TRUE(traced(out.message));
        EXPECT_FALSE(loader->root());
        EXPECT_FALSE(loader->loaded());
    }
    // The classes bound before the failure were rolled back.
    EXPECT_FALSE(ClassRegistry::hasClass("ThrowingRoot"));
    EXPECT_FALSE(ClassRegistry::hasClass("ShapeRoot"));
}

TEST_F(ModuleLoaderTest, AClassNameClashFailsTheLoadAndRollsItBack) {
    // The app owns the module's second class name: the first is bound, then undone.
    ASSERT_TRUE(ClassRegistry::bindClass(
        "TestCloserPart", [] { return Ref<DisplayObject>(std::make_shared<Clip>()); }, &appTag));
    auto loader = std::make_shared<ModuleLoader>();
    Outcome out;
    out.watch(*loader);
    loader->load("TestCloser");
    frame();
    ASSERT_EQ(out.errors, 1);
    EXPECT_NE(out.message.find("the class name TestCloserPart is taken"), std::string::npos)
        << out.message;
    EXPECT_FALSE(ClassRegistry::hasClass("TestCloser"));
    // The failed load removes what it bound itself, not the name it clashed with.
    EXPECT_TRUE(ClassRegistry::hasClass("TestCloserPart"));
    EXPECT_FALSE(ClassRegistry::hasSymbol("CloserBadge"));
    EXPECT_FALSE(Sound::has("hum"));
    // Frees the name; otherwise both loads below would clash with the app instead of with each
    // other.
    ClassRegistry::forgetModule(&appTag);

    // The same module twice: the second load clashes and leaves the first intact.
    auto first = std::make_shared<ModuleLoader>();
    auto second = std::make_shared<ModuleLoader>();
    Outcome a, b;
    a.watch(*first);
    b.watch(*second);
    // Both loads are queued before one frame and run in the order of the calls, so the first gets
    // the names and the second finds them taken.
    first->load("TestCloser");
    second->load("TestCloser");
    frame();
    EXPECT_EQ(a.completes, 1) << a.message;
    EXPECT_EQ(b.errors, 1);
    EXPECT_NE(b.message.find("is taken"), std::string::npos) << b.message;
    // Both loads concern the same module, so a rollback that went by module alone would also wipe
    // out what the first load registered.
    EXPECT_TRUE(ClassRegistry::hasClass("TestCloser"));
    EXPECT_TRUE(ClassRegistry::hasSymbol("CloserBadge"));
    EXPECT_TRUE(Sound::has("hum"));
    // hasClass shows only that the name is there; make calls the factory, which fails if the
    // module's code is no longer usable.
    EXPECT_NO_THROW(ClassRegistry::make("TestCloser"));
    first->unload();
}

TEST_F(ModuleLoaderTest, ABusyLoaderRefusesASecondLoad) {
    auto loader = std::make_shared<ModuleLoader>();
    Outcome out;
    out.watch(*loader);
    loader->load("TestCloser");
    // The refusal is reported as an event too, so one frame delivers an error for this call and
    // the completion of the first.
    loader->load("TestNoEntry");
    frame();
    EXPECT_EQ(out.completes, 1);
    EXPECT_EQ(out.errors, 1);
    EXPECT_NE(out.message.find("busy with TestCloser"), std::string::npos) << out.message;
    EXPECT_EQ(loader->name(), "TestCloser");
    loader->unload();
}

TEST_F(ModuleLoaderTest, UnloadOnCloseEndsEverythingTheModuleRan) {
    auto loader = std::make_shared<ModuleLoader>();
    Outcome out;
    out.watch(*loader);
    loader->load("TestCloser");
    frame();
    ASSERT_EQ(out.completes, 1) << out.message;
    // Weak references let the test see when the objects die without keeping them alive.
    std::weak_ptr<Clip> root = loader->root();
    std::weak_ptr<DisplayObject> part = loader->root()->childByName("part")->ref();
    player().stage().addChild(out.root);
    // As the host does: unload on "close", outside the module's own handler.
    bool closed = false;
    out.root->onAny(ev::Close, [&](Event&) {
        closed = true;
        // Scheduling for the current time moves the unload out of the event dispatch, to when the
        // player next runs its schedule. The inner lambda copies the shared pointer, so the loader
        // lives until then.
        player().schedule(player().now(), [loader] { loader->unload(); });
    });
    // From here the test holds no strong reference, and root.expired() can become true.
    out.root.reset();

    // 250 ms is about six frames at 24 a second, enough for the module to tick at least twice.
    player().advanceTo(player().now() + 250);
    EXPECT_GE(countTrace("TestCloser tick"), 2);
    EXPECT_TRUE(Sound::isPlaying("hum"));
    player().keyDown(key::Back);
    EXPECT_EQ(countTrace("TestCloser key"), 1);

    // Pressing and releasing at this point makes the module's root dispatch Close, which the
    // assertion on closed confirms.
    player().pointerDown(50, 50);
    player().pointerUp(50, 50);
    ASSERT_TRUE(closed);
    // Gives the scheduled unload and the release of the objects time to run.
    frames(2);

    EXPECT_TRUE(root.expired()) << "the module's root must not outlive the unload";
    EXPECT_TRUE(part.expired());
    EXPECT_FALSE(loader->loaded());
    EXPECT_FALSE(loader->root());
    EXPECT_EQ(player().stage().numChildren(), 0);
    EXPECT_FALSE(Sound::isPlaying("hum"));
    EXPECT_FALSE(Sound::has("hum"));
    EXPECT_FALSE(ClassRegistry::hasClass("TestCloser"));
    EXPECT_FALSE(ClassRegistry::hasClass("TestCloserPart"));
    EXPECT_FALSE(ClassRegistry::hasSymbol("CloserBadge"));
    EXPECT_FALSE(player().stage().hasListener(ev::KeyDown));

    // After the close nothing of the module runs, and the app goes on.
    size_t mark = Trace::lines().size();
    // A full second of player time gives a timer left running many chances to show itself, and the
    // input after it does the same for leftover listeners.
    player().advanceTo(player().now() + 1000);
    player().keyDown(key::Back);
    player().pointerMove(50, 50);
    player().pointerDown(50, 50);
    player().pointerUp(50, 50);
    frames(3);
    EXPECT_EQ(countTrace("TestCloser tick", mark), 0);
    EXPECT_EQ(countTrace("TestCloser key", mark), 0);
    EXPECT_FALSE(traced("still held after unload"));

    // The same loader loads the module again.
    loader->load("TestCloser");
    frame();
    // The Outcome is still listening and its count carries on: one completion from the first load
    // plus one from this.
    EXPECT_EQ(out.completes, 2) << out.message;
    ASSERT_TRUE(loader->root());
    EXPECT_TRUE(ClassRegistry::hasClass("TestCloser"));
    loader->unload();
}

TEST_F(ModuleLoaderTest, UnloadInsideTheModulesOwnHandlerIsSafe) {
    auto loader = std::make_shared<ModuleLoader>();
    Outcome out;
    out.watch(*loader);
    loader->load("TestCloser");
    frame();
    ASSERT_TRUE(out.root);
    std::weak_ptr<Clip> root = out.root;
    player().stage().addChild(out.root);
    // Here unload() runs directly in the Close dispatch, while the module's own code is still on
    // the call stack, so the module has to outlast this call. The checks come three frames later.
    out.root->onAny(ev::Close, [loader](Event&) { loader->unload(); });
    out.root.reset();
    player().pointerDown(50, 50);
    player().pointerUp(50, 50);
    frames(3);
    EXPECT_TRUE(root.expired());
    EXPECT_FALSE(ClassRegistry::hasClass("TestCloser"));
    EXPECT_FALSE(player().stage().hasListener(ev::KeyDown));
    EXPECT_FALSE(traced("still held after unload"));
}

TEST_F(ModuleLoaderTest, UnloadWhileLoadingAbandonsTheLoad) {
    auto loader = std::make_shared<ModuleLoader>();
    Outcome out;
    out.watch(*loader);
    loader->load("TestCloser");
    // The load is still queued at this point. When the queue is drained it must notice the unload
    // and report neither completion nor error.
    loader->unload();
    frames(2);
    EXPECT_EQ(out.completes, 0);
    EXPECT_EQ(out.errors, 0);
    EXPECT_FALSE(ClassRegistry::hasClass("TestCloser"));
}

// In the window a module's library files are read on threads of their own:
// the load completes after its init, once they are read, with what reading
// them inline gives; a broken file, a taken name, or an unload or the
// loader's end meanwhile leave nothing behind, and what the reading traced
// reaches the trace.
TEST_F(ModuleLoaderTest, LibraryFilesReadInTheBackground) {
    // The setting is static and so applies to other loaders too; it is switched off again at the
    // end.
    ModuleLoader::setBackgroundReading(true);
    const std::string good = R"({"symbols": [
        {"class": "CloserBadge", "kind": "text", "text": "hi"},
        {"class": "CloserArt", "kind": "shape", "svg": "art.svg"}]})";
    // The blink element is there to be unsupported: it makes the reading trace a line, which the
    // successful case looks for later.
    std::ofstream(dir / "assets" / "testcloser" / "art.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
        << R"(<rect width="4" height="4" fill="#f00"/><blink/></svg>)";
    enum class Meanwhile { Nothing, Unload, Drop }; // what happens to the loader while reading
    struct Case {
        const char* what;
        std::string library;
        bool appHoldsBadge;
        Meanwhile meanwhile;
        const char* message; // null: the load completes
    };
    // For the last two cases a null message does not mean completion: the load is given up, and
    // neither event may come.
    const Case cases[] = {
        {"a good file", good, false, Meanwhile::Nothing, nullptr},
        {"broken JSON", "{\"symbols\": [", false, Meanwhile::Nothing,
         "closer.json: not valid JSON"},
        {"a missing picture", R"({"symbols": [{"class": "X", "kind": "shape", "svg": "no.svg"}]})",
         false, Meanwhile::Nothing, "no.svg"},
        {"a name the app holds", good, true, Meanwhile::Nothing,
         "the class name CloserBadge is taken already"},
        {"unloaded while reading", good, false, Meanwhile::Unload, nullptr},
        {"dropped while reading", good, false, Meanwhile::Drop, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a message traced by an earlier case could satisfy the checks of this one.
        Trace::clear();
        std::ofstream(dir / "assets" / "testcloser" / "closer.json") << c.library;
        if (c.appHoldsBadge) {
            SymbolDef d;
            d.className = "CloserBadge";
            d.module = &appTag;
            ASSERT_TRUE(ClassRegistry::addSymbol(d));
        }
        auto loader = std::make_shared<ModuleLoader>();
        Outcome out;
        out.watch(*loader);
        loader->load("TestCloser");
        MainQueue::drain(); // runs the module's init, which starts the reading
        EXPECT_TRUE(loader->loading());
        EXPECT_TRUE(ClassRegistry::hasClass("TestCloser"));
        EXPECT_EQ(out.completes + out.errors, 0) << "files are still being read";
        if (c.meanwhile == Meanwhile::Unload) loader->unload();
        // Drops the test's own reference in the middle of the reading; the loader is not touched
        // again in this case.
        if (c.meanwhile == Meanwhile::Drop) loader.reset();
        // An abandoned load has no event to wait for, so a few frames are run to give a stray one
        // the chance to arrive.
        if (c.meanwhile != Meanwhile::Nothing) frames(3);
        // The reading threads need real time, which advancing the player's clock does not give
        // them. The loop sleeps 1 ms per frame and stops at the first event; after 2000 rounds it
        // gives up, and the checks below fail instead of the test hanging.
        for (int i = 0;
             i < 2000 && c.meanwhile == Meanwhile::Nothing && out.completes + out.errors == 0;
             ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            frame();
        }
        bool loads = !c.message && c.meanwhile == Meanwhile::Nothing;
        EXPECT_EQ(out.completes, loads ? 1 : 0) << out.message;
        EXPECT_EQ(out.errors, c.message ? 1 : 0);
        if (c.message) {
            EXPECT_NE(out.message.find(c.message), std::string::npos) << out.message;
            EXPECT_EQ(out.message.rfind("Module TestCloser: ", 0), 0u) << out.message;
            EXPECT_TRUE(traced(out.message));
        }
        // The loader is null in the case that dropped it.
        if (loader) {
            EXPECT_EQ(loader->loaded(), loads);
        }
        EXPECT_EQ(ClassRegistry::hasClass("TestCloser"), loads);
        EXPECT_EQ(ClassRegistry::hasSymbol("CloserArt"), loads);
        // When the app holds the name, loads is false and the badge must still be there, while
        // CloserArt, from the same file, must not be.
        EXPECT_EQ(ClassRegistry::hasSymbol("CloserBadge"), loads || c.appHoldsBadge);
        EXPECT_EQ(Sound::has("hum"), loads);
        if (loads) {
            ASSERT_TRUE(loader->root());
            EXPECT_NE(loader->root()->childByName("part"), nullptr);
            EXPECT_TRUE(traced("element not supported, skipped"));
            loader->unload();
            // Checked without a frame in between: the symbols are gone as soon as unload()
            // returns.
            EXPECT_FALSE(ClassRegistry::hasSymbol("CloserArt"));
        }
        // Removes the app's badge, so that the next case can register the name again.
        ClassRegistry::forgetModule(&appTag);
    }
    ModuleLoader::setBackgroundReading(false);
}

TEST_F(ModuleLoaderTest, ARootStillHeldAfterUnloadIsNamedInTheTrace) {
    auto loader = std::make_shared<ModuleLoader>();
    Outcome out;
    out.watch(*loader);
    loader->load("TestCloser");
    frame();
    ASSERT_TRUE(out.root);
    // out.root still holds the root here on purpose, so the unload cannot end it and the trace has
    // to say so.
    loader->unload();
    frame();
    EXPECT_TRUE(traced("Module TestCloser: its root is still held after unload"));
    out.root.reset();
}

TEST_F(ModuleLoaderTest, ModulesAreReadFromTheExecutablesFolderByDefault) {
    // An empty directory selects the default, the folder of the running executable, which Linux
    // gives through the /proc/self/exe link.
    ModuleLoader::setDirectory("");
    EXPECT_EQ(fs::path(ModuleLoader::directory()),
              fs::read_symlink("/proc/self/exe").parent_path());
    // The folder need not exist: the check is only that a relative path comes back absolute.
    ModuleLoader::setDirectory("relative/dir");
    EXPECT_TRUE(fs::path(ModuleLoader::directory()).is_absolute());
}

} // namespace
