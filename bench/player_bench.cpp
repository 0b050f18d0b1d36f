// Frame cost of the player: advancing a large tree, and routing one pointer
// event through a deep one.
#include <benchmark/benchmark.h>

#include "platform/player/Player.h"

using namespace cb;

namespace {
// One scene spans the whole timeline, so its length and totalFrames come from the same argument
// and cannot differ.
std::shared_ptr<TimelineData> timeline(int frames) {
    auto t = std::make_shared<TimelineData>();
    t->totalFrames = frames;
    t->scenes.push_back({"Scene 1", 1, frames, {}});
    return t;
}
} // namespace

static void BM_AdvanceFiveThousandClips(benchmark::State& state) {
    // The library may call a benchmark several times to settle its iteration count; the reset
    // keeps the clips of an earlier call from adding to this one's 5000.
    Player::reset();
    auto data = timeline(10);
    // 50 groups of 100 playing clips.
    for (int g = 0; g < 50; ++g) {
        auto group = std::make_shared<Clip>();
        group->setTimeline(data);
        // 99 children and the group itself, which plays the same timeline, make 100 clips, so the
        // 50 groups give the 5000 reported below.
        for (int i = 0; i < 99; ++i) {
            auto c = std::make_shared<Clip>();
            c->setTimeline(data);
            group->addChild(c);
        }
        player().stage().addChild(group);
    }
    for (auto _ : state)
        player().runFrame();
    state.counters["clips"] = 5000;
}
BENCHMARK(BM_AdvanceFiveThousandClips)->Unit(benchmark::kMicrosecond);

static void BM_PointerThroughTwentyLevels(benchmark::State& state) {
    Player::reset();
    DisplayContainer* parent = &player().stage();
    int handled = 0;
    for (int level = 0; level < 20; ++level) {
        auto c = std::make_shared<DisplayContainer>();
        // The handler refers to the local counter, so it may only run while this function does.
        c->onAny(ev::MouseDown, [&](Event&) { ++handled; });
        parent->addChild(c);
        parent = c.get();
    }
    // Only the deepest container has a drawing, so a press at (50, 50) lands there, with all
    // twenty levels to pass.
    parent->graphics().beginFill(0);
    parent->graphics().drawRect(0, 0, 100, 100);
    for (auto _ : state) {
        player().pointerDown(50, 50);
        player().pointerUp(50, 50);
    }
    benchmark::DoNotOptimize(handled);
}
BENCHMARK(BM_PointerThroughTwentyLevels)->Unit(benchmark::kMicrosecond);
