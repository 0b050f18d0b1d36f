#include "platform/render/DirtyRects.h"

#include <algorithm>
#include <cmath>

namespace cb::render {
namespace {
double area(const Rect& r) {
    return r.empty() ? 0 : r.w * r.h;
}
} // namespace

// Whole pixels around r, one more on each side for antialiasing and filtering.
Rect pixelsAround(const Rect& r) {
    if (!(r.w > 0 && r.h > 0) || !std::isfinite(r.x) || !std::isfinite(r.y) ||
        !std::isfinite(r.w) || !std::isfinite(r.h)) {
        return {};
    }
    constexpr double Far = 1e7; // keeps later int conversions in range
    double l = std::clamp(std::floor(r.x) - 1, -Far, Far);
    double t = std::clamp(std::floor(r.y) - 1, -Far, Far);
    double rr = std::clamp(std::ceil(r.right()) + 1, -Far, Far);
    double bb = std::clamp(std::ceil(r.bottom()) + 1, -Far, Far);
    if (rr <= l || bb <= t) return {};
    return {l, t, rr - l, bb - t};
}

// Fewer, larger rectangles: two merge when their union wastes little.
std::vector<Rect> mergeRects(const std::vector<Rect>& in, const Rect& surface) {
    std::vector<Rect> rs;
    for (const Rect& r : in) {
        Rect c = pixelsAround(r).intersected(surface);
        if (!c.empty()) rs.push_back(c);
    }
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rs.size() && !merged; ++i) {
            for (size_t j = i + 1; j < rs.size(); ++j) {
                Rect u = rs[i].united(rs[j]);
                if (area(u) <= 1.25 * (area(rs[i]) + area(rs[j])) + 1024) {
                    rs[i] = u;
                    rs.erase(rs.begin() + long(j));
                    merged = true;
                    break;
                }
            }
        }
    }
    // Many scattered rectangles cost more in clipping than they save.
    if (rs.size() > 16) {
        Rect u;
        for (auto& r : rs)
            u = u.united(r);
        rs = {u};
    }
    return rs;
}

bool touches(const Rect& b, const std::vector<Rect>& rects) {
    for (const Rect& r : rects) {
        if (!b.intersected(r).empty()) return true;
    }
    return false;
}

} // namespace cb::render
