// The coloring page's colour count on real pages of set 1: a snapshot of the
// 600 x 400 picture sampled on the 25-pixel grid, as the page takes it one
// frame after its Coloring frame and again on its Score frame. Target: under
// 2 ms, well inside one frame at 24 frames a second.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/display/Clip.h"
#include "platform/library/Library.h"
#include "platform/render/ColourCount.h"
#include "platform/render/Renderer.h"

using namespace cb;

namespace {

// The pages' picture symbols, loaded once from the pages' library file.
Ref<Clip> picture(int page) {
    static bool loaded = [] {
        ClassRegistry::clear();
        std::string err;
        // The palette the pages place lives in the book's file; the pictures need none of it.
        if (!Library::loadFile(std::string(CB_ASSETS_DIR) + "/coloringbook/book.json", err) ||
            !Library::loadFile(std::string(CB_ASSETS_DIR) + "/coloringbook/pages.json", err)) {
            fprintf(stderr, "%s\n", err.c_str());
            return false;
        }
        return true;
    }();
    if (!loaded) return nullptr;
    return ClassRegistry::makeAs<Clip>(page == 1 ? "ClipToDraw"
                                                 : "PagePicture1_" + std::to_string(page));
}

// As the Coloring frame leaves it (white regions, black lines), or with
// every region filled in the palette's shades.
void prepare(Clip& pic, bool coloured) {
    const uint32_t shades[] = {0xFF0000, 0x2632EE, 0xEA9A00, 0x98C229, 0xC12F8A, 0x03C4EA};
    for (int i = 0; i < pic.numChildren(); ++i) {
        uint32_t rgb = coloured ? shades[i % 6] : 0xFFFFFF;
        pic.childAt(i)->setColorTransform(ColorTransform::tint(rgb));
    }
    pic.get("lines_movie").setColorTransform(ColorTransform::tint(0x000000));
}

void BM_ColourCount(benchmark::State& state) {
    auto pic = picture(int(state.range(0)));
    if (!pic) {
        state.SkipWithError("the pages' library file does not load");
        return;
    }
    prepare(*pic, state.range(1) != 0);
    Renderer renderer(1, 1);
    int colours = 0;
    for (auto _ : state) {
        colours = countColours(renderer, *pic, pic->width(), pic->height(), 25);
        benchmark::DoNotOptimize(colours);
    }
    state.counters["colours"] = colours;
    state.counters["regions"] = pic->numChildren() - 1;
}

} // namespace

// Pages 1, 2 and 12 of set 1, fresh (0) and coloured (1).
BENCHMARK(BM_ColourCount)
    ->ArgsProduct({{1, 2, 12}, {0, 1}})
    ->ArgNames({"page", "coloured"})
    ->Unit(benchmark::kMillisecond);
