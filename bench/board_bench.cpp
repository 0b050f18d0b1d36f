// The drawing board's cost per pointer move, with little or much drawn.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/render/Renderer.h"

using namespace cb;

namespace {

// A board like the host's: artwork beneath, a cached layer of strokes at
// alpha 0.8 in four widths and colours, and a pen cursor over them.
struct Board {
    Ref<Stage> stage = std::make_shared<Stage>();
    Ref<DisplayContainer> drawing = std::make_shared<DisplayContainer>();
    Ref<Shape> pen = std::make_shared<Shape>();
    Renderer renderer;
    long step = 0;

    Board() {
        auto back = std::make_shared<Shape>();
        back->graphics().beginFill(0xF4EEDD);
        back->graphics().drawRect(0, 0, 800, 480);
        back->graphics().endFill();
        stage->addChild(back);
        drawing->setCacheAsBitmap(true);
        drawing->setX(50);
        drawing->setY(40);
        stage->addChild(drawing);
        pen->graphics().beginFill(0x222222);
        pen->graphics().drawCircle(0, 0, 8);
        pen->graphics().endFill();
        stage->addChild(pen);
    }

    // The pointer's path: a wandering scribble over the board.
    Point at(long k) const {
        double t = double(k) * 0.013;
        return {350 + 320 * std::sin(t * 1.7) * std::cos(t * 0.31),
                200 + 180 * std::sin(t * 2.3 + 1)};
    }

    // One pointer move: the pen follows, the stroke grows; every 40 moves
    // the child lifts the pen and starts a stroke in the next colour.
    void move() {
        ++step;
        Point p = at(step);
        Graphics& g = drawing->graphics();
        if (step % 40 == 1) {
            static const uint32_t colours[] = {0x1E62FF, 0xCC080B, 0x15AB5A, 0xFFFC00};
            static const double widths[] = {20, 14, 10, 8};
            g.lineStyle(widths[(step / 40) % 4], colours[(step / 40) % 4], 0.8);
            g.moveTo(p.x, p.y);
        } else {
            g.lineTo(p.x, p.y);
        }
        pen->setX(p.x + 50);
        pen->setY(p.y + 40);
    }

    // Starts over with `segments` drawn.
    void reset(long segments) {
        drawing->graphics().clear();
        step = 0;
        while (step < segments)
            move();
        renderer.render(*stage);
    }
};

// Redraw after one move with state.range(0) segments drawn before.
void BM_BoardMove(benchmark::State& state) {
    Board board;
    board.reset(state.range(0));
    long moves = 0;
    for (auto _ : state) {
        // Keep the drawn amount near its mark: start over now and then.
        if (++moves % 400 == 0) {
            state.PauseTiming();
            board.reset(state.range(0));
            state.ResumeTiming();
        }
        board.move();
        benchmark::DoNotOptimize(board.renderer.render(*board.stage));
    }
}
BENCHMARK(BM_BoardMove)->Arg(0)->Arg(18000)->Unit(benchmark::kMillisecond);

} // namespace
