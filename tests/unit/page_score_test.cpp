// The coloring page's Score frame (score, count-up, stars, like, dislike),
// its replay, its timers ending with the page, and the reward clip's return.
#include "page_fixture.h"

#include <cmath>

#include "coloringbook/ShadeTable.h"
#include "platform/display/TextField.h"

using namespace cb;
using namespace cb::book;
using namespace cb::book::testing;

namespace {

// The texts and visible flags are read from the live page on each call, and the clips are looked
// up by name. A check after `book->removeChild` still works because the fixture's `page` reference
// keeps the removed page alive.
struct ScoreFrame : PageFixture {
    std::string text() const { return sale().sale_text().text(); }
    bool shown(const char* name) const { return page->get(name).visible(); }
    int starsShown() const {
        int n = 0;
        for (int k = 1; k <= SaleClip::StarCount; ++k)
            n += sale().star(k).visible() ? 1 : 0;
        return n;
    }
    // Colours `shades` new regions, queues the draws and clicks done.
    void scoreWith(const Names& shades, std::initializer_list<double> draws) {
        // Colouring comes first and drains the list of started sounds, so a later
        // takeStartedByCode reports only what the Score frame starts. The draws are queued right
        // before done: the first picks the target, each later one a step. With one new colour, a
        // first draw of 0.95 gives target 10 + 9 = 19, and a step draw of 0.8 gives 4.
        colourNewShades(shades);
        for (double r : draws)
            Random::queue(r);
        done();
    }
    // The texts of a count-up, one per tick, until it ends (or `limit` ticks).
    Names tickTexts(int limit = 100000) {
        Names texts;
        // Each pass lets 500 ms go by, which is one tick. The tick that ends the count-up still
        // shows its text before it ends, so that text is collected too. When no count-up runs, the
        // result is empty.
        while (page->countingUp() && limit-- > 0) {
            wait(500);
            texts.push_back(text());
        }
        return texts;
    }
    static TextField& thumbText(BookMain& b, const std::string& thumb) {
        return b.get<Clip>(thumb).get<TextField>("TEXT1");
    }
};

} // namespace

TEST_F(ScoreFrame, NothingColouredScoresZeroWithDislikeAndReplayOnly) {
    open();
    done();
    EXPECT_EQ(page->SALE, 0);
    // A score of zero is shown at once as a plain "0"; the "$" belongs to the texts of a count-up.
    EXPECT_EQ(text(), "0");
    EXPECT_TRUE(shown("DS_LIKE"));
    EXPECT_TRUE(shown("C_A"));
    EXPECT_FALSE(shown("LIKE"));
    EXPECT_EQ(starsShown(), 0);
    EXPECT_FALSE(page->countingUp());
    // Half a minute with no sound and no movement shows that a zero score starts neither the
    // count-up nor the reward clip, which would otherwise take the book to its set menu.
    wait(30000);
    EXPECT_EQ(Sound::takeStartedByCode(), Names{});
    EXPECT_EQ(page->currentFrame(), 2);
    EXPECT_EQ(sale().currentFrame(), 1);
    EXPECT_FALSE(sale().isPlaying());
    EXPECT_EQ(book->currentFrame(), 1);
}

TEST_F(ScoreFrame, FewerColoursThanAtTheStartShowAsZero) {
    // open() is not used here, because it runs a second frame and the start count would be taken
    // before the fill. Here the red of region 0 is counted in, and clearing then removes it, so
    // the count at done is below the start count.
    page = ClassRegistry::makeAs<ColoringPage>("shapeS1_2_245");
    book->addChild(page);
    player().runFrame();
    pickShade("btn6sub1");
    click(region(0)); // before the start count: part of it
    player().runFrame();
    click(page->get("eraseColore"));
    done();
    // SALE itself keeps the negative difference; just the shown text stops at "0".
    EXPECT_LT(page->SALE, 0);
    EXPECT_EQ(text(), "0");
    EXPECT_TRUE(shown("DS_LIKE"));
    EXPECT_FALSE(shown("LIKE"));
}

TEST_F(ScoreFrame, ScoreOneCountsUpToATextFromSevenToNineteen) {
    struct Case {
        const char* what;
        std::initializer_list<double> draws; // myNum, then one step per tick
        Names texts;
    };
    // A tick shows the running sum, then adds the next step, and the count-up ends when the new
    // sum is above the target. So there are as many step draws as texts: "lowest" shows 0, 3 and 7
    // with the steps 3, 4 and 4, and the last step makes 11, which is over 10.
    const Case cases[] = {
        // Target 10: 0, 3, 7, then 11 passes it: the lowest final text, 10 x S - 3.
        {"lowest", {0.0, 0.6, 0.8, 0.8}, {"0$", "3$", "7$"}},
        // Target 19, landed on exactly and passed by 1: the highest, 10 x S + 9.
        {"highest", {0.95, 0.8, 0.8, 0.8, 0.8, 0.6, 0.2}, {"0$", "4$", "8$", "12$", "16$", "19$"}},
        // Steps of 0 show the same text again; texts never decrease.
        {"standing", {0.0, 0.1, 0.1, 0.99, 0.99, 0.99}, {"0$", "0$", "0$", "4$", "8$"}},
    };
    for (const auto& c : cases) {
        open();
        scoreWith({"btn6sub1"}, c.draws);
        ASSERT_EQ(page->SALE, 1) << c.what;
        // The counter sound starts once, at done. The empty list checked after the count-up shows
        // that neither a tick nor the end starts another sound.
        EXPECT_EQ(Sound::takeStartedByCode(), Names{"counter"}) << c.what;
        EXPECT_EQ(text(), "") << c.what;
        EXPECT_FALSE(shown("LIKE") || shown("DS_LIKE") || shown("C_A")) << c.what;
        // One millisecond before the first tick the text is still empty. From here on, tickTexts
        // reads each text 499 ms after its tick, well clear of the tick itself.
        wait(499);
        EXPECT_EQ(text(), "") << c.what;
        EXPECT_EQ(tickTexts(), c.texts) << c.what;
        EXPECT_FALSE(Sound::isPlaying("counter")) << c.what;
        EXPECT_TRUE(shown("LIKE") && shown("DS_LIKE") && shown("C_A")) << c.what;
        EXPECT_EQ(starsShown(), 1) << c.what;
        EXPECT_TRUE(sale().star(1).visible()) << c.what;
        EXPECT_TRUE(sale().isPlaying()) << c.what;
        EXPECT_EQ(Sound::takeStartedByCode(), Names{}) << c.what;
        book->removeChild(page.get());
    }
}

TEST_F(ScoreFrame, FinalTextLiesBetweenTenTimesScoreLessThreeAndPlusNine) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
        // No draws are queued in this test, so target and steps come from the generator; the fixed
        // seed makes each round repeatable.
        Random::seed(seed);
        open();
        Names shades = seed % 2 ? Names{"btn6sub1", "btn2sub2"} : Names{"btn8sub3"};
        scoreWith(shades, {});
        int S = int(page->SALE);
        ASSERT_EQ(S, int(shades.size()));
        Names texts = tickTexts();
        ASSERT_FALSE(texts.empty());
        // stoi reads the leading digits and stops at the "$".
        int last = std::stoi(texts.back());
        EXPECT_GE(last, 10 * S - 3) << "seed " << seed;
        EXPECT_LE(last, 10 * S + 9) << "seed " << seed;
        EXPECT_LE(last, page->myNum2);
        // A step is at most 4 and the last one passes the target, so the last shown number is at
        // least the target less 3. As the target lies from 10 x S to 10 x S + 9, the two bounds
        // above follow.
        EXPECT_GE(last, page->myNum2 - 3);
        for (size_t k = 1; k < texts.size(); ++k)
            EXPECT_LE(std::stoi(texts[k - 1]), std::stoi(texts[k]));
        EXPECT_EQ(texts.back().back(), '$');
        book->removeChild(page.get());
    }
}

TEST_F(ScoreFrame, AScoreAboveTwentyFiveLightsAllStars) {
    Random::seed(7);
    open();
    // The score is the present count less the start count, so a start of -30 lifts it above 30
    // without filling a single region.
    page->N_C_Z = -30; // as if the picture had lost 30 colours since
    done();
    EXPECT_GT(page->SALE, 25);
    tickTexts();
    // The stars stop at 25 however high the score is, and the reward clip still plays.
    EXPECT_EQ(starsShown(), 25);
    EXPECT_TRUE(sale().isPlaying());
}

TEST_F(ScoreFrame, TwentySixNewShadesLightTwentyFiveStarsAndTheRewardStillReturns) {
    open("shapeS4_8_921"); // page 8 of set 4: more than 25 of its regions show on the grid
    Names shades;
    for (size_t k = 0; k < 26; ++k)
        shades.push_back(pageShades[k].button);
    // Steps of 2 from a target of 260: the count-up ends on "260$".
    std::vector<double> draws{0.0};
    // The sums 0, 2, .. 260 take 131 ticks, the last of which steps to 262 and ends the count-up;
    // 200 draws are more than enough. The list is built at run time, so it is queued here by hand
    // and not through scoreWith, in the same order: colours, draws, done.
    draws.insert(draws.end(), 200, 0.5);
    colourNewShades(shades);
    for (double r : draws)
        Random::queue(r);
    done();
    EXPECT_EQ(page->SALE, 26);
    tickTexts();
    EXPECT_EQ(text(), "260$");
    EXPECT_EQ(starsShown(), 25);
    ASSERT_TRUE(sale().isPlaying());
    EXPECT_EQ(sale().className(), "Symbol24_3_730");
    for (int f = 0; f < SaleClip::ReturnFrame; ++f)
        player().runFrame();
    EXPECT_EQ(book->currentLabel(), "S4");
    // The text was never liked, so the page's entry still holds the blank default although the
    // reward has returned.
    EXPECT_EQ(book->MyCOUNT.text("PS4_8"), "   ");
}

TEST_F(ScoreFrame, LikeStoresExactlyTheShownTextUnderThePagesOwnKeyOnDisk) {
    struct Case {
        const char* pageClass;
        const char* key;
    };
    for (auto c : {Case{"shapeS1_2_245", "PS1_2"}, Case{"shapeM_1_95", "PS1_1"},
                   Case{"shapeS1_2copy10_374", "PS1_12"}}) {
        open(c.pageClass);
        scoreWith({"btn4sub3"}, {0.5, 0.99, 0.99, 0.99, 0.99});
        tickTexts();
        std::string shownText = text();
        ASSERT_EQ(shownText, "12$"); // target 15, steps of 4
        // The record is read just before the click, because the likes of earlier rounds are
        // already in it. If nothing is stored yet, the other keys are compared with their default
        // texts.
        auto before = LocalRecord::readStored(ProgressRecord::Name);
        click(page->get("LIKE"));
        auto stored = LocalRecord::readStored(ProgressRecord::Name);
        ASSERT_TRUE(stored.has_value()) << c.pageClass;
        EXPECT_EQ(stored->at(c.key), shownText) << c.pageClass;
        // A like writes the whole record, with an entry for each key, and not just the page's own.
        EXPECT_EQ(stored->size(), ProgressRecord::keys().size());
        for (const auto& key : ProgressRecord::keys()) {
            if (key == c.key) continue;
            std::string was = before ? before->at(key) : ProgressRecord::defaultText(key);
            EXPECT_EQ(stored->at(key), was) << key;
        }
        EXPECT_FALSE(shown("LIKE") || shown("DS_LIKE") || shown("C_A"));
        EXPECT_TRUE(page->get<Clip>("Like").isPlaying());
        EXPECT_TRUE(sale().isPlaying());
        book->removeChild(page.get());
    }
}

TEST_F(ScoreFrame, RewardReturnsToTheSetMenuWhichShowsTheLikedText) {
    open("shapeS1_2copy_254");
    scoreWith({"btn7sub2"}, {0.3, 0.99, 0.99, 0.99, 0.99, 0.99});
    tickTexts();
    click(page->get("LIKE"));
    // The reward clip has been playing since the count-up ended and may have left frame 1 by now,
    // so the remaining frames are counted from where it stands. The loop stops one frame short to
    // show that the book does not move early.
    int frames = SaleClip::ReturnFrame - sale().currentFrame();
    for (int f = 0; f < frames - 1; ++f)
        player().runFrame();
    EXPECT_EQ(book->currentFrame(), 1);
    player().runFrame();
    EXPECT_EQ(sale().currentFrame(), SaleClip::ReturnFrame);
    EXPECT_FALSE(sale().isPlaying());
    EXPECT_EQ(book->currentLabel(), "S1");
    EXPECT_FALSE(book->isPlaying());
    EXPECT_EQ(thumbText(*book, "mc1_3").text(), "12$"); // target 13, steps of 4
    EXPECT_EQ(thumbText(*book, "mc1_4").text(), "   ");
}

TEST_F(ScoreFrame, EveryRewardVariantReturnsToItsOwnSetMenu) {
    const std::pair<const char*, const char*> variants[] = {
        {"Symbol243_242", "S1"},  {"Symbol243copy_408", "S2"},  {"Symbol243copy2_561", "S3"},
        {"Symbol24_3_730", "S4"}, {"Symbol24_3copy_974", "S5"}, {"Symbol243copy3_1358", "S6"}};
    for (auto [cls, label] : variants) {
        // The round before left the book on a set menu, so it is put back on frame 1; otherwise
        // the checks that the clip has not moved it would fail.
        book->gotoAndStop(1);
        auto clip = ClassRegistry::makeAs<SaleClip>(cls);
        EXPECT_EQ(clip->returnLabel(), label);
        book->addChild(clip);
        // Holding on frame 1, it never moves the book.
        for (int f = 0; f < 300; ++f)
            player().runFrame();
        EXPECT_EQ(clip->currentFrame(), 1) << cls;
        EXPECT_EQ(book->currentFrame(), 1) << cls;
        clip->play();
        // The clip starts on frame 1, so ReturnFrame - 1 steps bring it exactly onto the return
        // frame.
        for (int f = 0; f < SaleClip::ReturnFrame - 1; ++f)
            player().runFrame();
        EXPECT_EQ(book->currentLabel(), label) << cls;
        EXPECT_EQ(clip->currentFrame(), SaleClip::ReturnFrame);
        book->removeChild(clip.get());
    }
}

TEST_F(ScoreFrame, LeavingDuringTheCountUpStopsItWithNoneOfItsEndSteps) {
    open();
    scoreWith({"btn6sub1"}, {0.0, 0.8, 0.8, 0.8, 0.8, 0.8});
    // The one tick at 500 ms has passed, so the page is removed in the middle of its count-up.
    wait(600);
    EXPECT_EQ(text(), "0$");
    book->removeChild(page.get()); // the book leaves the page screen
    EXPECT_FALSE(page->countingUp());
    // Had it gone on it would have ended at 1.5 s, stopping every sound.
    wait(1900);
    // The counter sound is the witness here: the end of a count-up stops all sounds, so its still
    // playing means the end steps did not run.
    EXPECT_TRUE(Sound::isPlaying("counter"));
    EXPECT_EQ(text(), "0$");
    EXPECT_EQ(starsShown(), 0);
    EXPECT_FALSE(sale().isPlaying());
    // The next screen's sounds play undisturbed.
    Sound::play("DESLIKE");
    wait(1000);
    EXPECT_TRUE(Sound::isPlaying("DESLIKE"));
    EXPECT_EQ(Sound::takeStartedByCode(), (Names{"counter", "DESLIKE"}));
}

TEST_F(ScoreFrame, ReplayGivesRegionsTheirOwnColoursOnePerSecondWithNotes) {
    open();
    done(); // a score of 0 offers the replay at once
    ASSERT_TRUE(shown("C_A"));
    const ColorTransform white = ColorTransform::tint(0xFFFFFF);
    click(page->get("C_A"));
    wait(999);
    EXPECT_EQ(region(0).colorTransform(), white);
    wait(1);
    // An identity transform means that the white tint is gone and the region's artwork shows in
    // its own colours. The region stays on frame 1 throughout.
    EXPECT_TRUE(region(0).colorTransform().isIdentity());
    EXPECT_EQ(region(0).currentFrame(), 1);
    EXPECT_EQ(region(1).colorTransform(), white);
    wait(3000);
    for (int r = 0; r < 4; ++r)
        EXPECT_TRUE(region(r).colorTransform().isIdentity()) << r;
    EXPECT_EQ(region(4).colorTransform(), white);
    EXPECT_EQ(Sound::takeStartedByCode(), (Names{"pian0", "pian1", "pian2", "pian3"}));
    // To the last region; the line layer keeps its black and the beat ticks on.
    wait(1000.0 * regionCount());
    // Four regions were done after 4 s, so a further second for each region of the picture is more
    // than the rest need.
    for (int r = 0; r < regionCount(); ++r)
        EXPECT_TRUE(region(r).colorTransform().isIdentity()) << r;
    EXPECT_EQ(picture().get("lines_movie").colorTransform(), ColorTransform::tint(0x000000));
    EXPECT_TRUE(page->checkTimer->running());
    // Nothing but the picture changes.
    EXPECT_EQ(text(), "0");
    EXPECT_TRUE(shown("C_A") && shown("DS_LIKE"));
    EXPECT_EQ(page->currentFrame(), 2);
}

TEST_F(ScoreFrame, ASecondReplayRunStepsOnTheSameBeatAfterTheFirst) {
    open();
    done();
    click(page->get("C_A"));
    wait(2500);
    EXPECT_EQ(Sound::takeStartedByCode(), (Names{"pian0", "pian1"}));
    click(page->get("C_A"));
    // The second run does not wait a full second: it joins the beat already running and takes its
    // first step 500 ms after its click. Both runs step in the same tick, the older first, and
    // each note silences the one before, so pian0 is the one left sounding.
    wait(500); // the tick at 3 s: the first run's step 2, then the second's step 0
    EXPECT_EQ(Sound::takeStartedByCode(), (Names{"pian2", "pian0"}));
    EXPECT_TRUE(Sound::isPlaying("pian0"));
    EXPECT_FALSE(Sound::isPlaying("pian2"));
}

TEST_F(ScoreFrame, AReplayRunPlaysTwentyNineNotesAtMost) {
    open();
    done();
    // A picture of 35 children: steps for 0 to 33, notes for steps 0 to 28.
    auto big = std::make_shared<Clip>();
    for (int k = 0; k < 35; ++k) {
        auto child = std::make_shared<Clip>();
        child->setColorTransform(ColorTransform::tint(0xFF0000));
        big->addChild(child);
    }
    // The call goes straight to COLOR_ALL with a picture of the test's own. The last child, number
    // 34, is left out just as the line layer is on a real page.
    page->COLOR_ALL(*big);
    wait(40000);
    Names expected;
    // The eight notes repeat in order, so step 8 plays pian0 again and step 28, the last with a
    // note, plays pian4. The steps after it still change colours, in silence.
    for (int k = 0; k <= 28; ++k)
        expected.push_back("pian" + std::to_string(k % 8));
    EXPECT_EQ(Sound::takeStartedByCode(), expected);
    EXPECT_TRUE(big->childAt(33)->colorTransform().isIdentity());
    EXPECT_FALSE(big->childAt(34)->colorTransform().isIdentity());
}

TEST_F(ScoreFrame, DislikeDuringAReplayStopsItBeforeTheDislikeSound) {
    open();
    done();
    click(page->get("C_A"));
    wait(2500);
    click(page->get("DS_LIKE"));
    EXPECT_EQ(Sound::takeStartedByCode(), (Names{"pian0", "pian1", "DESLIKE"}));
    EXPECT_FALSE(page->checkTimer->running());
    EXPECT_EQ(page->currentFrame(), 1);
    for (int r = 0; r < regionCount(); ++r)
        EXPECT_EQ(region(r).colorTransform(), ColorTransform::tint(0xFFFFFF)) << r;
    EXPECT_EQ(page->get("currentColor_mc").colorTransform(), ColorTransform::tint(0xFFFFFF));
    EXPECT_EQ(page->BB, "Normale");
    EXPECT_EQ(page->SALE, 0);
    // Stopping the replay also silences its notes, so it has to come before the dislike sound
    // starts, or that sound would be cut off as well.
    EXPECT_TRUE(Sound::isPlaying("DESLIKE"));
    wait(5000);
    EXPECT_EQ(Sound::takeStartedByCode(), Names{});
    // Region 2 was next in the stopped run; it is still white after five seconds, so no step of
    // that run was carried out late.
    EXPECT_EQ(region(2).colorTransform(), ColorTransform::tint(0xFFFFFF));

    // The next Score frame has a new beat: a replay's first step comes 1000 ms after its click.
    done();
    click(page->get("C_A"));
    wait(999);
    EXPECT_EQ(Sound::takeStartedByCode(), Names{});
    wait(1);
    EXPECT_EQ(Sound::takeStartedByCode(), Names{"pian0"});
}

TEST_F(ScoreFrame, DislikeAfterAScoreTakesTheStartCountAnew) {
    open();
    scoreWith({"btn5sub2"}, {0.0, 0.99, 0.99, 0.99});
    tickTexts();
    ColorTransform hintNow = hint().colorTransform();
    click(page->get("DS_LIKE"));
    EXPECT_EQ(page->currentFrame(), 1);
    EXPECT_EQ(hint().colorTransform(), hintNow);
    // The 99 is a marker. On a page whose start count is already taken it would stay, so its being
    // replaced on the next frame shows that dislike asks for a new count, this time of the
    // whitened picture.
    page->N_C_Z = 99;
    player().runFrame();
    EXPECT_EQ(*page->N_C_Z, colourCount(picture()));
    // A new try hides the stars, empties the text and rewinds the like animation first.
    done();
    EXPECT_EQ(text(), "0");
    EXPECT_EQ(starsShown(), 0);
    EXPECT_EQ(page->get<Clip>("Like").currentFrame(), 1);
}

TEST_F(ScoreFrame, LeavingDuringAReplayStopsItsBeat) {
    open();
    done();
    click(page->get("C_A"));
    wait(1500);
    EXPECT_EQ(Sound::takeStartedByCode(), Names{"pian0"});
    book->removeChild(page.get());
    // The timer is read through the page reference the test still holds; taking the page off the
    // book is enough to stop it, with no click on any control.
    EXPECT_FALSE(page->checkTimer->running());
    wait(5000);
    EXPECT_EQ(Sound::takeStartedByCode(), Names{});
}
