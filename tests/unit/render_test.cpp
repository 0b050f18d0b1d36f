// What the renderer draws, and that its dirty-rectangle frames equal full redraws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "platform/display/Button.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/render/ColourCount.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"

using namespace cb;

namespace {

// GoogleTest builds a new fixture for each test, so the stage starts empty. The asset root, font
// folder, class registry and dirty state are reached through static calls and outlive a test,
// which is why SetUp sets them again before the test body runs.
struct Render : ::testing::Test {
    Ref<Stage> stage = std::make_shared<Stage>();
    void SetUp() override {
        Library::setAssetRoot(CB_ASSETS_DIR);
        text::setFontFolder(CB_ASSETS_DIR "/fonts");
        // Scene registers the symbols DotA and DotB here under fixed names; clearing first keeps
        // one test's symbols out of the next.
        ClassRegistry::clear();
        // The result is dropped on purpose: the call is made for its effect on state shared by all
        // display objects, so that a test starts without changes left by the one before.
        DisplayObject::takeDirty();
    }
};

// The x and y go into the drawing, not into the object's position, which stays at 0. A later setX
// therefore adds to them: box(10, 10, 40, 40) covers 10 to 50, and after setX(100) it covers 110
// to 150.
Ref<Shape> box(double x, double y, double w, double h, uint32_t rgb, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb, alpha);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

Ref<TextField> textField(const std::string& text, double w, double h, double size,
                         uint32_t colour = 0x000000,
                         TextFormat::Align align = TextFormat::Align::Left) {
    auto t = std::make_shared<TextField>();
    TextFormat f;
    f.size = size;
    f.color = colour;
    f.align = align;
    // The format goes in before the text, so the tests do not depend on whether a new default
    // format restyles text that is already there.
    t->setDefaultFormat(f);
    t->setBox(w, h);
    t->setText(text);
    return t;
}

// Compares red, green and blue one by one and ignores the top byte. With tolerance 1, 0x7F7FFF
// matches 0x8080FF, although as plain integers they are 0x0100 + 0x010000 apart.
bool near(uint32_t got, uint32_t want, int tolerance) {
    for (int shift : {16, 8, 0}) {
        int a = int((got >> shift) & 0xFF), b = int((want >> shift) & 0xFF);
        if (std::abs(a - b) > tolerance) return false;
    }
    return true;
}

std::string hex(uint32_t rgb) {
    // Eight bytes hold exactly the #, six digits and the closing zero; the mask below keeps the
    // number from growing past six digits.
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06x", rgb & 0xFFFFFF);
    return buf;
}

// Where the renderer put anything other than the white background.
struct Ink {
    // The start values lie beyond any pixel, so the first inked pixel sets all four edges. Without
    // ink they keep these values and mean nothing, so check empty() before using them. The edges
    // are inclusive: a width is right - left + 1.
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    long count = 0;
    bool empty() const { return count == 0; }
};
// Scans x0 to x1 and y0 to y1 with the end values left out; a negative end stands for the full
// width or height of the surface.
Ink inkOf(const Renderer& r, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    if (x1 < 0) x1 = r.width();
    if (y1 < 0) y1 = r.height();
    Ink ink;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // The comparison is exact, so a faint smoothed edge pixel counts as ink, while
            // something painted in pure white does not.
            if (r.pixel(x, y) == 0xFFFFFF) continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    }
    return ink;
}

// Puts a box in a container, gives both a transform and an alpha, and reads one pixel of the blend
// over the white stage.
TEST_F(Render, ColourTransformsComposeDownTheTree) {
    struct Case {
        const char* what;
        ColorTransform outer, inner;
        double outerAlpha, innerAlpha;
        uint32_t fill;
        double fillAlpha;
        uint32_t want;
    };
    // Worked values: half-transparent blue over white leaves 255 * 0.5 = 127.5 in red and green,
    // hence 0x8080FF. Two red multipliers of 0.5 give 255 * 0.25 = 63.75, or 0x40. A red offset of
    // 100 is 0x64. Two alphas of 0.5 make black cover a quarter, so 255 * 0.75 = 191.25, or 0xBF.
    // In the transforms red's multiplier is the first number and its offset the fifth.
    const Case cases[] = {
        {"a tint replaces the colour and keeps the fill's alpha",
         {},
         ColorTransform::tint(0x0000FF),
         1,
         1,
         0xFF0000,
         0.5,
         0x8080FF},
        {"a tint keeps the object's alpha",
         {},
         ColorTransform::tint(0x000000),
         1,
         0.5,
         0x00FF00,
         1,
         0x808080},
        {"a parent's tint replaces the child's own colours",
         ColorTransform::tint(0x00FF00),
         {},
         1,
         1,
         0xFF0000,
         1,
         0x00FF00},
        {"a child's tint is seen through the parent's multipliers",
         ColorTransform{0.5, 1, 1, 1, 0, 0, 0, 0}, ColorTransform::tint(0xFF0000), 1, 1, 0x0000FF,
         1, 0x800000},
        {"multipliers multiply", ColorTransform{0.5, 1, 1, 1, 0, 0, 0, 0},
         ColorTransform{0.5, 1, 1, 1, 0, 0, 0, 0}, 1, 1, 0xFFFFFF, 1, 0x40FFFF},
        {"offsets add after the inner multipliers",
         {},
         ColorTransform{0, 1, 1, 1, 100, 0, 0, 0},
         1,
         1,
         0x000000,
         1,
         0x640000},
        {"alpha multiplies down", {}, {}, 0.5, 0.5, 0x000000, 1, 0xBFBFBF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share the fixture's stage, so the tree of the case before has to go first.
        stage->removeAllChildren();
        auto outer = std::make_shared<DisplayContainer>();
        outer->setColorTransform(c.outer);
        outer->setAlpha(c.outerAlpha);
        auto inner = box(10, 10, 40, 40, c.fill, c.fillAlpha);
        inner->setColorTransform(c.inner);
        inner->setAlpha(c.innerAlpha);
        outer->addChild(inner);
        stage->addChild(outer);
        Renderer r;
        r.renderFull(*stage);
        // (30, 30) is the middle of the box, which covers 10 to 50, away from smoothed edges. The
        // tolerance of 1 allows 127.5 to come out as 0x7F or 0x80.
        EXPECT_TRUE(near(r.pixel(30, 30), c.want, 1))
            << hex(r.pixel(30, 30)) << " want " << hex(c.want);
        EXPECT_EQ(r.pixel(60, 30), 0xFFFFFFu);
    }
}

TEST_F(Render, BitmapsTakeColourTransformsPerPixel) {
    // Premultiplied: red at half alpha is 0x80800000.
    auto data = std::make_shared<BitmapData>(20, 20, 0x80800000);
    // The image's alpha is 0x80 = 128, so white shows through with 127 parts of 255. Red becomes
    // 128 + 127 = 255 and the other channels 127, which gives 0xFF7F7F.
    auto bmp = std::make_shared<Bitmap>(data);
    bmp->setX(100);
    bmp->setY(100);
    stage->addChild(bmp);
    Renderer r;
    r.renderFull(*stage);
    EXPECT_TRUE(near(r.pixel(110, 110), 0xFF7F7F, 1)) << hex(r.pixel(110, 110));
    bmp->setColorTransform(ColorTransform::tint(0x0000FF));
    // From here on the same renderer draws with render() instead of renderFull(), so the new tint
    // has to be noticed as a change to reach the pixel.
    r.render(*stage);
    EXPECT_TRUE(near(r.pixel(110, 110), 0x7F7FFF, 1)) << hex(r.pixel(110, 110));
    // An empty transform takes the tint away again, so the next reading tests alpha on the
    // original red: 128 halves to 64, and 255 - 64 = 191 = 0xBF is left in green and blue.
    bmp->setColorTransform({});
    bmp->setAlpha(0.5);
    r.render(*stage);
    EXPECT_TRUE(near(r.pixel(110, 110), 0xFFBFBF, 1)) << hex(r.pixel(110, 110));
    EXPECT_EQ(r.pixel(121, 110), 0xFFFFFFu);
}

TEST_F(Render, FillRulesAndRoundStrokes) {
    // Two squares wound the same way: the inner one is a hole only under even-odd.
    for (bool evenOdd : {false, true}) {
        SCOPED_TRACE(evenOdd ? "even-odd" : "non-zero");
        VectorItem item;
        // An inset of 0 gives the square from 100 to 160, an inset of 20 the one from 120 to 140,
        // both in the same path.
        for (double inset : {0.0, 20.0}) {
            double a = 100 + inset, b = 160 - inset;
            item.path.push_back({PathCmd::Move, a, a});
            item.path.push_back({PathCmd::Line, b, a});
            item.path.push_back({PathCmd::Line, b, b});
            item.path.push_back({PathCmd::Line, a, b});
            item.path.push_back({PathCmd::Close});
        }
        item.fill = FillStyle{0x0000FF, 1};
        item.evenOdd = evenOdd;
        auto art = std::make_shared<VectorGraphic>();
        art->items.push_back(item);
        stage->removeAllChildren();
        auto s = std::make_shared<Shape>();
        s->setArt(art);
        stage->addChild(s);
        Renderer r;
        r.renderFull(*stage);
        EXPECT_EQ(r.pixel(110, 110), 0x0000FFu);
        // (130, 130) lies inside both squares. Its winding number is 2, which non-zero fills and
        // even-odd leaves open; (110, 110) lies in the outer square alone and is filled under both
        // rules.
        EXPECT_EQ(r.pixel(130, 130), evenOdd ? 0xFFFFFFu : 0x0000FFu);
    }
    // A 20 px line from (300, 300) to (400, 300): round caps reach 10 px past
    // each end on the axis, but not into the corners a square cap would fill.
    stage->removeAllChildren();
    auto line = std::make_shared<Shape>();
    line->graphics().lineStyle(20, 0xFF0000);
    line->graphics().moveTo(300, 300);
    line->graphics().lineTo(400, 300);
    stage->addChild(line);
    Renderer r;
    r.renderFull(*stage);
    EXPECT_EQ(r.pixel(292, 300), 0xFF0000u);
    // (291, 291) is 9 px from the line's end in both directions, so a square cap would cover it,
    // but the distance is about 12.7 px, more than the cap's radius of 10.
    EXPECT_EQ(r.pixel(291, 291), 0xFFFFFFu);
    EXPECT_EQ(r.pixel(408, 300), 0xFF0000u);
    EXPECT_EQ(r.pixel(350, 309), 0xFF0000u);
    // The stroke reaches half its width, 10 px, to either side of y = 300: row 309 is still inside
    // and row 312 is not.
    EXPECT_EQ(r.pixel(350, 312), 0xFFFFFFu);
}

TEST_F(Render, NestedTransformsPlaceChildren) {
    auto outer = std::make_shared<DisplayContainer>();
    outer->setX(100);
    outer->setY(100);
    outer->setRotation(90);
    outer->setScaleX(2);
    outer->setScaleY(2);
    auto inner = std::make_shared<DisplayContainer>();
    inner->setX(10);
    auto s = box(0, 0, 20, 10, 0xFF0000);
    inner->addChild(s);
    outer->addChild(inner);
    stage->addChild(outer);
    Renderer r;
    r.renderFull(*stage);
    // Local x 0..20, y 0..10 -> inner x 10..30 -> scaled and turned: x 80..100, y 120..160.
    Point c = s->localToGlobal({10, 5});
    // Traced: (10, 5) moves to (20, 5) in the outer container, doubles to (40, 10), turns by 90
    // degrees to (-10, 40) and shifts by (100, 100) to (90, 140).
    EXPECT_NEAR(c.x, 90, 1e-9);
    EXPECT_NEAR(c.y, 140, 1e-9);
    Ink ink = inkOf(r);
    EXPECT_EQ(ink.left, 80);
    // Ink edges name the last inked pixel, so a shape that ends at 100 has its right edge at 99.
    EXPECT_EQ(ink.right, 99);
    EXPECT_EQ(ink.top, 120);
    EXPECT_EQ(ink.bottom, 159);
    EXPECT_EQ(r.pixel(90, 140), 0xFF0000u);
}

TEST_F(Render, ClipRectangleLimitsDrawingBoundsAndSnapshots) {
    // A picture whose content reaches past its page keeps to the page.
    auto pic = std::make_shared<DisplayContainer>();
    pic->setX(100);
    pic->setY(50);
    // In the picture's own coordinates the box runs from -40 to 160 both ways, so it passes the
    // clip rectangle on all four sides and each edge of the ink below comes from the clip.
    pic->addChild(box(-40, -40, 200, 200, 0x00AA00));
    pic->setClipRect(Rect{0, 0, 100, 80});
    stage->addChild(pic);
    Renderer r;
    r.renderFull(*stage);
    Ink ink = inkOf(r);
    EXPECT_EQ(ink.left, 100);
    EXPECT_EQ(ink.top, 50);
    EXPECT_EQ(ink.right, 199);
    EXPECT_EQ(ink.bottom, 129);
    EXPECT_EQ(pic->width(), 100);
    EXPECT_EQ(pic->height(), 80);
    // The point is in stage coordinates. (90, 60) lies on the box, which starts at x = 60 there,
    // but left of the clip edge at 100, so hit testing has to respect the clip too.
    EXPECT_FALSE(pic->hitTestPoint(90, 60));
    EXPECT_TRUE(pic->hitTestPoint(110, 60));
    // The snapshot is larger than the clip rectangle to show white beyond it. Its coordinates are
    // the picture's own: (99, 79) is the last pixel inside the clip, and (105, 50) lies on the box
    // but outside the clip.
    auto shot = r.snapshot(*pic, 120, 100);
    EXPECT_EQ(shot->rgbAt(99, 79), 0x00AA00u);
    EXPECT_EQ(shot->rgbAt(105, 50), 0xFFFFFFu);
}

TEST_F(Render, PerspectiveShrinksObjectsFurtherAway) {
    auto root = std::make_shared<DisplayContainer>();
    root->setPerspective({55, 400, 240});
    auto s = box(0, -50, 100, 100, 0x0000FF);
    s->setX(500);
    s->setY(240);
    root->addChild(s);
    stage->addChild(root);
    Renderer r;
    // At depth 0 the projection keeps sizes, so this frame is the reference: the box covers x 500
    // to 599.
    s->setPlacement3D({0, 0, 0, 0});
    r.renderFull(*stage);
    Ink flat = inkOf(r);
    EXPECT_EQ(flat.left, 500);
    EXPECT_EQ(flat.right, 599);
    // At z = focal length everything is half as far from the centre (400, 240).
    double focal = 400 / std::tan(27.5 * 3.14159265358979 / 180);
    s->setPlacement3D({focal, 0, 0, 0});
    r.render(*stage);
    Ink far = inkOf(r);
    // The left edge was 100 px right of the centre and is now 50, so 450. The right edge goes from
    // 600 to 500, last pixel 499, and the rows 190 to 290 become 215 to 265. One pixel of
    // tolerance covers rounding at the edges.
    EXPECT_NEAR(far.left, 450, 1);
    EXPECT_NEAR(far.right, 499, 1);
    EXPECT_NEAR(far.top, 215, 1);
    EXPECT_NEAR(far.bottom, 264, 1);
    // Turned about Y the square's right edge leaves the viewer: it looks narrower.
    s->setPlacement3D({0, 0, 60, 0});
    r.render(*stage);
    Ink turned = inkOf(r);
    // With the right edge turned away by 60 degrees the box is about 35 px wide; the bound of 80
    // asks for clear narrowing, not for an exact projection.
    EXPECT_LT(turned.right - turned.left, 80);
}

TEST_F(Render, TextDrawsInsideItsBoxInItsColour) {
    auto t = textField("Hello", 300, 60, 40, 0xFF0000);
    t->setX(100);
    t->setY(100);
    stage->addChild(t);
    Renderer r;
    r.renderFull(*stage);
    Ink ink = inkOf(r);
    // ASSERT ends the test here, because the edges of an empty Ink are just its start values.
    ASSERT_FALSE(ink.empty());
    // The box starts at 100; the text has to keep a margin of at least 2 px from it.
    EXPECT_GE(ink.left, 102);
    EXPECT_LT(ink.right, 400);
    EXPECT_GE(ink.top, 100);
    EXPECT_LT(ink.bottom, 160);
    long solid = 0;
    for (int y = 100; y < 160; ++y) {
        for (int x = 100; x < 400; ++x)
            solid += r.pixel(x, y) == 0xFF0000;
    }
    // Fully red pixels come from the inside of the letters, so this fails if the text is drawn
    // only as faint edges.
    EXPECT_GT(solid, 200);
    // Everything inked is the text's colour blended with white.
    for (int y = ink.top; y <= ink.bottom; ++y) {
        for (int x = ink.left; x <= ink.right; ++x) {
            uint32_t p = r.pixel(x, y);
            // Red over white keeps red at 255 and lowers green and blue by the same amount, for
            // example to 0xFF8080. Smoothing that treats the channels separately would make green
            // and blue differ and fail here.
            ASSERT_EQ(p & 0xFF00, (p & 0xFF) << 8) << hex(p) << " at " << x << "," << y;
            ASSERT_EQ(p >> 16, 0xFFu) << hex(p);
        }
    }
}

TEST_F(Render, TextAlignsWithinTheBox) {
    int left[3];
    const TextFormat::Align aligns[] = {TextFormat::Align::Left, TextFormat::Align::Center,
                                        TextFormat::Align::Right};
    for (int i = 0; i < 3; ++i) {
        stage->removeAllChildren();
        // The field stays at the origin, so stage coordinates are also positions in the 400 px
        // box.
        auto t = textField("Hi", 400, 40, 20, 0, aligns[i]);
        stage->addChild(t);
        Renderer r;
        r.renderFull(*stage);
        Ink ink = inkOf(r);
        ASSERT_FALSE(ink.empty());
        left[i] = ink.left;
        if (i == 1) {
            EXPECT_NEAR((ink.left + ink.right) / 2.0, 200, 3);
        }
        if (i == 2) {
            // The last pixel of a 400 px box with a 2 px margin is 397; the tolerance of 3 leaves
            // room for the blank space around the letter itself.
            EXPECT_NEAR(ink.right, 397, 3);
        }
    }
    EXPECT_LT(left[0], 6);
    EXPECT_LT(left[0], left[1]);
    EXPECT_LT(left[1], left[2]);
}

TEST_F(Render, TextBreaksLines) {
    // Returns the height of the ink in pixels, 0 if there is none. The box is 400 px high, far
    // more than the text needs, so the result depends on the number of lines. The lambda empties
    // the stage, so calls do not add up.
    auto heightOf = [&](const std::string& text, double boxWidth, bool wrap) {
        stage->removeAllChildren();
        auto t = textField(text, boxWidth, 400, 20);
        t->wordWrap = wrap;
        stage->addChild(t);
        Renderer r;
        r.renderFull(*stage);
        Ink ink = inkOf(r);
        return ink.empty() ? 0 : ink.bottom - ink.top + 1;
    };
    // The height of a single line's letters is the unit for the checks below. n lines measure n -
    // 1 line steps plus one letter height, and a line step is larger than a letter, so two lines
    // exceed 2 * one.
    int one = heightOf("Hello", 400, true);
    ASSERT_GT(one, 10);
    EXPECT_LT(one, 25);
    EXPECT_GT(heightOf("Hello\nHello", 400, true), 2 * one);
    EXPECT_GT(heightOf("Hello Hello Hello Hello", 70, true), 3 * one);
    // The same text in the same narrow box without wrapping has to stay one line high, which shows
    // that the flag, not the box, causes the breaks.
    EXPECT_LT(heightOf("Hello Hello Hello Hello", 70, false), 25);
    // A word wider than the box breaks between its letters.
    EXPECT_GT(heightOf("Hellohellohellohello", 80, true), 2 * one);
}

TEST_F(Render, TextStylesChangeTheInk) {
    // Draws the same word with the one format change that setup makes, so differences in the ink
    // come from that style. setup takes the format by reference; by value its change would be
    // lost.
    auto inkWith = [&](auto setup) {
        stage->removeAllChildren();
        auto t = std::make_shared<TextField>();
        t->setBox(300, 60);
        TextFormat f;
        f.size = 30;
        setup(f);
        t->setDefaultFormat(f);
        t->setText("Crane"); // no descender: the underline is the lowest ink
        stage->addChild(t);
        Renderer r;
        r.renderFull(*stage);
        return inkOf(r);
    };
    Ink plain = inkWith([](TextFormat&) {});
    Ink bold = inkWith([](TextFormat& f) { f.bold = true; });
    Ink italic = inkWith([](TextFormat& f) { f.italic = true; });
    Ink underline = inkWith([](TextFormat& f) { f.underline = true; });
    // In integer arithmetic this asks for more than 20 percent extra ink, too much for rounding at
    // the edges to explain.
    EXPECT_GT(bold.count, plain.count * 6 / 5);
    EXPECT_GT(bold.right, plain.right);
    EXPECT_NE(italic.count, plain.count);
    // Slanted letters lean to the right at the top, so the ink ends further right although the
    // text is the same.
    EXPECT_GT(italic.right, plain.right);
    EXPECT_GT(underline.count, plain.count);
    EXPECT_GT(underline.bottom, plain.bottom);
    // The line under the text has to begin no later than the first letter's ink.
    EXPECT_LE(underline.left, plain.left);
}

TEST_F(Render, TextFromBrokenBytesStillDraws) {
    // The bytes FF and FE cannot occur in UTF-8, and C3 announces a second byte that the following
    // space is not. A carriage return, a tab and a control character follow. The test asks that
    // drawing gets through this and leaves some ink.
    auto t = textField("ok \xFF\xFE\xC3 ok\r\nnext\t\x01line", 300, 100, 20);
    stage->addChild(t);
    Renderer r;
    r.renderFull(*stage);
    EXPECT_FALSE(inkOf(r).empty());
}

TEST_F(Render, SnapshotLeavesOutTheObjectsOwnPlacement) {
    auto pic = std::make_shared<DisplayContainer>();
    // Position, scale, rotation, alpha, visibility and tint are all set to values that would
    // visibly change the snapshot if one of them were applied to it.
    pic->setX(300);
    pic->setY(200);
    pic->setScaleX(3);
    pic->setRotation(30);
    pic->setAlpha(0.5);
    pic->setVisible(false);
    pic->setColorTransform(ColorTransform::tint(0x00FF00));
    pic->addChild(box(10, 10, 20, 20, 0xFF0000));
    // Moved to x = 30 and doubled in width, this 5 px box covers 30 to 40. (38, 2) is blue only if
    // the scale is applied, and (42, 2) lies just past it.
    auto wide = box(0, 0, 5, 5, 0x0000FF);
    wide->setX(30);
    wide->setScaleX(2);
    pic->addChild(wide);
    auto tinted = box(0, 40, 5, 5, 0xFF0000);
    tinted->setColorTransform(ColorTransform::tint(0x000000));
    pic->addChild(tinted);
    stage->addChild(pic);

    Renderer r;
    r.renderFull(*stage);
    auto shot = r.snapshot(*pic, 50, 50);
    ASSERT_EQ(shot->width, 50);
    ASSERT_EQ(shot->height, 50);
    EXPECT_EQ(shot->rgbAt(5, 5), 0xFFFFFFu);   // white start
    EXPECT_EQ(shot->pixels[0], 0xFFFFFFFFu);   // opaque
    EXPECT_EQ(shot->rgbAt(20, 20), 0xFF0000u); // own tint left out
    EXPECT_EQ(shot->rgbAt(38, 2), 0x0000FFu);  // child's scale applied
    EXPECT_EQ(shot->rgbAt(42, 2), 0xFFFFFFu);
    EXPECT_EQ(shot->rgbAt(2, 42), 0x000000u); // child's tint applied
    // Reading beyond the width or above the first row gives black, not the white the snapshot
    // starts with; the colour count below relies on this.
    EXPECT_EQ(shot->rgbAt(50, 0), 0x000000u); // outside
    EXPECT_EQ(shot->rgbAt(0, -1), 0x000000u);
    // A snapshot is no frame: the stage still holds nothing new to draw.
    EXPECT_FALSE(r.render(*stage));
    // A zero width still returns a bitmap object, one without pixels.
    EXPECT_EQ(r.snapshot(*pic, 0, 10)->pixels.size(), 0u);
}

TEST_F(Render, PictureCountReadsItsWholeSnapshotOnTheGrid) {
    auto pic = std::make_shared<DisplayContainer>();
    for (int i = 0; i < 6; ++i) {
        auto region = std::make_shared<Shape>();
        region->graphics().lineStyle(3, 0x000000);
        region->graphics().beginFill(0xFFFFFF);
        // The circles have a radius of 17 and centres 19.3 px apart, so neighbours overlap, and
        // the uneven positions give many blended edge colours for the samples to find.
        region->graphics().drawCircle(20 + i * 19.3, 30 + (i % 2) * 11.7, 17);
        region->graphics().endFill();
        // The tint replaces both the black outline and the white fill. The multiples stay distinct
        // even where a channel overflows: times 6, blue 0x30 becomes 0x120 and carries into green,
        // giving 0x60C120.
        region->setColorTransform(ColorTransform::tint(0x102030 * uint32_t(i + 1)));
        pic->addChild(region);
    }
    Renderer r;
    auto whole = r.snapshot(*pic, 150, 60);
    // The picture's count: W x H truncated, samples while below the real size.
    EXPECT_EQ(countColours(r, *pic, 150.5, 60, 5), countColours(*whole, 150.5, 60, 5));
    // x = 150 is on the 25 px grid and below 150.5, so the left side samples it, while the right
    // side stops before it. The added 1 is black, which no sample inside the snapshot gives
    // because the tints replaced the outlines.
    EXPECT_EQ(countColours(r, *pic, 150.5, 60, 25), 1 + countColours(*whole, 150, 60, 25))
        << "x = 150 lies outside the 150-pixel snapshot and reads black";
}

TEST_F(Render, NothingIsRenderedForAnUnchangedFrame) {
    auto a = box(0, 0, 30, 30, 0xFF0000);
    auto hidden = std::make_shared<DisplayContainer>();
    auto inside = box(0, 0, 10, 10, 0x00FF00);
    hidden->addChild(inside);
    stage->addChild(a);
    stage->addChild(hidden);
    Renderer r;
    EXPECT_TRUE(r.render(*stage)); // the first frame draws everything
    EXPECT_EQ(r.lastChanged(), (Rect{0, 0, 800, 480}));
    EXPECT_FALSE(r.render(*stage));
    EXPECT_TRUE(r.lastChanged().empty());
    // The position is 0 already; setting the same value must not count as a change.
    a->setX(0); // no change
    EXPECT_FALSE(r.render(*stage));
    a->setX(100);
    EXPECT_TRUE(r.render(*stage));
    // The repainted rectangle has to hold the old and the new place of the 30 px box, about 130 x
    // 30 = 3900 px, well below the limit of 38400.
    EXPECT_LT(r.lastChanged().w * r.lastChanged().h, 800 * 480 / 10);
    EXPECT_FALSE(r.render(*stage));
    hidden->setVisible(false);
    // Hiding is itself a change: the place where the container's box stood has to be repainted.
    EXPECT_TRUE(r.render(*stage));
    // Changes inside a hidden container repaint nothing.
    inside->setX(50);
    EXPECT_FALSE(r.render(*stage));
    // A new stage is drawn whole.
    auto other = std::make_shared<Stage>();
    EXPECT_TRUE(r.render(*other));
    EXPECT_EQ(r.pixel(5, 5), 0xFFFFFFu);
}

// A scene with every kind of object, changed step by step.
struct Scene {
    // The members keep hold of the objects that the steps of DirtyFramesEqualFullRedraws change
    // later; the rest of the scene is reachable through the tree alone.
    Ref<Stage> stage;
    Ref<Shape> back, particle, region;
    Ref<DisplayContainer> group, cached;
    Ref<Shape> cachedPart;
    Ref<TextField> label;
    Ref<Bitmap> bitmap;
    Ref<Clip> clip;
    Ref<Button> button;
    Ref<DisplayContainer> persp;
    Ref<Shape> flying;

    // Children are added from back to front: back 0, region 1, group 2, cached 3, label 4, bitmap
    // 5, clip 6, button 7, persp 8, particle 9. The step that moves the region to index 8 depends
    // on this order, so a new child changes what it tests.
    explicit Scene(Ref<Stage> s) : stage(std::move(s)) {
        back = box(0, 0, 800, 480, 0xEEF4FF);
        stage->addChild(back);
        region = std::make_shared<Shape>();
        auto& g = region->graphics();
        g.lineStyle(3, 0x000000);
        g.beginFill(0xFFCC00);
        g.moveTo(100, 100);
        g.curveTo(200, 40, 300, 100);
        g.lineTo(260, 220);
        g.lineTo(120, 200);
        g.endFill();
        stage->addChild(region);

        group = std::make_shared<DisplayContainer>();
        group->setX(420);
        group->setY(60);
        // The box has to be child 0 and the ring child 1, since the steps reach them by index.
        group->addChild(box(0, 0, 60, 60, 0x3366FF));
        auto ring = std::make_shared<Shape>();
        ring->graphics().lineStyle(4, 0xAA0000, 0.7);
        // With its 4 px line the ring reaches 42 px from (30, 30), so it sticks out of the 60 px
        // box; repainting by the box's bounds alone would leave traces of it.
        ring->graphics().drawCircle(30, 30, 40);
        group->addChild(ring);
        stage->addChild(group);

        cached = std::make_shared<DisplayContainer>();
        cached->setCacheAsBitmap(true);
        // The fractions place the cached picture between pixels, where a partial and a full redraw
        // must still round alike.
        cached->setX(560.5);
        cached->setY(220.25);
        cached->graphics().beginFill(0x88FF88);
        cached->graphics().drawEllipse(0, 0, 120, 80);
        cached->graphics().endFill();
        cachedPart = box(20, 20, 30, 30, 0xFF00FF, 0.6);
        cached->addChild(cachedPart);
        stage->addChild(cached);

        label = textField("Crayon Box", 220, 40, 24, 0x224488, TextFormat::Align::Center);
        label->setX(40);
        label->setY(300);
        stage->addChild(label);

        auto pixels = std::make_shared<BitmapData>(16, 16, 0xFF00AA00);
        // Index i * 17 is row i, column i in a 16 px wide image, so this draws a half-transparent
        // blue diagonal, ending at index 255, the last pixel.
        for (int i = 0; i < 16; ++i)
            pixels->pixels[size_t(i * 17)] = 0x80000080;
        bitmap = std::make_shared<Bitmap>(pixels);
        bitmap->setX(330.5);
        bitmap->setY(300);
        bitmap->setScaleX(2.5);
        bitmap->setScaleY(2.5);
        stage->addChild(bitmap);

        SymbolDef dotA;
        dotA.className = "DotA";
        dotA.kind = SymbolDef::Kind::Shape;
        auto artA = std::make_shared<VectorGraphic>();
        artA->items.push_back({{{PathCmd::Move, 0, 0},
                                {PathCmd::Line, 30, 0},
                                {PathCmd::Line, 15, 25},
                                {PathCmd::Close}},
                               FillStyle{0xFF6600, 1},
                               StrokeStyle{2, 0x000000, 1, true, true},
                               false});
        dotA.art = artA;
        ClassRegistry::addSymbol(dotA);
        SymbolDef dotB = dotA;
        dotB.className = "DotB";
        // The symbol copied above still shares DotA's art. A new VectorGraphic is needed before
        // the fill changes, or DotA would turn blue too.
        auto artB = std::make_shared<VectorGraphic>(*artA);
        artB->items[0].fill = FillStyle{0x0066FF, 0.8};
        dotB.art = artB;
        ClassRegistry::addSymbol(dotB);
        auto tl = std::make_shared<TimelineData>();
        tl->totalFrames = 3;
        tl->scenes = {SceneInfo{"Scene 1", 1, 3, {}}};
        auto key = [](int frame, double x, double y) {
            Keyframe k;
            k.frame = frame;
            k.x = x;
            k.y = y;
            return k;
        };
        auto place = [](int id, const char* symbol, const char* name, int first, int last) {
            PlacedInstance p;
            p.id = p.depth = id;
            p.symbol = symbol;
            p.name = name;
            p.first = first;
            p.last = last;
            return p;
        };
        // Frame 1 shows DotA at (0, 0), frame 2 DotB at (40, 10) and frame 3 the same instance at
        // (70, 30). Going from 1 to 2 thus swaps objects, and going from 2 to 3 moves one.
        PlacedInstance a = place(1, "DotA", "a", 1, 1);
        a.keys.push_back(key(1, 0, 0));
        PlacedInstance b = place(2, "DotB", "b", 2, 3);
        b.keys.push_back(key(2, 40, 10));
        b.keys.push_back(key(3, 70, 30));
        tl->instances = {a, b};
        clip = std::make_shared<Clip>();
        clip->setTimeline(tl);
        // Stopped, so that the clip changes frame when a step says so.
        clip->stop();
        clip->setX(600);
        clip->setY(380);
        stage->addChild(clip);

        button = std::make_shared<Button>();
        button->setState(Button::Up, box(0, 0, 40, 20, 0x999999));
        button->setState(Button::Down, box(0, 0, 40, 20, 0x333333));
        button->setX(700);
        button->setY(30);
        stage->addChild(button);

        persp = std::make_shared<DisplayContainer>();
        persp->setPerspective({55, 400, 240});
        flying = box(0, 0, 50, 30, 0x00AAAA);
        flying->setX(200);
        flying->setY(400);
        // The first number is the depth, so the object starts 100 behind the stage plane; a later
        // step brings it to -100, in front of it.
        flying->setPlacement3D({100, 20, 30, 0});
        persp->addChild(flying);
        stage->addChild(persp);

        // The circle is centred on its own origin and added last, so it passes over the other
        // objects as it moves.
        particle = std::make_shared<Shape>();
        particle->graphics().beginFill(0xFF0000);
        particle->graphics().drawCircle(0, 0, 6);
        particle->graphics().endFill();
        particle->setX(50);
        particle->setY(50);
        stage->addChild(particle);
    }
};

// First differing pixel of two renders, or an empty string.
std::string firstDifference(const Renderer& a, const Renderer& b) {
    for (int y = 0; y < a.height(); ++y) {
        // Rows are reached through each renderer's own stride, as a row may be longer in memory
        // than its pixels; the comparison below covers width * 4 bytes and leaves such padding
        // out.
        const auto* p = reinterpret_cast<const uint32_t*>(a.data() + y * a.stride());
        const auto* q = reinterpret_cast<const uint32_t*>(b.data() + y * b.stride());
        if (std::memcmp(p, q, size_t(a.width()) * 4) == 0) continue;
        int x = 0;
        // No bound is needed: memcmp has just found a difference in this row, so the loop stops
        // before its end.
        while (p[x] == q[x])
            ++x;
        // hex drops the top byte, so two pixels that differ in that byte alone are reported with
        // the same colour text.
        return std::to_string(x) + "," + std::to_string(y) + ": " + hex(p[x]) + " against " +
               hex(q[x]);
    }
    return {};
}

TEST_F(Render, DirtyFramesEqualFullRedraws) {
    Scene s(stage);
    // dirty lives through all steps and repaints what changed, while full repaints everything each
    // time and serves as the reference.
    Renderer dirty, full;
    // Kept outside the steps because three of them in a row add, move and remove this same shape.
    Ref<Shape> extra;
    struct Step {
        const char* what;
        std::function<void()> change;
        bool repaintsNothing = false;
    };
    // The steps build on one another: each starts from the scene the one before left, so moving or
    // removing a step changes what the later ones test.
    const std::vector<Step> steps = {
        {"first frame", [] {}},
        {"particle moves", [&] { s.particle->setX(57.3); }},
        {"particle moves over the region",
         [&] {
             // Two changes in one step make one frame, in which the old place and the new one must
             // both be repainted.
             s.particle->setX(180);
             s.particle->setY(120.6);
         }},
        {"particle crosses the cached picture", [&] { s.particle->setX(600); }},
        {"region tinted", [&] { s.region->setColorTransform(ColorTransform::tint(0x33AA33)); }},
        {"text changes", [&] { s.label->setText("Hello there, painter"); }},
        {"text shrinks", [&] { s.label->setText("Hi"); }},
        {"text box narrows and wraps", [&] { s.label->setBox(90, 60); }},
        {"child added",
         [&] {
             // In the group the box lands at (720, 90) on the stage. Moved to the cached picture,
             // the same x puts it at 860.5, past the 800 px surface, so that step mainly has to
             // clear the old place.
             extra = box(0, 0, 25, 25, 0x884400);
             extra->setX(300);
             extra->setY(30);
             s.group->addChild(extra);
         }},
        {"child moves to another parent", [&] { s.cached->addChild(extra); }},
        {"child removed", [&] { s.cached->removeChild(extra.get()); }},
        {"group hidden", [&] { s.group->setVisible(false); }},
        {"hidden group's children move and turn",
         [&] {
             // The frame must draw nothing now, yet the changes may not be lost: the next step
             // shows the group and expects the new position and rotation.
             s.group->childAt(0)->setX(15);
             s.group->childAt(1)->setRotation(30);
         },
         true},
        {"group shown", [&] { s.group->setVisible(true); }},
        {"group moves and turns",
         [&] {
             s.group->setX(380);
             s.group->setRotation(20);
         }},
        {"group half transparent", [&] { s.group->setAlpha(0.5); }},
        {"cached picture's child changes", [&] { s.cachedPart->setX(50); }},
        {"cached picture moves", [&] { s.cached->setX(500); }},
        {"cached picture tinted through its parent",
         [&] {
             // On the picture's 0x88FF88 this halves red to 68 and makes blue 68 + 40 = 108. The
             // cached pixels have to show it like freshly drawn ones.
             s.cached->setColorTransform(ColorTransform{0.5, 1, 0.5, 1, 0, 0, 40, 0});
         }},
        {"clip moves to frame 2", [&] { s.clip->gotoAndStop(2); }},
        {"clip moves to frame 3 (tween key)", [&] { s.clip->gotoAndStop(3); }},
        {"clip back to frame 1", [&] { s.clip->gotoAndStop(1); }},
        {"button pressed", [&] { s.button->show(Button::Down); }},
        {"bitmap tinted", [&] { s.bitmap->setColorTransform(ColorTransform::tint(0xFF0000)); }},
        {"bitmap scaled", [&] { s.bitmap->setScaleX(1.3); }},
        {"3D object comes closer",
         [&] {
             s.flying->setPlacement3D({-100, 20, 50, 10});
         }},
        {"perspective changes",
         [&] {
             // None of the child's own properties change here, yet its projection does, so the
             // change has to reach it through the parent.
             s.persp->setPerspective({80, 300, 200});
         }},
        {"order changes", [&] { s.stage->setChildIndex(s.region.get(), 8); }},
        {"graphics redrawn",
         [&] {
             s.region->graphics().clear();
             // The tint from the earlier step is still on the region, so the circle appears in
             // 0x33AA33 and not in this colour.
             s.region->graphics().beginFill(0x00FFFF);
             s.region->graphics().drawCircle(200, 200, 30);
             s.region->graphics().endFill();
         }},
        {"everything at once",
         [&] {
             s.particle->setX(20);
             s.label->setText("Done");
             s.clip->gotoAndStop(2);
             s.group->setScaleY(0.5);
         }},
        {"transparent object", [&] { s.region->setAlpha(0); }},
        {"nothing changes", [] {}, true},
    };
    int partial = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // The dirty frame comes before the full one, so it is the first to meet the step's
        // changes.
        bool drew = dirty.render(*stage);
        if (step.repaintsNothing) {
            EXPECT_FALSE(drew);
        }
        Rect changed = dirty.lastChanged();
        // Counts frames that repainted something, but less than a quarter of the surface, 96000 of
        // 384000 px. Without the count the test would also pass if each frame were redrawn whole.
        if (!changed.empty() && changed.w * changed.h < 800 * 480 / 4) ++partial;
        full.renderFull(*stage);
        // The comparison is exact, without a tolerance: a difference of one in a single channel
        // fails the step.
        EXPECT_EQ(firstDifference(dirty, full), "");
    }
    // The dirty path did work on parts of the surface, not everything each time.
    EXPECT_GT(partial, 10);
}

// A board of strokes drawn from a cached layer: after every step of drawing,
// the incrementally rendered frame equals a fresh renderer's full redraw, and
// a step that only extends the drawing repaints only around what it added.
TEST_F(Render, StrokeLayerFramesEqualFullRedraws) {
    stage->addChild(box(0, 0, 800, 480, 0xF0E8D8));
    auto board = std::make_shared<DisplayContainer>();
    board->setCacheAsBitmap(true);
    board->setX(20.5);
    board->setY(30.25);
    stage->addChild(board);
    // Centred on its position, the pen covers 144 to 156 at first. Moving it by 6 px touches an
    // area about 18 px wide, inside the limit of 30.
    auto pen = box(-6, -6, 12, 12, 0x202020);
    pen->setX(150);
    pen->setY(150);
    stage->addChild(pen);
    Graphics& g = board->graphics();
    // Continues the current stroke, as it contains no moveTo. zigzag(180, 150, 12) starts with
    // (180, 145.9) and (189.3, 163.7), so the height jumps by 17.8 px from point to point.
    auto zigzag = [&](double x, double y, int n) {
        for (int i = 0; i < n; ++i)
            g.lineTo(x + i * 9.3, y + ((i % 2) ? 13.7 : -4.1));
    };
    Renderer r;
    struct Step {
        const char* what;
        std::function<void()> change;
        double maxSide; // the repainted area's largest side; 0: not checked
    };
    // The steps share one Graphics, so line style, current point and open fill carry over from one
    // to the next; a lone lineTo extends whatever the steps before began.
    const std::vector<Step> steps = {
        {"first frame", [] {}, 0},
        {"blue stroke starts",
         [&] {
             g.lineStyle(14, 0x1E62FF, 0.8);
             g.moveTo(100, 100);
             g.lineTo(160, 120);
         },
         0},
        {"stroke grows", [&] { g.lineTo(175.5, 140.25); }, 0},
        {"stroke grows by many points", [&] { zigzag(180, 150, 12); }, 0},
        {"stroke crosses itself", [&] { g.lineTo(120, 90); }, 0},
        {"one short move", [&] { g.lineTo(118, 94); }, 0},
        {"pen moves", [&] { pen->setX(156); }, 30},
        {"red stroke over the blue one",
         [&] {
             g.lineStyle(8, 0xCC080B, 0.8);
             g.moveTo(90, 140);
             g.lineTo(200, 95);
         },
         0},
        {"red stroke grows", [&] { g.lineTo(210.7, 99.9); }, 0},
        {"wide green curve",
         [&] {
             g.lineStyle(20, 0x15AB5A, 0.8);
             g.moveTo(300, 300);
             g.curveTo(400, 200, 500, 320);
         },
         0},
        {"curve grows", [&] { g.curveTo(520, 360, 480, 380); }, 0},
        {"short stroke far from the others",
         [&] {
             // The step that extends this stroke goes from (660, 405) to (665, 412). With the 8 px
             // line that is an area of roughly 13 x 15 px, so a limit of 40 fails if the whole
             // drawing is repainted.
             g.lineStyle(8, 0x4A3C92, 0.8);
             g.moveTo(650, 400);
             g.lineTo(660, 405);
         },
         0},
        {"short stroke grows: only it is repainted", [&] { g.lineTo(665, 412); }, 40},
        {"nothing changes", [] {}, 0},
        {"a move without a line", [&] { g.moveTo(600, 100); }, 0},
        {"grey stroke after it", [&] { zigzag(600, 100, 5); }, 0},
        {"board moves", [&] { board->setX(25); }, 0},
        {"board tinted",
         [&] {
             board->setColorTransform(ColorTransform{0.5, 1, 1, 1, 40, 0, 0, 0});
         },
         0},
        {"stroke grows on the tinted board", [&] { g.lineTo(700, 150); }, 0},
        {"filled circle",
         [&] {
             g.beginFill(0xFFFC00, 0.8);
             g.drawCircle(400, 100, 30);
             g.endFill();
         },
         0},
        {"filled path grows",
         [&] {
             // The fill is left open on purpose: a frame is drawn from the unfinished path, and
             // endFill comes in the next step.
             g.beginFill(0xFF00CD, 0.8);
             g.moveTo(50, 300);
             g.lineTo(150, 320);
             g.lineTo(90, 400);
         },
         0},
        {"fill closed", [&] { g.endFill(); }, 0},
        {"board hidden", [&] { board->setVisible(false); }, 0},
        {"stroke grows while hidden", [&] { g.lineTo(300, 420); }, 0},
        {"board shown", [&] { board->setVisible(true); }, 0},
        {"board removed", [&] { stage->removeChild(board.get()); }, 0},
        {"board back under the pen", [&] { stage->addChildAt(board, 1); }, 0},
        {"erased", [&] { g.clear(); }, 0},
        {"drawing after the eraser",
         [&] {
             // Sets a new line style after the eraser, so this drawing does not depend on what
             // clear() does to the old one.
             g.lineStyle(10, 0x905128, 0.8);
             g.moveTo(200, 200);
             zigzag(200, 200, 8);
         },
         0},
        {"next stroke of the new drawing", [&] { g.lineTo(260, 230); }, 0},
        {"layer no longer cached", [&] { board->setCacheAsBitmap(false); }, 0},
        {"stroke grows uncached", [&] { g.lineTo(300, 260); }, 0},
        {"cached again", [&] { board->setCacheAsBitmap(true); }, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        bool drew = r.render(*stage);
        // The step is recognised by its text, so renaming it would silently drop this check.
        if (std::string(step.what) == "nothing changes") {
            EXPECT_FALSE(drew);
        }
        if (step.maxSide > 0) {
            Rect c = r.lastChanged();
            EXPECT_LE(std::max(c.w, c.h), step.maxSide);
        }
        // A new renderer each time has no layer kept from earlier frames, so it has to build the
        // strokes from the whole drawing.
        Renderer fresh;
        fresh.renderFull(*stage);
        EXPECT_EQ(firstDifference(r, fresh), "");
    }
}

// What the layer keeps of how strokes look: a stroke that crosses itself is
// one even colour, a second stroke over it darkens the overlap.
TEST_F(Render, StrokesCrossingThemselvesStayEven) {
    stage->addChild(box(0, 0, 800, 480, 0xFFFFFF));
    auto board = std::make_shared<DisplayContainer>();
    board->setCacheAsBitmap(true);
    stage->addChild(board);
    Graphics& g = board->graphics();
    Renderer r;
    // Draws the empty board first, so the strokes that follow extend a picture already on screen.
    r.render(*stage);
    g.lineStyle(14, 0x1E62FF, 0.8);
    g.moveTo(100, 100);
    // The last of these lines runs down x = 200 and crosses the first at (200, 100). Rendering
    // after each point matters: painting a new piece over the old pixels would darken that
    // crossing.
    for (Point p : {Point{300, 100}, Point{300, 200}, Point{200, 200}, Point{200, 50}}) {
        g.lineTo(p.x, p.y);
        r.render(*stage);
    }
    uint32_t once = r.pixel(150, 100), crossing = r.pixel(200, 100);
    // At alpha 0.8 over white, red is 30 * 0.8 + 51 = 75 = 0x4B, green 98 * 0.8 + 51 = about 129 =
    // 0x81, and blue stays 255.
    EXPECT_TRUE(near(once, 0x4b81ff, 2)) << hex(once);
    EXPECT_EQ(crossing, once);
    g.lineStyle(14, 0xCC080B, 0.8);
    g.moveTo(250, 20);
    g.lineTo(250, 150);
    r.render(*stage);
    // The second stroke is alone on white at (250, 30) and lies over the blue one at (250, 100).
    uint32_t red = r.pixel(250, 30), both = r.pixel(250, 100);
    EXPECT_NE(both, red);
    EXPECT_NE(both, once);
    int sum = [](uint32_t c) {
        return int((c >> 16) & 0xFF) + int((c >> 8) & 0xFF) + int(c & 0xFF);
    }(both);
    // Red over blue adds up to about 270, below the limit of 306. Red alone over white comes to
    // about 331, so the check fails if the blue beneath is lost.
    EXPECT_LT(sum, 0xCC + 0x33 + 0x33);
}

} // namespace
