#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/display/Geometry.h"

namespace cb {

// Resolution-free vector artwork: what SVG files and drawing calls produce
// and what the renderer and the hit test consume.
struct PathCmd {
    enum Op : uint8_t { Move, Line, Quad, Cubic, Close };
    Op op = Move;
    double x = 0, y = 0;   // end point
    double x1 = 0, y1 = 0; // first control point (Quad, Cubic)
    double x2 = 0, y2 = 0; // second control point (Cubic)
};

struct FillStyle {
    uint32_t rgb = 0;
    double alpha = 1;
};

struct StrokeStyle {
    double width = 1;
    uint32_t rgb = 0;
    double alpha = 1;
    bool roundCaps = true;
    bool roundJoins = true;
};

struct VectorItem {
    std::vector<PathCmd> path;
    std::optional<FillStyle> fill;
    std::optional<StrokeStyle> stroke;
    bool evenOdd = false;
};

// Smallest and largest coordinates of some geometry; unlike a Rect it keeps
// a lone point, so extents of parts unite to exactly the whole's.
struct Extent {
    bool any = false;
    double l = 0, t = 0, r = 0, b = 0;

    void add(const Extent& o);
    Rect rect() const { return any ? Rect{l, t, r - l, b - t} : Rect{}; }
};

// One item's geometry; a stroke adds half its width.
Extent extentOf(const VectorItem& item);

struct VectorGraphic {
    std::vector<VectorItem> items;

    bool empty() const { return items.empty(); }
    // Bounds of the geometry; strokes add half their width.
    Rect bounds() const;
    // Exact hit test of fills (by their fill rule) and stroke bodies.
    bool contains(double x, double y) const;
};

} // namespace cb
