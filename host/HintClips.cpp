/*
 * Swaps a still picture for its animation and back, finding both parts by name from the root at
 * the moment they are needed. A trigger's frame 74 starts the animation and hides the picture; a
 * later frame of the animation shows the picture again. No pointer to a part is kept between
 * frames, so a changed screen cannot leave a stale one. Two separate clips drive a two-button
 * sequence and a store link.
 */
#include "host/HintClips.h"

#include "Settings.h"
#include "platform/library/Library.h"
#include "platform/services/Links.h"
#include "shared/LibrarySound.h"

using namespace cb;

CB_BIND_CLASS(Symbol33bnjjjcopy_115, Symbol33bnjjjcopy_115);
CB_BIND_CLASS(Symbol33bnjjjcopy2_118, Symbol33bnjjjcopy2_118);
CB_BIND_CLASS(Symbol33bnjjj_150, Symbol33bnjjj_150);
CB_BIND_CLASS(Symbol33hintsxxxcopy_116, Symbol33hintsxxxcopy_116);
CB_BIND_CLASS(Symbol33hintsxxx22_119, Symbol33hintsxxx22_119);
CB_BIND_CLASS(Symbol33hintsxxx_151, Symbol33hintsxxx_151);
CB_BIND_CLASS(Symbol1copy57_106, Symbol1copy57_106);
CB_BIND_CLASS(Symbol8u53ree_145, Symbol8u53ree_145);

namespace {
// The pair's holder as the screen shows it now: the root, or its child of
// that name; null when there is none.
DisplayContainer* pairHolder(DisplayObject& self, const char* holder) {
    auto* root = dynamic_cast<DisplayContainer*>(self.root());
    // One return serves two cases: a missing root gives null, and a null `holder` gives the root
    // itself.
    if (!root || !holder) return root;
    return root->child<DisplayContainer>(holder);
}

DisplayObject* pairPart(DisplayObject& self, const char* holder, const char* name) {
    auto* h = pairHolder(self, holder);
    return h ? h->childByName(name) : nullptr;
}
} // namespace

// --- Hint pairs ------------------------------------------------------------------

HintTrigger::HintTrigger(const char* holder, const char* picture, const char* animation)
    : holder_(holder), picture_(picture), animation_(animation) {
    addFrameScript(74, this, &HintTrigger::frame74);
}

// A missing part ends the swap quietly, the rest of it skipped: screens
// without the pair carry the trigger too.
void HintTrigger::frame74() {
    if (auto* anim = dynamic_cast<Clip*>(pairPart(*this, holder_, animation_))) {
        // Frame 1 would stop the animation at once, so it starts from frame 2. The picture is
        // hidden only after the animation was found, so a missing animation leaves the picture on
        // show.
        anim->gotoAndPlay(2);
        if (auto* pic = pairPart(*this, holder_, picture_)) pic->setVisible(false);
    }
    // Runs whether or not the swap took place; otherwise the trigger could loop and swap again at
    // its next frame 74.
    stop();
}

HintAnimation::HintAnimation(const char* holder, const char* picture, int showFrame)
    : holder_(holder), picture_(picture) {
    addFrameScript(1, this, &HintAnimation::frame1);
    addFrameScript(showFrame, this, &HintAnimation::showPicture);
}

void HintAnimation::frame1() {
    stop();
}

void HintAnimation::showPicture() {
    if (auto* pic = pairPart(*this, holder_, picture_)) pic->setVisible(true);
}

// --- Two-button clip ---------------------------------------------------------------

Symbol1copy57_106::Symbol1copy57_106() {
    addFrameScript(2, this, &Symbol1copy57_106::frame2);
    addFrameScript(3, this, &Symbol1copy57_106::frame3);
    addFrameScript(4, this, &Symbol1copy57_106::frame4);
    addFrameScript(5, this, &Symbol1copy57_106::frame5);
}

void Symbol1copy57_106::frame2() {
    stop();
    get("a").on(ev::Click, this, &Symbol1copy57_106::ac);
    get("b").on(ev::Click, this, &Symbol1copy57_106::ad);
}
// A click on `a` arrives through gotoAndStop(3), which halts the clip, so this play is what
// carries it on to frames 4 and 5.
void Symbol1copy57_106::frame3() {
    play();
}
void Symbol1copy57_106::frame4() {
    play();
}
void Symbol1copy57_106::frame5() {
    gotoAndStop(2);
}

void Symbol1copy57_106::ac(PointerEvent&) {
    stopAllSounds();
    gotoAndStop(3);
}
void Symbol1copy57_106::ad(PointerEvent&) {
    stopAllSounds();
    gotoAndStop(2);
}

// --- Our-apps panel ------------------------------------------------------------------

Symbol8u53ree_145::Symbol8u53ree_145() {
    addFrameScript(1, this, &Symbol8u53ree_145::frame1);
}

void Symbol8u53ree_145::frame1() {
    get("ourApps43eec").on(ev::Click, this, &Symbol8u53ree_145::fl_GoogolePlayByy);
}

void Symbol8u53ree_145::fl_GoogolePlayByy(PointerEvent&) {
    Links::open(settings::storeDeveloper);
}
