// The colour count of a picture: distinct RGB values on a grid of samples.
#include <gtest/gtest.h>

#include "platform/render/ColourCount.h"

using namespace cb;

namespace {

// 60 x 60, white, with marks at the places the rules turn on.
BitmapData fixture() {
    BitmapData b(60, 60, 0xFFFFFFFF);
    auto put = [&](int x, int y, uint32_t argb) { b.pixels[size_t(y) * 60 + size_t(x)] = argb; };
    put(0, 0, 0xFFFF0000);   // the grid starts at (0, 0)
    put(25, 25, 0xFF00FF00); // on the grid
    put(26, 25, 0xFF0000FF); // off the grid: never seen
    put(50, 0, 0xFFFFFF00);  // x = 50: seen only when the width is above 50
    put(0, 50, 0xFF00FFFF);  // y = 50 likewise
    put(25, 0, 0x80800000);  // premultiplied half red: the same red once un-premultiplied
    return b;
}

TEST(ColourCount, SamplesAGridFromTheOriginWithStrictBounds) {
    const BitmapData b = fixture();
    struct Case {
        const char* what;
        double width, height;
        int want;
    };
    const Case cases[] = {
        {"strict bounds leave out x = 50 and y = 50", 50, 50, 3}, // red, green, white
        {"a fraction past 50 takes x = 50", 50.5, 50, 4},         // + yellow
        {"and y = 50", 50, 50.01, 4},                             // + cyan
        {"both", 51, 51, 5},
        {"past the bitmap the samples read black", 75.5, 50, 5}, // x = 75 is outside
        {"one sample", 1, 1, 1},
        {"a fraction below one sample still takes (0, 0)", 0.5, 0.5, 1},
        {"no area, no samples", 0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(countColours(b, c.width, c.height), c.want);
    }
}

TEST(ColourCount, StepSetsTheGrid) {
    const BitmapData b = fixture();
    // Every pixel: white, red, green, blue, yellow, cyan (the half red is red).
    EXPECT_EQ(countColours(b, 60, 60, 1), 6);
    EXPECT_EQ(countColours(b, 60, 60, 50), 4); // (0,0) red, (50,0) yellow, (0,50) cyan, white
    EXPECT_EQ(countColours(b, 60, 60, 0), 0);
    EXPECT_EQ(countColours(b, 1e300, 1e300, 25), 6); // the outside adds black once
}

} // namespace
