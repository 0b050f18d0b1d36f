/*
 * Tests sound playback from folder registration to the completion event, and the reading of
 * lengths from file headers. Most of the state is static in Sound, so the fixture resets it around
 * each test. After Sound::init(true) sounds run on the player's clock, which advance() moves;
 * after Sound::init(false) they run through SDL2_mixer in real time, and a test has to drain the
 * main queue for completions to arrive. Ends counts those completions and traced() searches the
 * log. The last tests need neither, and probe bytes and files directly.
 */
#include <gtest/gtest.h>

#include "test_wav.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <thread>

#include <unistd.h>

#include "platform/core/MainQueue.h"
#include "platform/core/Trace.h"
#include "platform/display/Clip.h"
#include "platform/player/Player.h"
#include "platform/services/Sound.h"
#include "platform/services/SoundFile.h"

using namespace cb;
namespace fs = std::filesystem;

namespace {

// Searches everything logged since SetUp cleared the trace, so a match may come from an earlier
// step of the same test.
bool traced(const std::string& part) {
    for (auto& l : Trace::lines()) {
        if (l.find(part) != std::string::npos) return true;
    }
    return false;
}

// Counts the completions a channel dispatches.
struct Ends {
    int count = 0;
    // The handler keeps raw pointers to this counter and to the channel object, not to the
    // caller's handle. The handle may therefore be dropped, but the counter must stay in place as
    // long as a completion can come.
    void watch(SoundChannel& c) {
        c.onAny(ev::SoundComplete, [this, &c](Event& e) {
            EXPECT_EQ(e.target(), &c);
            ++count;
        });
    }
};

// Its address is the key, not its value: addFolder() and forgetModule() get the same pointer,
// which ties the sounds to one module.
const char moduleTag = 0;

// Gives each test a folder of its own with an "app" part, registered at once, and a "module" part
// that a test adds when it needs it.
class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Player::reset();
        Trace::clear();
        Sound::init(true);
        // The process id and the test's name keep tests that run side by side out of each other's
        // files.
        dir = fs::temp_directory_path() /
              ("cb_sound_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "app");
        fs::create_directories(dir / "module");
        writeWav(dir / "app" / "short.wav", 100);
        writeWav(dir / "app" / "mid.wav", 500, 22050);
        writeWav(dir / "app" / "long.wav", 2000);
        writeWav(dir / "app" / "LOUD.WAV", 300);
        std::ofstream(dir / "app" / "broken.wav") << "RIFF, but nothing of a sound";
        std::ofstream(dir / "app" / "notes.txt") << "not a sound";
        writeWav(dir / "module" / "chime.wav", 1000);
        // Clashes with the app's short.wav on purpose; 900 ms against 100 ms tells which of the
        // two files a name stands for.
        writeWav(dir / "module" / "short.wav", 900);
        // Four good WAV files and broken.wav make five. The capital extension counts, the text
        // file does not, and a file's content is not judged at this point.
        ASSERT_EQ(Sound::addFolder((dir / "app").string()), 5);
    }
    void TearDown() override {
        // Shutting down comes before the drain, so that whatever the sounds have queued runs here
        // and is not left for the next test.
        Sound::shutdown();
        MainQueue::drain();
        fs::remove_all(dir);
    }
    void advance(double ms) { player().advanceTo(player().now() + ms); }

    fs::path dir;
};

TEST_F(SoundTest, FoldersRegisterSoundFilesByStem) {
    for (const char* name : {"short", "mid", "long", "LOUD", "broken"})
        EXPECT_TRUE(Sound::has(name)) << name;
    EXPECT_FALSE(Sound::has("notes"));
    EXPECT_EQ(Sound::addFolder((dir / "missing").string()), 0);
    EXPECT_TRUE(traced("Sound: cannot read the folder"));
    // A name that is taken keeps its first file.
    EXPECT_EQ(Sound::addFolder((dir / "module").string(), &moduleTag), 1);
    EXPECT_TRUE(traced("not added: the name short belongs to"));
    EXPECT_NEAR(Sound::lengthMs("short"), 100, 1);
}

TEST_F(SoundTest, LengthsAreTheFilesRealLengths) {
    EXPECT_NEAR(Sound::lengthMs("short"), 100, 1);
    EXPECT_NEAR(Sound::lengthMs("mid"), 500, 1);
    EXPECT_NEAR(Sound::lengthMs("long"), 2000, 1);
    // A file that cannot be read and a name that nobody registered both give 0, not an error.
    EXPECT_EQ(Sound::lengthMs("broken"), 0);
    EXPECT_EQ(Sound::lengthMs("nothing"), 0);
}

TEST_F(SoundTest, OggFilesDecodeToTheirLength) {
    if (std::system("command -v sox >/dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
    fs::create_directories(dir / "ogg");
    std::string cmd =
        "sox -q -n -r 22050 -c 1 '" + (dir / "ogg" / "tune.ogg").string() + "' synth 0.75 sine 440";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    ASSERT_EQ(Sound::addFolder((dir / "ogg").string()), 1);
    EXPECT_NEAR(Sound::lengthMs("tune"), 750, 5);
    Ends ends;
    auto c = Sound::play("tune");
    ends.watch(*c);
    // 740 ms is just short of the 750 ms tune, and the 20 ms that follow carry the clock past its
    // end.
    advance(740);
    EXPECT_TRUE(c->playing());
    advance(20);
    EXPECT_EQ(ends.count, 1);
}

TEST_F(SoundTest, ACompletionComesWhenTheSoundHasPlayedToItsEnd) {
    Ends ends;
    auto c = Sound::play("short");
    ends.watch(*c);
    EXPECT_TRUE(c->playing());
    EXPECT_TRUE(Sound::isPlaying("short"));
    EXPECT_TRUE(Sound::anyPlaying());
    // The clock stops at 95 and then at 105 ms, on either side of the 100 ms length. The long
    // advance at the end shows that a completion is not sent twice.
    advance(95);
    EXPECT_EQ(ends.count, 0);
    EXPECT_TRUE(c->playing());
    advance(10);
    EXPECT_EQ(ends.count, 1);
    EXPECT_FALSE(c->playing());
    EXPECT_FALSE(Sound::isPlaying("short"));
    EXPECT_FALSE(Sound::anyPlaying());
    advance(1000);
    EXPECT_EQ(ends.count, 1);
}

// The handle goes out of scope while the sound plays, so something other than the caller has to
// keep the channel alive until it has dispatched its end.
TEST_F(SoundTest, AChannelPlaysOnWhenTheCodeDropsIt) {
    Ends ends;
    {
        auto c = Sound::play("short");
        ends.watch(*c);
    }
    EXPECT_TRUE(Sound::isPlaying("short"));
    advance(200);
    EXPECT_EQ(ends.count, 1);
}

TEST_F(SoundTest, StoppedChannelsNeverComplete) {
    Ends byStop, byStopAll, artwork;
    auto a = Sound::play("short");
    auto b = Sound::play("mid");
    auto c = Sound::playArtwork("long");
    byStop.watch(*a);
    byStopAll.watch(*b);
    artwork.watch(*c);
    a->stop();
    EXPECT_FALSE(a->playing());
    EXPECT_TRUE(Sound::anyPlaying());
    // At 50 ms the 500 ms and 2000 ms sounds are both still playing, so stopAll() has one start by
    // code and one by the artwork to stop.
    advance(50);
    Sound::stopAll();
    EXPECT_FALSE(Sound::anyPlaying());
    EXPECT_FALSE(c->playing()) << "stopAll stops the artwork's sounds too";
    // Longer than the longest of the three sounds, so a completion that was merely late would have
    // come by now.
    advance(3000);
    EXPECT_EQ(byStop.count + byStopAll.count + artwork.count, 0);
    a->stop(); // a second stop does nothing
}

TEST_F(SoundTest, EachStartHasAChannelOfItsOwn) {
    Ends first, second;
    auto a = Sound::play("short");
    first.watch(*a);
    advance(50);
    auto b = Sound::play("short");
    second.watch(*b);
    EXPECT_NE(a, b);
    // The clock is at 105 ms: the first start ended at 100, the second, begun at 50, would end at
    // 150. Stopping it and moving on to 205 shows that its end is not reported.
    advance(55);
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 0);
    EXPECT_TRUE(Sound::isPlaying("short"));
    b->stop();
    advance(100);
    EXPECT_EQ(second.count, 0);
}

TEST_F(SoundTest, OnlyStartsByCodeAreListedInOrder) {
    Sound::play("mid");
    Sound::playArtwork("long");
    Sound::play("short");
    Sound::play("mid");
    // Starts are listed one by one, so "mid" appears twice, and the artwork's "long" is left out.
    // Taking the list empties it.
    EXPECT_EQ(Sound::takeStartedByCode(), (std::vector<std::string>{"mid", "short", "mid"}));
    EXPECT_TRUE(Sound::takeStartedByCode().empty());
    // The artwork's frames start sounds through the clip's hook, unlisted.
    ASSERT_TRUE(Clip::frameSoundHook);
    Clip::frameSoundHook({"LOUD"});
    EXPECT_TRUE(Sound::isPlaying("LOUD"));
    EXPECT_TRUE(Sound::takeStartedByCode().empty());
    Sound::shutdown();
    EXPECT_FALSE(Clip::frameSoundHook);
}

// A frame's sounds cut whatever still plays, code's and artwork's alike, and
// then sound together; the cut channels never report an end.
TEST_F(SoundTest, AFramesSoundsFirstStopEverySound) {
    Ends cut;
    auto byCode = Sound::play("long");
    cut.watch(*byCode);
    Clip::frameSoundHook({"LOUD"});
    EXPECT_FALSE(byCode->playing());
    EXPECT_TRUE(Sound::isPlaying("LOUD"));
    // Both have to sound afterwards: the cut happens once for the frame, not before each of its
    // sounds, or "mid" would have silenced "short".
    Clip::frameSoundHook({"short", "mid"});
    EXPECT_FALSE(Sound::isPlaying("LOUD"));
    EXPECT_TRUE(Sound::isPlaying("short"));
    EXPECT_TRUE(Sound::isPlaying("mid"));
    advance(3000);
    EXPECT_EQ(cut.count, 0);
    EXPECT_TRUE(Sound::takeStartedByCode() == std::vector<std::string>{"long"});
}

TEST_F(SoundTest, UnknownAndBrokenSoundsAreTracedAndSilent) {
    for (const char* name : {"nothing", "broken"}) {
        SCOPED_TRACE(name);
        Ends ends;
        auto c = Sound::play(name);
        // play() hands back a channel even for a name it cannot sound, and the channel still knows
        // that name. It reports no end, so code that waits for one would go on waiting.
        ASSERT_TRUE(c);
        ends.watch(*c);
        EXPECT_FALSE(c->playing());
        EXPECT_EQ(c->soundName(), name);
        advance(1000);
        EXPECT_EQ(ends.count, 0);
    }
    EXPECT_TRUE(traced("Sound: no sound named nothing"));
    EXPECT_TRUE(traced("Sound: cannot decode"));
    // The list records that code asked for a sound, whether or not anything was heard.
    EXPECT_EQ(Sound::takeStartedByCode(), (std::vector<std::string>{"nothing", "broken"}));
    EXPECT_FALSE(Sound::anyPlaying());
}

TEST_F(SoundTest, AModuleGoingAwayStopsAndForgetsItsSounds) {
    Sound::addFolder((dir / "module").string(), &moduleTag);
    Ends ends;
    auto chime = Sound::play("chime");
    ends.watch(*chime);
    auto app = Sound::play("long");
    Sound::forgetModule(&moduleTag);
    EXPECT_FALSE(chime->playing());
    EXPECT_FALSE(Sound::has("chime"));
    EXPECT_TRUE(app->playing());
    EXPECT_TRUE(Sound::has("short")) << "the app's own sound of a clashing name stays";
    // Goes past the chime's 1000 ms, so its end would have been seen if forgetting the module had
    // not stopped it.
    advance(1500);
    EXPECT_EQ(ends.count, 0);
}

TEST_F(SoundTest, InitStartsAfresh) {
    auto c = Sound::play("long");
    // A second init() without a shutdown() between them has to stop what plays, drop the
    // registered names and empty the list of starts.
    Sound::init(true);
    EXPECT_FALSE(c->playing());
    EXPECT_FALSE(Sound::anyPlaying());
    EXPECT_FALSE(Sound::has("long"));
    EXPECT_TRUE(Sound::takeStartedByCode().empty());
}

// The device path through SDL2_mixer, on SDL's dummy driver: its finished
// callback fires for halted channels too, and only natural ends may complete.
TEST_F(SoundTest, TheMixerBackendCompletesOnlyWhatPlayedToItsEnd) {
    // SetUp opened Sound on the player's clock. SDL reads the driver's name from the environment
    // when audio is opened, so the variable is set before init() and removed straight after it.
    // The folder is then added again, because shutting down forgets the names.
    Sound::shutdown();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Sound::init(false);
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(Sound::addFolder((dir / "app").string()), 5);
    Ends halted, later, natural, again;
    auto b = Sound::play("long");
    auto c = Sound::play("mid");
    halted.watch(*b);
    later.watch(*c);
    b->stop();
    Sound::stopAll(); // stops c, and b a second time
    // These starts follow the halts directly, so a finished callback that arrives late for b or c
    // must not be taken for the end of a or d.
    auto a = Sound::play("short");
    auto d = Sound::play("short");
    natural.watch(*a);
    again.watch(*d);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((natural.count == 0 || again.count == 0) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        MainQueue::drain();
    }
    EXPECT_EQ(natural.count, 1);
    EXPECT_EQ(again.count, 1);
    EXPECT_EQ(halted.count, 0);
    EXPECT_EQ(later.count, 0);
    EXPECT_FALSE(Sound::anyPlaying());
}

// The device path through SDL2_mixer, on SDL's dummy driver.
class MixerTest : public SoundTest {
  protected:
    // The base SetUp writes the files and registers them, but the restart on the mixer drops the
    // names again. Each test here therefore adds the folders it needs.
    void SetUp() override {
        SoundTest::SetUp();
        Sound::shutdown();
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        Sound::init(false);
        ::unsetenv("SDL_AUDIODRIVER");
    }
    // Runs the main queue until `done` holds; false after 10 s.
    template <class F> bool until(F done) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            MainQueue::drain();
        }
        return true;
    }
    bool decoded() {
        return until([] { return !Sound::decoding(); });
    }
    // Long enough for a stopped start to have reached its end.
    void sleepOver(const std::string& sound) {
        // For the 500 ms sound this waits 600 ms. It goes through until() and not one long sleep,
        // so the queue keeps being drained and a wrong completion would be counted. The 10 s limit
        // of until() holds here too.
        auto end = std::chrono::steady_clock::now() +
                   std::chrono::milliseconds(int(Sound::lengthMs(sound)) + 100);
        until([end] { return std::chrono::steady_clock::now() > end; });
    }
};

// The mixer's finished callback fires for halted channels too, and a start
// may be stopped before its decode is done: only natural ends complete.
TEST_F(MixerTest, OnlyWhatPlayedToItsEndCompletes) {
    ASSERT_EQ(Sound::addFolder((dir / "app").string()), 5);
    struct Case {
        const char* what;
        const char* sound;
        enum { BeforeDecode, WhileSounding, ByStopAll, Never } stop;
        int completions;
    };
    // The order matters. The first row has to be the first use of "mid", so that its decode is
    // still under way when it is stopped, and the last row finds "short" in the cache because the
    // row before it decoded it.
    const Case cases[] = {
        {"stopped before its decode is done", "mid", Case::BeforeDecode, 0},
        {"stopped while it sounds", "mid", Case::WhileSounding, 0},
        {"stopped by stop-all while it sounds", "mid", Case::ByStopAll, 0},
        {"played to its end, decoded at its start", "short", Case::Never, 1},
        {"played to its end from the cache", "short", Case::Never, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Ends ends;
        // The device sleeps while nothing sounds, and wakes for a start.
        EXPECT_TRUE(Sound::deviceAsleep());
        auto c = Sound::play(k.sound);
        ends.watch(*c);
        EXPECT_TRUE(c->playing());
        // Nothing has drained the queue since play(), and the wait below lets the decode finish
        // for a channel that is already stopped.
        if (k.stop == Case::BeforeDecode) c->stop();
        ASSERT_TRUE(decoded());
        if (k.stop != Case::BeforeDecode) {
            EXPECT_FALSE(Sound::deviceAsleep());
        }
        if (k.stop == Case::WhileSounding) c->stop();
        if (k.stop == Case::ByStopAll) Sound::stopAll();
        if (k.stop == Case::Never) {
            // The result is not checked here; after a timeout the count below is wrong and fails
            // the case.
            until([&] { return ends.count > 0; });
        } else {
            EXPECT_FALSE(c->playing());
            sleepOver(k.sound);
        }
        EXPECT_EQ(ends.count, k.completions);
        EXPECT_FALSE(c->playing());
        EXPECT_FALSE(Sound::isPlaying(k.sound));
        EXPECT_TRUE(Sound::deviceAsleep());
    }
    // Two starts of one sound at once each complete.
    Ends first, second;
    auto a = Sound::play("short");
    auto b = Sound::play("short");
    first.watch(*a);
    second.watch(*b);
    EXPECT_TRUE(until([&] { return first.count + second.count == 2; }));
    // The sum alone would also be 2 if one channel completed twice and the other not at all.
    EXPECT_EQ(first.count, 1);
    EXPECT_EQ(second.count, 1);
    EXPECT_FALSE(Sound::anyPlaying());
}

TEST_F(MixerTest, ABrokenFileIsTracedAndNeverSounds) {
    ASSERT_EQ(Sound::addFolder((dir / "app").string()), 5);
    Ends ends;
    auto c = Sound::play("broken");
    ends.watch(*c);
    ASSERT_TRUE(until([] { return traced("Sound: cannot decode"); }));
    EXPECT_FALSE(c->playing());
    EXPECT_FALSE(Sound::anyPlaying());
    EXPECT_EQ(ends.count, 0);
    // Nothing is waited for this time: the file is known to be broken, so the second start is
    // silent from the outset.
    auto again = Sound::play("broken");
    EXPECT_FALSE(again->playing());
}

// Decoded sounds stay for later starts up to the cache's bound, least
// recently started going first; a sound on the mixer is never freed.
TEST_F(MixerTest, TheCacheKeepsToItsBound) {
    // Each of these decodes to 40 s of 44.1 kHz stereo: 7 MiB, two of them fit.
    fs::create_directories(dir / "big");
    for (const char* n : {"a", "b", "c", "d"})
        writeWav(dir / "big" / (std::string(n) + ".wav"), 40000);
    ASSERT_EQ(Sound::addFolder((dir / "big").string()), 4);
    auto a = Sound::play("a");
    ASSERT_TRUE(decoded());
    // With a single sound decoded, this is the size of one. 40 s at 44100 frames a second and 4
    // bytes a frame come to 7,056,000 bytes. The two checks below make sure that the bound lies
    // between two and three sounds, which the table relies on.
    const std::size_t one = Sound::cacheBytes();
    ASSERT_GT(one * 3, Sound::kCacheBytes);
    ASSERT_LE(one * 2, Sound::kCacheBytes);

    struct Step {
        const char* what;
        std::function<void()> act;
        bool decodes;
        std::size_t held; // in sounds
    };
    std::map<std::string, Ref<SoundChannel>> on;
    // Keeps the new channel under its name, so a second start of "b" replaces the first handle.
    auto play = [&](const char* n) { return [&on, n] { on[n] = Sound::play(n); }; };
    // Each step builds on the cache left by the one before. With b, c and d all sounding, none may
    // go, so three are held. Stopping them drops b, the oldest start. Starting b again has to
    // decode it and pushes out c, so d is still there for the last step.
    const Step steps[] = {
        {"a stopped stays cached", [&] { a->stop(); }, false, 1},
        {"b joins it", play("b"), true, 2},
        {"c pushes out a, the least recently started", play("c"), true, 2},
        {"d goes beyond the bound while b, c and d sound", play("d"), true, 3},
        {"stopped, the oldest goes", [] { Sound::stopAll(); }, false, 2},
        {"b again pushes out c", play("b"), true, 2},
        {"d from the cache", play("d"), false, 2},
    };
    for (const auto& k : steps) {
        SCOPED_TRACE(k.what);
        k.act();
        // Has to be asked before decoded() waits, since afterwards no decode is left to see.
        EXPECT_EQ(Sound::decoding(), k.decodes);
        ASSERT_TRUE(decoded());
        EXPECT_EQ(Sound::cacheBytes(), k.held * one);
    }
    EXPECT_TRUE(on["d"]->playing());
    EXPECT_TRUE(on["b"]->playing());
    Sound::stopAll();
    EXPECT_EQ(Sound::cacheBytes(), 2 * one);
    // A module's sounds leave the cache with it.
    Sound::addFolder((dir / "module").string(), &moduleTag);
    // Adds one second of sound, about 176 kB, which still fits beside the two large ones, so
    // nothing has to go for it.
    Sound::play("chime");
    ASSERT_TRUE(decoded());
    EXPECT_GT(Sound::cacheBytes(), 2 * one);
    Sound::forgetModule(&moduleTag);
    EXPECT_EQ(Sound::cacheBytes(), 2 * one);
}

// The lengths that the headers give are what the mixer plays: every sound
// of the app, and files at the rates and layouts the app could ship.
TEST_F(MixerTest, HeaderLengthsAreTheDecodedLengths) {
    std::vector<fs::path> files;
    for (const char* folder : {"host/sounds", "coloringbook/sounds"}) {
        for (const auto& e : fs::directory_iterator(fs::path(CB_ASSETS_DIR) / folder))
            files.push_back(e.path());
    }
    fs::create_directories(dir / "made");
    struct Made {
        uint32_t rate;
        double ms;
    };
    // Some of these lengths are no whole number of frames, such as 333.3 ms at 8000 Hz, which is
    // 2666.4. Rounding that differed between header and decoder would show.
    for (const Made& m : {Made{8000, 333.3}, Made{11025, 1000.1}, Made{16000, 917.3},
                          Made{22050, 51.7}, Made{44100, 700}, Made{48000, 1234.5}}) {
        auto f = dir / "made" / ("r" + std::to_string(m.rate) + ".wav");
        writeWav(f, m.ms, m.rate);
        files.push_back(f);
    }
    // Without sox these four files are left out and the rest of the test still runs.
    if (std::system("command -v sox >/dev/null 2>&1") == 0) {
        // Stereo and 8-bit WAV; Ogg at a rate the headers tell exactly and at
        // one whose length needs a decode.
        for (const char* made :
             {"-r 32000 -c 2 -b 16 s32k.wav synth 0.4471", "-r 11025 -c 1 -b 8 u8.wav synth 0.3",
              "-r 44100 -c 2 o44k.ogg synth 1.0371", "-r 16000 -c 1 o16k.ogg synth 0.333"}) {
            std::string cmd = "cd '" + (dir / "made").string() + "' && sox -q -n " + made +
                              " sine 440 2>/dev/null";
            ASSERT_EQ(std::system(cmd.c_str()), 0) << made;
        }
        for (const char* n : {"s32k.wav", "u8.wav", "o44k.ogg", "o16k.ogg"})
            files.push_back(dir / "made" / n);
    }
    // Guards against empty asset folders, with which the loop below would pass while checking next
    // to nothing.
    ASSERT_GT(files.size(), 90u);
    for (const auto& f : files) {
        SCOPED_TRACE(f.string());
        // Holds one file at a time, registered for the module tag. Forgetting the module after
        // each round frees the name and empties the cache, so cacheBytes() measures the current
        // sound alone.
        auto one = dir / "one";
        fs::remove_all(one);
        fs::create_directories(one);
        fs::copy_file(f, one / f.filename());
        ASSERT_EQ(Sound::addFolder(one.string(), &moduleTag), 1);
        std::string name = f.stem().string();
        // Read before play(), so that the length cannot come from the decoded sound.
        double fromHeaders = Sound::lengthMs(name);
        auto c = Sound::play(name);
        ASSERT_TRUE(decoded());
        c->stop();
        // 16-bit stereo at 44.1 kHz, as the mixer was opened.
        double played = double(Sound::cacheBytes()) / 4 / 44.1;
        EXPECT_DOUBLE_EQ(fromHeaders, played);
        Sound::forgetModule(&moduleTag);
        EXPECT_EQ(Sound::cacheBytes(), 0u);
    }
}

} // namespace

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string.
std::string fileBytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Passes the whole file for both of the first two arguments, together with its full size.
std::optional<SoundFileInfo> probe(const std::string& bytes) {
    return probeSoundBytes(bytes, bytes, bytes.size());
}

// Every sound the app ships is measured from its headers, never decoded on
// the main thread: its rate divides the mixer's.
TEST(SoundFileTest, EveryAppSoundIsMeasuredFromItsHeaders) {
    int seen = 0;
    for (const char* folder : {"host/sounds", "coloringbook/sounds"}) {
        for (const auto& e : fs::directory_iterator(fs::path(CB_ASSETS_DIR) / folder)) {
            SCOPED_TRACE(e.path().string());
            auto info = probeSoundFile(e.path().string());
            ASSERT_TRUE(info);
            EXPECT_GT(info->frames, 0u);
            // Rates such as 22050 and 11025 divide 44100 without a rest; 48000 does not and would
            // fail here.
            EXPECT_EQ(44100 % info->rate, 0u);
            ++seen;
        }
    }
    EXPECT_GT(seen, 90);
}

// Broken headers give nothing (the decoder then judges the file); a cut or
// damaged Ogg stream is measured up to its last whole, intact page.
TEST(SoundFileTest, BrokenHeadersTellNothing) {
    auto dir = fs::temp_directory_path() / ("cb_soundfile_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    writeWav(dir / "tone.wav", 500, 8000);
    const std::string wav = fileBytes(dir / "tone.wav");
    // From here on the test works on the bytes in memory, so the folder can go at once.
    fs::remove_all(dir);
    const std::string ogg = fileBytes(fs::path(CB_ASSETS_DIR) / "host/sounds/song_colours.ogg");
    const auto whole = probe(ogg);
    ASSERT_TRUE(whole);
    // 1,058,400 frames at 22050 a second are 48 s. For the WAV below, 500 ms at 8000 a second give
    // 4000 frames.
    EXPECT_EQ(whole->frames, 1058400u);
    EXPECT_EQ(whole->rate, 22050u);
    ASSERT_TRUE(probe(wav));
    EXPECT_EQ(probe(wav)->frames, 4000u);
    EXPECT_EQ(probe(wav)->rate, 8000u);

    // Takes its string by value, so the good file is unchanged for the next row. The replacement
    // is as long as what it covers, so later offsets still hold.
    auto patched = [](std::string s, size_t at, std::string with) {
        return s.replace(at, with.size(), with);
    };
    // In these WAV bytes the format code is at 20, the rate at 24 and the block size at 32. Values
    // with a zero byte are given an explicit length, since the literal would otherwise end at that
    // byte. In the Ogg file the name "vorbis" starts at 29, after a 28-byte page header and the
    // packet's type byte.
    const struct {
        const char* what;
        std::string bytes;
    } broken[] = {
        {"empty", ""},
        {"no RIFF", patched(wav, 0, "RIFX")},
        {"not a WAVE", patched(wav, 8, "AVI ")},
        {"a compressed WAV", patched(wav, 20, std::string("\x02\x00", 2))},
        {"a block size that does not fit", patched(wav, 32, std::string("\x03\x00", 2))},
        {"no rate", patched(wav, 24, std::string(4, '\0'))},
        {"data beyond the file", wav.substr(0, wav.size() - 2)},
        {"data before its format", patched(wav, 12, "data")},
        {"WAV headers only", wav.substr(0, 30)},
        {"Ogg without its identification", patched(ogg, 29, "xorbis")},
        {"Ogg with a damaged first page", patched(ogg, 40, "!")},
        {"Ogg headers only", ogg.substr(0, 20)},
    };
    for (const auto& b : broken) {
        SCOPED_TRACE(b.what);
        EXPECT_FALSE(probe(b.bytes));
    }
    // Losing a single byte already makes the last page incomplete, so the length falls back to the
    // page before it. It stays above zero, because the earlier pages are intact.
    for (size_t cut : {ogg.size() / 2, ogg.size() - 1}) {
        SCOPED_TRACE(cut);
        auto part = probe(ogg.substr(0, cut));
        ASSERT_TRUE(part);
        EXPECT_LT(part->frames, whole->frames);
        EXPECT_GT(part->frames, 0u);
    }
    // The size is unchanged here, but Ogg pages carry a checksum, so the altered last page no
    // longer counts as intact.
    auto damagedLast = probe(patched(ogg, ogg.size() - 10, "?"));
    ASSERT_TRUE(damagedLast);
    EXPECT_LT(damagedLast->frames, whole->frames);
}

} // namespace
