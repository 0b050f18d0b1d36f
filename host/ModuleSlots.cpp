// The four module slots: load once, place the module's root on top, show it
// again on later visits, hide it on the way home, unload it on "close".
#include "host/HostMain.h"
#include "platform/player/Player.h"
#include "shared/LibrarySound.h"

using namespace cb;

// Slot numbers count from 1 here and from 0 in the other slot methods: slot 3 is slots_[2]. Gives
// null for a number outside 1 to 4 and for a slot that holds no root.
DisplayObject* HostMain::slotRoot(int slot) const {
    if (slot < 1 || slot > 4) return nullptr;
    return slots_[slot - 1].root->get();
}

void HostMain::openSlot(int i) {
    Slot& s = slots_[i];
    stopAllSounds();
    gotoAndPlay(s.label, "Scene 1");
    // The flag turns 1 when loading starts, not when it ends. A visit in between finds it set and
    // the root still empty, so it starts no second load; placeModule() shows the module once it is
    // complete.
    if (*s.loaded != 1) {
        s.loader = std::make_shared<ModuleLoader>();
        s.loader->onAny(
            ev::Complete, [this, i](Event& e) { placeModule(i, e); }, this);
        s.loader->load(s.file);
        *s.loaded = 1;
    } else if (*s.root) {
        (*s.root)->setVisible(true);
    }
}

void HostMain::placeModule(int i, Event&) {
    Slot& s = slots_[i];
    // Drops the completion listener, so that one load places one root.
    s.loader->removeListenersOf(this);
    *s.root = s.loader->root();
    if (!*s.root) return;
    (*s.root)->onAny(
        ev::Close, [this, i](Event&) { unloadModule(i); }, this);
    player().stage().addChild(*s.root);
    (*s.root)->setScaleX(1);
    (*s.root)->setScaleY(1);
}

void HostMain::unloadModule(int i) {
    Slot& s = slots_[i];
    // A second close before the unload has run (two quick taps) finds the
    // loader handed over already.
    if (!s.loader) return;
    s.root->reset();
    // The unload may not run inside the module's own handler.
    auto loader = std::move(s.loader);
    player().schedule(player().now(), [loader] { loader->unload(); });
}

// The first two slots return to frame 2, the others to frame 1. The module is hidden and not
// unloaded, so openSlot() can show it again without loading.
void HostMain::leaveSlot(int i) {
    Slot& s = slots_[i];
    if (i < 2) {
        gotoAndPlay(2, "Scene 1");
    } else {
        gotoAndPlay(1, "Scene 1");
    }
    if (*s.root) (*s.root)->setVisible(false);
}

void HostMain::framePakA1() {
    stop();
    AdMob_setVisibility_F();
    outPro = 1;
    get("Home_pak_A1").on(ev::MouseUp, this, &HostMain::fl_Home_pak_A1);
}
void HostMain::framePakA2() {
    stop();
    AdMob_setVisibility_F();
    outPro = 1;
    get("Home_pak_A2").on(ev::MouseUp, this, &HostMain::fl_Home_pak_A2);
}
void HostMain::framePakA3() {
    stop();
    get("Home_pak_A3").on(ev::MouseUp, this, &HostMain::fl_Home_pak_A3);
    AdMob__BanerBaene_install();
}
void HostMain::framePakA4() {
    stop();
    get("Home_pak_A4").on(ev::MouseUp, this, &HostMain::fl_Home_pak_A4);
    AdMob__BanerBaene_install();
}

void HostMain::fl_Home_pak_A1(PointerEvent&) {
    leaveSlot(0);
}
void HostMain::fl_Home_pak_A2(PointerEvent&) {
    leaveSlot(1);
}
void HostMain::fl_Home_pak_A3(PointerEvent&) {
    leaveSlot(2);
}
void HostMain::fl_Home_pak_A4(PointerEvent&) {
    leaveSlot(3);
}
