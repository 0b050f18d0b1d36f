#pragma once
#include "platform/display/DisplayContainer.h"

namespace cb {

class Renderer;

// The number of distinct RGB values among the bitmap's pixels sampled on a
// grid: x = 0, step, 2*step, ... while x < width, and y likewise while
// y < height. The width and height may have a fraction (600.5 samples x = 600)
// and may reach past the bitmap, whose outside reads as black (rgbAt).
int countColours(const BitmapData& bitmap, double width, double height, int step = 25);

// The count of a picture shown `width` x `height`: a snapshot of W x H pixels
// (the size truncated toward zero), sampled on the grid. The whole picture
// is drawn: cairo strokes a path clipped to the grid's rows a little
// differently, which can change a count.
int countColours(Renderer& renderer, const DisplayObject& picture, double width, double height,
                 int step = 25);

} // namespace cb
