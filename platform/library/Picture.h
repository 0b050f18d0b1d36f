#pragma once
#include <memory>
#include <string>

#include "platform/display/ClassRegistry.h"
#include "platform/display/Timeline.h"
#include "platform/library/Svg.h"

namespace cb {

// Turns a coloring-page SVG into the symbols of its picture: one Region clip
// per region group (frame 1 the region in its right colour, frame 2 with
// that colour as the colour transform of its child 0) and, topmost, the line
// layer `lines_movie`. Appends those symbols to `out` and returns the picture
// clip's timeline; throws std::runtime_error naming `where` when the
// document lacks its line layer.
std::shared_ptr<TimelineData> readPicture(const std::string& className, const svg::Document& doc,
                                          const std::string& where, std::vector<SymbolDef>& out);

} // namespace cb
