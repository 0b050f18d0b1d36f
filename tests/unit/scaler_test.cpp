/*
 * Checks the picture scaler against a slow bilinear formula and against itself. A noise picture of
 * the design size is scaled into windows of several sizes. The first test compares each colour
 * channel with the floating-point reference and looks for writes into the bars. The second changes
 * a rectangle of the picture, asks reach() which window pixels that affects, and demands that
 * redoing this area alone gives the same pixels as a full scale. In both, resize() comes first,
 * because the picture area, the box and the reach are read for that window size.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/backend/sdl/Scaler.h"
#include "platform/display/Stage.h"

using namespace cb;

namespace {

constexpr int W = Stage::Width, H = Stage::Height;

// An opaque design surface of noise with a few hard edges, so that both
// weights of every tap matter.
std::vector<uint32_t> designPicture() {
    std::vector<uint32_t> px(size_t(W) * H);
    // The fixed seed gives the same noise on each run, so a failing pixel can be looked at again.
    std::mt19937 rng(7);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            uint32_t v = rng() & 0xFFFFFF;
            // One in three of the 37 by 23 pixel blocks becomes alternating black and white
            // columns, the largest step between neighbours, where a wrong weight shows most.
            if ((x / 37 + y / 23) % 3 == 0) v = (x % 2) ? 0xFFFFFF : 0x000000;
            px[size_t(y) * W + size_t(x)] = 0xFF000000 | v;
        }
    }
    return px;
}

struct Image {
    int w, h;
    std::vector<uint32_t> px;
    Image(int w_, int h_, uint32_t fill) : w(w_), h(h_), px(size_t(w_) * h_, fill) {}
    uint8_t* bytes() { return reinterpret_cast<uint8_t*>(px.data()); }
    uint32_t at(int x, int y) const { return px[size_t(y) * w + size_t(x)]; }
};

// Both strides are in bytes, four to a pixel, with no padding between rows. The target pointer is
// that of the whole window, so `a` is given in window pixels.
void scaleInto(Scaler& s, const std::vector<uint32_t>& src, Image& to, const PixelArea& a) {
    s.scale(reinterpret_cast<const uint8_t*>(src.data()), W * 4, to.bytes(), to.w * 4, a);
}

// Bilinear sampling in floating point, pixel centres on pixel centres.
double reference(const std::vector<uint32_t>& src, const Letterbox& box, int x, int y, int shift) {
    // Maps the centre of window pixel i to a design coordinate. With a scale of 3 and no offset,
    // pixel 1 falls on 0 and pixel 2 on 1/3. Pixel 0 would fall on -1/3 and is clamped, so the
    // border colour repeats.
    auto coord = [&](int i, double offset, int size) {
        return std::clamp((i + 0.5 - offset) / box.scale - 0.5, 0.0, size - 1.0);
    };
    double sx = coord(x, box.x, W), sy = coord(y, box.y, H);
    // Stopping at W - 2 keeps x0 + 1 inside the picture. At the last column sx is 799, so x0 is
    // 798 and fx is 1, which gives column 799 its full weight.
    int x0 = std::min(int(sx), W - 2), y0 = std::min(int(sy), H - 2);
    double fx = sx - x0, fy = sy - y0;
    auto c = [&](int px, int py) {
        return double((src[size_t(py) * W + size_t(px)] >> shift) & 0xFF);
    };
    return (c(x0, y0) * (1 - fx) + c(x0 + 1, y0) * fx) * (1 - fy) +
           (c(x0, y0 + 1) * (1 - fx) + c(x0 + 1, y0 + 1) * fx) * fy;
}

struct Size {
    int w, h;
    PixelArea picture; // where the picture lies; the bars are the rest
};

// The smaller of the two ratios sets the scale: 1920x1080 allows 2.4 across and 2.25 down, so the
// picture is 1800 wide and (1920 - 1800) / 2 = 60 is left on each side.
const Size sizes[] = {
    {800, 480, {0, 0, 800, 480}},      // the design size: a copy
    {1920, 1080, {60, 0, 1800, 1080}}, // fullscreen: bars left and right
    {1024, 768, {0, 77, 1024, 614}},   // bars above and below
    {2400, 1440, {0, 0, 2400, 1440}},  // three times: a wide filter
    {400, 240, {0, 0, 400, 240}},      // smaller than the design
    {1001, 333, {223, 0, 555, 333}},   // odd sizes, uneven bars
};

} // namespace

TEST(Scaler, FullScaleIsBilinearAndLeavesTheBars) {
    auto src = designPicture();
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        Scaler s;
        s.resize(size.w, size.h);
        ASSERT_EQ(s.picture(), size.picture);
        // Its top byte is 0x12, while a scaled pixel has 0xFF there, so the filler cannot be
        // mistaken for output.
        const uint32_t untouched = 0x12345678;
        Image img(size.w, size.h, untouched);
        scaleInto(s, src, img, s.picture());
        const PixelArea& p = s.picture();
        int worst = 0;
        for (int y = 0; y < size.h; ++y) {
            for (int x = 0; x < size.w; ++x) {
                bool inside = x >= p.x && x < p.x + p.w && y >= p.y && y < p.y + p.h;
                uint32_t got = img.at(x, y);
                if (!inside) {
                    ASSERT_EQ(got, untouched) << "bar pixel " << x << "," << y;
                    continue;
                }
                ASSERT_EQ(got >> 24, 0xFFu) << x << "," << y;
                for (int shift : {0, 8, 16}) {
                    double want = reference(src, s.box(), x, y, shift);
                    // The difference is rounded before it is compared, so a limit of 2 admits
                    // anything below 2.5.
                    int diff = int(std::lround(std::abs(double((got >> shift) & 0xFF) - want)));
                    worst = std::max(worst, diff);
                }
            }
        }
        // Two roundings of 8-bit weights; at the design size, an exact copy.
        EXPECT_LE(worst, size.w == W ? 0 : 2);
    }
}

TEST(Scaler, PartialUpdatesEqualTheFullScale) {
    auto before = designPicture();
    // Design-surface rectangles as the renderer reports them, edges included.
    const Rect changes[] = {
        {0, 0, 1, 1},           {799, 479, 1, 1},   {0, 0, 800, 480},
        {10.5, 20.25, 33, 7.5}, {400, 0, 1, 480},   {0, 240, 800, 1},
        {-20, -20, 40, 40},     {790, 470, 50, 50}, {123, 321, 0, 10},
    };
    for (const Size& size : sizes) {
        Scaler s;
        s.resize(size.w, size.h);
        Image old(size.w, size.h, 0);
        scaleInto(s, before, old, s.picture());
        for (const Rect& r : changes) {
            SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) + " rect " +
                         std::to_string(r.x) + "," + std::to_string(r.y) + " " +
                         std::to_string(r.w) + "x" + std::to_string(r.h));
            PixelArea a = s.reach(r);
            if (r.empty()) {
                EXPECT_TRUE(a.empty());
                continue;
            }
            const PixelArea& p = s.picture();
            ASSERT_FALSE(a.empty());
            EXPECT_GE(a.x, p.x);
            EXPECT_GE(a.y, p.y);
            EXPECT_LE(a.x + a.w, p.x + p.w);
            EXPECT_LE(a.y + a.h, p.y + p.h);
            // The design pixels that r touches change.
            auto after = before;
            // Rounds outwards, so a partly covered pixel changes too: x from 10.5 to 43.5 gives
            // columns 10 to 43. The part outside the picture is cut off.
            for (int y = std::max(0, int(std::floor(r.y)));
                 y < std::min(H, int(std::ceil(r.bottom()))); ++y) {
                for (int x = std::max(0, int(std::floor(r.x)));
                     x < std::min(W, int(std::ceil(r.right()))); ++x) {
                    // Flipping all colour bits turns v into 255 - v, which differs from v for each
                    // byte value; the opaque top byte stays.
                    after[size_t(y) * W + size_t(x)] ^= 0x00FFFFFF;
                }
            }
            Image full(size.w, size.h, 0);
            scaleInto(s, after, full, s.picture());
            // Only `a` made again over the old picture gives the new one, and
            // `a` made alone writes nothing outside it.
            Image updated = old;
            // If reach() were too small, a pixel just outside `a` would keep its old colour here
            // and differ from `full`.
            scaleInto(s, after, updated, a);
            const uint32_t untouched = 0x12345678;
            Image alone(size.w, size.h, untouched);
            scaleInto(s, after, alone, a);
            for (int y = 0; y < size.h; ++y) {
                for (int x = 0; x < size.w; ++x) {
                    ASSERT_EQ(updated.at(x, y), full.at(x, y)) << x << "," << y;
                    bool inside = x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h;
                    ASSERT_EQ(alone.at(x, y), inside ? full.at(x, y) : untouched) << x << "," << y;
                }
            }
        }
    }
}
