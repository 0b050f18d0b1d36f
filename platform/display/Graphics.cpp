/*
 * Turns drawing calls into a list of vector items, each with its own fill, stroke and path. The
 * current styles and pen position are kept between calls and copied into an item when it starts.
 * While an item is open, lines and curves extend its path; a style change closes it, so the next
 * drawing call begins another. Calls that alter the drawing end by reporting the change to the
 * owner.
 */
#include "platform/display/Graphics.h"

#include <atomic>
#include <cmath>

namespace cb {
namespace {
unsigned long long newLineage() {
    static std::atomic<unsigned long long> next{1};
    return next++;
}
} // namespace

Graphics::Graphics(std::function<void()> onChange)
    : lineage_(newLineage()), onChange_(std::move(onChange)) {}

void Graphics::startItem() {
    VectorItem item;
    item.fill = fill_;
    item.stroke = line_;
    data_.items.push_back(std::move(item));
    // Every path begins at the pen, so a line continues from where it stopped even after a style
    // change has split the item.
    data_.items.back().path.push_back({PathCmd::Move, penX_, penY_});
    open_ = true;
}

VectorItem& Graphics::current() {
    if (!open_) startItem();
    return data_.items.back();
}

void Graphics::lineStyle(double width, uint32_t rgb, double alpha) {
    line_ = StrokeStyle{width, rgb & 0xFFFFFF, alpha, true, true};
    open_ = false;
}
void Graphics::noLine() {
    line_.reset();
    open_ = false;
}
void Graphics::beginFill(uint32_t rgb, double alpha) {
    fill_ = FillStyle{rgb & 0xFFFFFF, alpha};
    open_ = false;
}
void Graphics::endFill() {
    // Closes an outline still being drawn. Rectangles and ellipses have closed themselves and
    // cleared open_, so they get no second Close.
    if (open_ && fill_) current().path.push_back({PathCmd::Close});
    fill_.reset();
    open_ = false;
    touched();
}
void Graphics::moveTo(double x, double y) {
    penX_ = x;
    penY_ = y;
    // With no item open, only the pen moves; startItem later writes that position as the path's
    // first point.
    if (open_) current().path.push_back({PathCmd::Move, x, y});
}
void Graphics::lineTo(double x, double y) {
    current().path.push_back({PathCmd::Line, x, y});
    penX_ = x;
    penY_ = y;
    touched();
}
void Graphics::curveTo(double cx, double cy, double x, double y) {
    current().path.push_back({PathCmd::Quad, x, y, cx, cy});
    penX_ = x;
    penY_ = y;
    touched();
}
void Graphics::drawRect(double x, double y, double w, double h) {
    penX_ = x;
    penY_ = y;
    startItem();
    auto& p = data_.items.back().path;
    p.push_back({PathCmd::Line, x + w, y});
    p.push_back({PathCmd::Line, x + w, y + h});
    p.push_back({PathCmd::Line, x, y + h});
    p.push_back({PathCmd::Close});
    open_ = false;
    touched();
}
void Graphics::drawEllipse(double x, double y, double w, double h) {
    // Four cubic arcs; k is the usual circle-approximation constant.
    const double k = 0.5522847498;
    double rx = w / 2, ry = h / 2, cx = x + rx, cy = y + ry;
    // Starts at the rightmost point, which is also where the pen stays. For a circle of radius 10
    // at the origin the arcs run from (10, 0) through (0, 10), (-10, 0) and (0, -10) and back.
    penX_ = cx + rx;
    penY_ = cy;
    startItem();
    auto& p = data_.items.back().path;
    p.push_back({PathCmd::Cubic, cx, cy + ry, cx + rx, cy + k * ry, cx + k * rx, cy + ry});
    p.push_back({PathCmd::Cubic, cx - rx, cy, cx - k * rx, cy + ry, cx - rx, cy + k * ry});
    p.push_back({PathCmd::Cubic, cx, cy - ry, cx - rx, cy - k * ry, cx - k * rx, cy - ry});
    p.push_back({PathCmd::Cubic, cx + rx, cy, cx + k * rx, cy - ry, cx + rx, cy - k * ry});
    p.push_back({PathCmd::Close});
    open_ = false;
    touched();
}
void Graphics::drawCircle(double x, double y, double r) {
    drawEllipse(x - r, y - r, 2 * r, 2 * r);
}
void Graphics::clear() {
    data_.items.clear();
    line_.reset();
    fill_.reset();
    open_ = false;
    penX_ = penY_ = 0;
    // Earlier items are gone, so anything remembered about them under the old number must no
    // longer match.
    lineage_ = newLineage();
    touched();
}

} // namespace cb
