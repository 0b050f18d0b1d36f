/*
 * Paints vector items with cairo and computes the area their ink may reach. drawVector() draws the
 * items in order, so later ones cover earlier ones, with the colour transform applied to each fill
 * and stroke. The bounds functions widen the geometry by a pad based on the same miter limit that
 * drawItem() sets, so stroke settings and padding must change together or ink could fall outside
 * the reported bounds.
 */
#include "platform/render/VectorPaint.h"

#include <algorithm>
#include <cmath>

namespace cb::render {
namespace {
// Maps 0..255 to cairo's 0..1; transformed values outside are cut off, so 300 gives 1 and -20
// gives 0.
double channel(double v) {
    return std::clamp(v, 0.0, 255.0) / 255.0;
}
} // namespace

// The offset counts in 255ths: alpha 0.5 with am 0.5 and ao 51 gives 0.25 + 0.2 = 0.45. A positive
// offset can make a fully transparent colour visible.
double alphaOf(const ColorTransform& ct, double alpha) {
    return std::clamp(alpha * ct.am + ct.ao / 255.0, 0.0, 1.0);
}

// Sets a transformed colour as the source; false when it would draw nothing.
bool setColour(cairo_t* c, const ColorTransform& ct, uint32_t rgb, double alpha) {
    double a = alphaOf(ct, alpha);
    // Leaves before touching the context, which keeps its former source.
    if (a <= 0) return false;
    cairo_set_source_rgba(c, channel(double((rgb >> 16) & 0xFF) * ct.rm + ct.ro),
                          channel(double((rgb >> 8) & 0xFF) * ct.gm + ct.go),
                          channel(double(rgb & 0xFF) * ct.bm + ct.bo), a);
    return true;
}

bool buildPath(cairo_t* c, const std::vector<PathCmd>& path) {
    cairo_new_path(c);
    // The current point and the start of the subpath, tracked here because Quad and Close need
    // them.
    double cx = 0, cy = 0, sx = 0, sy = 0;
    bool started = false;
    for (const PathCmd& p : path) {
        // All six numbers are tested whatever the command, so fields it does not use must be
        // finite too.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.x1) ||
            !std::isfinite(p.y1) || !std::isfinite(p.x2) || !std::isfinite(p.y2)) {
            cairo_new_path(c);
            return false;
        }
        // A path that does not begin with a move starts at the origin, as the hit test has it.
        if (!started && p.op != PathCmd::Move) cairo_move_to(c, cx, cy);
        started = true;
        switch (p.op) {
        case PathCmd::Move:
            cairo_move_to(c, p.x, p.y);
            cx = sx = p.x;
            cy = sy = p.y;
            break;
        case PathCmd::Line:
            cairo_line_to(c, p.x, p.y);
            cx = p.x;
            cy = p.y;
            break;
        case PathCmd::Quad:
            // Cairo has only cubic curves; each control point lies two thirds of the way from an
            // end to the quadratic one. From 0 over 3 to 6, they are 2 and 4.
            cairo_curve_to(c, cx + 2.0 / 3 * (p.x1 - cx), cy + 2.0 / 3 * (p.y1 - cy),
                           p.x + 2.0 / 3 * (p.x1 - p.x), p.y + 2.0 / 3 * (p.y1 - p.y), p.x, p.y);
            cx = p.x;
            cy = p.y;
            break;
        case PathCmd::Cubic:
            cairo_curve_to(c, p.x1, p.y1, p.x2, p.y2, p.x, p.y);
            cx = p.x;
            cy = p.y;
            break;
        case PathCmd::Close:
            cairo_close_path(c);
            // Closing returns to the subpath's start, from which a following curve must be
            // computed.
            cx = sx;
            cy = sy;
            break;
        }
    }
    return true;
}

void drawItem(cairo_t* c, const VectorItem& item, const ColorTransform& ct) {
    bool stroke = item.stroke && item.stroke->width > 0 && std::isfinite(item.stroke->width) &&
                  alphaOf(ct, item.stroke->alpha) > 0;
    bool fill = item.fill && alphaOf(ct, item.fill->alpha) > 0;
    // The path is built only once something is known to be visible.
    if (!(fill || stroke) || !buildPath(c, item.path)) return;
    if (fill) {
        setColour(c, ct, item.fill->rgb, item.fill->alpha);
        cairo_set_fill_rule(c, item.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
        if (stroke) {
            // A plain fill would clear the path that the stroke still needs.
            cairo_fill_preserve(c);
        } else {
            cairo_fill(c);
        }
    }
    // Comes after the fill, so the inner half of the line covers the fill's edge.
    if (stroke) {
        const StrokeStyle& s = *item.stroke;
        setColour(c, ct, s.rgb, s.alpha);
        cairo_set_line_width(c, s.width);
        cairo_set_line_cap(c, s.roundCaps ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_SQUARE);
        cairo_set_line_join(c, s.roundJoins ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
        cairo_set_miter_limit(c, MiterLimit);
        cairo_stroke(c);
    }
}

void drawVector(cairo_t* c, const VectorGraphic& vg, const ColorTransform& ct) {
    for (const VectorItem& item : vg.items)
        drawItem(c, item, ct);
}

// How far past half the line width miters and square caps may reach.
double miterPad(const VectorItem& item) {
    // Cairo limits miter length over line width, and the tip lies half that length from the join:
    // width 10 gives 10 * 4 / 2 = 20.
    return item.stroke && (!item.stroke->roundCaps || !item.stroke->roundJoins)
               ? item.stroke->width * MiterLimit / 2
               : 0;
}

// An empty rectangle stays empty; widening it would claim area where nothing is drawn.
Rect padded(const Rect& r, double pad) {
    return pad > 0 && !r.empty() ? Rect{r.x - pad, r.y - pad, r.w + 2 * pad, r.h + 2 * pad} : r;
}

// Bounds of drawn vector artwork: the geometry's, widened where miters and
// square caps may reach past half the line width.
Rect vectorBounds(const VectorGraphic& vg) {
    if (vg.empty()) return {};
    double pad = 0;
    for (const VectorItem& item : vg.items)
        pad = std::max(pad, miterPad(item));
    return padded(vg.bounds(), pad);
}

Rect graphicsBounds(const Graphics& gr, GrowingBounds& gb) {
    const auto& items = gr.data().items;
    if (items.empty()) return {};
    // `done` stays below the item count while a list grows, so reaching it means the list shrank
    // and the kept extent no longer holds.
    if (gb.lineage != gr.lineage() || gb.done >= items.size()) {
        gb = {};
        gb.lineage = gr.lineage();
    }
    // With 5 items `done` stops at 4; when a sixth arrives, only the fifth is added to the kept
    // extent.
    for (; gb.done + 1 < items.size(); ++gb.done) {
        gb.ext.add(extentOf(items[gb.done]));
        gb.pad = std::max(gb.pad, miterPad(items[gb.done]));
    }
    // The last item goes into a copy, since it may still change and an extent cannot be reduced
    // again.
    Extent e = gb.ext;
    e.add(extentOf(items.back()));
    return padded(e.rect(), std::max(gb.pad, miterPad(items.back())));
}

} // namespace cb::render
