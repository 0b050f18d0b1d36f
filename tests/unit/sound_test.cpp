#include <gtest/gtest.h>

#include "test_wav.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "platform/core/MainQueue.h"
#include "platform/core/Trace.h"
#include "platform/display/Clip.h"
#include "platform/player/Player.h"
#include "platform/services/Sound.h"

using namespace cb;
namespace fs = std::filesystem;

namespace {

bool traced(const std::string& part) {
    for (auto& l : Trace::lines()) {
        if (l.find(part) != std::string::npos) return true;
    }
    return false;
}

// Counts the completions a channel dispatches.
struct Ends {
    int count = 0;
    void watch(SoundChannel& c) {
        c.onAny(ev::SoundComplete, [this, &c](Event& e) {
            EXPECT_EQ(e.target(), &c);
            ++count;
        });
    }
};

const char moduleTag = 0;

class SoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Player::reset();
        Trace::clear();
        Sound::init(true);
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
        writeWav(dir / "module" / "short.wav", 900);
        ASSERT_EQ(Sound::addFolder((dir / "app").string()), 5);
    }
    void TearDown() override {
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
    advance(50);
    Sound::stopAll();
    EXPECT_FALSE(Sound::anyPlaying());
    EXPECT_FALSE(c->playing()) << "stopAll stops the artwork's sounds too";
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
        ASSERT_TRUE(c);
        ends.watch(*c);
        EXPECT_FALSE(c->playing());
        EXPECT_EQ(c->soundName(), name);
        advance(1000);
        EXPECT_EQ(ends.count, 0);
    }
    EXPECT_TRUE(traced("Sound: no sound named nothing"));
    EXPECT_TRUE(traced("Sound: cannot decode"));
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
    advance(1500);
    EXPECT_EQ(ends.count, 0);
}

TEST_F(SoundTest, InitStartsAfresh) {
    auto c = Sound::play("long");
    Sound::init(true);
    EXPECT_FALSE(c->playing());
    EXPECT_FALSE(Sound::anyPlaying());
    EXPECT_FALSE(Sound::has("long"));
    EXPECT_TRUE(Sound::takeStartedByCode().empty());
}

// The device path through SDL2_mixer, on SDL's dummy driver: its finished
// callback fires for halted channels too, and only natural ends may complete.
TEST_F(SoundTest, TheMixerBackendCompletesOnlyWhatPlayedToItsEnd) {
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

} // namespace
