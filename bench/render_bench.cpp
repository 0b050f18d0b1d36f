// Frame costs of the renderer on a busy screen, and the colour count's snapshot.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/display/Button.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/render/ColourCount.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"

using namespace cb;

namespace {

// A coloring-page-like screen: a 600 x 400 picture of 40 wobbly regions with
// black 3 px outlines, a palette of 37 small buttons, 7 particles and a title.
struct BusyScene {
    Ref<Stage> stage = std::make_shared<Stage>();
    Ref<DisplayContainer> picture = std::make_shared<DisplayContainer>();
    std::vector<Ref<Shape>> particles;

    // Adds the children back to front: background, picture, palette, title, then particles, which
    // so lie over everything they cross.
    BusyScene() {
        Library::setAssetRoot(CB_ASSETS_DIR);
        text::setFontFolder(CB_ASSETS_DIR "/fonts");
        auto back = std::make_shared<Shape>();
        back->graphics().beginFill(0xF4EEDD);
        back->graphics().drawRect(0, 0, 800, 480);
        back->graphics().endFill();
        stage->addChild(back);

        picture->setX(10);
        picture->setY(60);
        stage->addChild(picture);
        const uint32_t colours[] = {0xFFFFFF, 0xFFDD55, 0x88CCFF, 0xFF8888, 0x99DD77};
        for (int i = 0; i < 40; ++i) {
            // Eight columns of 75 by five rows of 80 fill the 600 x 400 picture. Region 13 is
            // column 5, row 1, so its centre is at 412.5, 120.
            double cx = 37.5 + (i % 8) * 75, cy = 40 + (i / 8) * 80;
            auto region = std::make_shared<Shape>();
            auto& g = region->graphics();
            g.lineStyle(3, 0x000000);
            g.beginFill(colours[i % 5]);
            // A closed wobbly loop of curves around the cell's centre.
            const int n = 12;
            // Point k twelfths of a turn around the centre at radius r, stretched 5 percent in
            // height. Taking k as a double allows the half steps that the control points need.
            auto at = [&](double k, double r) {
                double a = k * 2 * 3.14159265358979 / n;
                return Point{cx + std::cos(a) * r, cy + std::sin(a) * r * 1.05};
            };
            Point start = at(0, 34);
            g.moveTo(start.x, start.y);
            for (int k = 0; k < n; ++k) {
                // Anchors stay at radius 34 while control points alternate between 28 and 40, so
                // the edge bends in and out. The last end point, at(12, 34), is a whole turn from
                // the start and closes the loop.
                Point ctl = at(k + 0.5, (k % 2) ? 40 : 28);
                Point end = at(k + 1, 34);
                g.curveTo(ctl.x, ctl.y, end.x, end.y);
            }
            g.endFill();
            picture->addChild(region);
        }

        for (int i = 0; i < 37; ++i) {
            auto look = std::make_shared<Shape>();
            look->graphics().lineStyle(2, 0x333333);
            // The remainder keeps the product within 24 bits: for i = 14 it is 0x111110A, which
            // becomes 0x11110B.
            look->graphics().beginFill(uint32_t(0x123456 * (i + 1)) % 0xFFFFFF);
            look->graphics().drawCircle(0, 0, 9);
            look->graphics().endFill();
            auto b = std::make_shared<Button>();
            b->setState(Button::Up, look);
            b->setX(635 + (i % 4) * 40);
            b->setY(80 + (i / 4) * 40);
            stage->addChild(b);
        }

        auto title = std::make_shared<TextField>();
        TextFormat f;
        f.size = 28;
        f.bold = true;
        f.color = 0x224488;
        f.align = TextFormat::Align::Center;
        title->setDefaultFormat(f);
        title->setBox(600, 44);
        title->setX(10);
        title->setY(8);
        title->setText("Colour the picture!");
        stage->addChild(title);

        for (int i = 0; i < 7; ++i) {
            auto p = std::make_shared<Shape>();
            p->graphics().beginFill(0xFFCC00, 0.9);
            p->graphics().drawCircle(0, 0, 5);
            p->graphics().endFill();
            p->setX(80 + i * 70);
            p->setY(120 + i * 30);
            stage->addChild(p);
            particles.push_back(p);
        }
    }

    // Places each particle from the step alone, so equal steps give equal positions. The particles
    // run one radian apart on a path within x 50 to 550 and y 80 to 400, and only their positions
    // change, not their drawings.
    void moveParticles(long step) {
        for (size_t i = 0; i < particles.size(); ++i) {
            double t = double(step) * 0.05 + double(i);
            particles[i]->setX(300 + 250 * std::cos(t));
            particles[i]->setY(240 + 160 * std::sin(1.3 * t));
        }
    }
};

void BM_FullRedraw(benchmark::State& state) {
    BusyScene scene;
    Renderer r;
    for (auto _ : state)
        r.renderFull(*scene.stage);
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMillisecond);

void BM_ParticlesMoveFrame(benchmark::State& state) {
    BusyScene scene;
    Renderer r;
    // The first render happens before the timed loop, so the loop measures only redraws after a
    // move.
    r.render(*scene.stage);
    long step = 0;
    for (auto _ : state) {
        scene.moveParticles(++step);
        benchmark::DoNotOptimize(r.render(*scene.stage));
    }
}
BENCHMARK(BM_ParticlesMoveFrame)->Unit(benchmark::kMillisecond);

// Nothing on the stage changes between iterations, so this is the cost of a render that finds no
// difference.
void BM_UnchangedFrame(benchmark::State& state) {
    BusyScene scene;
    Renderer r;
    r.render(*scene.stage);
    for (auto _ : state)
        benchmark::DoNotOptimize(r.render(*scene.stage));
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_SnapshotAndColourCount(benchmark::State& state) {
    BusyScene scene;
    Renderer r;
    for (auto _ : state) {
        // The size matches the picture's grid, 8 x 75 by 5 x 80. Taking the snapshot inside the
        // loop makes the figure cover both drawing and counting.
        auto shot = r.snapshot(*scene.picture, 600, 400);
        benchmark::DoNotOptimize(countColours(*shot, 600, 400));
    }
}
BENCHMARK(BM_SnapshotAndColourCount)->Unit(benchmark::kMillisecond);

} // namespace
