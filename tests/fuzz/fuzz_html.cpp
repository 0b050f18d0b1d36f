#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/display/TextFormat.h"

namespace {
bool same(const cb::TextFormat& a, const cb::TextFormat& b) {
    return a.font == b.font && a.size == b.size && a.color == b.color && a.bold == b.bold &&
           a.italic == b.italic && a.underline == b.underline && a.align == b.align &&
           a.url == b.url;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string html(reinterpret_cast<const char*>(data), size);
    auto runs = cb::parseHtmlText(html, cb::TextFormat{});
    // Every entity and tag is at least as long as what it stands for, runs are
    // never empty and neighbours always differ in format.
    size_t total = 0;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].text.empty()) std::abort();
        if (i > 0 && same(runs[i - 1].format, runs[i].format)) std::abort();
        if (runs[i].format.size < 1 || runs[i].format.size > 500) std::abort();
        total += runs[i].text.size();
    }
    if (total > size) std::abort();
    return 0;
}
