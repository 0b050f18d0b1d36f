// The jigsaw module: its root's frames and controls, the picture toggle, and
// the board's scramble, drag, snap window and completion.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/library/Library.h"
#include "platform/player/Player.h"
#include "platform/services/App.h"
#include "platform/services/ModuleLoader.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleClasses.h"
#include "puzzle/PuzzleMain.h"

using namespace cb;
using puzzle::p1_18;
using puzzle::PuzzleMain;

namespace {

// The first object below `top`, breadth-first, made as class `cls`.
template <class T = DisplayObject> T* findClass(DisplayContainer& top, const std::string& cls) {
    // `top` starts the queue but is never returned itself. The search ends at the first object
    // whose class name matches, so a match that is not a T gives nullptr even if a deeper one
    // would fit.
    std::deque<DisplayObject*> queue{&top};
    while (!queue.empty()) {
        DisplayObject* o = queue.front();
        queue.pop_front();
        if (o != &top && o->className() == cls) return dynamic_cast<T*>(o);
        if (auto* c = dynamic_cast<DisplayContainer*>(o)) {
            for (auto& ch : c->children())
                queue.push_back(ch.get());
        }
    }
    return nullptr;
}

// Works on global bounds, so the result can go straight to the player's pointer calls.
Point centre(const DisplayObject& o) {
    Rect r = o.globalBounds();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// Press and release fall on the same point with no frame run between them.
void tap(Point p) {
    player().pointerDown(p.x, p.y);
    player().pointerUp(p.x, p.y);
}

void runFrames(int n) {
    for (int i = 0; i < n; ++i)
        player().runFrame();
}

// ASSERT_TRUE needs a void function and returns from this helper only.
void bindPuzzleClasses() {
    for (const auto& c : puzzle::classes())
        ASSERT_TRUE(ClassRegistry::bindClass(c.name, c.make)) << c.name;
}

bool traced(const std::string& line) {
    const auto& lines = Trace::lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The player, class registry, random queue, trace and App are process-wide, so each case starts by
// resetting them. Binding comes after ClassRegistry::clear(), which would otherwise wipe the new
// bindings.
struct PuzzleTest : ::testing::Test {
    std::string savedRoot;
    void SetUp() override {
        Player::reset();
        ClassRegistry::clear();
        Random::clearQueue();
        Trace::clear();
        App::reset();
        // Read before the override below, so that TearDown can put the earlier root back.
        savedRoot = Library::assetRoot();
        Library::setAssetRoot(CB_ASSETS_DIR);
        bindPuzzleClasses();
    }
    void TearDown() override {
        Library::setAssetRoot(savedRoot);
        Random::clearQueue();
    }
};

// The module's root as the host shows it: at the origin, scale 1, settled on frame 1.
struct PuzzleRoot : PuzzleTest {
    Ref<PuzzleMain> root;
    void SetUp() override {
        // The base set-up has to come first: it points the asset root at the test assets used in
        // the next path and binds the classes made further down.
        PuzzleTest::SetUp();
        std::string err;
        ASSERT_TRUE(Library::loadFile(Library::assetRoot() + "/" + puzzle::LibraryFile, err))
            << err;
        root = ClassRegistry::makeAs<PuzzleMain>("PuzzleMain");
        player().stage().addChild(root);
        // The first 13 runs show frames 1 to 13, and the fourteenth comes straight back to frame
        // 1, where the root stops.
        runFrames(PuzzleMain::LastFrame);
        ASSERT_EQ(root->currentFrame(), 1);
    }
    p1_18& board() {
        auto* b = findClass<p1_18>(*root, "p1_18");
        // A reference cannot stand for "not found", so a missing board throws, which gtest reports
        // as a failure of the running case.
        if (!b) throw std::runtime_error("no board on the root");
        return *b;
    }
    // The balloon clips are nested: ballone123 sits in aaax, BalonMove in ballone123, and b1 to b3
    // in BalonMove. Each helper looks its clip up afresh by name.
    Clip& balloons() { return root->get<Clip>("aaax").get<Clip>("ballone123"); }
    Clip& balloonMove() { return balloons().get<Clip>("BalonMove"); }
    Clip& balloon(int n) { return balloonMove().get<Clip>("b" + std::to_string(n)); }
    DisplayObject& piece(int i) { return board().get("piece" + std::to_string(i)); }
    // Piece i uses draw 2i for x and draw 2i + 1 for y, so the twelve pieces of the full board
    // need 24 draws, queued before the tap that consumes them.
    void scramble(const std::vector<double>& draws) {
        for (double r : draws)
            Random::queue(r);
        tap(centre(board().get("btnScramble")));
    }
    // Drags a piece from its centre so that its origin ends at (x, y).
    void dragTo(DisplayObject& p, double x, double y) {
        Point grip = centre(p);
        // The press goes to the topmost object at that point, so a covered piece would leave
        // another one being dragged.
        ASSERT_EQ(player().targetAt(grip.x, grip.y), &p) << p.name() << " is covered";
        // The distance is taken before the press because p.x() and p.y() change as the piece
        // follows the pointer.
        double dx = x - p.x(), dy = y - p.y();
        player().pointerDown(grip.x, grip.y);
        player().pointerMove(grip.x + dx / 2, grip.y + dy / 2);
        player().pointerMove(grip.x + dx, grip.y + dy);
        player().pointerUp(grip.x + dx, grip.y + dy);
    }
};

} // namespace

TEST_F(PuzzleRoot, FreshRootPlaysItsFramesOnceThenWaitsOnFrameOne) {
    // Again from a fresh root, watching every frame.
    player().stage().removeChild(root.get());
    // The fixture's root has already settled, so only a new one can show the first run through the
    // frames.
    root = ClassRegistry::makeAs<PuzzleMain>("PuzzleMain");
    player().stage().addChild(root);
    std::vector<int> seen;
    for (int i = 0; i < 40; ++i) {
        player().runFrame();
        seen.push_back(root->currentFrame());
    }
    std::vector<int> expected;
    for (int f = 1; f < PuzzleMain::LastFrame; ++f)
        expected.push_back(f);
    // The list grows from 13 entries to 40, and the 27 new ones are all 1.
    expected.resize(40, 1); // frame 14 returns at once to frame 1 and stays
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_EQ(root->resolve(PuzzleMain::ClosingLabel, {}), 2);
    EXPECT_FALSE(App::exited());
}

TEST_F(PuzzleRoot, ExitControlSitsInTheTopLeftCorner) {
    // Other cases press the fixed point (40, 40), the middle of this square from 10 to 70.
    Rect r = root->get("btn_close1").globalBounds();
    EXPECT_GE(r.x, 10);
    EXPECT_GE(r.y, 10);
    EXPECT_LE(r.x + r.w, 70);
    EXPECT_LE(r.y + r.h, 70);
}

TEST_F(PuzzleRoot, ExitPlaysTheClosingFramesOnPressAndLeavesTheReleaseToWhatLiesBeneath) {
    // Visits to frame 1 wire the exit control again; one press still starts one sequence.
    for (int round = 0; round < 3; ++round) {
        // The exit control acts on the press, so the root is on frame 2 before any frame has run.
        player().pointerDown(40, 40);
        EXPECT_EQ(root->currentFrame(), 2) << "round " << round;
        EXPECT_TRUE(root->isPlaying());
        // Nothing of the module takes the pointer at the exit control's place
        // while the closing frames show, so the release reaches the host's home control.
        for (int f = 3; f <= PuzzleMain::LastFrame; ++f) {
            // The check comes before the frame is run: pass 3 looks at frame 2 and pass 14 at
            // frame 13. The last run then reaches frame 14 and returns to frame 1.
            DisplayObject* t = player().targetAt(40, 40);
            EXPECT_FALSE(root->contains(t))
                << "frame " << root->currentFrame() << " takes " << t->className();
            // The release comes on the first pass, while frame 2 still shows.
            if (f == 3) player().pointerUp(40, 40);
            player().runFrame();
        }
        EXPECT_EQ(root->currentFrame(), 1);
        EXPECT_FALSE(root->isPlaying());
        // Extra frames show that the root has stopped on frame 1 and does not merely pass through
        // it.
        runFrames(5);
        EXPECT_EQ(root->currentFrame(), 1);
    }
    EXPECT_FALSE(App::exited());
}

TEST_F(PuzzleRoot, ReleaseAfterTheReturnFallsOnTheExitControlAndDoesNothing) {
    player().pointerDown(40, 40);
    // The pointer stays down throughout. Twelve runs bring the root from frame 2 back to frame 1,
    // and the thirteenth leaves it there.
    runFrames(PuzzleMain::LastFrame - 1);
    ASSERT_EQ(root->currentFrame(), 1);
    EXPECT_EQ(player().targetAt(40, 40), &root->get("btn_close1"));
    player().pointerUp(40, 40);
    runFrames(3);
    EXPECT_EQ(root->currentFrame(), 1);
    EXPECT_FALSE(root->isPlaying());
    // The next touch leaves again.
    player().pointerDown(40, 40);
    EXPECT_EQ(root->currentFrame(), 2);
}

TEST_F(PuzzleRoot, QuitActsOnAClickOnly) {
    // Unlike the exit control, this button needs both the press and the release on it, so neither
    // the press alone nor a release at (400, 20) ends the app.
    Point quit = centre(root->get("button_x"));
    player().pointerDown(quit.x, quit.y);
    EXPECT_FALSE(App::exited());
    player().pointerUp(400, 20); // released elsewhere: no click
    EXPECT_FALSE(App::exited());
    tap(quit);
    EXPECT_TRUE(App::exited());
}

TEST_F(PuzzleRoot, UnwiredButtonDoesNothing) {
    // The pieces only react to the pointer once scrambled, so the tap is tried in the state in
    // which one could move.
    scramble(std::vector<double>(24, 0.3));
    double x0 = piece(0).x();
    tap(centre(root->get("btn_close111")));
    runFrames(3);
    EXPECT_EQ(root->currentFrame(), 1);
    EXPECT_FALSE(root->isPlaying());
    EXPECT_FALSE(App::exited());
    EXPECT_EQ(piece(0).x(), x0);
    EXPECT_EQ(player().dragged(), nullptr);
}

TEST_F(PuzzleRoot, PictureToggleShowsOnePictureAtATime) {
    auto* toggle = findClass<Clip>(*root, "Symbol50_45");
    ASSERT_NE(toggle, nullptr);
    auto& cat = toggle->get("white_cat");
    auto& dog = toggle->get("brown_dog");
    EXPECT_TRUE(cat.useHandCursor());
    EXPECT_TRUE(dog.useHandCursor());
    // One point serves for both pictures: whichever is visible there takes the tap and hands over
    // to the other.
    Point at = centre(cat);
    for (int i = 0; i < 5; ++i) {
        bool catShown = i % 2 == 0;
        // Checked before the tap of the same pass, so the cat shows on passes 0, 2 and 4 and the
        // dog on 1 and 3.
        EXPECT_EQ(cat.visible(), catShown) << "tap " << i;
        EXPECT_EQ(dog.visible(), !catShown) << "tap " << i;
        tap(at);
    }
}

TEST_F(PuzzleRoot, BeforeTheFirstScrambleThePiecesStayPut) {
    auto& b = board();
    EXPECT_EQ(b.pieceCount(), 12);
    // The artwork's own text differs from the scramble message, so finding it unchanged at the end
    // shows that no scramble took place.
    const std::string artworkText = b.get<TextField>("txtMessage").text();
    EXPECT_NE(artworkText, p1_18::ScrambleMessage);
    for (int i = 0; i < 12; ++i) {
        auto& p = piece(i);
        double x = p.x(), y = p.y();
        EXPECT_EQ(p.alpha(), 1);
        Point grip = centre(p);
        player().pointerDown(grip.x, grip.y);
        // Forty pixels each way lies outside the snap window of about 25, so a piece that did
        // follow the pointer could not snap back and hide it.
        player().pointerMove(grip.x + 40, grip.y + 40);
        player().pointerUp(grip.x + 40, grip.y + 40);
        EXPECT_EQ(p.x(), x) << p.name();
        EXPECT_EQ(p.y(), y) << p.name();
        EXPECT_EQ(player().dragged(), nullptr);
    }
    EXPECT_EQ(b.get<TextField>("txtMessage").text(), artworkText);
    EXPECT_EQ(balloons().currentFrame(), 1);
    EXPECT_FALSE(balloons().isPlaying());
}

TEST_F(PuzzleRoot, ScrambleThrowsEveryPieceOntoTheDisplayInDrawOrder) {
    struct Case {
        const char* what;
        std::function<double(int)> draw; // the n-th draw of the scramble
    };
    // The first two cases press the pieces against opposite edges of the display. The third gives
    // each draw its own value from 0 to 23/24, which would reveal draws swapped between pieces or
    // between x and y.
    Case cases[] = {
        {"lowest draws", [](int) { return 0.0; }},
        {"highest draws", [](int) { return 0.9999999; }},
        {"distinct draws", [](int n) { return n / 24.0; }},
    };
    // Taken before the first scramble, to be compared by object identity after the last one.
    std::vector<DisplayObject*> order;
    for (auto& ch : board().children())
        order.push_back(ch.get());
    for (auto& c : cases) {
        std::vector<double> draws;
        for (int n = 0; n < 24; ++n)
            draws.push_back(c.draw(n));
        scramble(draws);
        for (int i = 0; i < 12; ++i) {
            auto& p = piece(i);
            Rect r = p.globalBounds();
            // A draw scales the room left beside the piece, not the whole display, which is what
            // keeps the far edge inside. In the third case piece 1 takes 2/24 of that room for x
            // and 3/24 for y.
            EXPECT_DOUBLE_EQ(p.x(), draws[size_t(2 * i)] * (Stage::Width - p.width()))
                << c.what << " " << p.name();
            EXPECT_DOUBLE_EQ(p.y(), draws[size_t(2 * i + 1)] * (Stage::Height - p.height()))
                << c.what << " " << p.name();
            // The small margin absorbs floating-point rounding in the global bounds.
            EXPECT_GE(r.x, -1e-9) << c.what << " " << p.name();
            EXPECT_GE(r.y, -1e-9) << c.what << " " << p.name();
            EXPECT_LE(r.x + r.w, Stage::Width + 1e-9) << c.what << " " << p.name();
            EXPECT_LE(r.y + r.h, Stage::Height + 1e-9) << c.what << " " << p.name();
            EXPECT_DOUBLE_EQ(p.alpha(), p1_18::LooseAlpha);
        }
        EXPECT_EQ(board().get<TextField>("txtMessage").text(), p1_18::ScrambleMessage);
        EXPECT_EQ(balloons().currentFrame(), 2) << c.what;
        EXPECT_TRUE(balloons().isPlaying());
        EXPECT_EQ(balloonMove().currentFrame(), 2);
        EXPECT_TRUE(balloonMove().isPlaying());
        // Moves the balloon clips on from frame 2, so the next case proves that a scramble sends
        // them back there.
        runFrames(3);
    }
    std::vector<DisplayObject*> after;
    for (auto& ch : board().children())
        after.push_back(ch.get());
    EXPECT_EQ(after, order);
}

TEST_F(PuzzleRoot, TwelfthSnapFliesTheBalloonsOnceAndAScrambleWhileSolvedStartsAgain) {
    // Before the first scramble every piece is at home.
    std::vector<Point> homes;
    // Read now because the scramble overwrites the places, and the board is not asked for its
    // homes.
    for (int k = 0; k < 12; ++k)
        homes.push_back({piece(k).x(), piece(k).y()});
    // Pieces spread over the middle of the display, each dragged home from the
    // topmost loose one down, so that nothing loose covers it.
    std::vector<double> draws;
    // The draws run from 0.1 to 0.56. Piece 0 gets 0.1 and 0.12, piece 11 gets 0.54 and 0.56, so
    // the pieces lie along a diagonal.
    for (int n = 0; n < 24; ++n)
        draws.push_back(0.1 + 0.02 * n);
    scramble(draws);
    runFrames(10);
    auto& b = board();
    for (int k = 11; k >= 0; --k) {
        auto& p = piece(k);
        Point home = homes[size_t(k)];
        dragTo(p, home.x + 24.9, home.y - 24); // truncation only moves these inwards
        EXPECT_EQ(p.x(), home.x) << p.name();
        EXPECT_EQ(p.y(), home.y) << p.name();
        EXPECT_EQ(p.alpha(), 1) << p.name();
        // A snap moves the piece to child index 1, below the loose pieces, so it cannot cover one
        // that is still to be dragged.
        EXPECT_EQ(b.childIndex(&p), 1) << "the latest placed lies lowest";
        EXPECT_EQ(b.placedCount(), 12 - k);
        // The snap of piece 0 completes the board, so the checks for an unsolved board stop at
        // piece 1.
        if (k > 0) {
            EXPECT_TRUE(balloons().isPlaying()) << "not yet solved at " << p.name();
            EXPECT_EQ(balloon(1).currentFrame(), 1);
            player().runFrame();
        }
    }
    // Solved: the balloon clip and BalonMove freeze where they are, the balloons fly.
    int frozenAt = balloons().currentFrame();
    int moveAt = balloonMove().currentFrame();
    EXPECT_FALSE(balloons().isPlaying());
    EXPECT_FALSE(balloonMove().isPlaying());
    for (int n = 1; n <= 3; ++n) {
        EXPECT_TRUE(balloon(n).isPlaying()) << n;
        EXPECT_EQ(balloon(n).currentLabel(), "ballonGo" + std::to_string(n));
    }
    EXPECT_EQ(b.get<TextField>("txtMessage").text(), p1_18::ScrambleMessage);
    // Long enough for each balloon to reach its last frame, as the loop below confirms.
    runFrames(100); // the flights end and the balloons rest
    for (int n = 1; n <= 3; ++n) {
        EXPECT_FALSE(balloon(n).isPlaying()) << n;
        EXPECT_EQ(balloon(n).currentFrame(), balloon(n).totalFrames());
    }
    // Placed pieces take no more drags, so no second completion follows.
    for (int k = 0; k < 12; ++k) {
        auto& p = piece(k);
        double x = p.x();
        Point grip = centre(p);
        player().pointerDown(grip.x, grip.y);
        // Thirty pixels is more than the snap window allows, so a piece that could still be
        // dragged would end away from home.
        player().pointerMove(grip.x + 30, grip.y);
        player().pointerUp(grip.x + 30, grip.y);
        EXPECT_EQ(p.x(), x) << p.name();
    }
    // A second completion would start the flight again and take the balloon off its last frame.
    EXPECT_EQ(balloon(1).currentFrame(), balloon(1).totalFrames());
    EXPECT_EQ(balloons().currentFrame(), frozenAt);
    EXPECT_EQ(balloonMove().currentFrame(), moveAt);

    // A scramble while solved: everything loose again, balloons restart, order kept.
    std::vector<DisplayObject*> order;
    // The snaps have reordered the children: piece 0, placed last, is now at index 1. The scramble
    // must keep this order, not bring back the artwork's.
    for (auto& ch : b.children())
        order.push_back(ch.get());
    scramble(draws);
    EXPECT_EQ(b.placedCount(), 0);
    for (int k = 0; k < 12; ++k)
        EXPECT_DOUBLE_EQ(piece(k).alpha(), p1_18::LooseAlpha);
    EXPECT_EQ(balloons().currentFrame(), 2);
    EXPECT_TRUE(balloons().isPlaying());
    EXPECT_EQ(balloonMove().currentFrame(), 2);
    EXPECT_TRUE(balloonMove().isPlaying());
    std::vector<DisplayObject*> after;
    for (auto& ch : b.children())
        after.push_back(ch.get());
    EXPECT_EQ(after, order);
}

namespace {

// A small board of real piece artwork at chosen home places, outside any root.
constexpr const char* kTestBoard = R"({"symbols": [
  {"class": "tb_art", "kind": "shape", "svg": "piece8.svg"},
  {"class": "tb_piece", "frames": 1, "layers": [{"instances": [{"symbol": "tb_art", "x": -1, "y": -1}]}]},
  {"class": "tb_floor", "kind": "shape", "svg": "board_frame.svg"},
  {"class": "tb_button_art", "kind": "shape", "svg": "scramble.svg"},
  {"class": "tb_button", "kind": "button", "up": "tb_button_art"},
  {"class": "tb_text", "kind": "text", "width": 300, "height": 30, "text": "Ready"},
  {"class": "TestBoard", "base": "p1_18", "frames": 1, "layers": [
    {"instances": [{"symbol": "tb_floor", "x": 700, "y": 0, "scale": 0.1}]},
    {"instances": [{"symbol": "tb_piece", "name": "piece0", "x": 100, "y": 100},
                   {"symbol": "tb_piece", "name": "piece1", "x": 10, "y": 10},
                   {"symbol": "tb_piece", "name": "piece2", "x": 400.5, "y": 300.25}]},
    {"instances": [{"symbol": "tb_text", "name": "txtMessage", "x": 0, "y": 450}]},
    {"instances": [{"symbol": "tb_button", "name": "btnScramble", "x": 700, "y": 380}]}]},
  {"class": "WideBoard", "base": "p1_18", "frames": 1, "layers": [
    {"instances": [{"symbol": "tb_floor", "x": 700, "y": 0, "scale": 0.1}]},
    {"instances": [{"symbol": "tb_piece", "name": "piece0", "x": 0, "y": 0, "scale": 8},
                   {"symbol": "tb_piece", "name": "piece2", "x": 5, "y": 5}]},
    {"instances": [{"symbol": "tb_text", "name": "txtMessage", "x": 0, "y": 450}]},
    {"instances": [{"symbol": "tb_button", "name": "btnScramble", "x": 700, "y": 380}]}]}
]})";

// Holds a three-piece board placed directly on the stage. With round and fractional homes written
// out in the text above, the snap limits can be checked by exact numbers, and there is no balloon
// clip around it.
struct PuzzleBoard : PuzzleTest {
    Ref<p1_18> board;
    void SetUp() override {
        PuzzleTest::SetUp();
        std::string err;
        // The layout comes from the text, while the directory passed with it holds the real SVG
        // artwork that it names.
        ASSERT_TRUE(Library::loadText(kTestBoard, std::string(CB_ASSETS_DIR) + "/puzzle/art",
                                      "board.json", err))
            << err;
        board = ClassRegistry::makeAs<p1_18>("TestBoard");
        player().stage().addChild(board);
        player().runFrame();
    }
    DisplayObject& piece(int i) { return board->get("piece" + std::to_string(i)); }
    void scramble() {
        // Three pieces take two draws each. As they share one artwork and one draw value, all land
        // on the same spot, so a case calls spread() before dragging.
        for (int n = 0; n < 6; ++n)
            Random::queue(0.5);
        tap(centre(board->get("btnScramble")));
    }
    // Lays the loose pieces apart, far from every home place.
    void spread() {
        piece(0).setX(300);
        piece(0).setY(300);
        piece(1).setX(550);
        piece(1).setY(60);
        piece(2).setX(560);
        piece(2).setY(250);
    }
    // Presses 20 pixels inside the piece's origin, moves so that the origin
    // lands on (x, y), and releases there.
    void dragTo(DisplayObject& p, double x, double y, bool release = true) {
        // Gripping near the origin, not at the centre, fixes where the pointer ends up: 20 pixels
        // right of and below the target place.
        Point grip = p.localToGlobal({20, 20});
        ASSERT_EQ(player().targetAt(grip.x, grip.y), &p) << p.name() << " is covered";
        player().pointerDown(grip.x, grip.y);
        // The piece follows the pointer one to one. To bring it from (300, 300) to (75, 100), the
        // pointer moves by (-225, -200).
        player().pointerMove(grip.x + (x - p.x()), grip.y + (y - p.y()));
        // Read back from the player so that the release falls exactly where the move ended.
        Point at = player().pointer();
        if (release) player().pointerUp(at.x, at.y);
    }
};

} // namespace

// A piece snaps when, on both axes, its place cut towards zero is at most 25 from home. From home
// 100, 125.5 becomes 125 and snaps, while 74.5 becomes 74 and misses. From home 10, -15.99 becomes
// -15 and snaps, which rounding down to -16 would not. From home 400.5, 375.9 becomes 375, which
// is 25.5 away. The corner (125, 125) snaps although it is over 35 pixels off in a straight line,
// so the window is no circle.
TEST_F(PuzzleBoard, SnapWindowIsASquareOfTwentyFivePixelsWithTruncatedPlaces) {
    struct Case {
        int piece;
        double x, y;
        bool snaps;
    };
    // Piece 0 lives at (100, 100), piece 1 at (10, 10), piece 2 at (400.5, 300.25): its
    // window is compared with the fractions, a place with the fraction cut off.
    Case cases[] = {
        {0, 75, 100, true},        {0, 125.5, 100, true},    {0, 74.5, 100, false},
        {0, 126, 100, false},      {0, 100, 75, true},       {0, 100, 125.5, true},
        {0, 100, 74.5, false},     {0, 100, 126, false},     {0, 125, 125, true},
        {0, 75, 75, true},         {0, 124.9, 75.1, true},   {0, 100, 125.99, true},
        {0, 100, 126.01, false},   {0, 125, 126, false},     {1, -15.5, 10, true},
        {1, -15.99, 10, true},     {1, -16, 10, false},      {1, 10, -15.5, true},
        {1, 10, -16, false},       {1, 35.9, 35.9, true},    {2, 376, 300.25, true},
        {2, 375.9, 300.25, false}, {2, 425.9, 325.9, true},  {2, 426, 300.25, false},
        {2, 400.5, 275, false},    {2, 400.5, 275.5, false}, {2, 400.5, 276, true},
    };
    for (auto& c : cases) {
        // Each case begins with a new scramble, which loosens the piece the last one may have
        // placed and sets the count back to zero.
        scramble();
        spread();
        auto& p = piece(c.piece);
        double homeX[] = {100, 10, 400.5}, homeY[] = {100, 10, 300.25};
        dragTo(p, c.x, c.y);
        std::string where = p.name() + " at " + std::to_string(c.x) + ", " + std::to_string(c.y);
        EXPECT_EQ(player().dragged(), nullptr) << where;
        if (c.snaps) {
            // The piece takes its exact home with the fraction kept, so piece 2 returns to x =
            // 400.5 and not 400.
            EXPECT_EQ(p.x(), homeX[c.piece]) << where;
            EXPECT_EQ(p.y(), homeY[c.piece]) << where;
            EXPECT_EQ(p.alpha(), 1) << where;
            EXPECT_EQ(board->placedCount(), 1) << where;
            EXPECT_EQ(board->childIndex(&p), 1) << where;
        } else {
            // Cutting off the fraction serves the comparison only: a piece that misses at 74.5
            // stays at 74.5.
            EXPECT_DOUBLE_EQ(p.x(), c.x) << where;
            EXPECT_DOUBLE_EQ(p.y(), c.y) << where;
            EXPECT_DOUBLE_EQ(p.alpha(), p1_18::LooseAlpha) << where;
            EXPECT_EQ(board->placedCount(), 0) << where;
        }
    }
}

TEST_F(PuzzleBoard, APlacedPieceStaysFixedUntilTheNextScramble) {
    scramble();
    spread();
    // Ten pixels off on each axis, well within the window, so the piece snaps.
    dragTo(piece(0), 110, 90);
    ASSERT_EQ(board->placedCount(), 1);
    // The placed piece is still the topmost object under the pointer, but its press starts no
    // drag.
    dragTo(piece(0), 300, 300);
    EXPECT_EQ(piece(0).x(), 100);
    EXPECT_EQ(player().dragged(), nullptr);
    // A scramble while playing makes it loose again and counts from zero.
    scramble();
    EXPECT_EQ(board->placedCount(), 0);
    EXPECT_DOUBLE_EQ(piece(0).alpha(), p1_18::LooseAlpha);
    spread();
    // Far from home, so the piece stays where it is released, which shows that it can be dragged
    // again.
    dragTo(piece(0), 300, 320);
    EXPECT_EQ(piece(0).y(), 320);
}

TEST_F(PuzzleBoard, AReleaseOffTheLoosePiecesKeepsTheDragGoing) {
    scramble();
    spread();
    auto& p = piece(0);
    // Both points are fixed before the drag starts, because the grip point moves along with the
    // piece.
    Point button = centre(board->get("btnScramble"));
    Point grip = p.localToGlobal({20, 20});
    player().pointerDown(grip.x, grip.y);
    player().pointerMove(button.x, button.y);
    // The piece lies beneath the button, which takes the release.
    player().pointerUp(button.x, button.y);
    EXPECT_EQ(player().dragged(), &p);
    EXPECT_EQ(board->placedCount(), 0);
    player().pointerMove(button.x - 100, button.y - 50);
    // With the pointer already up, the piece still follows it. Its x is the starting 300 plus the
    // whole way the pointer has gone since the grip.
    EXPECT_DOUBLE_EQ(p.x(), 300 + (button.x - 100 - grip.x));
    // A press on another loose piece takes over the drag.
    Point other = piece(2).localToGlobal({20, 20});
    player().pointerDown(other.x, other.y);
    EXPECT_EQ(player().dragged(), &piece(2));
    // The first piece stays where the takeover left it, neither following the pointer nor going
    // back.
    double x0 = p.x();
    player().pointerMove(other.x + 10, other.y);
    EXPECT_EQ(p.x(), x0);
    EXPECT_DOUBLE_EQ(piece(2).x(), 570);
}

TEST_F(PuzzleBoard, AReleaseOverAnUpperLoosePieceTestsThatPiece) {
    scramble();
    spread();
    // Piece 1 lies above piece 0 in the child order and within its own window.
    piece(1).setX(30);
    piece(1).setY(30);
    ASSERT_LT(board->childIndex(&piece(0)), board->childIndex(&piece(1)));
    // The pointer is released at (40, 40), inside piece 1, which lies on top and is 20 pixels from
    // its home on each axis. Piece 1 therefore snaps, while the dragged piece 0 is dropped at (20,
    // 20), 80 pixels from its own home.
    dragTo(piece(0), 20, 20);
    EXPECT_EQ(player().dragged(), nullptr);
    EXPECT_EQ(piece(0).x(), 20);
    EXPECT_DOUBLE_EQ(piece(0).alpha(), p1_18::LooseAlpha);
    EXPECT_EQ(piece(1).x(), 10);
    EXPECT_EQ(piece(1).alpha(), 1);
    EXPECT_EQ(board->placedCount(), 1);
}

TEST_F(PuzzleBoard, ABoardWithoutBalloonsStillPlaysAndSaysWhy) {
    scramble();
    // The trace was cleared in SetUp, so this exact line comes from this case. The missing clip is
    // reported, and the scramble still goes through.
    EXPECT_TRUE(traced("puzzle board: no balloon clip ballone123 in aaax of the puzzle's root"));
    EXPECT_DOUBLE_EQ(piece(0).alpha(), p1_18::LooseAlpha);
    EXPECT_EQ(board->get<TextField>("txtMessage").text(), p1_18::ScrambleMessage);
    spread();
    dragTo(piece(0), 100, 100);
    dragTo(piece(1), 10, 10);
    // Half a pixel and a quarter pixel off home. This third snap places the last piece and so
    // reaches the completion step.
    dragTo(piece(2), 400, 300);
    EXPECT_EQ(board->placedCount(), 3);
    EXPECT_TRUE(traced("puzzle board: solved, but there is no balloon clip to fly"));
}

// Runs without the fixture, so it resets the player and registry itself and empties the random
// queue at the end.
TEST(PuzzleBoardSetUp, PiecesEndAtTheFirstGapAndOversizedPiecesGoNegative) {
    Player::reset();
    ClassRegistry::clear();
    bindPuzzleClasses();
    std::string err;
    ASSERT_TRUE(Library::loadText(kTestBoard, std::string(CB_ASSETS_DIR) + "/puzzle/art",
                                  "board.json", err))
        << err;
    auto board = ClassRegistry::makeAs<p1_18>("WideBoard");
    player().stage().addChild(board);
    player().runFrame();
    // Pieces are counted from piece0 upwards until a name is missing.
    EXPECT_EQ(board->pieceCount(), 1); // piece1 is missing, so piece2 is no piece
    auto& wide = board->get("piece0");
    ASSERT_GT(wide.width(), Stage::Width);
    ASSERT_GT(wide.height(), Stage::Height);
    // The room beside an oversized piece is negative, so a draw shifts it left or up while it
    // still spans the display. If it were 200 pixels wider than the stage, a draw of 0.5 would
    // give x = -100.
    for (double r : {0.0, 0.5, 0.9999}) {
        Random::queue(r);
        Random::queue(r);
        tap(centre(board->get("btnScramble")));
        EXPECT_LE(wide.x(), 0);
        EXPECT_GE(wide.x(), Stage::Width - wide.width());
        EXPECT_LE(wide.y(), 0);
        EXPECT_GE(wide.y(), Stage::Height - wide.height());
        EXPECT_DOUBLE_EQ(wide.x(), r * (Stage::Width - wide.width()));
    }
    // Left out of the count, it is neither moved nor faded by the scrambles.
    auto& stray = board->get("piece2");
    EXPECT_EQ(stray.x(), 5);
    EXPECT_EQ(stray.alpha(), 1);
    Random::clearQueue();
}

TEST(PuzzleModule, LoadsFromItsFileAndTakesEverythingAlongWhenUnloaded) {
    Player::reset();
    ClassRegistry::clear();
    std::string savedRoot = Library::assetRoot();
    Library::setAssetRoot(CB_ASSETS_DIR);
    ModuleLoader::setDirectory(CB_BIN_DIR);
    auto loader = std::make_shared<ModuleLoader>();
    Ref<Clip> root;
    std::string failure;
    // The outcome arrives as one of two events, so both listeners are set before load() is called.
    // If no root comes, the assertion prints the error text.
    loader->onAny(ev::Complete, [&](Event& e) { root = static_cast<ModuleEvent&>(e).root; });
    loader->onAny(ev::IOError, [&](Event& e) { failure = static_cast<DataEvent&>(e).text; });
    loader->load("Puzzle_one");
    player().advanceTo(100);
    ASSERT_TRUE(root) << failure;
    EXPECT_EQ(root->className(), "PuzzleMain");
    player().stage().addChild(root);
    runFrames(PuzzleMain::LastFrame);
    EXPECT_EQ(root->currentFrame(), 1);
    EXPECT_FALSE(root->isPlaying());
    DisplayContainer* board = findClass<DisplayContainer>(*root, "p1_18");
    ASSERT_NE(board, nullptr);
    // The last of the twelve pieces, numbered from 0, so the board was built in full.
    EXPECT_NE(board->childByName("piece11"), nullptr);
    EXPECT_TRUE(ClassRegistry::hasClass("Symbol13_7"));

    // The stage's reference and this one go before the unload, so that the root does not outlive
    // the module its class comes from.
    player().stage().removeChild(root.get());
    root.reset();
    loader->unload();
    // Unloading must take away both the class bindings and the library symbols that the module
    // brought in.
    for (const char* name : {"PuzzleMain", "p1_18", "Symbol13_7", "Symbol50_45"}) {
        EXPECT_FALSE(ClassRegistry::hasClass(name)) << name;
        EXPECT_FALSE(ClassRegistry::hasSymbol(name)) << name;
    }
    ModuleLoader::setDirectory("");
    Library::setAssetRoot(savedRoot);
}
