#pragma once
#include <cairo.h>

#include "platform/display/ColorTransform.h"
#include "platform/display/Graphics.h"

// Vector artwork as cairo draws it, and the pixels it may reach.
namespace cb::render {

// Miter joins and square caps reach past half the line width; cairo's miter
// limit is set to match this pad.
inline constexpr double MiterLimit = 4;

double alphaOf(const ColorTransform& ct, double alpha);
// Sets a transformed colour as the source; false when it would draw nothing.
bool setColour(cairo_t* c, const ColorTransform& ct, uint32_t rgb, double alpha);
// A path that does not begin with a move starts at the origin; false for
// coordinates that are not finite (the path is then left empty).
bool buildPath(cairo_t* c, const std::vector<PathCmd>& path);
void drawItem(cairo_t* c, const VectorItem& item, const ColorTransform& ct);
void drawVector(cairo_t* c, const VectorGraphic& vg, const ColorTransform& ct);

// How far past half the line width miters and square caps may reach.
double miterPad(const VectorItem& item);
Rect padded(const Rect& r, double pad);
// Bounds of drawn vector artwork: the geometry's, widened where miters and
// square caps may reach past half the line width.
Rect vectorBounds(const VectorGraphic& vg);

// vectorBounds of drawing calls, kept from frame to frame: items before the
// last stay as they are within a lineage, so only the last is measured again.
struct GrowingBounds {
    unsigned long long lineage = 0;
    size_t done = 0; // items measured into ext and pad
    Extent ext;
    double pad = 0;
};
Rect graphicsBounds(const Graphics& gr, GrowingBounds& gb);

} // namespace cb::render
