#pragma once
#include <vector>

#include "platform/display/Geometry.h"

// The renderer's dirty-rectangle bookkeeping: which surface pixels a frame
// repaints.
namespace cb::render {

// Whole pixels around r, one more on each side for antialiasing and filtering.
Rect pixelsAround(const Rect& r);
// The pixels of `in` within `surface`, as fewer, larger rectangles.
std::vector<Rect> mergeRects(const std::vector<Rect>& in, const Rect& surface);
bool touches(const Rect& b, const std::vector<Rect>& rects);

} // namespace cb::render
