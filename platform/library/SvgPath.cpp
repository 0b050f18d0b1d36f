/*
 * Turns SVG path text into PathCmd entries with absolute coordinates. parsePathData runs a
 * PathParser over a scratch list; run() reads a command letter and calls segment() once per
 * coordinate group, and the emitting methods append commands and move the current point. Subpath
 * start, current point and last control point carry over between segments, so groups must be
 * handled strictly in text order. Bad input throws ParseError, which parsePathData turns into the
 * error string.
 */
#include "platform/library/Svg.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Text.h"
#include "platform/library/SvgScanner.h"

namespace cb::svg {
namespace {
using namespace text;
using namespace detail;

// Reads one path's data into commands: every command, relative and absolute,
// with arcs turned into cubics.
class PathParser {
  public:
    PathParser(std::string_view d, std::vector<PathCmd>& out) : sc_(d), out_(out) {}

    void run() {
        const std::string what = "bad path data";
        bool first = true;
        for (;;) {
            sc_.skipSpace();
            if (sc_.atEnd()) break;
            char cmd = sc_.peek();
            if (!isCommand(cmd)) sc_.failHere(what);
            if (first && cmd != 'M' && cmd != 'm') {
                fail(what + " at offset " + std::to_string(sc_.pos()) +
                     ": path must start with 'M' or 'm', not " + describeChar(cmd));
            }
            first = false;
            sc_.advance();
            // Z takes no coordinates, so it must skip the loop below, which would demand a number.
            if (cmd == 'Z' || cmd == 'z') {
                close();
                continue;
            }
            sc_.skipSpace();
            // Coordinates after the command repeat it; after a move they draw lines.
            do {
                segment(cmd);
                // The case is kept, so "m1 1 2 2" moves to (1,1) and then draws a relative line to
                // (3,3).
                if (cmd == 'M') cmd = 'L';
                if (cmd == 'm') cmd = 'l';
                sc_.skipSeparator();
            } while (sc_.startsNumber());
        }
    }

  private:
    static bool isCommand(char c) {
        switch (lower(c)) {
        case 'm':
        case 'l':
        case 'h':
        case 'v':
        case 'c':
        case 's':
        case 'q':
        case 't':
        case 'a':
        case 'z':
            return true;
        default:
            return false;
        }
    }

    // The first number of a group skips no separator, so a comma right after the letter, as in
    // "L,5 5", is an error.
    double num(bool firstOfGroup = false) {
        if (!firstOfGroup) sc_.skipSeparator();
        return sc_.number("bad path data");
    }
    // cur_ stays put until the segment is emitted, so every relative point of a curve counts from
    // the segment's start, not from the point before it.
    Point point(bool rel, bool firstOfGroup = false) {
        double x = num(firstOfGroup);
        double y = num();
        return rel ? Point{cur_.x + x, cur_.y + y} : Point{x, y};
    }

    // A segment after "Z" starts a new subpath at the closed one's start.
    void beginSegment() {
        if (needMove_) {
            out_.push_back({PathCmd::Move, start_.x, start_.y});
            needMove_ = false;
        }
    }
    void lineTo(Point p) {
        beginSegment();
        out_.push_back({PathCmd::Line, p.x, p.y});
        cur_ = p;
    }
    void cubicTo(Point c1, Point c2, Point p) {
        beginSegment();
        out_.push_back({PathCmd::Cubic, p.x, p.y, c1.x, c1.y, c2.x, c2.y});
        cur_ = p;
    }
    // run() does not pass through segment() for Z, so the remembered control points are cleared
    // here.
    void close() {
        out_.push_back({PathCmd::Close, start_.x, start_.y});
        cur_ = start_;
        needMove_ = true;
        lastCubic_.reset();
        lastQuad_.reset();
    }

    void segment(char cmd) {
        // Lowercase letters follow uppercase ones in ASCII, and lowercase means relative.
        bool rel = cmd >= 'a';
        std::optional<Point> cubicCtrl, quadCtrl;
        switch (lower(cmd)) {
        case 'm': {
            Point p = point(rel, true);
            out_.push_back({PathCmd::Move, p.x, p.y});
            cur_ = start_ = p;
            needMove_ = false;
            break;
        }
        case 'l':
            lineTo(point(rel, true));
            break;
        case 'h': {
            double x = num(true);
            lineTo({rel ? cur_.x + x : x, cur_.y});
            break;
        }
        case 'v': {
            double y = num(true);
            lineTo({cur_.x, rel ? cur_.y + y : y});
            break;
        }
        case 'c': {
            Point c1 = point(rel, true), c2 = point(rel), p = point(rel);
            cubicTo(c1, c2, p);
            cubicCtrl = c2;
            break;
        }
        case 's': {
            // The reflection has to be taken before cubicTo moves cur_. Without a preceding cubic
            // the first control point is the current point.
            Point c1 = lastCubic_ ? reflect(*lastCubic_) : cur_;
            Point c2 = point(rel, true), p = point(rel);
            cubicTo(c1, c2, p);
            cubicCtrl = c2;
            break;
        }
        case 'q': {
            Point c = point(rel, true), p = point(rel);
            quadTo(c, p);
            quadCtrl = c;
            break;
        }
        case 't': {
            Point c = lastQuad_ ? reflect(*lastQuad_) : cur_;
            Point p = point(rel, true);
            quadTo(c, p);
            // The control point is stored even when it was derived, so a run of T segments keeps
            // reflecting from one to the next.
            quadCtrl = c;
            break;
        }
        case 'a': {
            double rx = num(true), ry = num(), angle = num();
            sc_.skipSeparator();
            bool large = sc_.flag("bad path data");
            sc_.skipSeparator();
            bool sweep = sc_.flag("bad path data");
            Point p = point(rel);
            arcTo(rx, ry, angle, large, sweep, p);
            break;
        }
        default:
            break;
        }
        // Assigned after the switch so that S and T can still read the previous segment's values.
        // Any other kind of segment leaves these empty and so ends the chain.
        lastCubic_ = cubicCtrl;
        lastQuad_ = quadCtrl;
    }

    // Mirrors c through the current point: with cur_ at (10,0), a control point (8,4) becomes
    // (12,-4).
    Point reflect(Point c) const { return {2 * cur_.x - c.x, 2 * cur_.y - c.y}; }

    void quadTo(Point c, Point p) {
        beginSegment();
        out_.push_back({PathCmd::Quad, p.x, p.y, c.x, c.y});
        cur_ = p;
    }

    // Endpoint to centre parameterisation, then one cubic per quarter turn or less.
    void arcTo(double rx, double ry, double angleDeg, bool large, bool sweep, Point end) {
        Point p0 = cur_;
        // An arc that ends where it starts draws nothing and emits no command.
        if (p0.x == end.x && p0.y == end.y) return;
        rx = std::fabs(rx);
        ry = std::fabs(ry);
        if (rx == 0 || ry == 0) return lineTo(end);
        double phi = std::fmod(angleDeg, 360.0) * kPi / 180;
        double cs = std::cos(phi), sn = std::sin(phi);
        double dx2 = (p0.x - end.x) / 2, dy2 = (p0.y - end.y) / 2;
        // Half the chord, turned into the frame where the ellipse's axes lie along x and y.
        double x1 = cs * dx2 + sn * dy2, y1 = -sn * dx2 + cs * dy2;
        // Above 1, the radii are too small to span the chord and grow until they just fit. From
        // (0,0) to (10,0) with radius 1, lambda is 25 and both radii become 5.
        double lambda = (x1 * x1) / (rx * rx) + (y1 * y1) / (ry * ry);
        if (lambda > 1) {
            double s = std::sqrt(lambda);
            rx *= s;
            ry *= s;
        }
        double numer = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        double denom = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // Rounding can push the quotient just below zero when the radii barely fit, and the root
        // would then be NaN.
        double coef = std::sqrt(std::max(0.0, numer / denom));
        // Two ellipses of this size pass through both ends; the flags choose between their
        // centres.
        if (large == sweep) coef = -coef;
        double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
        double cx = cs * cxp - sn * cyp + (p0.x + end.x) / 2;
        double cy = sn * cxp + cs * cyp + (p0.y + end.y) / 2;
        double theta1 = std::atan2((y1 - cyp) / ry, (x1 - cxp) / rx);
        double theta2 = std::atan2((-y1 - cyp) / ry, (-x1 - cxp) / rx);
        double dtheta = theta2 - theta1;
        // The sweep flag fixes the sign of the turn. Going from 170 to -170 degrees gives -340,
        // which becomes 20 when sweep is set.
        if (!sweep && dtheta > 0) dtheta -= 2 * kPi;
        if (sweep && dtheta < 0) dtheta += 2 * kPi;
        // Overflowing radii or coordinates leave nothing sensible to draw but a line.
        if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(dtheta) ||
            !std::isfinite(rx) || !std::isfinite(ry)) {
            return lineTo(end);
        }
        // The small subtraction stops rounding from adding a piece: a half turn measured as
        // 2.0000000001 quarters still gives 2. The lower bound keeps a tiny arc from giving zero
        // pieces and a division by zero.
        int segments =
            std::clamp(static_cast<int>(std::ceil(std::fabs(dtheta) / (kPi / 2) - 1e-9)), 1, 4);
        double delta = dtheta / segments;
        // Handle length for a cubic that follows a unit circle over delta, about 0.5523 for a
        // quarter turn. Its sign follows delta, so the handles also point the right way on
        // negative turns.
        double t = 4.0 / 3.0 * std::tan(delta / 4);
        auto map = [&](double ux, double uy) {
            return Point{cx + rx * cs * ux - ry * sn * uy, cy + rx * sn * ux + ry * cs * uy};
        };
        for (int i = 0; i < segments; ++i) {
            double a1 = theta1 + i * delta, a2 = a1 + delta;
            double c1 = std::cos(a1), s1 = std::sin(a1), c2 = std::cos(a2), s2 = std::sin(a2);
            Point q1 = map(c1 - t * s1, s1 + t * c1);
            Point q2 = map(c2 + t * s2, s2 - t * c2);
            // The last piece ends on the exact given point, so rounding does not leak into later
            // relative commands.
            Point q3 = i + 1 == segments ? end : map(c2, s2);
            cubicTo(q1, q2, q3);
        }
    }

    Scanner sc_;
    std::vector<PathCmd>& out_;
    Point cur_, start_;
    // Set by close() and cleared by the next Move, whether written in the path or added by
    // beginSegment().
    bool needMove_ = false;
    std::optional<Point> lastCubic_, lastQuad_;
};

} // namespace

bool parsePathData(const std::string& d, std::vector<PathCmd>& out, std::string& error) {
    std::vector<PathCmd> cmds;
    try {
        PathParser(d, cmds).run();
    } catch (const ParseError& e) {
        error = e.message;
        return false;
    }
    // Appends to what the caller already has, and is reached only when the whole text parsed; on
    // failure `out` is untouched.
    out.insert(out.end(), cmds.begin(), cmds.end());
    return true;
}

} // namespace cb::svg
