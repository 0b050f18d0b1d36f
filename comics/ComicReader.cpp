#include "comics/ComicReader.h"

#include "platform/display/Button.h"

namespace comics {

ComicReader::ComicReader() {
    addFrameScript(1, this, &ComicReader::firstPage);
}

void ComicReader::firstPage() {
    stop();
    // Entering frame 1 again wires again; the dispatcher keeps one copy of each handler.
    get<cb::Button>(PreviousButton).on(cb::ev::Click, this, &ComicReader::previousPage);
    get<cb::Button>(NextButton).on(cb::ev::Click, this, &ComicReader::nextPage);
    get<cb::Button>(CloseButton).on(cb::ev::Click, this, &ComicReader::closeComic);
    showArrows();
}

void ComicReader::nextPage(cb::PointerEvent&) {
    nextFrame();
    showArrows();
}

void ComicReader::previousPage(cb::PointerEvent&) {
    prevFrame();
    showArrows();
}

void ComicReader::closeComic(cb::PointerEvent&) {
    cb::Event close(cb::ev::Close);
    dispatch(close);
}

void ComicReader::showArrows() {
    // An arrow with no page to turn to is hidden, so it takes no touch either.
    get(PreviousButton).setVisible(page() > 1);
    get(NextButton).setVisible(page() < pageCount());
}

} // namespace comics
