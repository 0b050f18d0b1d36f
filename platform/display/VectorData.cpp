/*
 * Works out how far vector artwork reaches and whether a point touches it. Both answers start in
 * flatten, which turns an item's path into polylines, so bounds and hits rest on the same straight
 * segments. extentOf pads those points by half the stroke width and Extent::add unites the results
 * for bounds, while contains tries each item's fill first and then its stroke. Nothing is cached:
 * every call flattens the paths again.
 */
#include "platform/display/VectorData.h"

#include <algorithm>
#include <cmath>

namespace cb {
namespace {

// Flattens one item's path into closed polylines; curves become 16 segments.
std::vector<std::vector<Point>> flatten(const std::vector<PathCmd>& path) {
    std::vector<std::vector<Point>> polys;
    Point cur, start;
    auto poly = [&]() -> std::vector<Point>& {
        if (polys.empty()) polys.push_back({cur});
        return polys.back();
    };
    for (const auto& c : path) {
        switch (c.op) {
        case PathCmd::Move:
            cur = start = {c.x, c.y};
            // A Move with no drawing after it leaves a polyline of a single point, which extentOf
            // and contains both handle.
            polys.push_back({cur});
            break;
        case PathCmd::Line:
            poly().push_back({c.x, c.y});
            cur = {c.x, c.y};
            break;
        case PathCmd::Quad:
        case PathCmd::Cubic: {
            auto& p = poly();
            Point p0 = cur;
            // p0 keeps the old end point while the samples are taken, and i = 16 lands on the new
            // one. A Quad from (0,0) by (8,16) to (16,0) gives (8,8) at t = 0.5.
            for (int i = 1; i <= 16; ++i) {
                double t = i / 16.0, u = 1 - t;
                Point q;
                if (c.op == PathCmd::Quad) {
                    q = {u * u * p0.x + 2 * u * t * c.x1 + t * t * c.x,
                         u * u * p0.y + 2 * u * t * c.y1 + t * t * c.y};
                } else {
                    q = {u * u * u * p0.x + 3 * u * u * t * c.x1 + 3 * u * t * t * c.x2 +
                             t * t * t * c.x,
                         u * u * u * p0.y + 3 * u * u * t * c.y1 + 3 * u * t * t * c.y2 +
                             t * t * t * c.y};
                }
                p.push_back(q);
            }
            cur = {c.x, c.y};
            break;
        }
        case PathCmd::Close:
            poly().push_back(start);
            cur = start;
            break;
        }
    }
    return polys;
}

double segDist2(Point p, Point a, Point b) {
    double dx = b.x - a.x, dy = b.y - a.y;
    double len2 = dx * dx + dy * dy;
    // Clamping t below keeps the nearest point on the segment: for p (13,4) and the segment
    // (0,0)-(10,0), t goes from 1.3 to 1 and the result is 9 + 16 = 25. A segment of no length
    // counts as the point a.
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return ex * ex + ey * ey;
}

} // namespace

void Extent::add(const Extent& o) {
    // An empty extent holds zeros, which would pull the union towards the origin.
    if (!o.any) return;
    if (!any) {
        *this = o;
        return;
    }
    l = std::min(l, o.l);
    t = std::min(t, o.t);
    r = std::max(r, o.r);
    b = std::max(b, o.b);
}

Extent extentOf(const VectorItem& item) {
    Extent e;
    double pad = item.stroke ? item.stroke->width / 2 : 0;
    for (const auto& poly : flatten(item.path)) {
        for (auto p : poly) {
            // The first point sets all sides, as the initial zeros are no coordinates. A line
            // (0,0)-(10,0) of width 4 ends as -2, -2, 12, 2.
            if (!e.any) {
                e.l = e.r = p.x;
                e.t = e.b = p.y;
                e.any = true;
            }
            e.l = std::min(e.l, p.x - pad);
            e.t = std::min(e.t, p.y - pad);
            e.r = std::max(e.r, p.x + pad);
            e.b = std::max(e.b, p.y + pad);
        }
    }
    return e;
}

Rect VectorGraphic::bounds() const {
    Extent all;
    for (const auto& item : items)
        all.add(extentOf(item));
    return all.rect();
}

bool VectorGraphic::contains(double x, double y) const {
    for (const auto& item : items) {
        auto polys = flatten(item.path);
        if (item.fill) {
            int winding = 0, crossings = 0;
            for (const auto& poly : polys) {
                // Open subpaths are filled as if closed.
                for (size_t i = 0; i < poly.size(); ++i) {
                    Point a = poly[i], b = poly[(i + 1) % poly.size()];
                    // Counting one end of the edge but not the other makes a vertex level with the
                    // point count once, and skips horizontal edges, so the division below never
                    // meets zero.
                    if ((a.y <= y) != (b.y <= y)) {
                        double xi = a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x);
                        if (xi > x) {
                            ++crossings;
                            winding += b.y > a.y ? 1 : -1;
                        }
                    }
                }
            }
            if (item.evenOdd ? (crossings % 2 == 1) : (winding != 0)) return true;
        }
        if (item.stroke) {
            double r2 = item.stroke->width * item.stroke->width / 4;
            for (const auto& poly : polys) {
                if (poly.size() == 1 && segDist2({x, y}, poly[0], poly[0]) <= r2) return true;
                for (size_t i = 0; i + 1 < poly.size(); ++i) {
                    if (segDist2({x, y}, poly[i], poly[i + 1]) <= r2) return true;
                }
            }
        }
    }
    return false;
}

} // namespace cb
