/*
 * Runs an advertising pause with the clip's own frames as its clock, while the host makes the ad
 * calls. Frame 2 decides: unless ReadyAdOk is 111, the clip stops on "EXitPanelWait" instead of
 * playing on towards frames 18 and 48.
 */
#include "host/WaitPanel.h"

#include <stdexcept>

#include "host/HostMain.h"
#include "platform/library/Library.h"

using namespace cb;

CB_BIND_CLASS(SymbolWitePcopy2_121, SymbolWitePcopy2_121);

SymbolWitePcopy2_121::SymbolWitePcopy2_121() {
    addFrameScript(2, this, &SymbolWitePcopy2_121::frame2);
    addFrameScript(18, this, &SymbolWitePcopy2_121::frame18);
    addFrameScript(48, this, &SymbolWitePcopy2_121::frame48);
}

HostMain& SymbolWitePcopy2_121::host() const {
    for (auto* p = parent(); p; p = p->parent()) {
        if (auto* h = dynamic_cast<HostMain*>(p)) return *h;
    }
    throw std::runtime_error("the wait panel stands outside the host");
}

void SymbolWitePcopy2_121::frame2() {
    HostMain& h = host();
    h.is_AdMob_showPending();
    if (h.ReadyAdOk != 111) {
        gotoAndStop("EXitPanelWait");
    } else {
        h.AdMob_setVisibility_F();
    }
    // Cleared after either branch, so an answer of 111 serves one pass only.
    h.ReadyAdOk = 0;
}

void SymbolWitePcopy2_121::frame18() {
    host().AdMob_showPending();
}

void SymbolWitePcopy2_121::frame48() {
    stop();
    HostMain& h = host();
    h.AdMob__BanerBaene_installx();
    h.AdMob_setVisibility_T();
}
