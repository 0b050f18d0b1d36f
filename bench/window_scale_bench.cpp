// The window's scaling of the design surface: a whole frame sent after a
// resize or fullscreen, and the rectangle a small change sends.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/backend/sdl/Scaler.h"
#include "platform/display/Stage.h"

using namespace cb;

namespace {

struct Frame {
    std::vector<uint32_t> design = std::vector<uint32_t>(size_t(Stage::Width) * Stage::Height);
    std::vector<uint32_t> window;
    Scaler scaler;
    int w, h;
    Frame(int w_, int h_) : window(size_t(w_) * h_), w(w_), h(h_) {
        for (size_t i = 0; i < design.size(); ++i)
            design[i] = 0xFF000000 | uint32_t(i * 2654435761u >> 8);
        scaler.resize(w, h);
    }
    void scale(const PixelArea& a) {
        scaler.scale(reinterpret_cast<const uint8_t*>(design.data()), Stage::Width * 4,
                     reinterpret_cast<uint8_t*>(window.data()), w * 4, a);
        benchmark::DoNotOptimize(window.data());
    }
};

void BM_ScaleWholeFrame(benchmark::State& state) {
    Frame f(int(state.range(0)), int(state.range(1)));
    for (auto _ : state)
        f.scale(f.scaler.picture());
    state.SetItemsProcessed(state.iterations() * f.scaler.picture().w * f.scaler.picture().h);
}
BENCHMARK(BM_ScaleWholeFrame)->Args({1920, 1080})->Args({1024, 768})->Unit(benchmark::kMillisecond);

// A pointer-sized change, as the drawing board makes at every move.
void BM_ScaleSmallChange(benchmark::State& state) {
    Frame f(1920, 1080);
    PixelArea a = f.scaler.reach({400, 240, 24, 24});
    for (auto _ : state)
        f.scale(a);
}
BENCHMARK(BM_ScaleSmallChange)->Unit(benchmark::kMicrosecond);

} // namespace
