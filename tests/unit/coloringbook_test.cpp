// The coloring book's shell, progress record and palette, driven through the
// player with the book's own library file.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>

#include "Settings.h"
#include "book_world.h"
#include "coloringbook/BookClasses.h"
#include "coloringbook/BookMain.h"
#include "coloringbook/ColorPaint.h"
#include "coloringbook/PageCatalogue.h"
#include "coloringbook/ShadeTable.h"
#include "platform/core/Random.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/player/Player.h"
#include "platform/render/TextLayout.h"
#include "platform/services/Links.h"
#include "platform/services/LocalRecord.h"
#include "platform/services/ModuleLoader.h"
#include "platform/services/Sound.h"

using namespace cb;
using namespace cb::book;
namespace fs = std::filesystem;

namespace {

// Taking the list also empties it, so each call reports only the sounds started since the call
// before; tests call it once with the result dropped to clear what earlier steps played.
std::vector<std::string> started() {
    return Sound::takeStartedByCode();
}
using Names = std::vector<std::string>;

// Ground for the book tests: a BookWorld per test, with helpers that drive the book through
// pointer events and frames on the shared player. Nothing is on the stage until a test calls
// start(), so store() can put a record in place first.
struct BookFixture : ::testing::Test {
    cb::book::testing::BookWorld world;

    void SetUp() override {
        // An ASSERT inside setUp only returns from setUp. The wrapper makes its failure end this
        // function too, so no later step runs on a half-built world.
        ASSERT_NO_FATAL_FAILURE(world.setUp("cb_book_test"));
        Links::reset();
        Links::init(true);
        // Drops any sound names left from before, so a test's first started() reports its own
        // sounds only.
        started();
    }
    void TearDown() override { world.tearDown(); }

    // What an earlier run left in storage.
    void store(const LocalRecord::Values& values) {
        // Writes through an ordinary record, then lets go of it. Both the handle and the table of
        // open records must be gone, or the book would be handed this same object instead of
        // reading the file.
        auto r = LocalRecord::open(ProgressRecord::Name);
        for (auto& [k, v] : values)
            r->set(k, v);
        ASSERT_TRUE(r->flush());
        r.reset();
        LocalRecord::forgetOpenRecords();
    }

    // Call it after store(), since the checks expect the record's texts and defaults to be in
    // place once it returns. The frame run here leaves the book resting on frame 1.
    Ref<BookMain> start() {
        auto book = ClassRegistry::makeAs<BookMain>("BookMain");
        player().stage().addChild(book);
        player().runFrame(); // frame 1's script
        return book;
    }

    // Works in stage coordinates, which is what pointerDown and targetAt are given. Bounds at (10,
    // 10) sized 64 by 64 give (42, 42).
    static Point centre(const DisplayObject& o) {
        Rect b = o.globalBounds();
        return {b.x + b.w / 2, b.y + b.h / 2};
    }
    static void tap(const DisplayObject& o) {
        // The point is fixed before the press, so the release lands on the same spot even when the
        // press has moved the object or changed the screen.
        Point p = centre(o);
        player().pointerDown(p.x, p.y);
        player().pointerUp(p.x, p.y);
    }
    // For controls that act on the press itself. The pointer stays down, so the caller sends the
    // release, often at another place to show that the release has no part in the result.
    static void press(const DisplayObject& o) {
        Point p = centre(o);
        player().pointerDown(p.x, p.y);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i)
            player().runFrame();
    }
    // Plays until the clip rests; a clip still playing after `cap` frames fails.
    static void runUntilStopped(const Clip& clip, int cap = 600) {
        // A clip already at rest runs no frame at all. The check after the loop is an EXPECT, so a
        // clip that never rests is reported with its frame and the test goes on.
        int n = 0;
        while (clip.isPlaying() && n++ < cap)
            player().runFrame();
        EXPECT_FALSE(clip.isPlaying()) << "still playing at frame " << clip.currentFrame();
    }
    // The page's set menu must be the current screen, because the thumbnail is looked up among the
    // book's present children.
    static std::string thumbText(const BookMain& book, const PageEntry& p) {
        return book.get<Clip>(p.thumbnail).get<TextField>("TEXT1").text();
    }
};

} // namespace

// --- Progress record -------------------------------------------------------

TEST_F(BookFixture, FreshRecordGetsEveryDefaultInMemoryOnly) {
    // Keys run set by set. Set 1 fills indexes 0 to 11, so index 12 is the first key of set 2.
    auto keys = ProgressRecord::keys();
    ASSERT_EQ(keys.size(), 127u);
    EXPECT_EQ(keys.front(), "PS1_1");
    EXPECT_EQ(keys[12], "PS2_1");
    EXPECT_EQ(keys.back(), "PS12_18");

    auto book = start();
    // PS1_1 defaults to two blanks and every other key to three, so the lengths of these blank
    // texts matter.
    for (const auto& key : keys)
        EXPECT_EQ(book->MyCOUNT.text(key), key == "PS1_1" ? "  " : "   ") << key;
    // readStored looks at the file and not at the open record, so an empty result shows that the
    // defaults exist in memory alone.
    EXPECT_FALSE(LocalRecord::readStored(ProgressRecord::Name)) << "defaults reached storage";

    // The first like writes all 127 keys.
    book->MyCOUNT.set("PS1_2", "41$");
    ASSERT_TRUE(book->MyCOUNT.flush());
    auto stored = LocalRecord::readStored(ProgressRecord::Name);
    ASSERT_TRUE(stored);
    // One changed text brings the whole record with it: the 126 defaults are stored beside "41$".
    EXPECT_EQ(stored->size(), 127u);
    EXPECT_EQ(stored->at("PS1_2"), "41$");
    EXPECT_EQ(stored->at("PS1_1"), "  ");
    EXPECT_EQ(stored->at("PS12_18"), "   ");
}

TEST_F(BookFixture, PartialRecordGetsDefaultsKeyByKeyAndKeepsTheRest) {
    // Six entries: four under known keys, of which PS2_3 holds an empty text, and two under keys
    // the book does not use.
    store({{"PS1_1", "12$"},
           {"PS2_3", ""},
           {"PS7_1", " "},
           {"PS6_18", "90$"},
           {"PS1_1x", "unknown"},
           {"notes", "kept"}});
    auto book = start();
    struct Case {
        const char* key;
        const char* text;
    } cases[] = {
        {"PS1_1", "12$"},                         // stored text stays
        {"PS2_3", "   "},                         // empty text gets its default
        {"PS7_1", " "},                           // blanks are a text like any other
        {"PS6_18", "90$"}, {"PS1_2", "   "},      // missing
        {"PS12_1", "   "}, {"PS1_1x", "unknown"}, // keys outside the 127 stay untouched
        {"notes", "kept"},
    };
    // Blanks and an empty text are told apart here: the single blank of PS7_1 stays, while the
    // empty PS2_3 turns into three blanks.
    for (auto& c : cases)
        EXPECT_EQ(book->MyCOUNT.text(c.key), c.text) << c.key;
    // Storage holds what it held until a like.
    EXPECT_EQ(LocalRecord::readStored(ProgressRecord::Name)->size(), 6u);
    book->MyCOUNT.set("PS3_4", "7$");
    book->MyCOUNT.flush();
    auto stored = LocalRecord::readStored(ProgressRecord::Name);
    // The 127 known keys plus "PS1_1x" and "notes", which came from storage and go back with the
    // write.
    EXPECT_EQ(stored->size(), 129u);
    EXPECT_EQ(stored->at("notes"), "kept");
    EXPECT_EQ(stored->at("PS2_3"), "   ");
    EXPECT_EQ(stored->at("PS3_4"), "7$");
}

// Neither text is flushed, so storage cannot supply them afterwards. They survive the closing run
// only if the book comes back to the record object it already had; a fresh read would show blanks.
TEST_F(BookFixture, ClosingSequenceReopensTheSameRecord) {
    auto book = start();
    book->MyCOUNT.set("PS1_3", "70$"); // liked in this run; the write may have failed
    book->MyCOUNT.set("PS4_2", "9$");
    press(book->get("button_x"));
    // The exit control has already acted on the press, and this point lies well away from it.
    player().pointerUp(0, 479);
    runUntilStopped(*book);
    EXPECT_EQ(book->currentFrame(), 1);
    EXPECT_EQ(book->MyCOUNT.text("PS1_3"), "70$");
    EXPECT_EQ(book->MyCOUNT.text("PS4_2"), "9$");
    EXPECT_EQ(book->MyCOUNT.text("PS1_1"), "  ");
}

// --- Book shell --------------------------------------------------------------

TEST_F(BookFixture, TimelineFollowsTheCatalogue) {
    auto book = start();
    EXPECT_EQ(book->totalFrames(), 465);
    EXPECT_EQ(book->resolve("group_1", "Scene 1"), 1);
    // The closing sequence starts somewhere in frames 445 to 464, so it has at least one frame to
    // play before the timeline's end at 465.
    int closing = book->resolve("stopFrameAndBack", "Scene 1");
    EXPECT_GT(closing, 444);
    EXPECT_LT(closing, 465);
    // Remembered from frame 1 and compared on every page screen below, which shows that one and
    // the same object stays on through the timeline instead of being made anew.
    auto* exitControl = &book->get("button_x");
    ASSERT_EQ(pageCatalogue().size(), 69u);
    for (const auto& s : setCatalogue()) {
        EXPECT_EQ(book->resolve(s.menuLabel, "Scene 1"), s.menuFrame) << s.menuLabel;
        // The catalogue's page count for a set must agree with the pages listed for it; the test
        // on menus relies on both lists.
        EXPECT_EQ(int(pagesOfSet(s.set).size()), s.pageCount);
    }
    for (const auto& p : pageCatalogue()) {
        EXPECT_EQ(book->resolve(p.label, "Scene 1"), p.frame) << p.label;
        EXPECT_EQ(p.key, "PS" + std::to_string(p.set) + "_" + std::to_string(p.page));
        // Compares addresses: the lookups return the catalogue's own entry, so the loop has to
        // hold p by reference. A copy would never match.
        EXPECT_EQ(pageByLabel(p.label), &p);
        EXPECT_EQ(pageByThumbnail(p.thumbnail), &p);
        // Its thumbnail with TEXT1 on its set menu.
        book->gotoAndStop(setCatalogue()[size_t(p.set - 1)].menuLabel);
        auto* thumb = book->child<Clip>(p.thumbnail);
        // An ASSERT, because the next check follows the pointer.
        ASSERT_NE(thumb, nullptr) << p.thumbnail;
        EXPECT_NE(thumb->child<TextField>("TEXT1"), nullptr) << p.thumbnail;
        // Its page screen, with the back control and the same exit control.
        book->gotoAndStop(p.label);
        EXPECT_NE(book->childByName("back_S"), nullptr) << p.label;
        // Its page, a direct child of the book.
        ASSERT_TRUE(ClassRegistry::hasSymbol(p.pageClass)) << p.pageClass;
        // Children are looked up again after each jump, since the page object belongs to the
        // screen just entered.
        auto* page = book->childByName("page");
        ASSERT_NE(page, nullptr) << p.label;
        EXPECT_EQ(page->className(), p.pageClass);
        // The exit and back controls stay above the page.
        EXPECT_GT(book->childIndex(book->childByName("button_x")), book->childIndex(page));
        // A higher child index is drawn later and is hit first, so a page above these controls
        // would swallow their touches.
        EXPECT_GT(book->childIndex(book->childByName("back_S")), book->childIndex(page));
        EXPECT_EQ(book->childByName("button_x"), exitControl) << p.label;
    }
    // Sets 7 to 12 have no menu, and a label that belongs to no page gives null instead of a
    // nearby entry.
    EXPECT_EQ(pageByLabel("S7"), nullptr);
}

TEST_F(BookFixture, FirstShowingRestsOnTheFirstGroupMenu) {
    auto book = start();
    // Extra frames would carry the book past frame 1 if its script did not stop the timeline.
    frames(5);
    EXPECT_EQ(book->currentFrame(), 1);
    EXPECT_FALSE(book->isPlaying());
    // The exit control lies over the host's home control of the slot.
    Rect b = book->get("button_x").globalBounds();
    // The control has to stay inside the square from 10 to 70 on both axes. The home control used
    // by the exit test covers 10 to 74, so every point of this one lies over it.
    EXPECT_GE(b.x, 10);
    EXPECT_GE(b.y, 10);
    EXPECT_LE(b.x + b.w, 70);
    EXPECT_LE(b.y + b.h, 70);
}

TEST_F(BookFixture, GroupTransitionsAndBack) {
    auto book = start();
    // The second round repeats the trip with the same book, so a handler added again on each
    // arrival would show up as a second sound or a wrong frame.
    for (int round = 0; round < 2; ++round) {
        tap(book->get("NEX_GROUP"));
        runUntilStopped(*book);
        EXPECT_EQ(book->currentFrame(), 21);
        EXPECT_NE(book->childByName("PREV_GROUP"), nullptr);
        EXPECT_EQ(book->childByName("NEX_GROUP"), nullptr);
        // The set buttons of both groups sit in one clip, which the transition slides 800 to the
        // left and the way back returns to 0.
        EXPECT_DOUBLE_EQ(book->get("GROUPS").x(), -800);

        // The second group's set buttons play `a` and stay: sets 7 to 12 have no menu.
        tap(book->get<Clip>("GROUPS").get("S_9"));
        // The whole list is compared, so a button that answers twice fails as surely as a silent
        // one.
        EXPECT_EQ(started(), Names{"a"});
        EXPECT_EQ(book->currentFrame(), 21);

        tap(book->get("PREV_GROUP"));
        runUntilStopped(*book);
        EXPECT_EQ(book->currentFrame(), 1);
        EXPECT_DOUBLE_EQ(book->get("GROUPS").x(), 0);
    }
    // Still answering as before, each control once.
    tap(book->get<Clip>("GROUPS").get("S_2"));
    EXPECT_EQ(started(), Names{"a"});
    EXPECT_EQ(book->currentLabel(), "S2");
    // The tap on S_2 left the group menu, so the book is put back there before the next control is
    // tried.
    book->gotoAndStop("group_1");
    tap(book->get("stars_Button"));
    EXPECT_EQ(Links::last(), settings::storeBookOther);
    EXPECT_EQ(book->currentFrame(), 1);
}

TEST_F(BookFixture, SetMenusShowTheRecordOnEveryEntry) {
    auto book = start();
    for (const auto& s : setCatalogue()) {
        // GROUPS is reached from the first group menu, so each round has to end back on frame 1.
        tap(book->get<Clip>("GROUPS").get("S_" + std::to_string(s.set)));
        EXPECT_EQ(book->currentLabel(), s.menuLabel);
        for (const auto& p : pagesOfSet(s.set))
            EXPECT_EQ(thumbText(*book, p), p.key == std::string("PS1_1") ? "  " : "   ")
                << p.thumbnail;
        // A text stored while away shows on the next entry, from the page's back control.
        const auto& last = pagesOfSet(s.set).back();
        // The text differs per set, such as "33$" for set 3, so a thumbnail that shows another
        // set's text is noticed.
        book->MyCOUNT.set(last.key, std::to_string(s.set * 11) + "$");
        press(book->get(last.thumbnail));
        // The press has already brought up the page screen, so back_S is looked up only now. A
        // release over it does not count as a tap; the full tap follows.
        player().pointerUp(centre(book->get("back_S")).x, centre(book->get("back_S")).y);
        tap(book->get("back_S"));
        EXPECT_EQ(book->currentLabel(), s.menuLabel);
        EXPECT_EQ(thumbText(*book, last), std::to_string(s.set * 11) + "$");
        // Only the last page's text was changed. The first page still shows its default, which is
        // two blanks for PS1_1 in set 1.
        EXPECT_EQ(thumbText(*book, pagesOfSet(s.set).front()),
                  s.set == 1 ? "  " : "   "); // the others keep theirs
        tap(book->get("back_g_1"));
        EXPECT_EQ(book->currentFrame(), 1);
    }
}

TEST_F(BookFixture, ThumbnailsPlayZzangExceptPageTenOfSetFive) {
    auto book = start();
    for (const auto& p : pageCatalogue()) {
        book->gotoAndStop(setCatalogue()[size_t(p.set - 1)].menuLabel);
        // Clears what the previous round's back control may have played, so the list below holds
        // the thumbnail's sound alone.
        started();
        press(book->get(p.thumbnail));
        player().pointerUp(0, 479);
        // The names are compared as texts. This one thumbnail still opens its page; only the sound
        // is absent.
        bool silent = std::string(p.thumbnail) == "mc5_10";
        EXPECT_EQ(started(), silent ? Names{} : Names{"zzang"}) << p.thumbnail;
        EXPECT_EQ(book->currentLabel(), p.label);
        EXPECT_FALSE(book->isPlaying()) << p.label;
        // Back to the page's own set menu.
        tap(book->get("back_S"));
        // Sets are numbered from 1 and the catalogue is indexed from 0, so set 5 is found at index
        // 4. This relies on the catalogue listing the sets in order.
        EXPECT_EQ(book->currentLabel(), setCatalogue()[size_t(p.set - 1)].menuLabel);
    }
}

TEST_F(BookFixture, RepeatedEntriesWireEachThumbnailOnce) {
    auto book = start();
    // Four visits before the one that counts. If each entry added another handler, the press on
    // the fifth would start "zzang" five times, not once.
    for (int i = 0; i < 4; ++i) {
        tap(book->get<Clip>("GROUPS").get("S_1"));
        tap(book->get("back_g_1"));
    }
    tap(book->get<Clip>("GROUPS").get("S_1"));
    started();
    press(book->get("mc1_4"));
    EXPECT_EQ(started(), Names{"zzang"});
    EXPECT_EQ(book->currentLabel(), "S1_4");
}

TEST_F(BookFixture, ExitControlClosesFromEveryScreen) {
    // `where` names the screen in a failure message and `go` brings a book resting on frame 1 to
    // that screen.
    struct Case {
        const char* where;
        std::function<void(BookMain&)> go;
    };
    std::vector<Case> cases = {
        {"first group menu", [](BookMain&) {}},
        {"second group menu",
         [](BookMain& b) {
             tap(b.get("NEX_GROUP"));
             runUntilStopped(b);
         }},
        {"transition",
         [](BookMain& b) {
             tap(b.get("NEX_GROUP"));
             // Seven frames into a move that ends on frame 21, so the press arrives while the
             // timeline is still running.
             frames(7);
         }},
        {"set menu", [](BookMain& b) { tap(b.get<Clip>("GROUPS").get("S_4")); }},
        {"page screen of set 1", [](BookMain& b) { b.gotoAndStop("S1_7"); }},
        {"page screen of set 6", [](BookMain& b) { b.gotoAndStop("S6_18"); }},
    };
    for (auto& c : cases) {
        // Each case gets a fresh player, so the book and home control of the case before are no
        // longer on the stage to take touches.
        Player::reset();
        auto book = start();
        // The host's home control of the slot, beneath the book; it acts on release.
        auto home = std::make_shared<DisplayContainer>();
        home->graphics().beginFill(0x00ff00);
        home->graphics().drawRect(10, 10, 64, 64);
        int homeReleases = 0;
        home->onAny(ev::MouseUp, [&](Event&) { ++homeReleases; });
        // Index 0 places it under the book, so it can only receive what the book lets through.
        player().stage().addChildAt(home, 0);

        c.go(*book);
        // Taken before the press and used for the rest of the case, because the exit control no
        // longer answers at this spot once the closing starts.
        Point at = centre(book->get("button_x"));
        player().pointerDown(at.x, at.y);
        EXPECT_EQ(book->currentLabel(), "stopFrameAndBack") << c.where;
        EXPECT_TRUE(book->isPlaying()) << c.where;
        player().pointerUp(at.x, at.y);
        // The press started the closing, so the release at the same point already falls through to
        // the home control, exactly once.
        EXPECT_EQ(homeReleases, 1) << c.where;
        // Nothing of the book takes a touch there while it closes.
        for (int f = 0; f < 30 && book->isPlaying(); ++f) {
            EXPECT_EQ(player().targetAt(at.x, at.y), home.get()) << c.where;
            player().runFrame();
        }
        runUntilStopped(*book);
        EXPECT_EQ(book->currentFrame(), 1) << c.where;
        EXPECT_NE(book->childByName("NEX_GROUP"), nullptr) << c.where;
    }
}

// --- Palette -------------------------------------------------------------------

namespace {

// Stands the palette on the stage alone, without a book. `rows` is a plain pointer to a clip
// inside the palette and stays valid because `palette` holds its owner.
struct PaletteFixture : BookFixture {
    Ref<ColorPaint> palette;
    Symbol1A1_112* rows = nullptr;

    void SetUp() override {
        BookFixture::SetUp();
        palette = ClassRegistry::makeAs<ColorPaint>("ColorPaint");
        palette->setX(690);
        palette->setY(10);
        player().stage().addChild(palette);
        player().runFrame();
        rows = &palette->LINE_COLOR();
    }
    // Index 0 stands for row 1, the same order onlyFlag uses, so the two lists compare directly.
    std::vector<bool> flags() const {
        return {rows->main1_CLICK, rows->main2_CLICK, rows->main3_CLICK,
                rows->main4_CLICK, rows->main5_CLICK, rows->main6_CLICK,
                rows->main7_CLICK, rows->main8_CLICK, rows->main9_CLICK};
    }
    // Row 0 means that no row is open. Row 3 sets index 2 and leaves the other eight false.
    std::vector<bool> onlyFlag(int row) const {
        std::vector<bool> f(9, false);
        if (row) f[size_t(row - 1)] = true;
        return f;
    }
    void clickRow(int row) { tap(rows->get("mainBtn" + std::to_string(row))); }
    void pressShade(const char* button) {
        press(rows->get(button));
        // The centre is worked out again after the press, because the press starts the row's
        // closing and the button may have moved by then.
        player().pointerUp(centre(rows->get(button)).x, centre(rows->get(button)).y);
    }
};

} // namespace

TEST_F(PaletteFixture, NewPaletteRestsClosed) {
    EXPECT_EQ(rows->currentFrame(), 1);
    EXPECT_FALSE(rows->isPlaying());
    EXPECT_EQ(flags(), onlyFlag(0));
    EXPECT_TRUE(rows->particleArray.empty());
    EXPECT_TRUE(rows->blueTint.isIdentity());
    EXPECT_EQ(rows->maxParticles, 8);
    ASSERT_NE(palette->child<DisplayObject>("trueColore1"), nullptr);
    int shades = 0;
    // Each comparison adds 1 or 0, so the sum counts the shades that have a button on the palette.
    for (const auto& s : paletteShades)
        shades += rows->childByName(s.button) != nullptr;
    EXPECT_EQ(shades, 37);
    // A closed row's shades hide beneath their row button.
    EXPECT_EQ(player().targetAt(centre(rows->get("btn3sub1")).x, centre(rows->get("btn3sub1")).y),
              rows->childByName("mainBtn3"));
}

TEST_F(PaletteFixture, RowsOpenCloseAndGiveWay) {
    // For each row, the frame where its opening rests and the frame where its closing rests. Row 3
    // opens to frame 90 and closes to 99.
    struct Row {
        int row, open, closed;
    } table[] = {{1, 10, 20},   {2, 40, 50},   {3, 90, 99},   {4, 124, 133}, {5, 164, 173},
                 {6, 197, 204}, {7, 229, 237}, {8, 262, 270}, {9, 284, 291}};
    for (auto& r : table) {
        clickRow(r.row);
        runUntilStopped(*rows);
        EXPECT_EQ(rows->currentFrame(), r.open) << "row " << r.row;
        EXPECT_EQ(flags(), onlyFlag(r.row));
        clickRow(r.row);
        runUntilStopped(*rows);
        EXPECT_EQ(rows->currentFrame(), r.closed) << "row " << r.row;
        EXPECT_EQ(flags(), onlyFlag(0));
    }
    // Row 3 open, then row 5: straight to row 5's opening, row 3 shows no closing.
    clickRow(3);
    runUntilStopped(*rows);
    // Read while row 3 is open, so it marks where its shade could be touched; the check below uses
    // the same point after row 5 has taken over.
    Point shade3 = centre(rows->get("btn3sub2"));
    clickRow(5);
    EXPECT_EQ(rows->currentLabel(), "down5");
    EXPECT_NE(player().targetAt(shade3.x, shade3.y), rows->childByName("btn3sub2"));
    runUntilStopped(*rows);
    EXPECT_EQ(rows->currentFrame(), 164);
    EXPECT_EQ(flags(), onlyFlag(5));
}

// What a click does depends on the row's flag and not on the frame shown: a set flag is cleared, a
// clear one is set and the row opens from its label. Clicks during a move can therefore leave the
// flag and the picture apart.
TEST_F(PaletteFixture, ClicksWhileOpeningOrClosing) {
    clickRow(2);
    frames(2);
    clickRow(2); // still opening: the flag clears, the row still opens
    EXPECT_EQ(flags(), onlyFlag(0));
    runUntilStopped(*rows);
    EXPECT_EQ(rows->currentFrame(), 40);
    clickRow(2); // flag clear: the opening again, from its label
    EXPECT_EQ(rows->currentLabel(), "down2");
    EXPECT_EQ(flags(), onlyFlag(2));
    runUntilStopped(*rows);
    clickRow(2);
    frames(3); // closing
    clickRow(2);
    EXPECT_EQ(rows->currentLabel(), "down2");
    EXPECT_EQ(flags(), onlyFlag(2));
    runUntilStopped(*rows);
    EXPECT_EQ(rows->currentFrame(), 40);
}

TEST_F(PaletteFixture, ShadePressClosesTheRowAndBurstsItsColour) {
    clickRow(3);
    runUntilStopped(*rows);
    pressShade("btn3sub2");
    EXPECT_EQ(rows->blueTint, ColorTransform::tint(0xC12F8A));
    EXPECT_EQ(flags(), onlyFlag(0));
    // A burst makes maxParticles, 8, but the eighth takes the first one off again, so 7 remain.
    ASSERT_EQ(rows->particleArray.size(), 7u);
    // The particles are children of rows, so their positions are in its coordinates, while centre
    // gives a stage point. Without the conversion the palette's own offset of (690, 10) would come
    // between them.
    Point at = rows->globalToLocal(centre(rows->get("btn3sub2")));
    for (auto& dot : rows->particleArray) {
        EXPECT_EQ(dot->parent(), rows);
        EXPECT_EQ(dot->colorTransform(), ColorTransform::tint(0xC12F8A));
        EXPECT_NEAR(dot->x(), at.x, 1e-9);
        EXPECT_NEAR(dot->y(), at.y, 1e-9);
        // Alpha and scale come from a draw r in [0, 1) as 0.2 + 0.8 * r, which reaches 0.2 but
        // never 1. Speeds are 10 * r - 5, from -5 up to but not including 5.
        EXPECT_GE(dot->alpha(), 0.2);
        EXPECT_LT(dot->alpha(), 1);
        EXPECT_GE(dot->scaleX(), 0.2);
        EXPECT_EQ(dot->scaleX(), dot->scaleY());
        EXPECT_GE(dot->xMovement, -5);
        EXPECT_LT(dot->xMovement, 5);
        EXPECT_TRUE(dot->cacheAsBitmap());
    }
    runUntilStopped(*rows);
    EXPECT_EQ(rows->currentFrame(), 99);
    // The particles drift at their own speed, with no bounds.
    auto first = rows->particleArray.front();
    // The start is noted after the row has rested, since the particles have been moving since the
    // press. With a speed of 2.5, ten frames add 25.
    double x = first->x(), y = first->y();
    frames(10);
    EXPECT_NEAR(first->x(), x + 10 * first->xMovement, 1e-9);
    EXPECT_NEAR(first->y(), y + 10 * first->yMovement, 1e-9);
}

TEST_F(PaletteFixture, EachShadeBurstsItsOwnColourAndClosesItsRow) {
    // The fifth grey bursts lighter than the page fills with it (0xFCFCFC).
    struct Case {
        int row;
        const char* button;
        uint32_t color;
        int closed;
    } cases[] = {{1, "btn1sub1", 0x050505, 20},  {1, "btn1sub5", 0xFAFAFA, 20},
                 {2, "btn2sub1", 0x090F60, 50},  {4, "btn4sub2", 0xB77000, 133},
                 {7, "btn7sub4", 0xEAE779, 237}, {9, "btn9sub4", 0x6EDBF3, 291}};
    for (const auto& c : cases) {
        clickRow(c.row);
        runUntilStopped(*rows);
        pressShade(c.button);
        EXPECT_EQ(rows->blueTint, ColorTransform::tint(c.color)) << c.button;
        ASSERT_FALSE(rows->particleArray.empty()) << c.button;
        EXPECT_EQ(rows->particleArray.back()->colorTransform(), ColorTransform::tint(c.color))
            << c.button;
        runUntilStopped(*rows);
        EXPECT_EQ(rows->currentFrame(), c.closed) << c.button;
    }
    // Every button reaches its own shade, none another's.
    for (const auto& shade : paletteShades) {
        // The fourth character of a button's name is its row, so "btn7sub4" gives 7. This holds as
        // long as rows have a single digit.
        clickRow(shade.button[3] - '0');
        runUntilStopped(*rows);
        pressShade(shade.button);
        EXPECT_EQ(rows->blueTint, ColorTransform::tint(shade.color)) << shade.button;
        runUntilStopped(*rows);
    }
}

TEST_F(PaletteFixture, EachBurstReplacesThePreviousOne) {
    // Exact draws: alpha, scale, x speed and y speed of each particle in turn.
    Random::queue(0.0);
    // The four queued draws all go to the first particle: alpha 0.2, scale 0.6, x speed -5 and y
    // speed 4. Its exact alpha of 0.2 is the mark looked for below.
    Random::queue(0.5);
    Random::queue(0.0);
    Random::queue(0.9);
    clickRow(6);
    runUntilStopped(*rows);
    pressShade("btn6sub1");
    // A copy of the handles, not a reference, so these particles can still be asked for their
    // parent after the next burst has emptied them from the palette.
    auto firstBurst = rows->particleArray;
    ASSERT_EQ(firstBurst.size(), 7u);
    // The eighth particle took off the burst's own first one, the one made from the queue.
    for (auto& dot : firstBurst)
        EXPECT_NE(dot->alpha(), 0.2);
    clickRow(6);
    runUntilStopped(*rows);
    pressShade("btn6sub4");
    ASSERT_EQ(rows->particleArray.size(), 7u);
    for (auto& dot : firstBurst)
        EXPECT_EQ(dot->parent(), nullptr);
    int onPalette = 0;
    // Counts the particles among the clip's real children. If the first burst stayed on, there
    // would be 14 while particleArray still held 7.
    for (int i = 0; i < rows->numChildren(); ++i)
        onPalette += dynamic_cast<DOT*>(rows->childAt(i)) != nullptr;
    EXPECT_EQ(onPalette, 7);
    for (auto& dot : rows->particleArray)
        EXPECT_EQ(dot->colorTransform(), ColorTransform::tint(0xFFC6C6));
}

TEST_F(PaletteFixture, ParticleDrawsFollowTheirOrder) {
    clickRow(4);
    runUntilStopped(*rows);
    // Seven particles of filler, then the eighth from known draws.
    for (int i = 0; i < 7 * 4; ++i)
        Random::queue(0.5);
    // The filler used up 28 draws, four for each of seven particles, so these four belong to the
    // eighth. A change in the order or number of draws per particle would shift them.
    for (double r : {0.0, 0.999, 0.0, 0.75})
        Random::queue(r);
    pressShade("btn4sub3");
    auto& last = rows->particleArray.back();
    EXPECT_DOUBLE_EQ(last->alpha(), 0.2);
    // 0.2 + 0.8 * 0.999 = 0.9992 for the scale, and 10 * 0.75 - 5 = 2.5 for the y speed below.
    EXPECT_NEAR(last->scaleX(), 0.9992, 1e-12);
    EXPECT_DOUBLE_EQ(last->xMovement, -5);
    EXPECT_DOUBLE_EQ(last->yMovement, 2.5);
    EXPECT_EQ(rows->blueTint, ColorTransform::tint(0xEA9A00));
}

// --- Module file ---------------------------------------------------------------

// Read inline (headless) and, as the window does, with its library files read
// in the background.
TEST(BookModule, LoadsTheBookAsTheRootOfItsFile) {
    for (bool background : {false, true}) {
        SCOPED_TRACE(background ? "read in the background" : "read inline");
        // This test has no fixture, so each round sets up the shared player, registry, sounds and
        // folders itself and puts them back at the end.
        Player::reset();
        ClassRegistry::clear();
        Sound::init(true);
        Library::setAssetRoot(CB_ASSETS_DIR);
        text::setFontFolder(CB_ASSETS_DIR "/fonts");
        fs::path dataDir =
            fs::temp_directory_path() / ("cb_book_module_" + std::to_string(getpid()));
        LocalRecord::setDataDir(dataDir.string());
        LocalRecord::forgetOpenRecords();
        ModuleLoader::setDirectory(CB_BIN_DIR);
        ModuleLoader::setBackgroundReading(background);

        auto loader = std::make_shared<ModuleLoader>();
        Ref<Clip> root;
        std::string failure;
        // Keeps a handle to the root, which both ends the wait below and lets the root be checked
        // after the loader's event is over.
        loader->onAny(ev::Complete, [&](Event& e) { root = static_cast<ModuleEvent&>(e).root; });
        loader->onAny(ev::IOError, [&](Event& e) { failure = static_cast<DataEvent&>(e).text; });
        loader->load(settings::moduleSlot2);
        player().advanceTo(500);
        // Waits at most 5000 rounds for a root or an error. The sleep gives a background reader
        // real time, and advancing the player's clock lets it deliver the events.
        for (int i = 0; i < 5000 && !root && failure.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            player().advanceTo(player().now() + 1);
        }
        ASSERT_TRUE(root) << failure;
        EXPECT_EQ(root->className(), "BookMain");
        player().stage().addChild(root);
        player().runFrame();
        EXPECT_EQ(root->currentFrame(), 1);
        EXPECT_FALSE(root->isPlaying());
        EXPECT_NE(root->childByName("GROUPS"), nullptr);

        loader->unload();
        // Unloading takes the module's classes and symbols out of the registry even though this
        // test still holds the root.
        EXPECT_FALSE(ClassRegistry::hasClass("BookMain"));
        EXPECT_FALSE(ClassRegistry::hasSymbol("Symbol1A1_112"));
        // These settings are shared by the whole process, so they are restored before the next
        // round or test.
        ModuleLoader::setDirectory({});
        ModuleLoader::setBackgroundReading(false);
        Sound::shutdown();
        LocalRecord::forgetOpenRecords();
        LocalRecord::setDataDir({});
        fs::remove_all(dataDir);
    }
}
