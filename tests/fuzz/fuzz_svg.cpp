/*
 * Parses arbitrary bytes as an SVG document, aborts when result and error disagree, and measures
 * the artwork of accepted documents.
 */
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Trace.h"
#include "platform/library/Svg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (cb::Trace::setEcho(false), true);
    (void)quiet;
    // One process runs many inputs, so the trace is emptied before each.
    cb::Trace::clear();
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto doc = cb::svg::parse(text, "fuzz.svg", error);
    // Exactly one of a document and an error, and the error names the source.
    if (!doc == error.empty()) std::abort();
    if (!doc) {
        // rfind from position 0 can match only at the start, so the name must be the error's
        // prefix.
        if (error.rfind("fuzz.svg", 0) != 0) std::abort();
        return 0;
    }
    doc->art.bounds();
    doc->art.contains(doc->width / 2, doc->height / 2);
    for (const auto& g : doc->groups)
        g.art.bounds();
    return 0;
}
