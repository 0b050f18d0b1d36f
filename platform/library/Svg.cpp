/*
 * Turns SVG text into a Document of flat vector items in document coordinates. parse lets pugixml
 * build the tree, then DocumentParser walks it depth first, handing the inherited style and the
 * accumulated matrix down, so nothing has to be undone on the way back. Shapes append to one
 * shared item list in drawing order, and a named top-level group copies its own stretch of that
 * list once its children are done. A ParseError rises to the nearest element, which adds file,
 * line and tag and throws a LocatedError; parse turns that into an error string and a null result.
 */
#include "platform/library/Svg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>

#include <pugixml.hpp>

#include "platform/core/Text.h"
#include "platform/core/Trace.h"
#include "platform/library/SvgScanner.h"

namespace cb::svg {
namespace {
using namespace text;
using namespace detail;

// The root's children are at depth 1, so an element 65 levels below the root fails. This bounds
// the recursion between children and element.
constexpr int kMaxDepth = 64;
// The root and skipped elements count too, but not what lies inside a skipped element, as that is
// not walked.
constexpr size_t kMaxElements = 200000;

// A failure whose message is whole, element and all.
struct LocatedError {
    // The type has no tie to ParseError, so the handlers of the enclosing elements let it pass and
    // the innermost element's prefix stays the only one.
    std::string message;
};

[[noreturn]] void failAt(std::string message) {
    throw LocatedError{std::move(message)};
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// ---------------------------------------------------------------- values

Matrix rotation(double deg) {
    // The first four numbers map (x, y) to (a x + c y, b x + d y) and the last two shift the
    // result. 90 degrees takes (1, 0) to (0, 1), which is clockwise where y points down.
    double r = deg * kPi / 180, c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, 0, 0};
}

// Multiplies the listed functions left to right, so the rightmost acts on a point first:
// "translate(10) scale(2)" takes x = 3 to 16. A missing attribute arrives as empty text and gives
// the starting matrix unchanged.
Matrix parseTransform(std::string_view text) {
    const std::string what = "bad transform";
    Scanner sc(text);
    Matrix m;
    for (;;) {
        sc.skipSeparator();
        if (sc.atEnd()) break;
        size_t nameStart = sc.pos();
        while (isAlpha(sc.peek()))
            sc.advance();
        std::string_view name = text.substr(nameStart, sc.pos() - nameStart);
        if (name.empty()) sc.failHere(what);
        sc.skipSpace();
        if (sc.peek() != '(') sc.failHere(what);
        sc.advance();
        std::array<double, 6> a{};
        size_t n = 0;
        sc.skipSpace();
        while (sc.peek() != ')') {
            if (n > 0) sc.skipSeparator();
            // Tested before the store, so a seventh number is an error and not a write past the
            // array.
            if (n == a.size()) sc.failHere(what);
            a[n++] = sc.number(what);
            sc.skipSpace();
        }
        sc.advance();
        // Each branch calls this before it uses the numbers. Unread slots hold zero, so without
        // the check "rotate(30 5)" would be taken as a plain rotation.
        auto want = [&](std::initializer_list<size_t> counts) {
            for (size_t c : counts) {
                if (n == c) return;
            }
            fail(what + " at offset " + std::to_string(nameStart) + ": " + std::string(name) +
                 " does not take " + std::to_string(n) + " numbers");
        };
        Matrix f;
        if (name == "matrix") {
            want({6});
            f = {a[0], a[1], a[2], a[3], a[4], a[5]};
        } else if (name == "translate") {
            want({1, 2});
            f = Matrix::translate(a[0], n == 2 ? a[1] : 0);
        } else if (name == "scale") {
            want({1, 2});
            // A single factor serves both axes, whereas translate takes a missing second number as
            // 0.
            f = Matrix::scale(a[0], n == 2 ? a[1] : a[0]);
        } else if (name == "rotate") {
            want({1, 3});
            f = rotation(a[0]);
            // With a centre given, the centre is moved to the origin, the turn is made and the
            // shift undone: rotate(90 10 0) leaves the point (10, 0) where it is.
            if (n == 3) f = Matrix::translate(a[1], a[2]) * f * Matrix::translate(-a[1], -a[2]);
        } else if (name == "skewX") {
            want({1});
            f = {1, 0, std::tan(a[0] * kPi / 180), 1, 0, 0};
        } else if (name == "skewY") {
            want({1});
            f = {1, std::tan(a[0] * kPi / 180), 0, 1, 0, 0};
        } else {
            fail(what + " at offset " + std::to_string(nameStart) + ": unknown function '" +
                 std::string(name) + "'");
        }
        m = m * f;
    }
    return m;
}

// Knows just the names in the table, in either letter case. Another name gives nullopt, which
// paint and styleOf report as a bad colour.
std::optional<uint32_t> namedColor(std::string_view name) {
    static const std::pair<const char*, uint32_t> names[] = {
        {"black", 0x000000}, {"white", 0xffffff},  {"red", 0xff0000},    {"green", 0x008000},
        {"blue", 0x0000ff},  {"yellow", 0xffff00}, {"orange", 0xffa500}, {"purple", 0x800080},
        {"pink", 0xffc0cb},  {"brown", 0xa52a2a},  {"gray", 0x808080},   {"grey", 0x808080},
    };
    for (const auto& [n, rgb] : names) {
        if (equalsNoCase(name, n)) return rgb;
    }
    return std::nullopt;
}

int hexValue(char c) {
    if (isDigit(c)) return c - '0';
    c = lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<uint32_t> parseColor(std::string_view v) {
    v = trim(v);
    if (!v.empty() && v[0] == '#') {
        uint32_t rgb = 0;
        // The digits are checked before any is used, so hexValue cannot return -1 in the loops
        // below, where the cast to unsigned would spoil the other channels.
        for (char c : v.substr(1)) {
            if (hexValue(c) < 0) return std::nullopt;
        }
        if (v.size() == 4) {
            // Multiplying by 17 doubles a hex digit: #f80 becomes ff, 88, 00.
            for (char c : v.substr(1))
                rgb = (rgb << 8) | static_cast<uint32_t>(hexValue(c) * 17);
            return rgb;
        }
        if (v.size() == 7) {
            for (char c : v.substr(1))
                rgb = (rgb << 4) | static_cast<uint32_t>(hexValue(c));
            return rgb;
        }
        return std::nullopt;
    }
    if (v.size() > 4 && equalsNoCase(v.substr(0, 4), "rgb(") && v.back() == ')') {
        // Leaves out the four characters of "rgb(" and the closing parenthesis, hence the 5.
        Scanner sc(v.substr(4, v.size() - 5));
        uint32_t rgb = 0;
        try {
            for (int i = 0; i < 3; ++i) {
                if (i > 0)
                    sc.skipSeparator();
                else
                    sc.skipSpace();
                double c = sc.number("colour");
                if (sc.peek() == '%') {
                    sc.advance();
                    c = c * 255 / 100;
                }
                // A percentage has been scaled to 255 by now: 50% gives 127.5 and rounds to 128,
                // while 120% gives 306 and is clamped to 255.
                rgb = (rgb << 8) | static_cast<uint32_t>(std::lround(std::clamp(c, 0.0, 255.0)));
            }
            sc.skipSpace();
        } catch (const ParseError&) {
            // The scanner's message is dropped for nullopt, so that the caller can name the
            // property and quote the whole value.
            return std::nullopt;
        }
        if (!sc.atEnd()) return std::nullopt;
        return rgb;
    }
    return namedColor(v);
}

// A length in user units; absolute units convert at 96 per inch.
std::optional<double> parseLength(std::string_view v, const std::string& attr,
                                  bool allowPercent = false) {
    // nullopt comes back just for a percentage the caller allowed; a bad number or unit fails
    // instead. Callers that leave allowPercent false can therefore dereference the result without
    // a test.
    v = trim(v);
    Scanner sc(v);
    double x = 0;
    try {
        x = sc.number("bad number");
    } catch (const ParseError&) {
        fail("bad number '" + std::string(v) + "' in " + attr);
    }
    std::string_view unit = trim(sc.rest());
    // Each factor is the number of user units in one unit: 12pt is 12 * 96 / 72 = 16. The
    // comparison is exact, letter case included.
    static const std::pair<const char*, double> units[] = {
        {"", 1},           {"px", 1},         {"pt", 96.0 / 72}, {"pc", 16},
        {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96},
    };
    for (const auto& [u, factor] : units) {
        if (unit == u) return x * factor;
    }
    if (unit == "%" && allowPercent) return std::nullopt;
    fail("unsupported unit '" + std::string(unit) + "' in " + attr);
}

// Zero passes, and what it means is left to the caller: a circle with r = 0 or a stroke of width 0
// draws nothing.
double requireNonNegative(double v, const std::string& attr) {
    if (v < 0) fail("negative " + attr);
    return v;
}

// ---------------------------------------------------------------- styles

struct Paint {
    // Current stays unresolved while it is inherited. shape looks up the colour of the element
    // being drawn, so a child's own "color" changes a fill it inherited as currentColor.
    enum Kind { None, Color, Current } kind = None;
    uint32_t rgb = 0;
};

// The property values in force for one element. The defaults are what the root starts from: black
// fill, no stroke, stroke width 1. styleOf copies the parent's Style and changes the copy, so an
// element's settings reach its descendants but not its siblings.
struct Style {
    Paint fill{Paint::Color, 0};
    Paint stroke{};
    uint32_t color = 0; // what "currentColor" names
    double strokeWidth = 1;
    double fillOpacity = 1, strokeOpacity = 1;
    double opacity = 1; // the product of the element's and its ancestors' opacity
    bool evenOdd = false;
    bool roundCaps = false, roundJoins = false;
    bool hidden = false;
};

// Each value is also an index into kPropNames and into the array in styleOf, so the names must
// keep this order and PropCount must stay last.
enum Prop {
    Fill,
    Stroke,
    StrokeWidth,
    Opacity,
    FillOpacity,
    StrokeOpacity,
    FillRule,
    LineCap,
    LineJoin,
    ColorProp,
    Display,
    PropCount
};

constexpr std::array<const char*, PropCount> kPropNames = {
    "fill",      "stroke",         "stroke-width",    "opacity", "fill-opacity", "stroke-opacity",
    "fill-rule", "stroke-linecap", "stroke-linejoin", "color",   "display",
};

std::optional<Prop> propByName(std::string_view name) {
    for (size_t i = 0; i < kPropNames.size(); ++i) {
        if (name == kPropNames[i]) return static_cast<Prop>(i);
    }
    return std::nullopt;
}

// "50%" gives 0.5 and "1.5" is clamped to 1. Text left over after the number and an optional
// percent sign is an error.
double parseOpacity(std::string_view v, const char* prop) {
    v = trim(v);
    Scanner sc(v);
    double x = 0;
    try {
        x = sc.number("bad number");
    } catch (const ParseError&) {
        fail("bad value '" + std::string(v) + "' in " + prop);
    }
    if (sc.peek() == '%') {
        sc.advance();
        x /= 100;
    }
    if (!trim(sc.rest()).empty()) fail("bad value '" + std::string(v) + "' in " + prop);
    return std::clamp(x, 0.0, 1.0);
}

// ---------------------------------------------------------------- documents

class DocumentParser {
  public:
    // Keeps references, so the text, the source name and the document must outlive the parser.
    // `text` has to be the buffer that pugixml parsed, since where counts lines in it. One parser
    // serves one document, as the element count and the traced kinds are not reset.
    DocumentParser(const std::string& text, const std::string& source, Document& doc)
        : text_(text), source_(source), doc_(doc) {}

    void run(const pugi::xml_node& root) {
        if (std::string_view(root.name()) != "svg") {
            failAt(source_ + ": not an SVG document (the root element is <" +
                   std::string(root.name()) + ">)");
        }
        ++elements_;
        try {
            Style style = styleOf(root, Style{});
            // The root's own transform lies outside the viewBox mapping, so a point goes from
            // viewBox to document units first. viewport runs before the test for a hidden root, so
            // even then the document gets its size.
            Matrix m = parseTransform(root.attribute("transform").value()) * viewport(root);
            if (!style.hidden) children(root, style, m, 1);
        } catch (const ParseError& e) {
            failAt(where(root) + e.message);
        }
    }

  private:
    // Builds a prefix such as "a.svg:12: <rect id=box>: ". The line is one more than the newlines
    // before the element's offset; an offset that is negative or past the text leaves the line
    // number out.
    std::string where(const pugi::xml_node& el) const {
        std::string s = source_;
        ptrdiff_t offset = el.offset_debug();
        if (offset >= 0 && static_cast<size_t>(offset) <= text_.size()) {
            auto line = 1 + std::count(text_.begin(), text_.begin() + offset, '\n');
            s += ":" + std::to_string(line);
        }
        s += ": <" + std::string(el.name());
        if (auto id = el.attribute("id")) s += " id=" + std::string(id.value());
        return s + ">: ";
    }

    // The root's width, height and viewBox: the document size and the
    // transform from the viewBox onto it.
    Matrix viewport(const pugi::xml_node& root) {
        // A percentage counts as a missing length, and the viewBox supplies what is missing: width
        // 400 with viewBox "0 0 200 100" gives height 400 * 100 / 200 = 200. With neither length
        // given, the viewBox's own size is used. Without a viewBox a missing length becomes 0.
        std::optional<double> w, h;
        if (auto a = root.attribute("width")) w = parseLength(a.value(), "width", true);
        if (auto a = root.attribute("height")) h = parseLength(a.value(), "height", true);
        if (w && *w < 0) fail("negative width");
        if (h && *h < 0) fail("negative height");
        Matrix m;
        if (auto vbAttr = root.attribute("viewBox")) {
            Scanner sc(vbAttr.value());
            std::array<double, 4> vb{};
            for (size_t i = 0; i < vb.size(); ++i) {
                if (i == 0)
                    sc.skipSpace();
                else
                    sc.skipSeparator();
                vb[i] = sc.number("bad viewBox");
            }
            sc.skipSpace();
            if (!sc.atEnd()) sc.failHere("bad viewBox");
            // Both numbers are divisors, here and in fitViewBox, so zero has to be stopped at this
            // point.
            if (vb[2] <= 0 || vb[3] <= 0) fail("viewBox has no area");
            if (!w && !h)
                w = vb[2], h = vb[3];
            else if (!w)
                w = *h * vb[2] / vb[3];
            else if (!h)
                h = *w * vb[3] / vb[2];
            m = fitViewBox(root.attribute("preserveAspectRatio").value(), vb, *w, *h);
        }
        doc_.width = w.value_or(0);
        doc_.height = h.value_or(0);
        return m;
    }

    // Maps the viewBox onto an area of w by h. For "0 0 100 100" onto 300 by 200, sx = 3 and sy =
    // 2: "meet" takes 2 and centres with tx = (300 - 200) * 0.5 = 50, while "slice" takes 3, so ty
    // = (200 - 300) * 0.5 = -50 and the content overhangs above and below.
    static Matrix fitViewBox(std::string_view par, const std::array<double, 4>& vb, double w,
                             double h) {
        double sx = w / vb[2], sy = h / vb[3];
        par = trim(par);
        if (par.rfind("none", 0) == 0) {
            return Matrix::scale(sx, sy) * Matrix::translate(-vb[0], -vb[1]);
        }
        // The default is "xMidYMid meet": uniform scale, centred.
        double fx = 0.5, fy = 0.5;
        if (par.size() >= 8) {
            // In "xMinYMax" the two words sit at offsets 1 and 5. A word other than Min or Max
            // counts as Mid, and a text under 8 characters keeps the centred default.
            std::string_view ax = par.substr(1, 3), ay = par.substr(5, 3);
            fx = ax == "Min" ? 0 : ax == "Max" ? 1 : 0.5;
            fy = ay == "Min" ? 0 : ay == "Max" ? 1 : 0.5;
        }
        bool slice = par.find("slice") != std::string_view::npos;
        double s = slice ? std::max(sx, sy) : std::min(sx, sy);
        double tx = (w - vb[2] * s) * fx, ty = (h - vb[3] * s) * fy;
        return Matrix::translate(tx, ty) * Matrix::scale(s, s) * Matrix::translate(-vb[0], -vb[1]);
    }

    void children(const pugi::xml_node& parent, const Style& style, const Matrix& m, int depth) {
        // Text and other nodes that are not elements are passed over and do not count towards the
        // element limit.
        for (auto child = parent.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_element) element(child, style, m, depth);
        }
    }

    // Handles one element: checks the limits, merges its style, extends the matrix, then draws it
    // or descends into it. The limits come before the look at the name, so they hold for skipped
    // elements as well.
    void element(const pugi::xml_node& el, const Style& parentStyle, const Matrix& parentM,
                 int depth) {
        if (++elements_ > kMaxElements) {
            failAt(where(el) + "more than " + std::to_string(kMaxElements) + " elements");
        }
        if (depth > kMaxDepth) {
            failAt(where(el) + "nested deeper than " + std::to_string(kMaxDepth) + " elements");
        }
        std::string_view name = el.name();
        bool container = name == "g" || name == "svg";
        if (!container && !isShape(name)) return skip(el, name);
        try {
            Style style = styleOf(el, parentStyle);
            // This ends the whole subtree: nothing beneath a hidden element is drawn, a hidden
            // top-level group gives no Group, and its transform is not even parsed.
            if (style.hidden) return;
            Matrix m = parentM * parseTransform(el.attribute("transform").value());
            // A nested <svg> places its content at x, y; its own viewBox is not applied.
            if (name == "svg") {
                m = m * Matrix::translate(length(el, "x"), length(el, "y"));
            }
            if (!container) return shape(el, name, style, m);
            std::string id = el.attribute("id").value();
            // Descendants append to the end of the shared list, so the items from `first` onwards
            // are exactly this element's. With 5 items before and 8 after, the group below gets
            // items 5 to 7.
            size_t first = doc_.art.items.size();
            children(el, style, m, depth + 1);
            // Only a <g> with an id directly under the root becomes a Group; deeper ones just draw
            // into the group around them. The items are copied, so they stay in the document's
            // full artwork too, and a group that drew nothing is still recorded.
            if (depth == 1 && name == "g" && !id.empty()) {
                Group g{id, el.attribute("data-color").value(), {}};
                g.art.items.assign(doc_.art.items.begin() + static_cast<ptrdiff_t>(first),
                                   doc_.art.items.end());
                doc_.groups.push_back(std::move(g));
            }
        } catch (const ParseError& e) {
            failAt(where(el) + e.message);
        }
    }

    static bool isShape(std::string_view name) {
        return name == "path" || name == "rect" || name == "circle" || name == "ellipse" ||
               name == "polygon" || name == "polyline" || name == "line";
    }

    // Definitions, metadata and editor data draw nothing by design; anything
    // else that is skipped is worth one line in the trace.
    void skip(const pugi::xml_node& el, std::string_view name) {
        static const std::set<std::string_view> silent = {
            "defs", "title",   "desc",   "metadata",       "symbol",         "clipPath",
            "mask", "pattern", "marker", "linearGradient", "radialGradient", "filter",
        };
        // The children are not visited in either case, so a shape inside <defs> or an unknown
        // element is not drawn. A name with a namespace prefix is dropped without a trace line.
        if (silent.count(name) || name.find(':') != std::string_view::npos) return;
        if (name == "style") {
            note("style", el, "style sheets are not supported, class styles are ignored");
        } else {
            note(std::string(name), el, "element not supported, skipped");
        }
    }

    // One trace line per kind of problem, and a few kinds at most, so that a
    // hostile file cannot flood the trace.
    void note(const std::string& kind, const pugi::xml_node& el, const std::string& message) {
        constexpr size_t kMaxNotes = 16;
        // The size test comes first, so the set stops growing at 16 kinds; insert reports false
        // for a kind already traced.
        if (traced_.size() >= kMaxNotes || !traced_.insert(kind).second) return;
        trace(where(el) + message);
    }

    // Turns a fill or stroke value into a Paint; `inherited` is the parent's value of the same
    // property. In "url(#a) red" the fallback "red" goes through this method again, so none,
    // inherit and currentColor work there as well.
    Paint paint(const pugi::xml_node& el, std::string_view v, const Paint& inherited,
                const char* prop) {
        v = trim(v);
        if (v == "none") return {};
        if (v == "inherit") return inherited;
        if (v == "currentColor") return {Paint::Current, 0};
        if (v.rfind("url(", 0) == 0) {
            // Gradients and patterns are not drawn; use the fallback colour if any.
            size_t close = v.find(')');
            std::string_view fallback =
                close == std::string_view::npos ? std::string_view{} : trim(v.substr(close + 1));
            note("url", el,
                 "paint servers are not supported, " + std::string(prop) + " '" + std::string(v) +
                     "' drawn as " + (fallback.empty() ? "none" : std::string(fallback)));
            // Only a plain colour may follow, so this recursion stops at one level.
            if (fallback.empty() || fallback.rfind("url(", 0) == 0) return {};
            return paint(el, fallback, inherited, prop);
        }
        auto rgb = parseColor(v);
        if (!rgb) fail("bad colour '" + std::string(v) + "' in " + prop);
        return {Paint::Color, *rgb};
    }

    // Inherited properties come from the parent; presentation attributes
    // apply next and the style attribute wins over both.
    Style styleOf(const pugi::xml_node& el, const Style& parent) {
        // Values are gathered per property before any is interpreted, so the last declaration
        // wins. A style entry replaces the attribute of the same name even if that attribute's
        // text could not be parsed.
        std::array<std::optional<std::string>, PropCount> values;
        for (auto a = el.first_attribute(); a; a = a.next_attribute()) {
            if (auto p = propByName(a.name())) values[*p] = a.value();
        }
        std::string_view css = el.attribute("style").value();
        while (!css.empty()) {
            size_t end = css.find(';');
            std::string_view decl = css.substr(0, end);
            css = end == std::string_view::npos ? std::string_view{} : css.substr(end + 1);
            size_t colon = decl.find(':');
            if (colon == std::string_view::npos) continue;
            std::string_view value = trim(decl.substr(colon + 1));
            // Cuts off "!important", which earns a declaration no precedence here.
            if (size_t bang = value.find('!'); bang != std::string_view::npos) {
                value = trim(value.substr(0, bang));
            }
            if (auto p = propByName(trim(decl.substr(0, colon)))) values[*p] = std::string(value);
        }

        Style s = parent;
        for (size_t i = 0; i < values.size(); ++i) {
            if (!values[i]) continue;
            std::string_view v = trim(*values[i]);
            // `s` began as a copy of the parent, so leaving the field alone is enough to inherit
            // it.
            if (v == "inherit") continue;
            const char* prop = kPropNames[i];
            switch (static_cast<Prop>(i)) {
            case Fill:
                s.fill = paint(el, v, parent.fill, prop);
                break;
            case Stroke:
                s.stroke = paint(el, v, parent.stroke, prop);
                break;
            case StrokeWidth:
                s.strokeWidth = requireNonNegative(*parseLength(v, prop), prop);
                break;
            case Opacity:
                // Multiplied down the tree, since groups are flattened into their shapes: 0.5 on a
                // group and 0.5 on its child give 0.25. The fill and stroke opacities below
                // replace the parent's value instead.
                s.opacity = parent.opacity * parseOpacity(v, prop);
                break;
            case FillOpacity:
                s.fillOpacity = parseOpacity(v, prop);
                break;
            case StrokeOpacity:
                s.strokeOpacity = parseOpacity(v, prop);
                break;
            case FillRule:
                if (v != "evenodd" && v != "nonzero")
                    fail("bad value '" + *values[i] + "' in " + prop);
                s.evenOdd = v == "evenodd";
                break;
            case LineCap:
                // Other values, such as "square", count as not round and raise no error; the joins
                // below work the same way.
                s.roundCaps = v == "round";
                break;
            case LineJoin:
                s.roundJoins = v == "round";
                break;
            case ColorProp: {
                auto rgb = parseColor(v);
                if (!rgb) fail("bad colour '" + std::string(v) + "' in " + prop);
                s.color = *rgb;
                break;
            }
            case Display:
                s.hidden = v == "none";
                break;
            case PropCount:
                break;
            }
        }
        return s;
    }

    // The dereference relies on percentages being refused: parseLength either returns a number
    // here or fails.
    static double length(const pugi::xml_node& el, const char* attr, double otherwise = 0) {
        auto a = el.attribute(attr);
        if (!a) return otherwise;
        return *parseLength(a.value(), attr);
    }

    static std::vector<double> numbers(std::string_view v, const char* attr) {
        Scanner sc(v);
        std::vector<double> out;
        const std::string what = std::string("bad ") + attr;
        sc.skipSpace();
        while (!sc.atEnd()) {
            out.push_back(sc.number(what));
            sc.skipSeparator();
        }
        // An even count lets shape read the list in pairs: "0,0 10,0 10" holds five numbers and
        // fails. Blank text gives an empty list, and so no shape.
        if (out.size() % 2) fail(what + ": odd count of coordinates");
        return out;
    }

    // Draws four cubic quarters from the rightmost point, going through the bottom first where y
    // points down. With rx = 10 the control points lie 5.52 from the axis points. A Cubic lists
    // its end point before its two control points, and Close repeats the start because shape
    // transforms the end point of every command.
    static void ellipsePath(std::vector<PathCmd>& p, double cx, double cy, double rx, double ry) {
        constexpr double k = 0.5522847498307936; // 4/3 (sqrt 2 - 1): a quarter circle as a cubic
        double kx = rx * k, ky = ry * k;
        p.push_back({PathCmd::Move, cx + rx, cy});
        p.push_back({PathCmd::Cubic, cx, cy + ry, cx + rx, cy + ky, cx + kx, cy + ry});
        p.push_back({PathCmd::Cubic, cx - rx, cy, cx - kx, cy + ry, cx - rx, cy + ky});
        p.push_back({PathCmd::Cubic, cx, cy - ry, cx - rx, cy - ky, cx - kx, cy - ry});
        p.push_back({PathCmd::Cubic, cx + rx, cy, cx + kx, cy - ry, cx + rx, cy - ky});
        p.push_back({PathCmd::Close, cx + rx, cy});
    }

    static void rectPath(std::vector<PathCmd>& p, const pugi::xml_node& el) {
        double x = length(el, "x"), y = length(el, "y");
        double w = requireNonNegative(length(el, "width"), "width");
        double h = requireNonNegative(length(el, "height"), "height");
        // Leaves the path empty, on which shape adds no item.
        if (w == 0 || h == 0) return;
        auto rxAttr = el.attribute("rx"), ryAttr = el.attribute("ry");
        // -1 marks a radius that was not given. One given radius serves both axes, and with
        // neither given both end at 0 and the corners are square. Each is capped at half its side,
        // so width 10 with rx = 20 uses 5.
        double rx = rxAttr ? requireNonNegative(length(el, "rx"), "rx") : -1;
        double ry = ryAttr ? requireNonNegative(length(el, "ry"), "ry") : -1;
        if (rx < 0) rx = ry;
        if (ry < 0) ry = rx;
        rx = std::min(std::max(rx, 0.0), w / 2);
        ry = std::min(std::max(ry, 0.0), h / 2);
        if (rx == 0 || ry == 0) {
            p.push_back({PathCmd::Move, x, y});
            p.push_back({PathCmd::Line, x + w, y});
            p.push_back({PathCmd::Line, x + w, y + h});
            p.push_back({PathCmd::Line, x, y + h});
            p.push_back({PathCmd::Close, x, y});
            return;
        }
        constexpr double k = 0.5522847498307936;
        double kx = rx * k, ky = ry * k, r = x + w, b = y + h;
        // Starts just after the top left corner and runs along the top edge first. Each straight
        // side stops one radius short of the corner, and a cubic rounds it.
        p.push_back({PathCmd::Move, x + rx, y});
        p.push_back({PathCmd::Line, r - rx, y});
        p.push_back({PathCmd::Cubic, r, y + ry, r - rx + kx, y, r, y + ry - ky});
        p.push_back({PathCmd::Line, r, b - ry});
        p.push_back({PathCmd::Cubic, r - rx, b, r, b - ry + ky, r - rx + kx, b});
        p.push_back({PathCmd::Line, x + rx, b});
        p.push_back({PathCmd::Cubic, x, b - ry, x + rx - kx, b, x, b - ry + ky});
        p.push_back({PathCmd::Line, x, y + ry});
        p.push_back({PathCmd::Cubic, x + rx, y, x, y + ry - ky, x + rx - kx, y});
        p.push_back({PathCmd::Close, x + rx, y});
    }

    // Builds the path in the element's own coordinates, sets the paints, and maps the points
    // through `m` at the end. An empty path, or one with neither fill nor stroke, adds nothing to
    // the document.
    void shape(const pugi::xml_node& el, std::string_view name, const Style& style,
               const Matrix& m) {
        VectorItem item;
        auto& p = item.path;
        if (name == "path") {
            std::string error;
            // The error comes back as a string; passing it to fail lets element prefix it with the
            // place like the others.
            if (!parsePathData(el.attribute("d").value(), p, error)) fail(error);
        } else if (name == "rect") {
            rectPath(p, el);
        } else if (name == "circle") {
            double r = requireNonNegative(length(el, "r"), "r");
            if (r > 0) ellipsePath(p, length(el, "cx"), length(el, "cy"), r, r);
        } else if (name == "ellipse") {
            double rx = requireNonNegative(length(el, "rx"), "rx");
            double ry = requireNonNegative(length(el, "ry"), "ry");
            if (rx > 0 && ry > 0) ellipsePath(p, length(el, "cx"), length(el, "cy"), rx, ry);
        } else if (name == "line") {
            p.push_back({PathCmd::Move, length(el, "x1"), length(el, "y1")});
            p.push_back({PathCmd::Line, length(el, "x2"), length(el, "y2")});
        } else {
            auto pts = numbers(el.attribute("points").value(), "points");
            for (size_t i = 0; i + 1 < pts.size(); i += 2) {
                p.push_back({i == 0 ? PathCmd::Move : PathCmd::Line, pts[i], pts[i + 1]});
            }
            // A path that is not empty means at least one pair was read, so pts[0] and pts[1]
            // exist.
            if (name == "polygon" && !p.empty()) p.push_back({PathCmd::Close, pts[0], pts[1]});
        }
        if (p.empty()) return;

        auto rgbOf = [&](const Paint& paint) {
            return paint.kind == Paint::Current ? style.color : paint.rgb;
        };
        // A line encloses no area, so only its stroke draws.
        if (style.fill.kind != Paint::None && name != "line") {
            item.fill = FillStyle{rgbOf(style.fill), style.fillOpacity * style.opacity};
        }
        // The root of the determinant's absolute value is the mean scale of the matrix: scale(2 8)
        // gives sqrt(16) = 4, so a stroke of width 1 becomes 4. The width must be scaled here
        // because the points are about to move into document units.
        double scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
        if (style.stroke.kind != Paint::None && style.strokeWidth > 0) {
            item.stroke =
                StrokeStyle{style.strokeWidth * scale, rgbOf(style.stroke),
                            style.strokeOpacity * style.opacity, style.roundCaps, style.roundJoins};
        }
        if (!item.fill && !item.stroke) return;
        item.evenOdd = style.evenOdd;
        // Besides the end point, Quad has one control point and Cubic two, and these must go
        // through the same matrix or the curve would bend wrongly.
        for (auto& c : p) {
            Point e = m.apply({c.x, c.y});
            c.x = e.x;
            c.y = e.y;
            if (c.op == PathCmd::Quad || c.op == PathCmd::Cubic) {
                Point c1 = m.apply({c.x1, c.y1});
                c.x1 = c1.x;
                c.y1 = c1.y;
            }
            if (c.op == PathCmd::Cubic) {
                Point c2 = m.apply({c.x2, c.y2});
                c.x2 = c2.x;
                c.y2 = c2.y;
            }
        }
        doc_.art.items.push_back(std::move(item));
    }

    const std::string& text_;
    const std::string& source_;
    Document& doc_;
    size_t elements_ = 0;
    std::set<std::string> traced_;
};
} // namespace

// Returns the document with `error` cleared, or null with `error` set. The XML tree is gone on
// return, so the document has to own copies of the ids and attribute values it keeps.
std::shared_ptr<Document> parse(const std::string& text, const std::string& sourceName,
                                std::string& error) {
    pugi::xml_document xml;
    pugi::xml_parse_result result =
        xml.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        // Clamped into the text, so that the newline count below stays within the buffer.
        auto offset = std::clamp<ptrdiff_t>(result.offset, 0, static_cast<ptrdiff_t>(text.size()));
        auto line = 1 + std::count(text.begin(), text.begin() + offset, '\n');
        error = sourceName + ":" + std::to_string(line) + ": bad XML: " + result.description();
        return nullptr;
    }
    auto doc = std::make_shared<Document>();
    try {
        // run and element turn each ParseError into a LocatedError, so that is the one type caught
        // here.
        DocumentParser(text, sourceName, *doc).run(xml.document_element());
    } catch (const LocatedError& e) {
        error = e.message;
        return nullptr;
    }
    error.clear();
    return doc;
}

// Reads the file as raw bytes, without newline translation, and hands it to parse with the path as
// the source name, so messages begin with the path whichever step fails.
std::shared_ptr<Document> parseFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open the file";
        return nullptr;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = path + ": cannot read the file";
        return nullptr;
    }
    return parse(text, path, error);
}

} // namespace cb::svg
