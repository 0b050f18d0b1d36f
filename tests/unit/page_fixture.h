// A coloring page of set 1 inside the book, with the book's and the pages'
// library files, headless sounds and a stored record in a folder of its own.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "book_world.h"
#include "coloringbook/BookClasses.h"
#include "coloringbook/BookMain.h"
#include "coloringbook/ColorPaint.h"
#include "coloringbook/ColoringPage.h"
#include "coloringbook/SaleClip.h"
#include "platform/core/Random.h"
#include "platform/library/Library.h"
#include "platform/player/Player.h"
#include "platform/services/LocalRecord.h"
#include "platform/services/Sound.h"

namespace cb::book::testing {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

struct PageFixture : ::testing::Test {
    BookWorld world;
    Ref<BookMain> book;
    Ref<ColoringPage> page;

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(world.setUp("cb_page_test"));
        book = ClassRegistry::makeAs<BookMain>("BookMain");
        player().stage().addChild(book);
        player().runFrame(); // the book's frame 1 opens the record and gives defaults
    }

    void TearDown() override {
        page.reset();
        book.reset();
        world.tearDown();
    }

    // Places a fresh page of `pageClass` on the book, as its page screen
    // does, and runs its Coloring frame and the frame after it, which takes
    // the start count.
    void open(const std::string& pageClass = "shapeS1_2_245") {
        page = ClassRegistry::makeAs<ColoringPage>(pageClass);
        page->setName("page");
        book->addChild(page);
        player().runFrame();
        player().runFrame();
        Sound::takeStartedByCode();
    }

    Clip& picture() const { return page->get<Clip>("color_mc"); }
    SaleClip& sale() const { return page->get<SaleClip>("Sale"); }
    DisplayObject& hint() const { return page->get<ColorPaint>("pallet_mc").trueColore1(); }
    Clip& region(int index) const { return dynamic_cast<Clip&>(*picture().childAt(index)); }
    int regionCount() const { return picture().numChildren() - 1; }

    static void press(DisplayObject& o, const char* type) {
        PointerEvent e(type, 0, 0);
        o.dispatch(e);
    }
    // A click on a control or region as the player delivers it, bubbling up.
    static void click(DisplayObject& o) { press(o, ev::Click); }
    void pickShade(const std::string& button) const {
        press(page->get<ColorPaint>("pallet_mc").LINE_COLOR().get(button), ev::MouseDown);
    }

    // Lets virtual time pass, frames and ticks included.
    static void wait(double ms) { player().advanceTo(player().now() + ms); }

    // A point of the surface whose touch reaches a region (or, with
    // `lines`, the line layer) of the picture.
    Point pointOn(bool lines = false) const {
        Rect b = picture().globalBounds();
        for (double y = std::max(b.y, 0.0) + 3; y < std::min(b.bottom(), 480.0); y += 7) {
            for (double x = std::max(b.x, 0.0) + 3; x < std::min(b.right(), 800.0); x += 7) {
                auto* t = player().targetAt(x, y);
                if (!t || t->parent() != &picture()) continue;
                if ((t->name() == "lines_movie") == lines) return {x, y};
            }
        }
        ADD_FAILURE() << "no point on the picture reaches " << (lines ? "its lines" : "a region");
        return {};
    }

    // Fills regions, one each in the shades given, choosing regions that
    // each add a colour to the count, so that the score is their number.
    void colourNewShades(const Names& buttons) {
        size_t next = 0;
        for (int r = 0; r < regionCount() && next < buttons.size(); ++r) {
            int before = colourCount(picture());
            pickShade(buttons[next]);
            click(region(r));
            if (colourCount(picture()) == before + 1) {
                ++next;
            } else {
                region(r).setColorTransform(ColorTransform::tint(0xFFFFFF));
            }
        }
        ASSERT_EQ(next, buttons.size()) << "not enough regions that show on the grid";
        Sound::takeStartedByCode();
    }

    void done() { click(page->get("Sale_B")); }
};

} // namespace cb::book::testing
