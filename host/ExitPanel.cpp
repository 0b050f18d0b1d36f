/*
 * Runs the panel that asks whether to quit, together with three promotion slots whose pictures and
 * link texts are fetched by request. The script on frame 2 wires the controls and starts a text
 * and a picture request for each slot. Events come back to small handlers, one for each slot,
 * which pass an index from 0 to 2 to a shared method; that method finds its controls and members
 * through the slot table. An arriving text goes into the slot's text field, and a release on the
 * slot's frame later reads the link from there. An arriving picture is laid over the frame and its
 * loader is dropped. All slots write their messages to the one infoBox.
 */
#include "host/ExitPanel.h"

#include <cctype>
#include <cstdint>
#include <stdexcept>

#include "Settings.h"
#include "host/HostMain.h"
#include "platform/core/Trace.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/services/App.h"
#include "platform/services/Links.h"
#include "platform/services/PromoHost.h"

using namespace cb;

CB_BIND_CLASS(Symbol3copy29_123, Symbol3copy29_123);

namespace {

constexpr const char* kClickToLoad = "Click the arrow button to load an image.";
constexpr const char* kLoadError = "There has been an error loading the image. The server may be "
                                   "busy. Refresh the page and try again.";
constexpr const char* kLoadStarts = "Loading starts...";
// A link text is one line; anything longer is no link text.
constexpr size_t kMaxLinkTextBytes = 64 * 1024;

// Narrows the range from a up to but not including b. For a space, x and a line break, a becomes 1
// and b becomes 2, which leaves just the x; a string of nothing but white space ends with a equal
// to b and gives an empty result. The casts matter because isspace is undefined for negative char
// values.
std::string trimmed(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
        ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
        --b;
    return s.substr(a, b - a);
}

// Only s is lowered, so the prefix must be given in lower case. A string shorter than the prefix
// fails at its first missing character.
bool startsWithNoCase(const std::string& s, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i) {
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i])
            return false;
    }
    return true;
}

// Whole kilobytes, rounded down: 1536 bytes give 1 and 1023 give 0. A zero or negative count also
// gives 0.
std::string kilobytes(double bytes) {
    return std::to_string(static_cast<int64_t>(bytes > 0 ? bytes / 1024 : 0));
}

} // namespace

using Panel = Symbol3copy29_123;

// One promotion slot: its controls, addresses, state fields and handlers.
struct Symbol3copy29_123::SlotParts {
    const char* frame;
    const char* textField;
    const char* arrow;
    const char* textPath;
    const char* picturePath;
    const char* imageName;
    // From here on the entries are pointers to members, not to one panel's data. The table can
    // therefore be shared by all panels, and each use applies an entry to its own object with
    // this->*.
    std::string Panel::*url;
    std::shared_ptr<WebLoader> Panel::*text;
    std::shared_ptr<WebLoader> Panel::*loader;
    Ref<Bitmap> Panel::*image;
    void (Panel::*textArrived)(DataEvent&);
    void (Panel::*release)(PointerEvent&);
    void (Panel::*arrowClick)(PointerEvent&);
    void (Panel::*progress)(DataEvent&);
    void (Panel::*error)(DataEvent&);
    void (Panel::*arrived)(DataEvent&);
};

// The index is 0, 1 or 2 and goes straight into the array, while control names, files and traces
// count from 1. A new entry must keep the order of the fields in SlotParts.
const Symbol3copy29_123::SlotParts& Symbol3copy29_123::slot(int index) {
    static const SlotParts slots[3] = {
        {"demo1Ax", "textA1", "btnLoad1Ax", "drive/1.txt", "drive/1.jpg", "image1Ax",
         &Panel::url_xxd1, &Panel::loadit_xxd1, &Panel::loader1Ax, &Panel::image1Ax,
         &Panel::completeHandler_xxd1, &Panel::fl_ClickToGoToWebPage1, &Panel::doLoad1Ax,
         &Panel::updateInfo1Ax, &Panel::loadingError1Ax, &Panel::doneLoad1Ax},
        {"demo2Ax", "textA2", "btnLoad2Ax", "drive/2.txt", "drive/2.jpg", "image2Ax",
         &Panel::url_xxd2, &Panel::loadit_xxd2, &Panel::loader2Ax, &Panel::image2Ax,
         &Panel::completeHandler_xxd2, &Panel::fl_ClickToGoToWebPage2, &Panel::doLoad2Ax,
         &Panel::updateInfo2Ax, &Panel::loadingError2Ax, &Panel::doneLoad2Ax},
        {"demo3Ax", "textA3", "btnLoad3Ax", "drive/3.txt", "drive/3.jpg", "image3Ax",
         &Panel::url_xxd3, &Panel::loadit_xxd3, &Panel::loader3Ax, &Panel::image3Ax,
         &Panel::completeHandler_xxd3, &Panel::fl_ClickToGoToWebPage3, &Panel::doLoad3Ax,
         &Panel::updateInfo3Ax, &Panel::loadingError3Ax, &Panel::doneLoad3Ax},
    };
    return slots[index];
}

Symbol3copy29_123::Symbol3copy29_123() {
    addFrameScript(2, this, &Symbol3copy29_123::frame2);
}

// Set-up, once for each panel made: every request starts here, while the
// panel is hidden; opening the panel starts none.
void Symbol3copy29_123::frame2() {
    get("ourApps1m1").on(ev::MouseUp, this, &Panel::fl_GoogolePlayButtonm2);
    stop();
    // A panel opened in the frame before this set-up (a very quick touch on
    // the menu's close control) stays open with its hand moving.
    if (!visible()) get<Clip>("playHand").stop();
    get("button_yes").on(ev::MouseDown, this, &Panel::fl_CloseWindoww1);
    get("button_No").on(ev::MouseDown, this, &Panel::fl_CloseWindowwn1);
    for (int i = 0; i < 3; ++i)
        requestText(i);
    for (int i = 0; i < 3; ++i)
        get(slot(i).frame).on(ev::MouseUp, this, slot(i).release);
    for (int i = 0; i < 3; ++i)
        requestPicture(i);
}

// The loader is kept in a member because showText reads the text from it once it has arrived. The
// size limit and both handlers are set before loadText, so they hold from the start of the
// request.
void Symbol3copy29_123::requestText(int index) {
    const SlotParts& s = slot(index);
    this->*s.url = PromoHost::address(s.textPath);
    auto loader = std::make_shared<WebLoader>();
    loader->setMaxBytes(kMaxLinkTextBytes);
    loader->on(ev::Complete, this, s.textArrived);
    loader->on(ev::IOError, this, &Panel::textFailed);
    this->*s.text = loader;
    loader->loadText(this->*s.url);
}

// The loader member also serves as a state: it is set while the picture is outstanding and null
// once placePicture has run. The slot's arrow is wired here as well, so a child can repeat the
// request while the first one is still running or after it has failed.
void Symbol3copy29_123::requestPicture(int index) {
    const SlotParts& s = slot(index);
    auto loader = std::make_shared<WebLoader>();
    this->*s.loader = loader;
    loader->on(ev::Complete, this, s.arrived);
    loader->on(ev::IOError, this, s.error);
    loader->on(ev::Progress, this, s.progress);
    loader->loadImage(PromoHost::address(s.picturePath));
    get(s.arrow).on(ev::Click, this, s.arrowClick);
    get<TextField>("infoBox").setText(kClickToLoad);
}

// --- Yes, no and the developer page ------------------------------------------

void Symbol3copy29_123::fl_CloseWindoww1(PointerEvent&) {
    App::quit();
}

// Hides the panel instead of removing it, so pictures and link texts that have arrived are still
// there at the next opening. Both clips go back to frame 1 and stop, and the host's banner is
// shown again. The panel has to be a direct child of the host for that last step.
void Symbol3copy29_123::fl_CloseWindowwn1(PointerEvent&) {
    setVisible(false);
    get<Clip>("playHand").gotoAndStop(1);
    get<Clip>("boyMovie").gotoAndStop(1);
    auto* host = dynamic_cast<HostMain*>(parent());
    if (!host) throw std::runtime_error("the exit panel stands outside the host");
    host->AdMob_setVisibility_T();
}

void Symbol3copy29_123::fl_GoogolePlayButtonm2(PointerEvent&) {
    Links::open(settings::storeDeveloper);
}

// --- Link texts ----------------------------------------------------------------

void Symbol3copy29_123::showText(int index) {
    // The text field is the only place openLink looks, so a slot has no link from the web until
    // this has run.
    const SlotParts& s = slot(index);
    get<TextField>(s.textField).setHtmlText((this->*s.text)->text());
}

// A failed request leaves the text field as it was. A click on that slot then goes through the
// same checks in openLink as any other.
void Symbol3copy29_123::textFailed(DataEvent& e) {
    trace("Exit panel: no link text: " + e.text);
}

// The text came from the web, so it is opened only when it is a web
// address: no store, file or other scheme, whatever the server sent.
void Symbol3copy29_123::openLink(int index) {
    // Trimming removes the line break that a text file often ends with, which would otherwise
    // become part of the address.
    const std::string link = trimmed(get<TextField>(slot(index).textField).text());
    if (link.empty()) return;
    // The scheme is compared without regard to case, and the two slashes are part of the test. A
    // bare host name without a scheme is therefore refused too.
    if (!startsWithNoCase(link, "http://") && !startsWithNoCase(link, "https://")) {
        trace("Exit panel: slot " + std::to_string(index + 1) +
              " holds no web address; nothing opened");
        return;
    }
    Links::open(link);
}

// A handler receives only the event, which does not say which slot it belongs to. That is why each
// slot has its own handler with a fixed index.
void Symbol3copy29_123::completeHandler_xxd1(DataEvent&) {
    showText(0);
}
void Symbol3copy29_123::completeHandler_xxd2(DataEvent&) {
    showText(1);
}
void Symbol3copy29_123::completeHandler_xxd3(DataEvent&) {
    showText(2);
}
void Symbol3copy29_123::fl_ClickToGoToWebPage1(PointerEvent&) {
    openLink(0);
}
void Symbol3copy29_123::fl_ClickToGoToWebPage2(PointerEvent&) {
    openLink(1);
}
void Symbol3copy29_123::fl_ClickToGoToWebPage3(PointerEvent&) {
    openLink(2);
}

// --- Pictures ------------------------------------------------------------------

// Each arrow control loads its picture again once, and only until the
// picture has arrived.
void Symbol3copy29_123::loadAgain(int index) {
    const SlotParts& s = slot(index);
    auto& loader = this->*s.loader;
    // After placePicture the loader is gone, so a click on an arrow that is still visible does
    // nothing.
    if (!loader) return;
    // The same loader is used again with its handlers still attached, so the repeated request ends
    // in the same methods as the first.
    loader->loadImage(PromoHost::address(s.picturePath));
    get<TextField>("infoBox").setText(kLoadStarts);
    auto& arrow = get(s.arrow);
    // The arrow is unwired and hidden on its first use, even if this second request fails as well.
    arrow.off(ev::Click, this, s.arrowClick);
    arrow.setVisible(false);
}

// With 51200 of 204800 bytes loaded the box reads "Loading: 50 KB of 200 KB." Requests of several
// slots can overlap, and the box then shows whichever reported last.
void Symbol3copy29_123::showProgress(const DataEvent& e) {
    get<TextField>("infoBox").setText("Loading: " + kilobytes(e.bytesLoaded) + " KB of " +
                                      kilobytes(e.bytesTotal) + " KB.");
}

// The detail goes to the trace and the box gets a general message. Loader and handlers stay in
// place, so an arrow not yet used can still start another attempt.
void Symbol3copy29_123::showLoadError(const DataEvent& e) {
    trace("Exit panel: " + e.text);
    get<TextField>("infoBox").setText(kLoadError);
}

void Symbol3copy29_123::placePicture(int index) {
    const SlotParts& s = slot(index);
    // Both are references to the panel's members, so the assignment and the reset below change the
    // panel itself.
    auto& loader = this->*s.loader;
    auto& image = this->*s.image;
    image = std::make_shared<Bitmap>(loader->image());
    image->setName(s.imageName);
    // The pointer goes through to the slot's frame beneath, which opens the link.
    image->setMouseEnabled(false);
    addChild(image);
    const DisplayObject& frame = get(s.frame);
    // The picture takes the frame's place and exact size, whatever its own proportions: one of 400
    // by 200 in a frame of 100 by 100 is squeezed to 100 by 100.
    image->setX(frame.x());
    image->setY(frame.y());
    image->setWidth(frame.width());
    image->setHeight(frame.height());
    // With the handlers removed, no later event of this loader can place a second picture or write
    // to the box.
    loader->off(ev::Complete, this, s.arrived);
    loader->off(ev::Progress, this, s.progress);
    loader->off(ev::IOError, this, s.error);
    auto& info = get<TextField>("infoBox");
    info.setText("");
    info.setVisible(false);
    // The loader's own dispatch holds it until this handler returns.
    loader.reset();
}

void Symbol3copy29_123::doLoad1Ax(PointerEvent&) {
    loadAgain(0);
}
void Symbol3copy29_123::doLoad2Ax(PointerEvent&) {
    loadAgain(1);
}
void Symbol3copy29_123::doLoad3Ax(PointerEvent&) {
    loadAgain(2);
}
void Symbol3copy29_123::updateInfo1Ax(DataEvent& e) {
    showProgress(e);
}
void Symbol3copy29_123::updateInfo2Ax(DataEvent& e) {
    showProgress(e);
}
void Symbol3copy29_123::updateInfo3Ax(DataEvent& e) {
    showProgress(e);
}
void Symbol3copy29_123::loadingError1Ax(DataEvent& e) {
    showLoadError(e);
}
void Symbol3copy29_123::loadingError2Ax(DataEvent& e) {
    showLoadError(e);
}
void Symbol3copy29_123::loadingError3Ax(DataEvent& e) {
    showLoadError(e);
}
// Complete leads here for the first request and for a repeated one alike; whichever arrives first
// places the picture.
void Symbol3copy29_123::doneLoad1Ax(DataEvent&) {
    placePicture(0);
}
void Symbol3copy29_123::doneLoad2Ax(DataEvent&) {
    placePicture(1);
}
void Symbol3copy29_123::doneLoad3Ax(DataEvent&) {
    placePicture(2);
}
