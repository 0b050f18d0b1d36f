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

    // Global frames of the host timeline that the code moves to or tests.
    static constexpr int kMenuFrame = 3;

    // State of the Back and Menu keys: 1 while slot screen 1 or 2 is shown.
    int outPro = 0;

    // --- Advert facade --------------------------------------------------
    int ReadyAdOk = 0;
    std::shared_ptr<cb::ads::BannerView> _adView;
    cb::ads::RequestConfiguration requestConfiguration;
    std::shared_ptr<cb::ads::Interstitial> _interstitial;
    void AdMob_setVisibility_T();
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
    cb::Ref<cb::DisplayObject> _pakContent1, _pakContent2, _pakContent3, _pakContent4;
    cb::DisplayObject* slotRoot(int slot) const;

    // --- Drawing tools (reset by "Main") ----------------------------------
    double lineSize = 13;
    uint32_t currentColor1 = 0x1E62FF;

  private:
    // Frame scripts.
    void frame1();
    void frameMain();
    void frameMenu();
    void frameAbout();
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
    void boardCleanUp();

    // One slot: open, the module's arrival, "close", going home.
    struct Slot {
        int* loaded;
        cb::Ref<cb::DisplayObject>* root;
        const char* label;
        const char* file;
        std::shared_ptr<cb::ModuleLoader> loader;
    };
    Slot slots_[4];
    void openSlot(int index);
    void placeModule(int index, cb::Event& e);
    void unloadModule(int index);
    void leaveSlot(int index);
};
