/*
 * Drives the whole book from one timeline: each screen is a frame, and the script of that frame
 * wires the controls found on it. A control's handler moves the playhead, which brings up the next
 * screen and its script, so control runs from group menu to set menu to page and back. The tables
 * of handlers turn a set or page number into the member function to attach, and their order must
 * match the numbering. Frame 1 opens the progress record that the set menus read, so it has to run
 * before them.
 */
#include "coloringbook/BookMain.h"

#include <array>
#include <string>

#include "Settings.h"
#include "coloringbook/PageCatalogue.h"
#include "platform/display/TextField.h"
#include "platform/services/Links.h"
#include "shared/LibrarySound.h"

namespace cb::book {
namespace {

using Handler = void (BookMain::*)(PointerEvent&);

// In catalogue order.
constexpr std::array<Handler, 69> kThumbnailHandlers{
    &BookMain::fl_mc1_1,  &BookMain::fl_mc1_2,  &BookMain::fl_mc1_3,  &BookMain::fl_mc1_4,
    &BookMain::fl_mc1_5,  &BookMain::fl_mc1_6,  &BookMain::fl_mc1_7,  &BookMain::fl_mc1_8,
    &BookMain::fl_mc1_9,  &BookMain::fl_mc1_10, &BookMain::fl_mc1_11, &BookMain::fl_mc1_12,
    &BookMain::fl_mc2_1,  &BookMain::fl_mc2_2,  &BookMain::fl_mc2_3,  &BookMain::fl_mc2_4,
    &BookMain::fl_mc2_5,  &BookMain::fl_mc2_6,  &BookMain::fl_mc2_7,  &BookMain::fl_mc2_8,
    &BookMain::fl_mc2_9,  &BookMain::fl_mc2_10, &BookMain::fl_mc3_1,  &BookMain::fl_mc3_2,
    &BookMain::fl_mc3_3,  &BookMain::fl_mc3_4,  &BookMain::fl_mc3_5,  &BookMain::fl_mc3_6,
    &BookMain::fl_mc3_7,  &BookMain::fl_mc3_8,  &BookMain::fl_mc3_9,  &BookMain::fl_mc4_1,
    &BookMain::fl_mc4_2,  &BookMain::fl_mc4_3,  &BookMain::fl_mc4_4,  &BookMain::fl_mc4_5,
    &BookMain::fl_mc4_6,  &BookMain::fl_mc4_7,  &BookMain::fl_mc4_8,  &BookMain::fl_mc5_1,
    &BookMain::fl_mc5_2,  &BookMain::fl_mc5_3,  &BookMain::fl_mc5_4,  &BookMain::fl_mc5_5,
    &BookMain::fl_mc5_6,  &BookMain::fl_mc5_7,  &BookMain::fl_mc5_8,  &BookMain::fl_mc5_9,
    &BookMain::fl_mc5_10, &BookMain::fl_mc5_11, &BookMain::fl_mc5_12, &BookMain::fl_mc6_1,
    &BookMain::fl_mc6_2,  &BookMain::fl_mc6_3,  &BookMain::fl_mc6_4,  &BookMain::fl_mc6_5,
    &BookMain::fl_mc6_6,  &BookMain::fl_mc6_7,  &BookMain::fl_mc6_8,  &BookMain::fl_mc6_9,
    &BookMain::fl_mc6_10, &BookMain::fl_mc6_11, &BookMain::fl_mc6_12, &BookMain::fl_mc6_13,
    &BookMain::fl_mc6_14, &BookMain::fl_mc6_15, &BookMain::fl_mc6_16, &BookMain::fl_mc6_17,
    &BookMain::fl_mc6_18};

// Set N is at index N - 1. Frame 1 attaches the first six and frame 21 the other six.
constexpr std::array<Handler, 12> kSetButtonHandlers{
    &BookMain::fl_S_1, &BookMain::fl_S_2,  &BookMain::fl_S_3,  &BookMain::fl_S_4,
    &BookMain::fl_S_5, &BookMain::fl_S_6,  &BookMain::fl_S_7,  &BookMain::fl_S_8,
    &BookMain::fl_S_9, &BookMain::fl_S_10, &BookMain::fl_S_11, &BookMain::fl_S_12};

// Indexed by set number less one, so set 3 takes fl_back_S3.
constexpr std::array<Handler, 6> kBackHandlers{&BookMain::fl_back_S1, &BookMain::fl_back_S2,
                                               &BookMain::fl_back_S3, &BookMain::fl_back_S4,
                                               &BookMain::fl_back_S5, &BookMain::fl_back_S6};

// The page screens of set 1 but its last stop the playhead themselves; the
// rest rest there because every way in is a move-and-stop.
constexpr int kLastStoppingPageScreen = 146;

} // namespace

// Scripts are tied to frames here, but they run only when the playhead gets there; children are
// therefore looked up in the scripts and not in this constructor.
BookMain::BookMain() {
    addFrameScript(1, this, &BookMain::frame1);
    addFrameScript(21, this, &BookMain::frame21);
    addFrameScript(39, this, &BookMain::frame39);
    for (const auto& s : setCatalogue())
        addFrameScript(s.menuFrame, [this, set = s.set] { setMenu(set); });
    // Frames 94 and 453 carry no script: nothing happens there.
    for (const auto& p : pageCatalogue()) {
        // The set and the stop decision are copied into the script, which runs long after this
        // loop has ended. A page on frame 146 stops itself; one on a later frame does not.
        addFrameScript(p.frame, [this, set = p.set, stops = p.frame <= kLastStoppingPageScreen] {
            pageScreen(set, stops);
        });
    }
    addFrameScript(465, this, &BookMain::frame465);
}

// Runs again when the closing sequence returns here through frame 465, so the wiring and the
// opening of the record must bear being repeated.
void BookMain::frame1() {
    stop();
    get("button_x").on(ev::MouseDown, this, &BookMain::dispatchUnload);
    get("stars_Button").on(ev::MouseUp, this, &BookMain::fl_stars_Button);
    // The record is opened before it is given its defaults, and both happen before a set menu can
    // ask it for a text.
    MyCOUNT.open();
    MyCOUNT.giveDefaults();
    auto& next = get<DisplayContainer>("NEX_GROUP");
    next.setButtonMode(true);
    next.on(ev::Click, this, &BookMain::fl_goto_group_2);
    auto& groups = get<Clip>("GROUPS");
    for (size_t i = 0; i < 6; ++i)
        groups.get("S_" + std::to_string(i + 1)).on(ev::Click, this, kSetButtonHandlers[i]);
}

// The second group menu, reached by playing on from frame 1. Its buttons S_7 to S_12 take the
// handlers at indexes 6 to 11.
void BookMain::frame21() {
    stop();
    auto& prev = get<DisplayContainer>("PREV_GROUP");
    prev.setButtonMode(true);
    prev.on(ev::Click, this, &BookMain::fl_goto_group_1);
    auto& groups = get<Clip>("GROUPS");
    for (size_t i = 6; i < 12; ++i)
        groups.get("S_" + std::to_string(i + 1)).on(ev::Click, this, kSetButtonHandlers[i]);
}

// The way back from the second group menu ends here: play() leaves frame 21, runs to this frame
// and is sent to the first menu.
void BookMain::frame39() {
    gotoAndStop("group_1");
}

// Fills in the texts of all thumbnails first and then makes them clickable. The texts are read
// from the record on each entry, so what a page has stored shows when the user comes back to the
// menu.
void BookMain::setMenu(int set) {
    // Every entry shows the texts as they stand, a like of a moment ago included.
    auto pages = pagesOfSet(set);
    for (const auto& p : pages)
        get<Clip>(p.thumbnail).get<TextField>("TEXT1").setText(MyCOUNT.text(p.key));
    for (const auto& p : pages) {
        auto& thumbnail = get<DisplayContainer>(p.thumbnail);
        thumbnail.setButtonMode(true);
        // The page's address less the start of the catalogue gives its index, so the first page of
        // set 2, after the twelve of set 1, gets handler 12, fl_mc2_1. This needs `p` to be a
        // reference into the catalogue itself; the address of a copy would give a meaningless
        // index.
        thumbnail.on(ev::MouseDown, this, kThumbnailHandlers[size_t(&p - pageCatalogue().data())]);
    }
    get("back_g_1").on(ev::Click, this, &BookMain::fl_back_g_1);
}

// The set must be 1 to 6, the range of the table of back handlers.
void BookMain::pageScreen(int set, bool stops) {
    get("back_S").on(ev::Click, this, kBackHandlers[size_t(set - 1)]);
    if (stops) stop();
}

void BookMain::frame465() {
    gotoAndStop(1);
}

void BookMain::dispatchUnload(PointerEvent&) {
    gotoAndPlay("stopFrameAndBack");
}

void BookMain::fl_stars_Button(PointerEvent&) {
    // Links open outside the app, in a window of their own.
    Links::open(settings::storeBookOther);
}

void BookMain::fl_goto_group_2(PointerEvent&) {
    play();
}

void BookMain::fl_goto_group_1(PointerEvent&) {
    play();
}

void BookMain::fl_back_g_1(PointerEvent&) {
    gotoAndStop("group_1");
}

void BookMain::a_sound() {
    playLibrarySound("a");
}

void BookMain::zzang_sound() {
    playLibrarySound("zzang");
}

// The sound comes before the check of the label, so the buttons of sets 7 to 12 are heard although
// they lead nowhere.
void BookMain::showSetMenu(int set) {
    a_sound();
    // Sets 7 to 12 have no menu: without their label the book stays where it is.
    std::string label = "S" + std::to_string(set);
    if (resolve(label, "Scene 1")) gotoAndStop(label, "Scene 1");
}

// The index counts from 0 through all sets, not within one, and is not checked: it must be below
// the number of catalogue pages. Index 12 is the first page of set 2.
void BookMain::showPage(size_t catalogueIndex, bool withSound) {
    if (withSound) zzang_sound();
    gotoAndStop(pageCatalogue()[catalogueIndex].label, "Scene 1");
}

} // namespace cb::book
