#pragma once
#include <memory>
#include <string>

#include "platform/display/Clip.h"
#include "platform/events/Event.h"
#include "platform/services/WebLoader.h"

class HostMain;

// The exit panel `ExitClipe` of the menu screen. Yes ends the app; no hides
// the panel again and shows the banner. It also links to the maker's
// developer page and carries three promotion slots: for each, a link text
// and a picture fetched from the promotional web host once, when the panel
// sets itself up on its frame 2.
class Symbol3copy29_123 : public cb::Clip {
  public:
    Symbol3copy29_123();

    // Addresses of the slots' link texts.
    std::string url_xxd1, url_xxd2, url_xxd3;
    // The text requests.
    std::shared_ptr<cb::WebLoader> loadit_xxd1, loadit_xxd2, loadit_xxd3;
    // The picture loaders; each is cleared when its picture has arrived.
    std::shared_ptr<cb::WebLoader> loader1Ax, loader2Ax, loader3Ax;
    // The arrived pictures, laid over the slots' frames.
    cb::Ref<cb::Bitmap> image1Ax, image2Ax, image3Ax;

  private:
    struct SlotParts;
    static const SlotParts& slot(int index);

    void frame2();

    void fl_CloseWindoww1(cb::PointerEvent&);
    void fl_CloseWindowwn1(cb::PointerEvent&);
    void fl_GoogolePlayButtonm2(cb::PointerEvent&);

    void completeHandler_xxd1(cb::DataEvent&);
    void completeHandler_xxd2(cb::DataEvent&);
    void completeHandler_xxd3(cb::DataEvent&);
    void fl_ClickToGoToWebPage1(cb::PointerEvent&);
    void fl_ClickToGoToWebPage2(cb::PointerEvent&);
    void fl_ClickToGoToWebPage3(cb::PointerEvent&);
    void doLoad1Ax(cb::PointerEvent&);
    void doLoad2Ax(cb::PointerEvent&);
    void doLoad3Ax(cb::PointerEvent&);
    void updateInfo1Ax(cb::DataEvent&);
    void updateInfo2Ax(cb::DataEvent&);
    void updateInfo3Ax(cb::DataEvent&);
    void loadingError1Ax(cb::DataEvent&);
    void loadingError2Ax(cb::DataEvent&);
    void loadingError3Ax(cb::DataEvent&);
    void doneLoad1Ax(cb::DataEvent&);
    void doneLoad2Ax(cb::DataEvent&);
    void doneLoad3Ax(cb::DataEvent&);
    // Only traced: a missing link text leaves the slot's artwork text.
    void textFailed(cb::DataEvent&);

    void requestText(int index);
    void requestPicture(int index);
    void showText(int index);
    void openLink(int index);
    void loadAgain(int index);
    void showProgress(const cb::DataEvent& e);
    void showLoadError(const cb::DataEvent& e);
    void placePicture(int index);
};
