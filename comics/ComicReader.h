#pragma once
#include "platform/display/Clip.h"

namespace comics {

// A wordless comic, one page per frame of the root's timeline. The artwork
// places three buttons on every frame: `btn_prev` and `btn_next` turn the
// pages, `btn_close` asks the host to unload the module. The pages leave the
// top-left corner empty, so a touch there reaches the host's home control
// beneath the comic.
class ComicReader : public cb::Clip {
  public:
    static constexpr const char* PreviousButton = "btn_prev";
    static constexpr const char* NextButton = "btn_next";
    static constexpr const char* CloseButton = "btn_close";

    ComicReader();

    int page() const { return currentGlobalFrame(); }
    int pageCount() const { return totalFrames(); }

    // Clicks on the arrows: one page on or back, never past either end.
    void nextPage(cb::PointerEvent& e);
    void previousPage(cb::PointerEvent& e);
    // Click on the close control: raises "close" on the root, and the host
    // unloads the module.
    void closeComic(cb::PointerEvent& e);

  private:
    void firstPage();
    void showArrows();
};

} // namespace comics
