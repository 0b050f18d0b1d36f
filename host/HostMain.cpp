/*
 * Builds the host's screens out of timeline frames. The constructor ties a script to each screen's
 * frame. When the timeline gets there, the script looks up the controls by name and binds their
 * handlers, and a handler usually answers by jumping to another frame, whose script takes over.
 * State that has to outlast a frame sits in members: outPro tells the key handler whether it may
 * act, and the pen settings are put back each time "Main" runs. The key listener sits on the
 * stage, so it goes on serving after the menu frame is left.
 */
#include "host/HostMain.h"

#include "Settings.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/player/Player.h"
#include "platform/services/Links.h"
#include "shared/LibrarySound.h"

using namespace cb;

// main asks ClassRegistry for the class by this name, so the two must change together.
CB_BIND_CLASS(HostMain, HostMain);

// Each row of slots_ holds the addresses of this object's own flag and root, so the table and the
// named fields are one state. Those fields are declared before slots_ and are therefore ready when
// their addresses are taken.
HostMain::HostMain()
    : slots_{{&iSLoadAA1, &_pakContent1, "pak_A1", settings::moduleSlot1, nullptr},
             {&iSLoadAA2, &_pakContent2, "pak_A2", settings::moduleSlot2, nullptr},
             {&iSLoadAA3, &_pakContent3, "pak_A3", settings::moduleSlot3, nullptr},
             {&iSLoadAA4, &_pakContent4, "pak_A4", settings::moduleSlot4, nullptr}} {
    // The start-up scene is the timeline's first frame; every other script
    // finds its frame by scene and label, or scene frame, in the timeline.
    addFrameScript(1, this, &HostMain::frame1);
    addFrameScript("Scene 1", "Main", this, &HostMain::frameMain);
    addFrameScript("Scene 1", "EXitPanel", this, &HostMain::frameMenu);
    // The board is found by number, and fl_paint_Button jumps with the same constant, so moving
    // the board means changing kBoardSceneFrame alone.
    addFrameScript("Scene 1", kBoardSceneFrame, this, &HostMain::frameBoard);
    addFrameScript("Scene 1", "about11", this, &HostMain::frameAbout);
    // The label comes from the slot table, which openSlot also uses for its jump, so script and
    // jump cannot drift apart.
    addFrameScript("Scene 1", slots_[0].label, this, &HostMain::framePakA1);
    addFrameScript("Scene 1", slots_[1].label, this, &HostMain::framePakA2);
    addFrameScript("Scene 1", slots_[2].label, this, &HostMain::framePakA3);
    addFrameScript("Scene 1", slots_[3].label, this, &HostMain::framePakA4);
    addFrameScript("Scene 15", 1, this, &HostMain::frameMatchingGame);
    attachLessonScripts();
    attachGamesScripts();
    on(ev::AddedToStage, this, &HostMain::__setPerspectiveProjection_);
}

void HostMain::__setPerspectiveProjection_(Event&) {
    setPerspective({55, 400, 240});
}

// --- Frame scripts -------------------------------------------------------

// The drawing tools start afresh on every pass through "Main". The width
// starts at 13 while the second size control (14) is lit; only a click on a
// size control gives its own width.
void HostMain::frameMain() {
    resetSizeControls();
    blueTintE1 = blueTintE2 = blueTintE3 = blueTintE4 = ColorTransform{};
    AlphColor1 = 0.8;
    alpha1 = alpha2 = 0.001;
    lineSize = 13;
    doDraw = false;
    currentColor1 = 0x1E62FF;
    currentColor2 = 0x588CFF;
    currentColor3 = 0x3B76FE;
    currentColor4 = 0x003D5A;
    // Comes last, so that whatever the pen takes from the size and colours above is already the
    // starting value.
    makePen();
}

void HostMain::frameMenu() {
    // Slot screens 1 and 2 set this to 1. Without the reset, onKeyDown1 would go on ignoring Back
    // and Menu after such a visit.
    outPro = 0;
    stop();
    // Bound to the stage and not to a control of this frame, because onKeyDown1 also has to hear
    // Back on the other screens.
    player().stage().on(ev::KeyDown, this, &HostMain::onKeyDown1);
    get("button_x").on(ev::MouseDown, this, &HostMain::fl_CloseWindow);
    get("pak_A1").on(ev::Click, this, &HostMain::pak_A1F1);
    get("pak_A2").on(ev::Click, this, &HostMain::pak_A2F2);
    get("pak_A3").on(ev::Click, this, &HostMain::pak_A3F3);
    get("pak_A4").on(ev::Click, this, &HostMain::pak_A4F4);
    get("ourApps1").on(ev::MouseUp, this, &HostMain::fl_GoogolePlayButton2);
    get("qor_Button1").on(ev::MouseUp, this, &HostMain::fl_Click_qor_Button1);
    get("button_16").on(ev::MouseUp, this, &HostMain::ab1);
    get("button_162").on(ev::MouseUp, this, &HostMain::abw1);
    get("button_1632").on(ev::MouseUp, this, &HostMain::abw132);
    get("button_162Shape").on(ev::MouseUp, this, &HostMain::abw1ad);
    get("button_play").on(ev::Click, this, &HostMain::f_button_play);
    get("button_playTavi").on(ev::Click, this, &HostMain::f_button_play2);
    get("next_Button").on(ev::Click, this, &HostMain::fl_next_Button);
    get("paint_Button").on(ev::Click, this, &HostMain::fl_paint_Button);
    get("button_1").on(ev::MouseDown, this, &HostMain::fl_ClickToGoToScene);
    get("button_4").on(ev::MouseDown, this, &HostMain::fl_ClickToGoToScene_5);
    get("button_6").on(ev::MouseDown, this, &HostMain::fl_ClickToGoToScene_9);
    get("button_7").on(ev::MouseDown, this, &HostMain::fl_ClickToGoToScene_10);
    get("button_8").on(ev::MouseDown, this, &HostMain::fl_ClickToGoToScene_12);
    get("button_9").on(ev::MouseDown, this, &HostMain::fl_ClickToGoToScene_13);
    get("button_10").on(ev::MouseDown, this, &HostMain::fl_ClickToGoToScene_14);
    get("button_11").on(ev::MouseDown, this, &HostMain::fl_ClickToGoToScene_15);
    get("button_12").on(ev::MouseDown, this, &HostMain::fl_ClickToGoToScene_16);
    get("button_13").on(ev::MouseDown, this, &HostMain::fl_ClickToGoToScene_17);
    get("button_14").on(ev::MouseDown, this, &HostMain::fl_ClickToGoToScene_18);
    get("button_songA").on(ev::Click, this, &HostMain::f_button_songA);
    get("Home_Button").on(ev::Click, this, &HostMain::fl_Home_Button);
}

void HostMain::frameAbout() {
    get<TextField>("versionText").setText(std::string("Version ") + settings::appVersion);
    get("button_www").on(ev::Click, this, &HostMain::fl_ClickToGoToWebPage);
    get("button_face").on(ev::Click, this, &HostMain::fl_ClickToGoToWebPage2);
    get("share_btn").on(ev::Click, this, &HostMain::shareClickHandler);
    get("GoogolePlayButton").on(ev::MouseDown, this, &HostMain::fl_GoogolePlayButton);
    get("GoogolePlayButton1").on(ev::MouseDown, this, &HostMain::fl_GoogolePlayButton);
    get("next4").on(ev::Click, this, &HostMain::fl__Next4);
    get("stars_Button").on(ev::Click, this, &HostMain::fl_stars_Button);
}

// --- Menu screen -----------------------------------------------------------

void HostMain::openExitPanel() {
    stopAllSounds();
    auto& panel = get<Clip>("ExitClipe");
    // Visibility is the record that the panel is open: onKeyDown1 reads it, so a second Back does
    // not start the panel again.
    panel.setVisible(true);
    panel.get<Clip>("playHand").play();
    panel.get<Clip>("boyMovie").play();
    AdMob_setVisibility_F();
}

void HostMain::fl_CloseWindow(PointerEvent&) {
    openExitPanel();
}
// Button names count from 1 and the slot table from 0: pak_A1 opens index 0 and pak_A4 index 3.
void HostMain::pak_A1F1(PointerEvent&) {
    openSlot(0);
}
void HostMain::pak_A2F2(PointerEvent&) {
    openSlot(1);
}
void HostMain::pak_A3F3(PointerEvent&) {
    openSlot(2);
}
void HostMain::pak_A4F4(PointerEvent&) {
    openSlot(3);
}
void HostMain::fl_GoogolePlayButton2(PointerEvent&) {
    Links::open(settings::storeDeveloper);
}
void HostMain::fl_Click_qor_Button1(PointerEvent&) {
    // The jump itself has to stop the timeline, since frameAbout does not call stop().
    gotoAndStop("about11");
    AdMob_setVisibility_F();
}
void HostMain::ab1(PointerEvent&) {
    Links::open(settings::storeSibling1);
}
void HostMain::abw1(PointerEvent&) {
    Links::open(settings::storeSibling2);
}
void HostMain::abw132(PointerEvent&) {
    Links::open(settings::storeSibling3);
}
void HostMain::abw1ad(PointerEvent&) {
    Links::open(settings::storeSibling4);
}
void HostMain::f_button_play(PointerEvent&) {
    gotoAndPlay(1, "Scene games");
}
void HostMain::f_button_play2(PointerEvent&) {
    gotoAndPlay(1, "Scene 15");
    AdMob_setVisibility_F();
}
void HostMain::fl_next_Button(PointerEvent&) {
    // Serves the menu and all lessons but the last. The timeline may be resting on a stop() frame
    // when the click comes, so play() sets it moving again.
    nextScene();
    play();
}
void HostMain::fl_paint_Button(PointerEvent&) {
    stopAllSounds();
    gotoAndPlay(kBoardSceneFrame, "Scene 1");
}
void HostMain::f_button_songA(PointerEvent&) {
    stopAllSounds();
    // Enters at frame 2 because the script on frame 1 of this scene stops the timeline.
    gotoAndPlay(2, "Scene 19");
    AdMob_setVisibility_F();
}
void HostMain::fl_Home_Button(PointerEvent&) {
    stopAllSounds();
    homeNavigation();
}

// The lesson buttons all end here. Neither the button's number nor the handler's suffix gives the
// scene: button_6 runs fl_ClickToGoToScene_9, which opens "Scene 4". Entry has to be at frame 1,
// where the scene's script stops the sounds and binds the controls.
void HostMain::enterLesson(const char* scene) {
    gotoAndPlay(1, scene);
    AdMob_setVisibility_F();
}
void HostMain::fl_ClickToGoToScene(PointerEvent&) {
    enterLesson("Scene 2");
}
void HostMain::fl_ClickToGoToScene_5(PointerEvent&) {
    enterLesson("Scene 3");
}
void HostMain::fl_ClickToGoToScene_9(PointerEvent&) {
    enterLesson("Scene 4");
}
void HostMain::fl_ClickToGoToScene_10(PointerEvent&) {
    enterLesson("Scene 5");
}
void HostMain::fl_ClickToGoToScene_12(PointerEvent&) {
    enterLesson("Scene 6");
}
void HostMain::fl_ClickToGoToScene_13(PointerEvent&) {
    enterLesson("Scene 7");
}
void HostMain::fl_ClickToGoToScene_14(PointerEvent&) {
    enterLesson("Scene 8");
}
void HostMain::fl_ClickToGoToScene_15(PointerEvent&) {
    enterLesson("Scene 9");
}
void HostMain::fl_ClickToGoToScene_16(PointerEvent&) {
    enterLesson("Scene 10");
}
void HostMain::fl_ClickToGoToScene_17(PointerEvent&) {
    enterLesson("Scene 11");
}
void HostMain::fl_ClickToGoToScene_18(PointerEvent&) {
    enterLesson("Scene 12");
}

// --- About screen ----------------------------------------------------------

// The web, social-page and share buttons answer a click with nothing, on purpose.
void HostMain::fl_ClickToGoToWebPage(PointerEvent&) {}
void HostMain::fl_ClickToGoToWebPage2(PointerEvent&) {}
void HostMain::shareClickHandler(PointerEvent&) {}
void HostMain::fl_GoogolePlayButton(PointerEvent&) {
    Links::open(settings::storeDeveloper);
}
void HostMain::fl__Next4(PointerEvent&) {
    // Going back through "Main" runs frameMain, so the drawing tools are reset on the way.
    gotoAndPlay("Main");
}
void HostMain::fl_stars_Button(PointerEvent&) {
    Links::open(settings::storeOwn);
}

// --- Navigation and keys ---------------------------------------------------

void HostMain::homeNavigation() {
    gotoAndPlay(1, "Scene 1");
    // The later jump decides where playback goes on: frame 2, which leaveSlot also uses for the
    // first two slots.
    gotoAndPlay(2, "Scene 1");
}

// Every way off the drawing board passes here; on other screens it finds
// nothing to remove.
void HostMain::boardCleanUp() {
    removeChild_w();
    removePen();
    // Sets the pointer to shown outright and does not restore a remembered state, so repeated
    // calls end the same way.
    player().setSystemPointerShown(true);
}

void HostMain::onKeyDown1(KeyEvent& e) {
    // Other keys leave here before the event is consumed, so they keep their normal effect.
    if (e.keyCode != key::Back && e.keyCode != key::Menu) return;
    // While outPro is 1 the key changes nothing on the screen, but it is still consumed below.
    if (outPro == 0) {
        if (currentLabel() == "EXitPanel") {
            if (!get("ExitClipe").visible()) openExitPanel();
        } else {
            // The board is cleared before the jump, whichever screen is showing, so this branch
            // needs no test for the board.
            boardCleanUp();
            homeNavigation();
            stopAllSounds();
            AdMob_setVisibility_T();
        }
    }
    // Reached for Back and Menu in every state, even when the panel was already open, so the
    // platform's own answer to the key does not follow.
    e.preventDefault();
    e.stopImmediatePropagation();
}
