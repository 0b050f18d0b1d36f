// Main-thread work of entering each screen from the menu, frame by frame, as
// the window runs it: every step of the player (queued work, then a frame or
// a timer) followed by a render, paced to real time. Each benchmark starts a
// fresh host with an empty sound cache and reports the worst single step from
// the tap until two seconds later, in wall time and in the main thread's CPU
// time (which a busy machine does not inflate); a module slot is entered once
// per process, so its figure includes the module's first load.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>

#include "host/HostMain.h"
#include "platform/backend/headless/Scenario.h"
#include "platform/core/MainQueue.h"
#include "platform/core/Trace.h"
#include "platform/library/Library.h"
#include "platform/player/Player.h"
#include "platform/render/Renderer.h"
#include "platform/services/ModuleLoader.h"
#include "platform/services/Sound.h"

using namespace cb;

namespace {

using Clock = std::chrono::steady_clock;

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Worst {
    double wallMs = 0, cpuMs = 0;
};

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

// The worst step of `entry` run on a fresh host that is on its menu.
Worst worstStep(const std::string& entry) {
    loadHostOnce();
    Player::reset();
    player().setFrameRate(24);
    // The device path (decoding for a real mixer), on SDL's silent driver.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Sound::init(false);
    ModuleLoader::setBackgroundReading(true);
    Sound::addFolder(std::string(CB_ASSETS_DIR) + "/host/sounds");
    auto host = ClassRegistry::makeAs<HostMain>("HostMain");
    player().stage().addChild(host);

    Renderer renderer;
    bool measuring = false;
    Worst worst;
    auto stepStart = Clock::now();
    double stepCpu = 0;
    auto realStart = stepStart;
    double virtualStart = 0;
    player().beforeStep = [&] {
        renderer.render(player().stage());
        auto now = Clock::now();
        if (!measuring) return;
        worst.wallMs = std::max(worst.wallMs,
                                std::chrono::duration<double, std::milli>(now - stepStart).count());
        worst.cpuMs = std::max(worst.cpuMs, threadCpuMs() - stepCpu);
        // Real time keeps pace with the virtual clock, as in the window, so
        // that work on other threads gets the time it would have there.
        std::this_thread::sleep_until(
            realStart + std::chrono::duration<double, std::milli>(player().now() - virtualStart));
        stepStart = Clock::now();
        stepCpu = threadCpuMs();
    };
    ScenarioRunner runner;
    runner.root = [&](const std::string& name) -> DisplayObject* {
        if (name == "host") return host.get();
        if (name.size() == 5 && name.rfind("slot", 0) == 0) return host->slotRoot(name[4] - '0');
        return nullptr;
    };
    std::ostringstream out, err;
    if (runner.runText("frames 3\n", "menu", out, err) != 0) std::cerr << err.str();
    measuring = true;
    stepStart = realStart = Clock::now();
    stepCpu = threadCpuMs();
    virtualStart = player().now();
    // The entry's own check shows that the screen was reached.
    if (runner.runText(entry + "\n", "entry", out, err) != 0) std::cerr << err.str();
    player().beforeStep = nullptr;
    Sound::shutdown();
    MainQueue::drain();
    Player::reset();
    return worst;
}

void registerEntry(const std::string& name, const std::string& script) {
    auto run = [script](benchmark::State& state) {
        Worst worst;
        for (auto _ : state) {
            worst = worstStep(script);
            state.SetIterationTime(worst.wallMs / 1000.0);
        }
        state.counters["worst_step_ms"] = worst.wallMs;
        state.counters["worst_step_cpu_ms"] = worst.cpuMs;
    };
    benchmark::RegisterBenchmark(("BM_Enter/" + name).c_str(), run)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    // Two seconds from the tap, then a check that the screen is shown.
    auto entry = [](const std::string& control, const std::string& check) {
        return "tap host." + control + "\nframes 48\nexpect " + check;
    };
    registerEntry("song", entry("button_songA", "host scene == \"Scene 19\""));
    const char* lessons[] = {"button_1",  "button_4",  "button_6",  "button_7",
                             "button_8",  "button_9",  "button_10", "button_11",
                             "button_12", "button_13", "button_14"};
    int scene = 2;
    for (const char* b : lessons) {
        std::string name = "Scene " + std::to_string(scene++);
        registerEntry("lesson" + std::to_string(scene - 2),
                      entry(b, "host scene == \"" + name + "\""));
    }
    registerEntry("games", entry("button_play", "host scene == \"Scene games\""));
    registerEntry("matching_game", entry("button_playTavi", "host scene == \"Scene 15\""));
    registerEntry("exit_panel", entry("button_x", "host.ExitClipe shown == true"));
    registerEntry("drawing_board", entry("paint_Button", "host.shDrawing children == 0"));
    const char* roots[] = {"PuzzleMain", "BookMain", "ComicsS3Main", "ComicsS4Main"};
    for (int slot = 1; slot <= 4; ++slot) {
        std::string n = std::to_string(slot);
        registerEntry("slot" + n, entry("pak_A" + n, "slot" + n + " class == " + roots[slot - 1]));
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
