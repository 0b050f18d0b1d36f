/*
 * Feeds small SVG snippets and path strings to the parser and compares the resulting drawing
 * commands, bounds, paints and error texts with values worked out by hand. Path strings go
 * straight to the path-data parser, while element and style cases are wrapped in an svg root and
 * parsed as whole documents, so the transforms and inherited styles are already folded into the
 * items that come back. Most tests are tables of input and expected value run through a few shared
 * helpers, with the input streamed into the failure message. The tests share no data of their own,
 * but two of them read the global trace and must clear it first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/core/Trace.h"
#include "platform/library/Svg.h"

namespace cb {
namespace {

// The check is EXPECT rather than ASSERT because a gtest ASSERT can't be used in a function that
// returns a value. After a failed parse the caller gets an empty path, so its own comparison fails
// as well.
std::vector<PathCmd> pathOf(const std::string& d) {
    std::vector<PathCmd> out;
    std::string error;
    EXPECT_TRUE(svg::parsePathData(d, out, error)) << d << ": " << error;
    return out;
}

// "M(1,2) L(3,4) Z": the ops and end points, which is what most cases check.
std::string describe(const std::vector<PathCmd>& path) {
    std::string s;
    // Arcs are computed with trigonometry, so a coordinate that should be 0 can come out as 1e-16
    // or -0. Values below 1e-9 are printed as plain 0, and %g rounds to six significant digits, so
    // 9.99999999 prints as 10.
    auto num = [](double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", std::fabs(v) < 1e-9 ? 0.0 : v);
        return std::string(buf);
    };
    for (const auto& c : path) {
        if (!s.empty()) s += ' ';
        // The op's numeric value is the index into this string, so the letters must stay in the
        // order of the enum. Reordering the enum would silently print wrong letters.
        s += "MLQCZ"[c.op];
        // Only the end point is printed. A wrong control point doesn't show in this text, which is
        // why the curve tests look at x1, y1 and x2 themselves.
        if (c.op != PathCmd::Close) s += "(" + num(c.x) + "," + num(c.y) + ")";
    }
    return s;
}

// The body and attributes are pasted into a root element whose own attributes use single quotes. A
// successful parse must also leave the error text empty.
std::shared_ptr<svg::Document> parseOk(const std::string& body, const std::string& svgAttrs = "") {
    std::string error;
    auto doc =
        svg::parse("<svg xmlns='http://www.w3.org/2000/svg' " + svgAttrs + ">" + body + "</svg>",
                   "test.svg", error);
    EXPECT_TRUE(doc) << error;
    EXPECT_EQ(error, "");
    // An empty document stands in for a failed parse, so callers can dereference the result
    // without a null check and simply fail on their counts.
    return doc ? doc : std::make_shared<svg::Document>();
}

// The tolerance absorbs rounding from rotations and curve extremes. A failure is reported at a
// line in here, so callers that loop over cases add a SCOPED_TRACE to say which case it was.
void expectRect(const Rect& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-6);
    EXPECT_NEAR(r.y, y, 1e-6);
    EXPECT_NEAR(r.w, w, 1e-6);
    EXPECT_NEAR(r.h, h, 1e-6);
}

// Bernstein form of a cubic: t = 0 gives p0 and t = 1 gives the command's end point. A command
// doesn't store where it starts, so the caller has to pass the end of the previous one.
Point cubicAt(Point p0, const PathCmd& c, double t) {
    double u = 1 - t;
    return {u * u * u * p0.x + 3 * u * u * t * c.x1 + 3 * u * t * t * c.x2 + t * t * t * c.x,
            u * u * u * p0.y + 3 * u * u * t * c.y1 + 3 * u * t * t * c.y2 + t * t * t * c.y};
}

// Largest relative deviation of the cubics of `path` from the circle.
double circleError(const std::vector<PathCmd>& path, Point centre, double r) {
    // A path without cubics leaves this at 0, so a small result alone doesn't prove that an arc
    // was drawn.
    double worst = 0;
    Point cur;
    for (const auto& c : path) {
        if (c.op == PathCmd::Cubic) {
            // The step 0.125 is exact in binary, so t reaches 1 without drift and nine points are
            // sampled, both ends included.
            for (double t = 0; t <= 1; t += 0.125) {
                Point p = cubicAt(cur, c, t);
                double d = std::hypot(p.x - centre.x, p.y - centre.y);
                worst = std::max(worst, std::fabs(d - r) / r);
            }
        }
        // This runs for other commands too, so the opening Move supplies the start of the first
        // cubic.
        cur = {c.x, c.y};
    }
    return worst;
}

TEST(SvgPathData, CommandsAndNumberForms) {
    struct Case {
        const char* d;
        const char* expected;
    };
    // Numbers may touch where the grammar still separates them: in "M1.5.5-2-3" a second dot or a
    // sign starts a new number, giving 1.5, 0.5, -2, -3, and the spare pair after M becomes a
    // line. Arc flags are one character each, so "0110 0" reads as flags 0 and 1, then the end
    // point 10,0. A zero radius turns the arc into a line, and an arc that ends where it starts
    // adds nothing.
    const Case cases[] = {
        {"", ""},
        {"  \n ", ""},
        {"M10 10 L20 20", "M(10,10) L(20,20)"},
        {"M1 2 3 4 5 6", "M(1,2) L(3,4) L(5,6)"},
        {"m1 2 3 4", "M(1,2) L(4,6)"},
        {"m10 10 l5 5 5 5", "M(10,10) L(15,15) L(20,20)"},
        {"M0,0,10,10", "M(0,0) L(10,10)"},
        {"M0 0H10V5h-2v-1", "M(0,0) L(10,0) L(10,5) L(8,5) L(8,4)"},
        {"M-.5.5", "M(-0.5,0.5)"},
        {"M1.5.5-2-3", "M(1.5,0.5) L(-2,-3)"},
        {"M1e-3 2E2", "M(0.001,200)"},
        {"M+1e+1-1e1", "M(10,-10)"},
        {"M0 0 C1 1 2 2 3 3", "M(0,0) C(3,3)"},
        {"M0 0 Q5 10 10 0 T20 0", "M(0,0) Q(10,0) Q(20,0)"},
        {"M0 0L10 0L10 10Z", "M(0,0) L(10,0) L(10,10) Z"},
        // A segment after Z starts a new subpath at the closed one's start.
        {"M0 0L10 0L10 10ZL5 5", "M(0,0) L(10,0) L(10,10) Z M(0,0) L(5,5)"},
        {"M10 10L20 10zm5 5l1 1", "M(10,10) L(20,10) Z M(15,15) L(16,16)"},
        {"M0 0a5 5 0 0110 0", "M(0,0) C(5,-5) C(10,0)"},
        {"M0 0 A0 5 0 0 1 10 0", "M(0,0) L(10,0)"},
        {"M5 5 A10 10 0 0 1 5 5", "M(5,5)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(describe(pathOf(c.d)), c.expected) << c.d;
}

TEST(SvgPathData, SmoothCurvesReflectTheLastControlPoint) {
    // The curve is relative, but starts at the origin, so its second control point is (2,2) and
    // its end is (3,3). The reflection is 2 * 3 - 2 = 4 on both axes.
    auto p = pathOf("M0 0 c1 1 2 2 3 3 s2 2 3 3");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[2].op, PathCmd::Cubic);
    EXPECT_DOUBLE_EQ(p[2].x1, 4); // (3,3) reflected from (2,2)
    EXPECT_DOUBLE_EQ(p[2].y1, 4);
    // The arguments of a lower-case s count from the current point (3,3), not from the reflected
    // point: 3 + 2 = 5 here and 3 + 3 = 6 for the end.
    EXPECT_DOUBLE_EQ(p[2].x2, 5);
    EXPECT_DOUBLE_EQ(p[2].x, 6);

    // The control point (5,10) is mirrored through the end (10,0): 2 * 10 - 5 = 15 and 2 * 0 - 10
    // = -10.
    p = pathOf("M0 0 Q5 10 10 0 T20 0");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_DOUBLE_EQ(p[2].x1, 15);
    EXPECT_DOUBLE_EQ(p[2].y1, -10);

    // Without a curve before, the control point is the current point.
    p = pathOf("M0 0 L4 4 S8 8 10 10 M0 0 L4 4 T10 10");
    // The commands are M, L, S, M, L, T, so the smooth ones sit at index 2 and 5, and both follow
    // a line that ends at (4,4).
    EXPECT_DOUBLE_EQ(p[2].x1, 4);
    EXPECT_DOUBLE_EQ(p[2].y1, 4);
    EXPECT_DOUBLE_EQ(p[5].x1, 4);
    EXPECT_DOUBLE_EQ(p[5].y1, 4);
}

TEST(SvgPathData, ErrorsNameOffsetAndCause) {
    struct Case {
        const char* d;
        const char* error;
    };
    // Offsets count from 0 within the path string, and the end of the string is a valid position:
    // "M 10" is four characters long and fails at 4. A number that is out of range or malformed is
    // reported where it starts, so "M1e999 0" gives 1 and "L--2" gives the first minus.
    const Case cases[] = {
        {"M 10 10 L 20 k", "bad path data at offset 13: unexpected 'k'"},
        {"M 10", "bad path data at offset 4: unexpected end"},
        {"M 1 1 L 2 2 3", "bad path data at offset 13: unexpected end"},
        {"L 10 10", "bad path data at offset 0: path must start with 'M' or 'm', not 'L'"},
        {"10 10", "bad path data at offset 0: unexpected '1'"},
        {"M 1 1 Z 3", "bad path data at offset 8: unexpected '3'"},
        {"M 1 1 A 1 1 0 2 1 5 5", "bad path data at offset 14: unexpected '2'"},
        {"M1e999 0", "bad path data at offset 1: number out of range"},
        {"M1 1\x01", "bad path data at offset 4: unexpected byte 0x01"},
        {"M1 1 L--2 2", "bad path data at offset 6: unexpected '-'"},
    };
    for (const auto& c : cases) {
        // The vector starts with one command so the test can see both kinds of damage: clearing it
        // would give size 0, and appending the commands read before the error would give more than
        // 1.
        std::vector<PathCmd> out{{PathCmd::Move, 7, 7}};
        std::string error;
        EXPECT_FALSE(svg::parsePathData(c.d, out, error)) << c.d;
        EXPECT_EQ(error, c.error) << c.d;
        EXPECT_EQ(out.size(), 1u) << "a failed parse leaves the output as it was";
    }
}

TEST(SvgArcs, SemicircleFollowsTheCircle) {
    // Sweep 1 turns with positive angles, which run upwards from (0,0) here.
    auto p = pathOf("M0 0 A10 10 0 0 1 20 0");
    // Half a circle is split into two quarter arcs. The join at (10,-10) shows which side was
    // taken, since y grows downwards.
    ASSERT_EQ(describe(p), "M(0,0) C(10,-10) C(20,0)");
    // One cubic per quarter circle is off by roughly 0.03 percent of the radius, so a limit of 0.1
    // percent accepts that approximation but not a wrong centre or control point.
    EXPECT_LT(circleError(p, {10, 0}, 10), 1e-3);
    // The item is filled and has no stroke, so the bounds come from the curve alone and aren't
    // widened by half a stroke width.
    VectorGraphic g{{VectorItem{p, FillStyle{}, {}, false}}};
    expectRect(g.bounds(), 0, -10, 20, 10);

    // The other sweep takes the lower half.
    auto q = pathOf("M0 0 A10 10 0 0 0 20 0");
    EXPECT_EQ(describe(q), "M(0,0) C(10,10) C(20,0)");
}

TEST(SvgArcs, FlagsPickOneOfFourArcs) {
    struct Case {
        const char* d;
        // A quarter arc takes one cubic and a three-quarter arc takes three, so the count tells
        // the short way from the long way round.
        size_t cubics;
        Point centre;
    };
    // Radius 10 from (0,0) to (10,10): centres (10,0) and (0,10).
    const Case cases[] = {
        {"M0 0 A10 10 0 0 1 10 10", 1, {0, 10}},
        {"M0 0 A10 10 0 1 0 10 10", 3, {0, 10}},
        {"M0 0 A10 10 0 0 0 10 10", 1, {10, 0}},
        {"M0 0 A10 10 0 1 1 10 10", 3, {10, 0}},
    };
    // The two arcs about one centre differ in both flags: going round the same circle in the other
    // direction is also the longer way. Changing a single flag moves the arc to the other centre.
    for (const auto& c : cases) {
        auto p = pathOf(c.d);
        // The extra command is the opening Move.
        ASSERT_EQ(p.size(), c.cubics + 1) << c.d;
        EXPECT_LT(circleError(p, c.centre, 10), 1e-3) << c.d;
        // The end must match the input almost to the last bit, so rounding in the arc's angles
        // doesn't shift whatever is drawn next.
        EXPECT_DOUBLE_EQ(p.back().x, 10);
        EXPECT_DOUBLE_EQ(p.back().y, 10);
    }
}

TEST(SvgArcs, TooSmallRadiiGrowAndRotationTurnsTheEllipse) {
    // Radius 1 cannot span 20 units; it grows to the semicircle of radius 10.
    auto p = pathOf("M0 0 A1 1 0 0 1 20 0");
    EXPECT_LT(circleError(p, {10, 0}, 10), 1e-3);

    // A 20 x 10 ellipse turned 90 degrees spans 40 down and 10 across.
    VectorGraphic g{{VectorItem{pathOf("M0 0 A20 10 90 0 1 0 40"), FillStyle{}, {}, false}}};
    // The 20-unit radius points down after the turn, so the end points are the two tips of the
    // long axis. The height follows from those points and gets a tight limit, while the width
    // depends on the approximated curve and gets a looser one.
    Rect b = g.bounds();
    EXPECT_NEAR(b.y, 0, 1e-6);
    EXPECT_NEAR(b.h, 40, 1e-6);
    EXPECT_NEAR(b.w, 10, 0.05);
}

TEST(SvgShapes, BoundsOfEachElement) {
    struct Case {
        const char* element;
        Rect bounds;
    };
    // A stroke widens the bounds by half its width on every side, also past the ends of a line:
    // width 2 turns the line from 0 to 10 into -1 to 11, which is 12 wide. One inch counts as 96
    // units, and missing positions default to 0.
    const Case cases[] = {
        {"<rect x='1' y='2' width='10' height='20'/>", {1, 2, 10, 20}},
        {"<rect x='0' y='0' width='10' height='20' rx='3'/>", {0, 0, 10, 20}},
        {"<rect width='10px' height='1in'/>", {0, 0, 10, 96}},
        {"<circle cx='50' cy='40' r='10'/>", {40, 30, 20, 20}},
        {"<ellipse cx='50' cy='40' rx='10' ry='5'/>", {40, 35, 20, 10}},
        {"<polygon points='0,0 10,0 10,5'/>", {0, 0, 10, 5}},
        {"<polyline points='0 0 10 0 10 5 -2 5'/>", {-2, 0, 12, 5}},
        {"<line x1='0' y1='0' x2='10' y2='0' stroke='black' stroke-width='2'/>", {-1, -1, 12, 2}},
        {"<path d='M5 5 h10 v10 h-10 z'/>", {5, 5, 10, 10}},
        {"<rect width='10' height='10' stroke='red' stroke-width='4'/>", {-2, -2, 14, 14}},
    };
    for (const auto& c : cases) {
        auto doc = parseOk(c.element);
        // Stops the test on a wrong count, so that a shape that was dropped isn't reported as a
        // puzzling mismatch of bounds.
        ASSERT_EQ(doc->art.items.size(), 1u) << c.element;
        Rect b = doc->art.bounds();
        SCOPED_TRACE(c.element);
        expectRect(b, c.bounds.x, c.bounds.y, c.bounds.w, c.bounds.h);
    }
}

TEST(SvgShapes, EmptyAndUndrawnElementsGiveNoItems) {
    // None of these is an error, since parseOk also demands an empty error text. An element yields
    // no item when it has no area, sits in hidden or definition-only content, or has neither a
    // fill nor a stroke that would show.
    const char* cases[] = {
        "<rect width='0' height='10'/>",
        "<circle r='0'/>",
        "<ellipse rx='5' ry='0'/>",
        "<path d=''/>",
        "<line x1='0' y1='0' x2='10' y2='10'/>", // a line has no fill to draw
        "<rect width='10' height='10' fill='none'/>",
        "<rect width='10' height='10' stroke='red' stroke-width='0' fill='none'/>",
        "<rect width='10' height='10' display='none'/>",
        "<g style='display:none'><rect width='10' height='10'/></g>",
        "<defs><rect id='r' width='10' height='10'/></defs>",
        "<polygon points=''/>",
    };
    for (const char* c : cases)
        EXPECT_TRUE(parseOk(c)->art.empty()) << c;
}

TEST(SvgShapes, RoundedRectCornersFollowTheRadius) {
    auto doc = parseOk("<rect width='40' height='20' rx='5'/>");
    // ry defaults to rx; the corner point at 45 degrees lies on the radius.
    EXPECT_FALSE(doc->art.contains(0.5, 0.5));
    // The corner's centre is (5,5). The point (0.5,0.5) is about 6.4 away from it and outside the
    // radius of 5, while (2,2) is about 4.2 away and inside. The point (20,0.5) lies by the
    // straight top edge.
    EXPECT_TRUE(doc->art.contains(2, 2));
    EXPECT_TRUE(doc->art.contains(20, 0.5));
    // rx larger than half the width is clamped to it.
    auto pill = parseOk("<rect width='40' height='20' rx='100' ry='10'/>");
    // With rx clamped to 20 and ry at 10 the shape is a full ellipse about (20,10). For (1,1) the
    // sum is 0.9025 + 0.81, which is above 1, so it lies outside although it is within the bounds.
    expectRect(pill->art.bounds(), 0, 0, 40, 20);
    EXPECT_TRUE(pill->art.contains(20, 0.5));
    EXPECT_FALSE(pill->art.contains(1, 1));
}

TEST(SvgTransforms, AppliedToBounds) {
    struct Case {
        const char* transform;
        Rect bounds;
    };
    // A 10 x 20 rectangle at the origin under each transform.
    const Case cases[] = {
        {"translate(5,7)", {5, 7, 10, 20}},
        {"translate(5)", {5, 0, 10, 20}},
        {"scale(2)", {0, 0, 20, 40}},
        {"scale(2, 3)", {0, 0, 20, 60}},
        {"rotate(90)", {-20, 0, 20, 10}},
        {"rotate(90 5 10)", {-5, 5, 20, 10}},
        {"rotate(-90,5,10)", {-5, 5, 20, 10}},
        {"skewX(45)", {0, 0, 30, 20}},
        {"skewY(45)", {0, 0, 10, 30}},
        {"matrix(1 0 0 1 3 4)", {3, 4, 10, 20}},
        {"matrix(2,0,0,-1,0,0)", {0, -20, 20, 20}},
        // Later functions apply first.
        {"translate(10) scale(2)", {10, 0, 20, 40}},
        {"scale(2) translate(10)", {20, 0, 20, 40}},
        {"translate(10,0),rotate(90)", {-10, 0, 20, 10}},
        {"", {0, 0, 10, 20}},
    };
    // A turn by 90 degrees maps (x,y) to (-y,x), so the rectangle ends up 20 wide and 10 high,
    // starting at x = -20. The point (5,10) is the rectangle's own centre, so turning either way
    // about it gives the same box. In skewX(45) x grows by y, which makes the width 10 + 20 = 30.
    for (const auto& c : cases) {
        auto doc =
            parseOk(std::string("<rect width='10' height='20' transform='") + c.transform + "'/>");
        SCOPED_TRACE(c.transform);
        expectRect(doc->art.bounds(), c.bounds.x, c.bounds.y, c.bounds.w, c.bounds.h);
    }
}

TEST(SvgTransforms, GroupsComposeWithTheirChildren) {
    auto doc = parseOk("<g transform='translate(100)'><g transform='scale(2)'>"
                       "<rect width='10' height='20' transform='translate(1,1)'/></g></g>");
    // The innermost transform applies first: (0,0) moves to (1,1), doubles to (2,2), then shifts
    // to (102,2). The size only feels the scale.
    expectRect(doc->art.bounds(), 102, 2, 20, 40);
}

TEST(SvgTransforms, StrokeWidthScalesWithTheTransform) {
    auto doc = parseOk("<g transform='scale(3)'><path d='M0 0 L10 0' stroke='red' "
                       "stroke-width='2'/></g>");
    // Using at(0) makes a missing item throw, which gtest reports as a failure, instead of reading
    // past the end of the vector.
    ASSERT_TRUE(doc->art.items.at(0).stroke);
    // Items carry no transform of their own, so the width has to be stored already scaled, 2 * 3 =
    // 6, just as the path points are.
    EXPECT_DOUBLE_EQ(doc->art.items[0].stroke->width, 6);
}

TEST(SvgViewport, ViewBoxMapsOntoWidthAndHeight) {
    struct Case {
        const char* svgAttrs;
        double width, height;
        Rect bounds; // of a rect filling the viewBox 0 0 20 10
    };
    // A missing side follows from the viewBox ratio: width 40 gives height 40 * 10 / 20 = 20. In a
    // square of 200 the scale is the smaller of 200 / 20 and 200 / 10, so the art is 200 by 100
    // and the spare 100 units are split, 50 of them above. With "none" each axis gets its own
    // scale. Percentages fall back to the viewBox size.
    const Case cases[] = {
        {"width='200' height='100' viewBox='0 0 20 10'", 200, 100, {0, 0, 200, 100}},
        {"viewBox='0 0 20 10'", 20, 10, {0, 0, 20, 10}},
        {"width='40' viewBox='0 0 20 10'", 40, 20, {0, 0, 40, 20}},
        {"width='100%' height='100%' viewBox='0 0 20 10'", 20, 10, {0, 0, 20, 10}},
        // Uniform scale, centred, unless told otherwise.
        {"width='200' height='200' viewBox='0 0 20 10'", 200, 200, {0, 50, 200, 100}},
        {"width='200' height='200' viewBox='0,0,20,10' preserveAspectRatio='xMinYMin meet'",
         200,
         200,
         {0, 0, 200, 100}},
        {"width='200' height='200' viewBox='0 0 20 10' preserveAspectRatio='none'",
         200,
         200,
         {0, 0, 200, 200}},
        {"width='30' height='10'", 30, 10, {0, 0, 20, 10}},
    };
    for (const auto& c : cases) {
        auto doc = parseOk("<rect width='20' height='10'/>", c.svgAttrs);
        SCOPED_TRACE(c.svgAttrs);
        EXPECT_DOUBLE_EQ(doc->width, c.width);
        EXPECT_DOUBLE_EQ(doc->height, c.height);
        expectRect(doc->art.bounds(), c.bounds.x, c.bounds.y, c.bounds.w, c.bounds.h);
    }
    // The viewBox origin is subtracted, so content starting at (10,5) lands at (0,0). Without a
    // width or height the scale is 1.
    auto shifted = parseOk("<rect x='10' y='5' width='20' height='10'/>", "viewBox='10 5 20 10'");
    expectRect(shifted->art.bounds(), 0, 0, 20, 10);
}

TEST(SvgStyle, ColoursInAllForms) {
    struct Case {
        const char* fill;
        uint32_t rgb;
    };
    // Channels are clamped, so 300 becomes 255, and percentages are rounded: 50% is 127.5 and
    // becomes 0x80. Short hex repeats each digit. Letter case and surrounding spaces don't matter.
    const Case cases[] = {
        {"#f00", 0xff0000},
        {"#00FF7f", 0x00ff7f},
        {"rgb(1,2,3)", 0x010203},
        {"rgb( 255 , 0 , 300 )", 0xff00ff},
        {"rgb(100%, 0%, 50%)", 0xff0080},
        {"black", 0x000000},
        {"white", 0xffffff},
        {"red", 0xff0000},
        {"green", 0x008000},
        {"blue", 0x0000ff},
        {"yellow", 0xffff00},
        {"orange", 0xffa500},
        {"purple", 0x800080},
        {"pink", 0xffc0cb},
        {"brown", 0xa52a2a},
        {"gray", 0x808080},
        {"Grey", 0x808080},
        {" #123456 ", 0x123456},
    };
    for (const auto& c : cases) {
        auto doc = parseOk(std::string("<rect width='1' height='1' fill='") + c.fill + "'/>");
        ASSERT_EQ(doc->art.items.size(), 1u) << c.fill;
        ASSERT_TRUE(doc->art.items[0].fill) << c.fill;
        EXPECT_EQ(doc->art.items[0].fill->rgb, c.rgb) << c.fill;
    }
}

TEST(SvgStyle, DefaultsAreBlackFillAndNoStroke) {
    auto doc = parseOk("<rect width='1' height='1'/>");
    const auto& item = doc->art.items.at(0);
    ASSERT_TRUE(item.fill);
    EXPECT_EQ(item.fill->rgb, 0u);
    EXPECT_DOUBLE_EQ(item.fill->alpha, 1);
    EXPECT_FALSE(item.stroke);
    EXPECT_FALSE(item.evenOdd);
}

TEST(SvgStyle, StyleAttributeWinsAndGroupsPassPropertiesDown) {
    // The three rectangles cover plain inheritance, overriding on the element itself, and a second
    // group in between that changes part of what it inherits.
    auto doc =
        parseOk("<g fill='red' stroke='blue' stroke-width='3' stroke-linecap='round' "
                "stroke-linejoin='round' fill-rule='evenodd'>"
                "<rect width='1' height='1'/>"
                "<rect width='1' height='1' fill='green' style='fill: #00f; stroke:none'/>"
                "<g style='fill:yellow;stroke-width:5'><rect width='1' height='1' fill='inherit' "
                "stroke-linecap='butt'/></g>"
                "</g>");
    ASSERT_EQ(doc->art.items.size(), 3u);
    const auto& a = doc->art.items[0];
    ASSERT_TRUE(a.fill && a.stroke);
    EXPECT_EQ(a.fill->rgb, 0xff0000u);
    EXPECT_EQ(a.stroke->rgb, 0x0000ffu);
    EXPECT_DOUBLE_EQ(a.stroke->width, 3);
    EXPECT_TRUE(a.stroke->roundCaps);
    EXPECT_TRUE(a.stroke->roundJoins);
    EXPECT_TRUE(a.evenOdd);

    // The style attribute beats the fill attribute on the same element, so blue wins over green.
    // Its "stroke:none" also removes the stroke that the group would pass down.
    const auto& b = doc->art.items[1];
    ASSERT_TRUE(b.fill);
    EXPECT_EQ(b.fill->rgb, 0x0000ffu);
    EXPECT_FALSE(b.stroke);

    // The explicit inherit takes yellow from the nearer group, not red from the outer one. Caps
    // are overridden on the rectangle, while the round joins still come down from the outer group
    // through the inner one.
    const auto& c = doc->art.items[2];
    ASSERT_TRUE(c.fill && c.stroke);
    EXPECT_EQ(c.fill->rgb, 0xffff00u);
    EXPECT_DOUBLE_EQ(c.stroke->width, 5);
    EXPECT_FALSE(c.stroke->roundCaps);
    EXPECT_TRUE(c.stroke->roundJoins);
}

TEST(SvgStyle, OpacitiesMultiplyDownTheTree) {
    auto doc = parseOk("<g opacity='0.5'><rect width='1' height='1' opacity='50%' "
                       "fill-opacity='0.5' stroke='red' stroke-opacity='1'/></g>"
                       "<rect width='1' height='1' style='opacity:2'/>");
    ASSERT_EQ(doc->art.items.size(), 2u);
    // Group, element and fill opacity multiply: 0.5 * 0.5 * 0.5 = 0.125. The stroke has its own
    // factor of 1 and ends at 0.25. These are powers of two, so exact comparison works.
    EXPECT_DOUBLE_EQ(doc->art.items[0].fill->alpha, 0.125);
    EXPECT_DOUBLE_EQ(doc->art.items[0].stroke->alpha, 0.25);
    EXPECT_DOUBLE_EQ(doc->art.items[1].fill->alpha, 1); // clamped
}

TEST(SvgStyle, CurrentColorAndPaintServers) {
    // The trace is shared by the whole process, so a note left by an earlier test could satisfy
    // the search below.
    Trace::clear();
    auto doc = parseOk("<g color='#102030'><rect width='1' height='1' fill='currentColor'/></g>"
                       "<rect width='1' height='1' fill='url(#grad) #ff0000'/>"
                       "<rect width='1' height='1' fill='url(#grad)' stroke='black'/>");
    ASSERT_EQ(doc->art.items.size(), 3u);
    EXPECT_EQ(doc->art.items[0].fill->rgb, 0x102030u);
    // A colour after the url is the fallback and is used as the fill. Without one the fill is
    // dropped, and the third rectangle remains an item only because it has a stroke.
    EXPECT_EQ(doc->art.items[1].fill->rgb, 0xff0000u);
    EXPECT_FALSE(doc->art.items[2].fill);
    bool noted = false;
    for (const auto& line : Trace::lines()) {
        noted |= line.find("paint servers are not supported") != std::string::npos;
    }
    EXPECT_TRUE(noted);
}

TEST(SvgDocument, TopLevelGroupsWithIds) {
    auto doc = parseOk("<rect width='1' height='1'/>"
                       "<g id='region1' data-color='#ff0000'><rect x='10' width='5' height='5'/>"
                       "<g id='inner'><circle cx='20' cy='0' r='1'/></g></g>"
                       "<g><rect width='1' height='1'/></g>"
                       "<g id='lines' transform='translate(0,100)'><path d='M0 0 L10 0' "
                       "stroke='black' fill='none'/></g>");
    // The flat list holds the shapes of the whole document, grouped or not: three rectangles, one
    // circle and one path.
    EXPECT_EQ(doc->art.items.size(), 5u);
    // A group gets its own entry when it is a direct child of the root and has an id. The nested
    // "inner" group is folded into region1, and the group without an id shows up only in the flat
    // list.
    ASSERT_EQ(doc->groups.size(), 2u);
    EXPECT_EQ(doc->groups[0].id, "region1");
    EXPECT_EQ(doc->groups[0].dataColor, "#ff0000");
    EXPECT_EQ(doc->groups[0].art.items.size(), 2u);
    // The rectangle covers x 10 to 15 and y 0 to 5, the circle x 19 to 21 and y -1 to 1, so the
    // union is 11 wide and 6 high.
    expectRect(doc->groups[0].art.bounds(), 10, -1, 11, 6);
    EXPECT_EQ(doc->groups[1].id, "lines");
    EXPECT_EQ(doc->groups[1].dataColor, "");
    ASSERT_EQ(doc->groups[1].art.items.size(), 1u);
    // The art of a group already includes the group's own transform, so the path starts at y = 100
    // and must not be shifted again.
    EXPECT_DOUBLE_EQ(doc->groups[1].art.items[0].path[0].y, 100);
}

TEST(SvgDocument, UnsupportedElementsAreSkippedWithANote) {
    Trace::clear();
    auto doc = parseOk("<title>t</title><metadata><x/></metadata>"
                       "<text x='1'>hello</text><text>again</text>"
                       "<rect width='1' height='1'/>");
    EXPECT_EQ(doc->art.items.size(), 1u);
    // The two text elements must share one note, so a document full of them can't flood the trace.
    // The count starts from a cleared trace.
    size_t notes = 0;
    for (const auto& line : Trace::lines()) {
        if (line.find("<text>: element not supported") != std::string::npos) ++notes;
    }
    EXPECT_EQ(notes, 1u) << "noted once per kind";
}

TEST(SvgDocument, HitTestOnParsedShapes) {
    auto doc =
        parseOk("<circle cx='50' cy='50' r='20'/>"
                "<g transform='translate(100,0)'><circle cx='50' cy='50' r='20'/></g>"
                "<path fill-rule='evenodd' d='M200 0 h40 v40 h-40 z M210 10 h20 v20 h-20 z'/>"
                "<path d='M300 0 h40 v40 h-40 z M310 10 h20 v20 h-20 z'/>"
                "<line x1='0' y1='200' x2='100' y2='200' stroke='black' stroke-width='6'/>");
    struct Case {
        double x, y;
        bool hit;
    };
    // The circles reach 20 units, so (50,69) hits and (50,72) misses. The two square rings have
    // the same winding: even-odd leaves a hole at (220,20), while the default rule fills it at
    // (320,20). The line's stroke reaches 3 units, also beyond its end, so (101,200) hits and
    // (105,200) doesn't.
    const Case cases[] = {
        {50, 50, true},   {50, 69, true},   {50, 72, false},  {150, 50, true},
        {150, 72, false}, {205, 5, true},   {220, 20, false}, {320, 20, true},
        {50, 202, true},  {50, 204, false}, {101, 200, true}, {105, 200, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(doc->art.contains(c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(SvgDocument, ErrorsNameSourceAndPlace) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The line number counts in the document, while an offset counts inside the attribute value,
    // so both are needed to find the place. The element's id is added when it has one. A bad value
    // makes the whole parse fail, unlike an unsupported element, which is only noted.
    const Case cases[] = {
        {"<svg><g></svg>", "page.svg:1: bad XML: Start-end tags mismatch"},
        {"", "page.svg:1: bad XML: No document element found"},
        {"<html/>", "page.svg: not an SVG document (the root element is <html>)"},
        {"<svg>\n<g>\n<path id='x' d='M 10 10 L 2 k'/></g></svg>",
         "page.svg:3: <path id=x>: bad path data at offset 12: unexpected 'k'"},
        {"<svg><rect width='1' height='1' fill='chartreuse'/></svg>",
         "page.svg:1: <rect>: bad colour 'chartreuse' in fill"},
        {"<svg><rect width='1' height='1' style='stroke:#12'/></svg>",
         "page.svg:1: <rect>: bad colour '#12' in stroke"},
        {"<svg><g transform='rotate(1,2)'/></svg>",
         "page.svg:1: <g>: bad transform at offset 0: rotate does not take 2 numbers"},
        {"<svg><g transform='translate(1 2'/></svg>",
         "page.svg:1: <g>: bad transform at offset 13: unexpected end"},
        {"<svg><g transform='spin(1)'/></svg>",
         "page.svg:1: <g>: bad transform at offset 0: unknown function 'spin'"},
        {"<svg><circle id='c' r='-1'/></svg>", "page.svg:1: <circle id=c>: negative r"},
        {"<svg><rect width='wide' height='1'/></svg>",
         "page.svg:1: <rect>: bad number 'wide' in width"},
        {"<svg><rect width='1em' height='1'/></svg>",
         "page.svg:1: <rect>: unsupported unit 'em' in width"},
        {"<svg><polygon points='0 0 1'/></svg>",
         "page.svg:1: <polygon>: bad points: odd count of coordinates"},
        {"<svg><rect width='1' height='1' fill-rule='odd'/></svg>",
         "page.svg:1: <rect>: bad value 'odd' in fill-rule"},
        {"<svg><rect width='1' height='1' opacity='half'/></svg>",
         "page.svg:1: <rect>: bad value 'half' in opacity"},
        {"<svg viewBox='0 0 10'/>", "page.svg:1: <svg>: bad viewBox at offset 6: unexpected end"},
        {"<svg viewBox='0 0 0 10'/>", "page.svg:1: <svg>: viewBox has no area"},
        {"<svg width='-5'/>", "page.svg:1: <svg>: negative width"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(svg::parse(c.text, "page.svg", error), nullptr) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(SvgDocument, LimitsStopHostileDocuments) {
    std::string deep = "<svg>";
    for (int i = 0; i < 100; ++i)
        deep += "<g>";
    for (int i = 0; i < 100; ++i)
        deep += "</g>";
    deep += "</svg>";
    std::string error;
    EXPECT_EQ(svg::parse(deep, "deep.svg", error), nullptr);
    EXPECT_NE(error.find("deep.svg:1: <g>: nested deeper than 64 elements"), std::string::npos)
        << error;

    // Sixty-three groups and the rectangle inside them make 64 elements below the root, which must
    // still parse.
    std::string nested64 = "<svg>";
    for (int i = 0; i < 63; ++i)
        nested64 += "<g>";
    nested64 += "<rect width='1' height='1'/>";
    for (int i = 0; i < 63; ++i)
        nested64 += "</g>";
    nested64 += "</svg>";
    auto ok = svg::parse(nested64, "ok.svg", error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ok->art.items.size(), 1u);

    // One element more than the limit allows. They are siblings, so the depth limit plays no part
    // in the failure.
    std::string many = "<svg>";
    for (int i = 0; i < 200001; ++i)
        many += "<g/>";
    many += "</svg>";
    EXPECT_EQ(svg::parse(many, "many.svg", error), nullptr);
    EXPECT_NE(error.find("more than 200000 elements"), std::string::npos) << error;
}

TEST(SvgDocument, ParseFileReadsAndNamesThePath) {
    std::string error;
    EXPECT_EQ(svg::parseFile("/nonexistent/dir/page.svg", error), nullptr);
    EXPECT_EQ(error, "/nonexistent/dir/page.svg: cannot open the file");

    auto path = std::filesystem::path(testing::TempDir()) / "svg_test_page.svg";
    {
        // The inner scope closes and flushes the stream before the parser opens the same file.
        // Without it the parser could read an empty file.
        std::ofstream out(path);
        out << "<svg width='10' height='10'><rect width='10' height='10' fill='red'/></svg>";
    }
    auto doc = svg::parseFile(path.string(), error);
    ASSERT_TRUE(doc) << error;
    EXPECT_DOUBLE_EQ(doc->width, 10);
    EXPECT_EQ(doc->art.items.at(0).fill->rgb, 0xff0000u);
    {
        // Opening the file for output again truncates it, so none of the first document remains
        // behind the shorter second one.
        std::ofstream out(path);
        out << "<svg><path d='Q'/></svg>";
    }
    EXPECT_EQ(svg::parseFile(path.string(), error), nullptr);
    // Finding the text at position 0 is a prefix test. The message continues with the offset and
    // cause, which the path-data test checks in full.
    EXPECT_EQ(error.rfind(path.string() + ":1: <path>: bad path data", 0), 0u) << error;
    std::filesystem::remove(path);
}

} // namespace
} // namespace cb
