#include "coloringbook/SaleClip.h"

#include "coloringbook/BookMain.h"
#include "coloringbook/PageCatalogue.h"
#include "platform/core/Trace.h"

namespace cb::book {

SaleClip::SaleClip() {
    addFrameScript(1, this, &SaleClip::frame1);
    addFrameScript(ReturnFrame, this, &SaleClip::frame147);
}

SaleClip::SaleClip(std::string returnLabel) : SaleClip() {
    label_ = std::move(returnLabel);
}

std::string SaleClip::returnLabel() const {
    if (!label_.empty()) return label_;
    for (const auto& s : setCatalogue()) {
        if (className() == s.rewardClip) return s.menuLabel;
    }
    return {};
}

void SaleClip::frame1() {
    stop();
}

void SaleClip::frame147() {
    stop();
    // The book is the root of the tree the page belongs to, also while the
    // host shows it in a slot; the clip never reaches past it.
    BookMain* book = nullptr;
    for (auto* p = parent(); p && !book; p = p->parent())
        book = dynamic_cast<BookMain*>(p);
    std::string label = returnLabel();
    if (!book || label.empty()) {
        trace("reward clip " + describe() + " has no book or set menu to return to");
        return;
    }
    book->gotoAndStop(label, "Scene 1");
}

} // namespace cb::book
