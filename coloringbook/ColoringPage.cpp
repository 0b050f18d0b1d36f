#include "coloringbook/ColoringPage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "coloringbook/BookMain.h"
#include "coloringbook/ColorPaint.h"
#include "coloringbook/PageCatalogue.h"
#include "coloringbook/SaleClip.h"
#include "coloringbook/ShadeTable.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/player/Player.h"
#include "platform/render/ColourCount.h"
#include "platform/render/Renderer.h"
#include "shared/LibrarySound.h"
#include "shared/Tint.h"

namespace cb::book {
namespace {

constexpr auto kShadeHandlers = shadeBindings<ColoringPage>();

constexpr double kZoomIn = 3;
// Seven threes, not an exact third: each zoom cycle leaves the picture at
// 0.9999999 of its size before.
constexpr double kZoomOut = 0.3333333;
// How far the picture may move between press and release for a click to fill.
constexpr int kClickSlack = 10;
constexpr int kGrid = 25;
constexpr int kCountUpMs = 500;
constexpr int kReplayBeatMs = 1000;
// Replay steps from this index on play no note.
constexpr int kLastNoteStep = 28;

// Positions read from the display into whole-number fields are truncated toward zero.
int32_t whole(double v) {
    return int32_t(std::trunc(v));
}

// One renderer serves every snapshot; it never draws a stage's frames, so
// it leaves the shared dirty list alone.
Renderer& snapshotRenderer() {
    static Renderer r(1, 1);
    return r;
}

} // namespace

int colourCount(const DisplayObject& picture) {
    return countColours(snapshotRenderer(), picture, picture.width(), picture.height(), kGrid);
}

ColoringPage::ColoringPage() {
    addFrameScript(1, this, &ColoringPage::coloringFrame);
    addFrameScript(2, this, &ColoringPage::scoreFrame);
    // The page's timers end with it: the book leaving the page screen takes it off the display.
    on(ev::RemovedFromStage, this, &ColoringPage::leftTheDisplay);
}

std::string ColoringPage::progressKey() const {
    if (!key_.empty()) return key_;
    for (const auto& p : pageCatalogue()) {
        if (className() == p.pageClass) return p.key;
    }
    return {};
}

BookMain* ColoringPage::book() const {
    return dynamic_cast<BookMain*>(parent());
}

void ColoringPage::setShown(const char* name, bool shown) const {
    get(name).setVisible(shown);
}

// --- Coloring frame -----------------------------------------------------

void ColoringPage::coloringFrame() {
    stop();
    auto& done = get<DisplayContainer>("Sale_B");
    done.setButtonMode(true);
    done.on(ev::Click, this, &ColoringPage::fl_ClickToGoToNextFrame);
    SALE = 0;
    on(ev::EnterFrame, this, &ColoringPage::countcolorstart);
    whiten();
    get("eraseColore").on(ev::Click, this, &ColoringPage::eraseColoreF);
    BB = "Normale";
    get("BBBB").on(ev::MouseDown, this, &ColoringPage::fl_BBBB_Boutton);
    get("BBmm").on(ev::MouseDown, this, &ColoringPage::fl_BBmm_Boutton);
    auto& pic = picture();
    pic.on(ev::MouseDown, this, &ColoringPage::click_DOWN_keshkeshah2);
    pic.on(ev::MouseUp, this, &ColoringPage::click_UP_keshkeshah2);
    blueTint = Tint(0xFFFFFF);
    get("currentColor_mc").setColorTransform(blueTint);
    auto& rows = get<ColorPaint>("pallet_mc").LINE_COLOR();
    for (const auto& shade : kShadeHandlers)
        rows.get(shade.button).on(ev::MouseDown, this, shade.handler);
    pic.on(ev::Click, this, &ColoringPage::changeColor);
}

void ColoringPage::whiten() {
    auto& pic = picture();
    blueTint2 = Tint(0xFFFFFF);
    for (i = 0; i < pic.numChildren(); ++i) {
        DisplayObject* child = pic.childAt(i);
        child->setColorTransform(blueTint2);
        // A region rests on its look; left playing it would flip to its
        // colour frame and back on every frame and be redrawn each time.
        if (auto* region = dynamic_cast<Clip*>(child)) region->stop();
    }
    blueTint2 = Tint(0x000000);
    pic.get("lines_movie").setColorTransform(blueTint2);
}

void ColoringPage::countcolorstart(Event&) {
    off(ev::EnterFrame, this, &ColoringPage::countcolorstart);
    N_C_Z = colourCount(picture());
}

void ColoringPage::pickShade(int row, int shade) {
    blueTint = Tint(pageShades[size_t(shadeIndex(row, shade))].color);
    get("currentColor_mc").setColorTransform(blueTint);
}

void ColoringPage::changeColor(PointerEvent& e) {
    DastansX = std::abs(SMoveX - EMoveX);
    DastansY = std::abs(SMoveY - EMoveY);
    if (DastansX > kClickSlack || DastansY > kClickSlack) return;
    auto* region = dynamic_cast<Clip*>(e.target());
    if (!region || region->name() == "lines_movie") return;
    auto& pic = picture();
    // Only a Region clip of the picture has the frame that holds its right colour.
    if (region->parent() != &pic || region->totalFrames() < 2) return;
    region->gotoAndStop(2);
    if (region->numChildren() > 0) {
        get<ColorPaint>("pallet_mc")
            .trueColore1()
            .setColorTransform(region->childAt(0)->colorTransform());
    }
    region->setColorTransform(blueTint);
    region->gotoAndStop(1);
}

void ColoringPage::fl_BBBB_Boutton(PointerEvent&) {
    auto& pic = picture();
    Move_YN = 1;
    LeftXX = whole(pic.x());
    TopXX = whole(pic.y());
    pic.setWidth(pic.width() * kZoomIn);
    pic.setHeight(pic.height() * kZoomIn);
    setShown("BBBB", false);
    setShown("BBmm", true);
    BB = "Un_Normale";
}

void ColoringPage::fl_BBmm_Boutton(PointerEvent&) {
    zoomOut();
}

void ColoringPage::zoomOut() {
    auto& pic = picture();
    if (player().dragged() == &pic) player().stopDrag();
    Move_YN = 0;
    setShown("BBBB", true);
    setShown("BBmm", false);
    pic.setWidth(pic.width() * kZoomOut);
    pic.setHeight(pic.height() * kZoomOut);
    pic.setX(LeftXX);
    pic.setY(TopXX);
    BB = "Normale";
}

void ColoringPage::click_DOWN_keshkeshah2(PointerEvent&) {
    auto& pic = picture();
    SMoveX = whole(pic.x());
    SMoveY = whole(pic.y());
    if (Move_YN == 1) player().startDrag(pic);
}

void ColoringPage::click_UP_keshkeshah2(PointerEvent&) {
    auto& pic = picture();
    EMoveX = whole(pic.x());
    EMoveY = whole(pic.y());
    player().stopDrag();
}

void ColoringPage::eraseColoreF(PointerEvent&) {
    whiten();
}

void ColoringPage::fl_ClickToGoToNextFrame(PointerEvent&) {
    if (BB != "Normale") zoomOut();
    gotoAndStop(2);
}

// --- Score frame ----------------------------------------------------------

void ColoringPage::scoreFrame() {
    blueTint8 = ColorTransform{};
    checkTimer = std::make_shared<Timer>(kReplayBeatMs);
    auto& replay = get<DisplayContainer>("C_A");
    auto& dislike = get<DisplayContainer>("DS_LIKE");
    auto& like = get<DisplayContainer>("LIKE");
    for (auto* control : {&replay, &dislike, &like})
        control->setButtonMode(true);
    replay.on(ev::Click, this, &ColoringPage::fl_MouseClickHandler);
    // The beat stops before the dislike handler sends the page back.
    dislike.on(ev::Click, this, &ColoringPage::fl_MouseClickHandler_3);
    dislike.setVisible(false);
    replay.setVisible(false);
    like.setVisible(false);
    dislike.on(ev::Click, this, &ColoringPage::fl_DS_LIKE);
    like.on(ev::Click, this, &ColoringPage::fl_LIKE);
    fl_NC();
}

void ColoringPage::fl_NC() {
    auto& sale = get<SaleClip>("Sale");
    sale.sale_text().setText("");
    get<Clip>("Like").gotoAndStop(1);
    for (int k = 1; k <= SaleClip::StarCount; ++k)
        sale.star(k).setVisible(false);
    int count = colourCount(picture());
    // Done before the first frame event: the picture has not changed since
    // the Coloring frame, so the start count is this count.
    if (!N_C_Z) N_C_Z = count;
    SALE = count - *N_C_Z;
    if (SALE <= 0) {
        sale.sale_text().setText("0");
        setShown("DS_LIKE", true);
        setShown("C_A", true);
        return;
    }
    counter_sound();
    myNum = std::floor(Random::next() * 10);
    myNum2 = SALE * 10 + myNum;
    countUp_ = CountUp{0, std::make_shared<Timer>(kCountUpMs)};
    countUp_->F_Timer->on(ev::Timer, this, &ColoringPage::F_T_H);
    countUp_->F_Timer->start();
}

void ColoringPage::F_T_H(Event&) {
    if (!countUp_) return;
    auto& sale = get<SaleClip>("Sale");
    sale.sale_text().setText(std::to_string((long long)countUp_->count) + "$");
    countUp_->count += std::floor(Random::next() * 5);
    if (countUp_->count > myNum2) endCountUp();
}

void ColoringPage::endCountUp() {
    countUp_->F_Timer->stop();
    countUp_.reset();
    stopAllSounds();
    setShown("DS_LIKE", true);
    setShown("C_A", true);
    setShown("LIKE", true);
    auto& sale = get<SaleClip>("Sale");
    int stars = int(std::min<double>(SALE, SaleClip::StarCount));
    for (int k = 1; k <= stars; ++k)
        sale.star(k).setVisible(true);
    sale.play();
}

void ColoringPage::counter_sound() {
    mySoundChanel1 = playLibrarySound("counter");
}

void ColoringPage::counter_DESLIKE() {
    mySoundChanel1 = playLibrarySound("DESLIKE");
}

void ColoringPage::fl_LIKE(PointerEvent&) {
    get<Clip>("Like").play();
    std::string text = get<SaleClip>("Sale").sale_text().text();
    std::string key = progressKey();
    if (auto* b = book(); b && !key.empty()) {
        b->MyCOUNT.set(key, text);
        // Not examined: the text stays in memory for the set menu either way.
        b->MyCOUNT.flush();
    } else {
        trace("page " + describe() + " has no book or progress key: \"" + text + "\" not stored");
    }
    setShown("LIKE", false);
    setShown("DS_LIKE", false);
    setShown("C_A", false);
}

void ColoringPage::fl_DS_LIKE(PointerEvent&) {
    counter_DESLIKE();
    setShown("LIKE", false);
    setShown("DS_LIKE", false);
    setShown("C_A", false);
    gotoAndStop(1);
}

// --- Replay ---------------------------------------------------------------

void ColoringPage::fl_MouseClickHandler(PointerEvent&) {
    COLOR_ALL(picture());
}

void ColoringPage::fl_MouseClickHandler_3(PointerEvent&) {
    if (checkTimer) checkTimer->stop();
}

void ColoringPage::COLOR_ALL(Clip& pic) {
    if (!checkTimer) return;
    auto run = std::make_shared<ReplayRun>();
    run->picture = std::static_pointer_cast<Clip>(pic.shared_from_this());
    run->n = pic.numChildren();
    run->i = 0;
    // The beat owns its runs: a new beat starts with none.
    std::weak_ptr<Object> self = weak_from_this();
    checkTimer->onAny(
        ev::Timer,
        [self, run](Event&) {
            if (auto page = self.lock()) static_cast<ColoringPage*>(page.get())->doCheck(*run);
        },
        this);
    checkTimer->start();
}

void ColoringPage::doCheck(ReplayRun& run) {
    if (run.i >= run.n - 1) return;
    if (auto pic = run.picture.lock(); pic && run.i < pic->numChildren()) {
        if (auto* region = dynamic_cast<Clip*>(pic->childAt(run.i))) {
            region->gotoAndStop(1);
            region->setColorTransform(blueTint8);
        }
    }
    if (run.i <= kLastNoteStep) note(run.i % 8);
    ++run.i;
}

void ColoringPage::note(int k) {
    mySoundChanel1 = playLibrarySound("pian" + std::to_string(k));
}

void ColoringPage::leftTheDisplay(Event& e) {
    if (e.target() != this) return;
    // A count-up cut short takes none of its end steps: no stop of all
    // sounds, no stars, no reward animation.
    if (countUp_) {
        countUp_->F_Timer->stop();
        countUp_.reset();
    }
    if (checkTimer) checkTimer->stop();
}

} // namespace cb::book
