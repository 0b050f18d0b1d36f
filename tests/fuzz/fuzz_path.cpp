/*
 * Feeds arbitrary bytes to the path parser, aborts when the result breaks a rule, then measures
 * and hit-tests whatever came out.
 */
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/library/Svg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string d(reinterpret_cast<const char*>(data), size);
    std::vector<cb::PathCmd> path;
    std::string error;
    bool ok = cb::svg::parsePathData(d, path, error);
    // A failure explains itself and leaves nothing behind.
    if (ok != error.empty() || (!ok && !path.empty())) std::abort();
    // Path drawing needs a starting point, so a non-empty path must open with a Move.
    if (ok && !path.empty() && path.front().op != cb::PathCmd::Move) std::abort();
    cb::VectorGraphic g{{cb::VectorItem{path, cb::FillStyle{}, cb::StrokeStyle{}, false}}};
    g.bounds();
    g.contains(0, 0);
    return 0;
}
