/*
 * Stores text as formatted runs beside its HTML source, which is empty for plain text. Each setter
 * that changes content, format or box marks the object dirty.
 */
#include "platform/display/TextField.h"

namespace cb {

TextField::TextField() {
    mouseEnabled_ = false;
}

void TextField::setText(const std::string& plain) {
    runs_.clear();
    if (!plain.empty()) runs_.push_back({plain, format_});
    html_.clear();
    markDirty();
}

std::string TextField::text() const {
    std::string out;
    for (auto& r : runs_)
        out += r.text;
    return out;
}

void TextField::setHtmlText(const std::string& html) {
    runs_ = parseHtmlText(html, format_);
    html_ = html;
    markDirty();
}

void TextField::setDefaultFormat(const TextFormat& f) {
    format_ = f;
    for (auto& r : runs_) {
        // Parsed HTML keeps its formats; the new default applies to it only when HTML is set
        // again.
        if (html_.empty()) r.format = f;
    }
    markDirty();
}

void TextField::setBox(double w, double h) {
    if (w == w_ && h == h_) return;
    w_ = w;
    h_ = h;
    markDirty();
}

} // namespace cb
