// The drawing board ("Scene 1" frame 3): free drawing over the screen's
// artwork with a pen cursor that follows the pointer. The tool state is set
// by "Main" (HostMain.cpp); the board objects live only while the screen is up.
#include "host/DrawingBoard.h"

#include <string>

#include "host/HostMain.h"
#include "platform/core/Trace.h"
#include "platform/library/Library.h"
#include "platform/player/Player.h"
#include "shared/Tint.h"

using namespace cb;

namespace {

constexpr const char* kSizeControls[4] = {"Size_1Activate", "Size_2Activate", "Size_3Activate",
                                          "Size_4Activate"};
constexpr const char* kPenParts[4] = {"A1", "A2", "A3", "A4"};
constexpr int kSwipeFrames = 12;
// The palest colour button's stroke colour; strokes show it as pure white.
constexpr uint32_t kPaleWhite = 0xDEF7F3, kWhite = 0xFFFFFF;

using Handler = void (HostMain::*)(PointerEvent&);

// Sends each size control to its lit (1) or unlit (2) frame and stops it there.
void lightSizeControl(const HostMain& host, int lit) {
    for (int i = 0; i < 4; ++i)
        host.get<Clip>(kSizeControls[i]).gotoAndStop(i == lit ? 1 : 2);
}

} // namespace

CB_BIND_CLASS(BoardPictures, BoardPictures);

BoardPictures::BoardPictures() {
    addFrameScript(1, [this] { stop(); });
}

// --- Tool state ----------------------------------------------------------------

void HostMain::makePen() {
    mcPEN = ClassRegistry::makeAs<Clip>("PENClip");
    mcPEN->setName("mcPEN");
    // A pen without its parts still follows the pointer; say what is missing.
    auto* aa = mcPEN->child<DisplayContainer>("AA");
    for (const char* part : kPenParts) {
        if (!aa || !aa->childByName(part))
            trace(std::string("PENClip has no part AA.") + part + "; it keeps its own colours");
    }
}

// Hand cursors on, the second size control lit, all four stopped.
void HostMain::resetSizeControls() {
    for (const char* name : kSizeControls)
        get<Clip>(name).setButtonMode(true);
    lightSizeControl(*this, 1);
}

void HostMain::chooseSize(int lit, double size) {
    lineSize = size;
    lightSizeControl(*this, lit);
}

void HostMain::setPenColours(uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4) {
    currentColor1 = c1;
    currentColor2 = c2;
    currentColor3 = c3;
    currentColor4 = c4;
    blueTintE1 = Tint(c1);
    blueTintE2 = Tint(c2);
    blueTintE3 = Tint(c3);
    blueTintE4 = Tint(c4);
}

// --- The board screen -------------------------------------------------------------

void HostMain::frameBoard() {
    AdMob_setVisibility_F();
    get("Home_Button0").on(ev::Click, this, &HostMain::fl_Home_Button0);
    get("next_letter_Taa").on(ev::Click, this, &HostMain::fl_next_letter_Taa);
    stop();

    doDraw = false;
    resetSizeControls();

    const Handler sizes[4] = {&HostMain::Size1Activate, &HostMain::Size2Activate,
                              &HostMain::Size3Activate, &HostMain::Size4Activate};
    for (int i = 0; i < 4; ++i)
        get(kSizeControls[i]).on(ev::Click, this, sizes[i]);
    const Handler colours[13] = {&HostMain::f0_MouseClickHandler,  &HostMain::fl_MouseClickHandler,
                                 &HostMain::f2_MouseClickHandler,  &HostMain::f3_MouseClickHandler,
                                 &HostMain::f4_MouseClickHandler,  &HostMain::f5_MouseClickHandler,
                                 &HostMain::f6_MouseClickHandler,  &HostMain::f7_MouseClickHandler,
                                 &HostMain::f8_MouseClickHandler,  &HostMain::f9_MouseClickHandler,
                                 &HostMain::fl0_MouseClickHandler, &HostMain::f11_MouseClickHandler,
                                 &HostMain::fl2_MouseClickHandler};
    for (int i = 0; i < 13; ++i)
        get("C_" + std::to_string(i)).on(ev::Click, this, colours[i]);
    get("btnErase").on(ev::Click, this, &HostMain::eraseClicked);

    spBoard = std::make_shared<DisplayContainer>();
    spBoard->setName("spBoard");
    spBoard->setX(spBoardX);
    spBoard->setY(spBoardY);
    drawBoard();
    addChild(spBoard);

    // A container rather than a plain shape: the player gives a plain shape's
    // hits to its parent, and strokes must never take the pointer from the board.
    shDrawing = std::make_shared<DisplayContainer>();
    shDrawing->setName("shDrawing");
    shDrawing->setMouseEnabled(false);
    shDrawing->setMouseChildren(false);
    // Drawn from a layer that keeps the finished strokes, so a move costs the
    // same however much has been drawn.
    shDrawing->setCacheAsBitmap(true);
    shDrawing->setX(shDrawingX);
    shDrawing->setY(shDrawingY);
    addChild(shDrawing);

    if (mcPEN) {
        mcPEN->setMouseEnabled(false);
        mcPEN->setMouseChildren(false);
        mcPEN->setScaleX(lineSize / 20);
        mcPEN->setScaleY(lineSize / 20);
    }

    spBoard->on(ev::RollOver, this, &HostMain::boardOver);
    spBoard->on(ev::RollOut, this, &HostMain::boardOut);
    spBoard->on(ev::MouseMove, this, &HostMain::boardMove);
    spBoard->on(ev::MouseDown, this, &HostMain::boardDown);
    spBoard->on(ev::MouseUp, this, &HostMain::boardUp);
}

// Nearly invisible, but filled over its whole rectangle so that it takes the
// pointer everywhere on it.
void HostMain::drawBoard() {
    Graphics& g = spBoard->graphics();
    g.lineStyle(1, 0xBBBB00, alpha1);
    g.beginFill(0x000000, alpha2);
    g.drawRect(0, 0, W1, H1);
    g.endFill();
}

void HostMain::removeChild_w() {
    for (DisplayContainer* o : {spBoard.get(), shDrawing.get()}) {
        if (o && o->parent() == this) removeChild(o);
    }
}

// --- The pen cursor -----------------------------------------------------------------

void HostMain::placePen(double stageX, double stageY) {
    if (!mcPEN) return;
    Point p = globalToLocal({stageX, stageY});
    mcPEN->setX(p.x);
    mcPEN->setY(p.y);
}

void HostMain::removePen() {
    if (mcPEN && mcPEN->parent() == this) {
        removeChild(mcPEN.get());
        player().setSystemPointerShown(true);
    }
}

void HostMain::boardOver(PointerEvent& e) {
    if (!mcPEN) return; // without a pen cursor the system pointer stays
    addChild(mcPEN);
    mcPEN->setScaleX(lineSize / 20);
    mcPEN->setScaleY(lineSize / 20);
    placePen(e.stageX, e.stageY);
    player().setSystemPointerShown(false);
}

// The player redraws right after every pointer event, so the stroke and the
// pen keep up with the pointer between frames.
void HostMain::boardMove(PointerEvent& e) {
    placePen(e.stageX, e.stageY);
    if (mcPEN) {
        const ColorTransform* tints[4] = {&blueTintE1, &blueTintE2, &blueTintE3, &blueTintE4};
        if (auto* aa = mcPEN->child<DisplayContainer>("AA")) {
            for (int i = 0; i < 4; ++i) {
                if (auto* part = aa->childByName(kPenParts[i])) part->setColorTransform(*tints[i]);
            }
        }
    }
    if (doDraw) {
        Point p = shDrawing->globalToLocal({e.stageX, e.stageY});
        shDrawing->graphics().lineTo(p.x, p.y);
    }
}

void HostMain::boardDown(PointerEvent& e) {
    Point p = shDrawing->globalToLocal({e.stageX, e.stageY});
    doDraw = true;
    if (currentColor1 == kPaleWhite) currentColor1 = kWhite;
    Graphics& g = shDrawing->graphics();
    g.lineStyle(lineSize, currentColor1, AlphColor1);
    g.moveTo(p.x, p.y);
}

void HostMain::boardUp(PointerEvent&) {
    doDraw = false;
}

void HostMain::boardOut(PointerEvent&) {
    doDraw = false;
    removePen();
}

// --- Controls -------------------------------------------------------------------------

void HostMain::Size1Activate(PointerEvent&) {
    chooseSize(0, 20);
}
void HostMain::Size2Activate(PointerEvent&) {
    chooseSize(1, 14);
}
void HostMain::Size3Activate(PointerEvent&) {
    chooseSize(2, 10);
}
void HostMain::Size4Activate(PointerEvent&) {
    chooseSize(3, 8);
}

void HostMain::f0_MouseClickHandler(PointerEvent&) {
    setPenColours(kPaleWhite, 0xE9FCFF, 0xD4E2E5, 0xC5DADE);
}
void HostMain::fl_MouseClickHandler(PointerEvent&) {
    setPenColours(0x222222, 0x424242, 0x2A2A2A, 0x0E0E0E);
}
void HostMain::f2_MouseClickHandler(PointerEvent&) {
    setPenColours(0x905128, 0xC7703C, 0xAE6234, 0x6A3C20);
}
void HostMain::f3_MouseClickHandler(PointerEvent&) {
    setPenColours(0x15AB5A, 0x27FE89, 0x16BF64, 0x0B572E);
}
void HostMain::f4_MouseClickHandler(PointerEvent&) {
    setPenColours(0x37B40F, 0x60FF26, 0x4BDD17, 0x104D03);
}
void HostMain::f5_MouseClickHandler(PointerEvent&) {
    setPenColours(0x82B80B, 0xC1FF3C, 0xA3E310, 0x3D640B);
}
void HostMain::f6_MouseClickHandler(PointerEvent&) {
    setPenColours(0x1E62FF, 0x588CFF, 0x3B76FE, 0x003D5A);
}
void HostMain::f7_MouseClickHandler(PointerEvent&) {
    setPenColours(0xFF00CD, 0xFF00CD, 0xFF00CD, 0xFF00CD);
}
void HostMain::f8_MouseClickHandler(PointerEvent&) {
    setPenColours(0x4A3C92, 0x7C6EC1, 0x5C4BB3, 0x34008E);
}
void HostMain::f9_MouseClickHandler(PointerEvent&) {
    setPenColours(0xCC080B, 0xFE2728, 0xF61114, 0x9A0105);
}
void HostMain::fl0_MouseClickHandler(PointerEvent&) {
    setPenColours(0xFF8022, 0xFF8022, 0xFF8022, 0xFF8022);
}
void HostMain::f11_MouseClickHandler(PointerEvent&) {
    setPenColours(0x808080, 0x808080, 0x808080, 0x808080);
}
void HostMain::fl2_MouseClickHandler(PointerEvent&) {
    setPenColours(0xFFFC00, 0xFFFC00, 0xFFFC00, 0xFFFC00);
}

void HostMain::eraseClicked(PointerEvent&) {
    if (shDrawing) shDrawing->graphics().clear();
}

void HostMain::fl_next_letter_Taa(PointerEvent&) {
    auto& swipe = get<Clip>("SWIPE_text_Boutton");
    if (swipe.currentFrame() == kSwipeFrames) {
        swipe.gotoAndStop(1);
    } else {
        swipe.nextFrame();
    }
    if (shDrawing) shDrawing->graphics().clear();
}

// Straight to the menu screen, past "Main", so the tools stay as the child
// left them; the wait panel may show an interstitial on the way.
void HostMain::fl_Home_Button0(PointerEvent&) {
    boardCleanUp();
    gotoAndPlay(2, "Scene 1");
    get<Clip>("waitPanelS").gotoAndPlay(1);
}
