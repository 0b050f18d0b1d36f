// Main-thread work of entering each screen from the menu, frame by frame, as
// the window runs it: every step of the player (queued work, then a frame or
// a timer) followed by a render. Each benchmark starts a fresh host with an
// empty sound cache and reports the worst single step from the tap until two
// seconds later; a module slot is entered once per process, so its figure
// includes the module's first load.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "host/HostMain.h"
#include "platform/backend/headless/Scenario.h"
#include "platform/core/MainQueue.h"
#include "platform/core/Trace.h"
#include "platform/library/Library.h"
#include "platform/player/Player.h"
#include "platform/render/Renderer.h"
#include "platform/services/Sound.h"

using namespace cb;

namespace {

using Clock = std::chrono::steady_clock;

void loadHostOnce() {
    static bool loaded = false;
    if (loaded) return;
    loaded = true;
    Trace::setEcho(false);
    Library::setAssetRoot(CB_ASSETS_DIR);
    std::string err;
    if (!Library::loadFile(std::string(CB_ASSETS_DIR) + "/host/host.json", err)) {
        std::cerr << err << "\n";
        std::exit(1);
    }
    player().setFrameRate(24);
}

// The worst step, in ms, of `entry` run on a fresh host that is on its menu.
double worstStep(const std::string& entry) {
    loadHostOnce();
    Player::reset();
    player().setFrameRate(24);
    // The device path (decoding for a real mixer), on SDL's silent driver.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Sound::init(false);
    Sound::addFolder(std::string(CB_ASSETS_DIR) + "/host/sounds");
    auto host = ClassRegistry::makeAs<HostMain>("HostMain");
    player().stage().addChild(host);

    Renderer renderer;
    bool measuring = false;
    double worst = 0;
    auto last = Clock::now();
    player().beforeStep = [&] {
        renderer.render(player().stage());
        auto now = Clock::now();
        if (measuring)
            worst = std::max(worst, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    };
    ScenarioRunner runner;
    runner.root = [&](const std::string& name) -> DisplayObject* {
        if (name == "host") return host.get();
        return nullptr;
    };
    std::ostringstream out, err;
    if (runner.runText("frames 3\n", "menu", out, err) != 0) std::cerr << err.str();
    measuring = true;
    last = Clock::now();
    if (runner.runText(entry + "\nframes 48\n", "entry", out, err) != 0) std::cerr << err.str();
    player().beforeStep = nullptr;
    Sound::shutdown();
    MainQueue::drain();
    Player::reset();
    return worst;
}

void registerEntry(const std::string& name, const std::string& script) {
    benchmark::RegisterBenchmark(("BM_Enter/" + name).c_str(),
                                 [script](benchmark::State& state) {
                                     double worst = 0;
                                     for (auto _ : state) {
                                         worst = worstStep(script);
                                         state.SetIterationTime(worst / 1000.0);
                                     }
                                     state.counters["worst_step_ms"] = worst;
                                 })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    registerEntry("song", "tap host.button_songA");
    const char* lessons[] = {"button_1",  "button_4",  "button_6",  "button_7",
                             "button_8",  "button_9",  "button_10", "button_11",
                             "button_12", "button_13", "button_14"};
    int n = 1;
    for (const char* b : lessons)
        registerEntry("lesson" + std::to_string(n++), std::string("tap host.") + b);
    registerEntry("games", "tap host.button_play");
    registerEntry("matching_game", "tap host.button_playTavi");
    registerEntry("exit_panel", "tap host.button_x");
    registerEntry("drawing_board", "tap host.paint_Button");
    for (int slot = 1; slot <= 4; ++slot)
        registerEntry("slot" + std::to_string(slot), "tap host.pak_A" + std::to_string(slot));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
