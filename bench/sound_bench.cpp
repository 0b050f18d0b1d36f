// The first play of a sound on the device path (SDL's silent driver), with
// the sound cache empty each time: the main thread's cost (the start and the
// queued work that the next frame runs), and how long the sound waits for its
// decode before it sounds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/core/MainQueue.h"
#include "platform/player/Player.h"
#include "platform/services/Sound.h"

using namespace cb;

namespace {
void firstPlay(benchmark::State& state, const char* name, bool untilSounding = false) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Player::reset();
    for (auto _ : state) {
        state.PauseTiming();
        Sound::init(false);
        Sound::addFolder(std::string(CB_ASSETS_DIR) + "/host/sounds");
        state.ResumeTiming();
        auto c = Sound::play(name);
        MainQueue::drain();
        benchmark::DoNotOptimize(c);
        if (untilSounding) {
            while (Sound::decoding()) {
                std::this_thread::sleep_for(std::chrono::microseconds(100));
                MainQueue::drain();
            }
        }
        state.PauseTiming();
        Sound::shutdown();
        MainQueue::drain();
        state.ResumeTiming();
    }
}
} // namespace

static void BM_FirstPlaySong(benchmark::State& state) {
    firstPlay(state, "song_colours");
}
BENCHMARK(BM_FirstPlaySong)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_FirstPlayNarration(benchmark::State& state) {
    firstPlay(state, "lesson_purple_intro");
}
BENCHMARK(BM_FirstPlayNarration)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_FirstPlayShortSound(benchmark::State& state) {
    firstPlay(state, "good1");
}
BENCHMARK(BM_FirstPlayShortSound)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_FirstPlaySongUntilSounding(benchmark::State& state) {
    firstPlay(state, "song_colours", true);
}
BENCHMARK(BM_FirstPlaySongUntilSounding)->Unit(benchmark::kMillisecond)->Iterations(5);
