/*
 * Keeps the state that must survive a change of frame, next to the scripts and handlers that work
 * on it. The advert objects, module slots and pen settings belong to the one timeline object, so
 * any screen's handler can reach them. A slot works through pointers to the public flag and root
 * fields, which makes slots_ and those fields two views of the same data. Scripts and handlers are
 * private, since the class binds them itself, while slotRoot gives outside code a way to a
 * module's root.
 */
#pragma once
#include <memory>

#include "platform/display/Clip.h"
#include "platform/events/Event.h"
#include "platform/services/Ads.h"
#include "platform/services/ModuleLoader.h"

// The host's main timeline: every host screen is a frame of it. Frame
// scripts wire each screen's controls to the handlers below.
class HostMain : public cb::Clip {
  public:
    HostMain();

    // State of the Back and Menu keys: 1 while slot screen 1 or 2 is shown.
    int outPro = 0;

    // --- Advert facade --------------------------------------------------
    int ReadyAdOk = 0;
    // Null until an advert is made. Ownership is shared, and at the end of a run the host drops
    // its share before the advert service is switched off.
    std::shared_ptr<cb::ads::BannerView> _adView;
    cb::ads::RequestConfiguration requestConfiguration;
    std::shared_ptr<cb::ads::Interstitial> _interstitial;
    void AdMob_setVisibility_T();
    // Called on entering the lessons, the song and the about screen; the _T counterpart is called
    // when Back leads home.
    void AdMob_setVisibility_F();
    void AdMob__BanerBaene_installx();
    void AdMob__BanerBaene_install();
    void AdMob_showPending();
    void is_AdMob_showPending();
    void dismissedHandler(cb::Event&);
    void showHandler(cb::Event&);
    void failedToShowHandler(cb::Event&);

    // --- Module slots -----------------------------------------------------
    int iSLoadAA1 = 0, iSLoadAA2 = 0, iSLoadAA3 = 0, iSLoadAA4 = 0;
    // Null until the slot's module has arrived, and null again once it is closed. The matching
    // iSLoadAA flag turns 1 as soon as loading is started, so a flag of 1 does not prove that
    // there is a root here.
    cb::Ref<cb::DisplayObject> _pakContent1, _pakContent2, _pakContent3, _pakContent4;
    // Counts from 1, unlike slots_: slot 1 reads slots_[0], while 0 or 5 gives null. A slot whose
    // module has not arrived gives null too. The caller gets a plain pointer and owns nothing.
    cb::DisplayObject* slotRoot(int slot) const;

    // --- Drawing board: tool state (reset by "Main") ----------------------
    double lineSize = 13;
    // The defaults here repeat the values that frameMain assigns, so a new starting colour or
    // width has to be entered in both places.
    uint32_t currentColor1 = 0x1E62FF;
    uint32_t currentColor2 = 0x588CFF, currentColor3 = 0x3B76FE, currentColor4 = 0x003D5A;
    cb::ColorTransform blueTintE1, blueTintE2, blueTintE3, blueTintE4;
    double AlphColor1 = 0.8;
    double alpha1 = 0.001, alpha2 = 0.001;
    bool doDraw = false;
    cb::Ref<cb::Clip> mcPEN;
    // Board objects, made on each entry to the board screen.
    static constexpr double spBoardX = 75, spBoardY = 0, W1 = 650, H1 = 405;
    static constexpr double shDrawingX = 0, shDrawingY = 75;
    cb::Ref<cb::DisplayContainer> spBoard, shDrawing;
    // Reached through boardCleanUp from screens that have no board, so it has to accept that there
    // is nothing to remove.
    void removeChild_w();

  private:
    // Frame scripts.
    void frame1();
    void frameMain();
    void frameMenu();
    void frameAbout();
    // The four fall into two pairs: A1 and A2 set outPro to 1, which makes onKeyDown1 ignore Back,
    // while A3 and A4 leave outPro alone and install the banner.
    void framePakA1();
    void framePakA2();
    void framePakA3();
    void framePakA4();

    // Menu screen.
    void fl_CloseWindow(cb::PointerEvent&);
    void pak_A1F1(cb::PointerEvent&);
    void pak_A2F2(cb::PointerEvent&);
    void pak_A3F3(cb::PointerEvent&);
    void pak_A4F4(cb::PointerEvent&);
    void fl_GoogolePlayButton2(cb::PointerEvent&);
    void fl_Click_qor_Button1(cb::PointerEvent&);
    void ab1(cb::PointerEvent&);
    void abw1(cb::PointerEvent&);
    void abw132(cb::PointerEvent&);
    void abw1ad(cb::PointerEvent&);
    void f_button_play(cb::PointerEvent&);
    void f_button_play2(cb::PointerEvent&);
    void fl_next_Button(cb::PointerEvent&);
    void fl_paint_Button(cb::PointerEvent&);
    void f_button_songA(cb::PointerEvent&);
    // Shared by the menu, the lessons and the song, so it must not rely on any one screen's
    // controls.
    void fl_Home_Button(cb::PointerEvent&);
    void fl_ClickToGoToScene(cb::PointerEvent&);
    void fl_ClickToGoToScene_5(cb::PointerEvent&);
    void fl_ClickToGoToScene_9(cb::PointerEvent&);
    void fl_ClickToGoToScene_10(cb::PointerEvent&);
    void fl_ClickToGoToScene_12(cb::PointerEvent&);
    void fl_ClickToGoToScene_13(cb::PointerEvent&);
    void fl_ClickToGoToScene_14(cb::PointerEvent&);
    void fl_ClickToGoToScene_15(cb::PointerEvent&);
    void fl_ClickToGoToScene_16(cb::PointerEvent&);
    void fl_ClickToGoToScene_17(cb::PointerEvent&);
    void fl_ClickToGoToScene_18(cb::PointerEvent&);
    void enterLesson(const char* scene);

    // --- Lessons and song (host/Lessons.cpp) ------------------------------
    void attachLessonScripts();
    // The suffix is a 1 followed by the control's number: Story_Button3 calls fl_Story_Button13
    // and Story_Button12 calls fl_Story_Button112. Only Story_Button1 breaks the pattern.
    void fl_Story_Button1(cb::PointerEvent&);
    void fl_Story_Button13(cb::PointerEvent&);
    void fl_Story_Button14(cb::PointerEvent&);
    void fl_Story_Button15(cb::PointerEvent&);
    void fl_Story_Button16(cb::PointerEvent&);
    void fl_Story_Button17(cb::PointerEvent&);
    void fl_Story_Button18(cb::PointerEvent&);
    void fl_Story_Button19(cb::PointerEvent&);
    void fl_Story_Button110(cb::PointerEvent&);
    void fl_Story_Button111(cb::PointerEvent&);
    void fl_Story_Button112(cb::PointerEvent&);
    void fl_next_Button1(cb::PointerEvent&);

    // About screen.
    void fl_ClickToGoToWebPage(cb::PointerEvent&);
    void fl_ClickToGoToWebPage2(cb::PointerEvent&);
    void shareClickHandler(cb::PointerEvent&);
    void fl_GoogolePlayButton(cb::PointerEvent&);
    void fl__Next4(cb::PointerEvent&);
    void fl_stars_Button(cb::PointerEvent&);

    // Slot home controls.
    void fl_Home_pak_A1(cb::PointerEvent&);
    void fl_Home_pak_A2(cb::PointerEvent&);
    void fl_Home_pak_A3(cb::PointerEvent&);
    void fl_Home_pak_A4(cb::PointerEvent&);

    // Keys and placement.
    void onKeyDown1(cb::KeyEvent&);
    void __setPerspectiveProjection_(cb::Event&);

    void homeNavigation();
    void openExitPanel();
    // Clears up without moving the timeline; the caller still has to navigate, as onKeyDown1 does
    // straight afterwards.
    void boardCleanUp();

    // --- Drawing board ---
    static constexpr int kBoardSceneFrame = 3; // of "Scene 1"
    void frameBoard();
    void drawBoard();
    void boardOver(cb::PointerEvent&);
    void boardMove(cb::PointerEvent&);
    void boardDown(cb::PointerEvent&);
    void boardUp(cb::PointerEvent&);
    void boardOut(cb::PointerEvent&);
    void Size1Activate(cb::PointerEvent&);
    void Size2Activate(cb::PointerEvent&);
    void Size3Activate(cb::PointerEvent&);
    void Size4Activate(cb::PointerEvent&);
    void f0_MouseClickHandler(cb::PointerEvent&);
    void fl_MouseClickHandler(cb::PointerEvent&);
    void f2_MouseClickHandler(cb::PointerEvent&);
    void f3_MouseClickHandler(cb::PointerEvent&);
    void f4_MouseClickHandler(cb::PointerEvent&);
    void f5_MouseClickHandler(cb::PointerEvent&);
    void f6_MouseClickHandler(cb::PointerEvent&);
    void f7_MouseClickHandler(cb::PointerEvent&);
    void f8_MouseClickHandler(cb::PointerEvent&);
    void f9_MouseClickHandler(cb::PointerEvent&);
    void fl0_MouseClickHandler(cb::PointerEvent&);
    void f11_MouseClickHandler(cb::PointerEvent&);
    void fl2_MouseClickHandler(cb::PointerEvent&);
    void eraseClicked(cb::PointerEvent&);
    void fl_next_letter_Taa(cb::PointerEvent&);
    void fl_Home_Button0(cb::PointerEvent&);
    void makePen();
    void setPenColours(uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4);
    void chooseSize(int lit, double size);
    void resetSizeControls();
    void placePen(double stageX, double stageY);
    void removePen();

    // --- Games menu and colour quiz ---
    void attachGamesScripts();
    void frameGamesMenu();
    void frameQuizFirstItem();
    void frameGamesStop();
    void fl_CloseWindowx(cb::PointerEvent&);
    void fl_ColButton(cb::PointerEvent&);
    void button_button_16x(cb::PointerEvent&);
    void fl_ButtonTrue(cb::PointerEvent&);
    void fl_ButtonFalse1(cb::PointerEvent&);
    void fl_ButtonFalse2(cb::PointerEvent&);
    void fl_ButtonNext_letter(cb::PointerEvent&);
    void fl_ButtonPrevious_letter(cb::PointerEvent&);
    void fl_ButtonHomee(cb::PointerEvent&);
    void hideQuizMarks();
    void showQuizMark(const char* mark, const char* answer);
    void resetQuizItem();

    // One slot: open, the module's arrival, "close", going home.
    struct Slot {
        // Set to 1 when a load is started, so that a later openSlot shows the module again and
        // does not load it twice.
        int* loaded;
        // The pointer is set for good in the constructor; it is the Ref behind it that is null
        // while no module is placed.
        cb::Ref<cb::DisplayObject>* root;
        const char* label;
        const char* file;
        // Held from openSlot until unloadModule moves it out. An empty loader is how a second
        // close is recognised.
        std::shared_ptr<cb::ModuleLoader> loader;
    };
    // Indexed from 0 to 3 by the methods below, without a range check, so callers must pass a
    // valid index.
    Slot slots_[4];
    void openSlot(int index);
    void placeModule(int index, cb::Event& e);
    // Empties the root at once but leaves the unload to a scheduled job, which keeps the loader
    // alive until it has run.
    void unloadModule(int index);
    // Hides the module and keeps it loaded for the next visit. Indexes 0 and 1 return to frame 2
    // of "Scene 1", indexes 2 and 3 to frame 1.
    void leaveSlot(int index);

    // --- Matching game ---
    void frameMatchingGame();
    void F_ButtonHomeeA(cb::PointerEvent&);
};
