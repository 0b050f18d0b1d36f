// The coloring page's Coloring frame: the colour count, the fill and its
// 10-pixel rule, the current colour, zoom, drag and clear.
#include "page_fixture.h"

#include <cmath>

#include "coloringbook/PageCatalogue.h"
#include "coloringbook/ShadeTable.h"
#include "platform/render/ColourCount.h"
#include "platform/render/Renderer.h"

using namespace cb;
using namespace cb::book;
using namespace cb::book::testing;

namespace {

struct ColoringFrame : PageFixture {};

// A picture of white paper `w` x `h` pixels, shown at the given scale. A
// bitmap has bounds of exactly its pixels.
Ref<DisplayContainer> whiteSheet(int w, int h, double scaleX = 1, double scaleY = 1) {
    auto sheet = std::make_shared<DisplayContainer>();
    sheet->addChild(std::make_shared<Bitmap>(std::make_shared<BitmapData>(w, h, 0xFFFFFFFF)));
    sheet->setScaleX(scaleX);
    sheet->setScaleY(scaleY);
    return sheet;
}

Ref<Shape> rect(double x, double y, double w, double h, uint32_t rgb) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb);
    s->graphics().drawRect(x, y, w, h);
    return s;
}

} // namespace

TEST_F(ColoringFrame, ColourCountSamplesTheGridInsideTheRealSize) {
    struct Case {
        int w, h;
        double shownW, shownH; // the displayed size, own scale included
        int colours;           // white, plus black for a column or row past the snapshot
    };
    // 600.5 wide samples x = 600 outside its 600-pixel snapshot; 612.5 samples
    // it inside, where the unscaled drawing left the snapshot's white.
    for (Case c :
         {Case{600, 400, 600, 400, 1}, Case{600, 400, 600.5, 400, 2}, Case{600, 400, 612.5, 400, 1},
          Case{600, 400, 600, 400.5, 2}, Case{600, 400, 1800, 1200, 1}, Case{24, 24, 24, 24, 1}}) {
        auto sheet = whiteSheet(c.w, c.h, c.shownW / c.w, c.shownH / c.h);
        EXPECT_EQ(colourCount(*sheet), c.colours) << c.shownW << " x " << c.shownH;
    }
}

TEST_F(ColoringFrame, ColourCountCountsDistinctValuesOnTheGridOnly) {
    auto sheet = whiteSheet(110, 110);               // sampled at 0, 25, .. 100 on each axis
    sheet->addChild(rect(0, 0, 30, 30, 0xFF0000));   // holds grid point (0, 0) and (25, 25)
    sheet->addChild(rect(50, 50, 30, 30, 0xFF0000)); // the same shade elsewhere adds nothing
    sheet->addChild(rect(60, 60, 10, 10, 0x00FF00)); // no grid point inside: adds nothing
    sheet->addChild(rect(75, 0, 5, 5, 0x005A6F));    // holds (75, 0)
    EXPECT_EQ(colourCount(*sheet), 3);

    // The picture's own position, scale and colour transform are left out of
    // the drawing; its children's transforms are drawn.
    sheet->setX(33);
    sheet->setColorTransform(ColorTransform::tint(0x123456));
    EXPECT_EQ(colourCount(*sheet), 3);
    sheet->childAt(4)->setColorTransform(ColorTransform::tint(0xFF0000));
    EXPECT_EQ(colourCount(*sheet), 2);
}

TEST_F(ColoringFrame, FreshPageIsWhiteWithBlackLinesAndTakesItsStartCountNextFrame) {
    page = ClassRegistry::makeAs<ColoringPage>("shapeS1_2_245");
    book->addChild(page);
    EXPECT_FALSE(page->N_C_Z.has_value());
    player().runFrame(); // the Coloring frame
    EXPECT_FALSE(page->N_C_Z.has_value());
    for (int r = 0; r < regionCount(); ++r) {
        EXPECT_EQ(region(r).colorTransform(), ColorTransform::tint(0xFFFFFF)) << r;
        EXPECT_EQ(region(r).currentFrame(), 1);
    }
    EXPECT_EQ(picture().get("lines_movie").colorTransform(), ColorTransform::tint(0x000000));
    EXPECT_EQ(page->get("currentColor_mc").colorTransform(), ColorTransform::tint(0xFFFFFF));
    EXPECT_EQ(page->BB, "Normale");
    EXPECT_EQ(page->currentFrame(), 1);
    EXPECT_FALSE(page->isPlaying());
    player().runFrame(); // the next frame event takes the start count, once
    ASSERT_TRUE(page->N_C_Z.has_value());
    // White, black and the greys of the lines' smoothed edges under grid points.
    EXPECT_EQ(*page->N_C_Z, colourCount(picture()));
    EXPECT_GE(*page->N_C_Z, 2);
    page->N_C_Z = -1;
    player().runFrame();
    EXPECT_EQ(*page->N_C_Z, -1);
    EXPECT_EQ(Sound::takeStartedByCode(), Names{});
}

TEST_F(ColoringFrame, AFillMadeBeforeTheNextFrameIsPartOfTheStartCount) {
    page = ClassRegistry::makeAs<ColoringPage>("shapeS1_2_245");
    book->addChild(page);
    player().runFrame();
    pickShade("btn6sub1");
    click(region(0));
    player().runFrame();
    EXPECT_EQ(*page->N_C_Z, colourCount(picture()));
}

TEST_F(ColoringFrame, FillTakesTheCurrentShadeAndShowsTheRightColourInTheHint) {
    open();
    ColorTransform hintBefore = hint().colorTransform();
    // Before any shade is chosen the fill is white, and the hint still shows the right colour.
    Clip& r = region(2);
    ColorTransform right = [&] {
        r.gotoAndStop(2);
        ColorTransform c = r.childAt(0)->colorTransform();
        r.gotoAndStop(1);
        return c;
    }();
    click(r);
    EXPECT_EQ(r.colorTransform(), ColorTransform::tint(0xFFFFFF));
    EXPECT_EQ(hint().colorTransform(), right);
    EXPECT_NE(hint().colorTransform(), hintBefore);
    EXPECT_EQ(r.currentFrame(), 1);

    // The page's copy of the fifth grey differs from the palette's.
    pickShade("btn1sub5");
    EXPECT_EQ(page->get("currentColor_mc").colorTransform(), ColorTransform::tint(PageFifthGrey));
    click(r);
    EXPECT_EQ(r.colorTransform(), ColorTransform::tint(0xFCFCFC));

    // A new shade leaves filled regions alone until they are filled again.
    pickShade("btn9sub1");
    EXPECT_EQ(r.colorTransform(), ColorTransform::tint(0xFCFCFC));
    EXPECT_EQ(page->blueTint, ColorTransform::tint(0x005A6F));
    click(r);
    EXPECT_EQ(r.colorTransform(), ColorTransform::tint(0x005A6F));
    EXPECT_EQ(hint().colorTransform(), right);

    // Every shade button sets the page's shade of the same row and number.
    for (const auto& shade : pageShades) {
        pickShade(shade.button);
        EXPECT_EQ(page->blueTint, ColorTransform::tint(shade.color)) << shade.button;
    }
    EXPECT_EQ(Sound::takeStartedByCode(), Names{});
}

TEST_F(ColoringFrame, TouchesOnTheLinesFillNothing) {
    open();
    pickShade("btn6sub1");
    Point onLines = pointOn(true);
    ColorTransform hintBefore = hint().colorTransform();
    player().pointerDown(onLines.x, onLines.y);
    player().pointerUp(onLines.x, onLines.y);
    EXPECT_EQ(hint().colorTransform(), hintBefore);
    for (int r = 0; r < regionCount(); ++r)
        EXPECT_EQ(region(r).colorTransform(), ColorTransform::tint(0xFFFFFF)) << r;

    Point onRegion = pointOn();
    auto* target = player().targetAt(onRegion.x, onRegion.y);
    player().pointerDown(onRegion.x, onRegion.y);
    player().pointerMove(onRegion.x + 40, onRegion.y); // unzoomed, the picture stays put
    player().pointerMove(onRegion.x, onRegion.y);
    player().pointerUp(onRegion.x, onRegion.y);
    EXPECT_EQ(target->colorTransform(), ColorTransform::tint(0xFF0000));
}

TEST_F(ColoringFrame, ZoomedClickFillsOnlyIfThePictureMovedTenPixelsOrLess) {
    struct Case {
        double startX, dx, dy;
        bool fills;
    };
    // Positions are truncated when recorded: 100.9 to 110.95 counts as 10.
    const Case cases[] = {{100, 10, 10, true},     {100, 11, 0, false},   {100, 0, -11, false},
                          {100.9, 10.05, 0, true}, {100, -10, -10, true}, {100, 0, 0, true}};
    for (const auto& c : cases) {
        open();
        pickShade("btn6sub1");
        press(page->get("BBBB"), ev::MouseDown);
        picture().setX(c.startX);
        Point at = pointOn();
        auto* target = player().targetAt(at.x, at.y);
        player().pointerDown(at.x, at.y);
        player().pointerMove(at.x + c.dx / 2, at.y + c.dy / 2);
        player().pointerMove(at.x + c.dx, at.y + c.dy);
        player().pointerUp(at.x + c.dx, at.y + c.dy);
        ASSERT_EQ(player().targetAt(at.x + c.dx, at.y + c.dy), target);
        EXPECT_NEAR(picture().x(), c.startX + c.dx, 1e-9);
        bool filled = target->colorTransform() == ColorTransform::tint(0xFF0000);
        EXPECT_EQ(filled, c.fills) << "moved " << c.dx << ", " << c.dy << " from " << c.startX;
        book->removeChild(page.get());
    }
}

TEST_F(ColoringFrame, ZoomCycleLeavesPointNineNinesAndTruncatedPosition) {
    open();
    Clip& pic = picture();
    pic.setX(12.7);
    pic.setY(-3.6);
    double w = pic.width(), h = pic.height();
    auto& in = page->get("BBBB");
    auto& out = page->get("BBmm");
    EXPECT_TRUE(in.visible());
    EXPECT_FALSE(out.visible());

    press(in, ev::MouseDown);
    EXPECT_EQ(page->Move_YN, 1);
    EXPECT_EQ(page->LeftXX, 12);
    EXPECT_EQ(page->TopXX, -3);
    EXPECT_DOUBLE_EQ(pic.width(), w * 3);
    EXPECT_DOUBLE_EQ(pic.height(), h * 3);
    EXPECT_DOUBLE_EQ(pic.x(), 12.7); // grows about its origin
    EXPECT_EQ(page->BB, "Un_Normale");
    EXPECT_FALSE(in.visible());
    EXPECT_TRUE(out.visible());

    press(out, ev::MouseDown);
    EXPECT_EQ(page->Move_YN, 0);
    EXPECT_NEAR(pic.width(), w * 0.9999999, 1e-9);
    EXPECT_NEAR(pic.height(), h * 0.9999999, 1e-9);
    EXPECT_NE(pic.width(), w);
    EXPECT_EQ(pic.x(), 12);
    EXPECT_EQ(pic.y(), -3);
    EXPECT_EQ(page->BB, "Normale");
    EXPECT_TRUE(in.visible());
    EXPECT_FALSE(out.visible());

    // Each further cycle shrinks by the same factor.
    press(in, ev::MouseDown);
    press(out, ev::MouseDown);
    EXPECT_NEAR(pic.width(), w * 0.9999999 * 0.9999999, 1e-9);
}

TEST_F(ColoringFrame, DragFollowsThePointerUntilAReleaseOnThePicture) {
    open();
    press(page->get("BBBB"), ev::MouseDown);
    Point at = pointOn();
    double x0 = picture().x();
    player().pointerDown(at.x, at.y);
    EXPECT_EQ(player().dragged(), &picture());
    player().pointerMove(at.x - 200, at.y);
    EXPECT_DOUBLE_EQ(picture().x(), x0 - 200);
    // A release on the palette does not reach the picture: the drag goes on.
    auto& rows = page->get<ColorPaint>("pallet_mc");
    Rect p = rows.globalBounds();
    player().pointerUp(p.x + p.w / 2, p.y + p.h / 2);
    EXPECT_EQ(player().dragged(), &picture());
    // Clear leaves the zoom, the drag and the place as they are.
    click(page->get("eraseColore"));
    EXPECT_EQ(page->BB, "Un_Normale");
    EXPECT_TRUE(page->get("BBmm").visible());
    EXPECT_EQ(player().dragged(), &picture());
    // Zoom-out ends the drag and puts the picture back.
    press(page->get("BBmm"), ev::MouseDown);
    EXPECT_EQ(player().dragged(), nullptr);
    EXPECT_EQ(picture().x(), std::trunc(x0));
}

TEST_F(ColoringFrame, ClearWhitensButKeepsShadeHintAndStartCount) {
    open();
    double start = *page->N_C_Z;
    pickShade("btn3sub2");
    click(region(1));
    click(region(4));
    ColorTransform hintNow = hint().colorTransform();
    click(page->get("eraseColore"));
    for (int r = 0; r < regionCount(); ++r)
        EXPECT_EQ(region(r).colorTransform(), ColorTransform::tint(0xFFFFFF)) << r;
    EXPECT_EQ(picture().get("lines_movie").colorTransform(), ColorTransform::tint(0x000000));
    EXPECT_EQ(page->blueTint, ColorTransform::tint(0xC12F8A));
    EXPECT_EQ(hint().colorTransform(), hintNow);
    player().runFrame();
    EXPECT_EQ(*page->N_C_Z, start);
}

TEST_F(ColoringFrame, DoneWhileZoomedUnzoomsThenShowsTheScoreFrame) {
    open();
    Clip& pic = picture();
    double w = pic.width();
    int x = int(pic.x());
    press(page->get("BBBB"), ev::MouseDown);
    pic.setX(-350.4);
    done();
    EXPECT_EQ(page->currentFrame(), 2);
    EXPECT_FALSE(page->isPlaying());
    EXPECT_EQ(page->BB, "Normale");
    EXPECT_EQ(page->Move_YN, 0);
    EXPECT_EQ(pic.x(), x);
    EXPECT_NEAR(pic.width(), w * 0.9999999, 1e-9);
    EXPECT_EQ(&picture(), &pic); // the one picture of both frames
}

TEST_F(ColoringFrame, EveryPageOfEverySetCountsAndFills) {
    for (const auto& row : cb::book::pageCatalogue()) {
        const char* cls = row.pageClass;
        open(cls);
        EXPECT_EQ(*page->N_C_Z, colourCount(picture())) << cls;
        // The count reads the same pixels as a whole snapshot of the picture.
        Renderer full(1, 1);
        auto shot = full.snapshot(picture(), int(picture().width()), int(picture().height()));
        EXPECT_EQ(countColours(*shot, picture().width(), picture().height()), *page->N_C_Z) << cls;
        EXPECT_GE(regionCount(), 10) << cls;
        EXPECT_EQ(picture().numChildren() - 1, picture().childIndex(&picture().get("lines_movie")));
        pickShade("btn6sub1");
        click(region(0)); // the background, which the grid crosses
        EXPECT_GT(colourCount(picture()), *page->N_C_Z) << cls;
        book->removeChild(page.get());
    }
    // Page 1's picture is the artwork's ClipToDraw.
    open("shapeM_1_95");
    EXPECT_EQ(picture().className(), "ClipToDraw");
}

TEST_F(ColoringFrame, OpenRowsLeaveTheControlsClearAndOutlineEveryShade) {
    open();
    Clip& rows = page->get<ColorPaint>("pallet_mc").LINE_COLOR();
    // What the child must still see and reach while a row is open.
    struct Control {
        const char* name;
        Rect bounds;
    } controls[] = {{"Sale_B", page->get("Sale_B").globalBounds()},
                    {"trueColore1", hint().globalBounds()},
                    {"currentColor_mc", page->get("currentColor_mc").globalBounds()},
                    {"eraseColore", page->get("eraseColore").globalBounds()},
                    {"BBBB", page->get("BBBB").globalBounds()}};
    Renderer renderer;
    for (int row = 1; row <= 9; ++row) {
        click(rows.get("mainBtn" + std::to_string(row)));
        for (int n = 0; rows.isPlaying() && n < 30; ++n)
            player().runFrame();
        ASSERT_FALSE(rows.isPlaying()) << "row " << row;
        renderer.renderFull(player().stage());
        std::string prefix = "btn" + std::to_string(row) + "sub";
        for (const auto& shade : pageShades) {
            if (std::string(shade.button).rfind(prefix, 0) != 0) continue;
            const DisplayObject& button = rows.get(shade.button);
            Rect b = button.globalBounds();
            for (const auto& c : controls)
                EXPECT_TRUE(b.intersected(c.bounds).empty())
                    << shade.button << " covers " << c.name;
            // The paint shows the shade; its rim stands out from white paper, the palest grey's
            // too.
            Point centre = button.localToGlobal({0, 0});
            EXPECT_EQ(renderer.pixel(int(centre.x), int(centre.y)), shade.color) << shade.button;
            uint32_t rim = renderer.pixel(int(centre.x), int(centre.y) + 16);
            int darkness = 765 - int((rim >> 16) & 0xFF) - int((rim >> 8) & 0xFF) - int(rim & 0xFF);
            EXPECT_GE(darkness, 300) << shade.button << " rim #" << std::hex << rim;
        }
    }
}
