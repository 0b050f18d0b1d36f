#include "platform/render/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Trace.h"
#include "platform/display/TextField.h"
#include "platform/render/DirtyRects.h"
#include "platform/render/TextLayout.h"
#include "platform/render/VectorPaint.h"

namespace cb {
using namespace render;
namespace {

// The largest snapshot side: bigger requests are bad input, not pictures.
constexpr int MaxSnapshotSide = 8192;
// Caches not used for this many frames are dropped.
constexpr unsigned long long CacheLife = 120;

// Settled once per node by kindOf, so the drawing code can use static_cast without testing the
// type again.
enum class Kind : uint8_t { Container, Shape, Text, Bitmap, Other };

// One object as drawn this frame, in display order; its subtree follows it.
struct Node {
    // A bare pointer, so a list is good only while the tree it was laid out from stands;
    // buildFrame refills the frame's list before it is painted.
    const DisplayObject* obj;
    Kind kind;
    Matrix g;          // to surface pixels
    ColorTransform ct; // everything above composed, alpha included
    Rect bounds;       // surface pixels covered by the subtree (whole pixels)
    // For a container at index 3 with two leaf children this is 6, and a walk that sets its index
    // to 6 skips the whole subtree.
    size_t end;        // one past the last node of the subtree
    bool cached;       // drawn from a cached bitmap
};

bool finite(const Matrix& m) {
    return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
           std::isfinite(m.tx) && std::isfinite(m.ty);
}

bool finite(const ColorTransform& c) {
    return std::isfinite(c.rm) && std::isfinite(c.gm) && std::isfinite(c.bm) &&
           std::isfinite(c.am) && std::isfinite(c.ro) && std::isfinite(c.go) &&
           std::isfinite(c.bo) && std::isfinite(c.ao);
}

cairo_matrix_t toCairo(const Matrix& m, Point origin) {
    // Subtracting the origin lets the same node matrix serve a target that covers just part of the
    // surface, such as a cached picture whose top-left pixel is not at (0, 0).
    cairo_matrix_t cm;
    cairo_matrix_init(&cm, m.a, m.b, m.c, m.d, m.tx - origin.x, m.ty - origin.y);
    return cm;
}

ColorTransform ownColour(const DisplayObject& o) {
    // Alpha is folded in as a multiplier, so the layout has a single colour transform to pass down
    // the tree.
    return ColorTransform{1, 1, 1, o.alpha(), 0, 0, 0, 0} * o.colorTransform();
}

// Whether nothing below a transform can be seen.
bool invisible(const ColorTransform& ct) {
    // Both are tested because a positive offset can make pixels visible even when the multiplier
    // is 0.
    return ct.am <= 0 && ct.ao <= 0;
}

// The drawing calls of o, a shape or container; null for other objects.
const Graphics* graphicsOf(const DisplayObject& o) {
    if (auto* c = dynamic_cast<const DisplayContainer*>(&o)) return &c->graphics();
    if (auto* s = dynamic_cast<const Shape*>(&o)) return &s->graphics();
    return nullptr;
}

uint32_t transformPixel(uint32_t p, const ColorTransform& ct) {
    // Pixels are stored premultiplied, so a channel is divided by alpha before the transform and
    // multiplied by the new alpha afterwards. With rm = 0.5, 0x80400000 has red 64, which becomes
    // 127.5, then 63.75, and is stored as 32: 0x80200000. At alpha 0 the colour is taken as 0,
    // which avoids dividing by zero.
    double a = double(p >> 24);
    auto un = [a](uint32_t c) { return a > 0 ? double(c) * 255.0 / a : 0.0; };
    double r = std::clamp(un((p >> 16) & 0xFF) * ct.rm + ct.ro, 0.0, 255.0);
    double g = std::clamp(un((p >> 8) & 0xFF) * ct.gm + ct.go, 0.0, 255.0);
    double b = std::clamp(un(p & 0xFF) * ct.bm + ct.bo, 0.0, 255.0);
    double na = std::clamp(a * ct.am + ct.ao, 0.0, 255.0);
    auto pre = [na](double c) { return uint32_t(std::lround(c * na / 255.0)); };
    return (uint32_t(std::lround(na)) << 24) | (pre(r) << 16) | (pre(g) << 8) | pre(b);
}

bool sameRuns(const std::vector<TextRun>& a, const std::vector<TextRun>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Colour and underline have to match although they do not move glyphs: drawText reads them
        // from the laid-out runs, so a layout kept after a colour change would show the old one.
        const TextFormat &f = a[i].format, &g = b[i].format;
        if (a[i].text != b[i].text || f.size != g.size || f.color != g.color || f.bold != g.bold ||
            f.italic != g.italic || f.underline != g.underline || f.align != g.align) {
            return false;
        }
    }
    return true;
}

// The affine map that takes the object's local top-left, top-right and
// bottom-left corners to where the perspective projection puts them. This is
// an approximation: a true projection is not affine, so the far corner and
// the interior are slightly off for strong rotations about X or Y.
bool project3D(const DisplayObject& o, const Placement3D& p, const Matrix& parentG,
               const PerspectiveProjection& pp, Matrix& out) {
    Rect lb = o.localBounds();
    // The width and height are divisors below, so an object with no extent is measured on a unit
    // square instead.
    if (lb.empty()) lb = {0, 0, 1, 1};
    const double rad = std::numbers::pi / 180;
    double fov = std::clamp(pp.fieldOfView, 1.0, 179.0) * rad;
    // The viewer's distance at which the stage width fills the field of view. At 90 degrees it is
    // half the stage width, and a point pushed back by that same distance is drawn at half size.
    double focal = (Stage::Width / 2.0) / std::tan(fov / 2);
    double sx = std::sin(p.rotationX * rad), cx = std::cos(p.rotationX * rad);
    double sy = std::sin(p.rotationY * rad), cy = std::cos(p.rotationY * rad);
    double sz = std::sin(p.rotationZ * rad), cz = std::cos(p.rotationZ * rad);
    auto project = [&](double px, double py, Point& q) {
        // Scale, then rotations about X, Y and Z (rotationZ is the object's
        // turn in its plane once it is in 3D), then the position.
        double x = px * o.scaleX(), y = py * o.scaleY(), z = 0;
        double y1 = y * cx - z * sx, z1 = y * sx + z * cx;
        double x2 = x * cy + z1 * sy, z2 = -x * sy + z1 * cy;
        double x3 = x2 * cz - y1 * sz, y3 = x2 * sz + y1 * cz;
        // The parent's matrix acts on x and y alone; depth stays in the object's own units and is
        // not scaled by its ancestors.
        Point g = parentG.apply({x3 + o.x(), y3 + o.y()});
        double depth = focal + z2 + p.z;
        // Also false for a NaN depth. One corner that fails makes project3D return false, and
        // layout then leaves out the object with its whole subtree.
        if (!(depth > 1e-6)) return false; // behind the viewer
        double s = focal / depth;
        q = {pp.centerX + (g.x - pp.centerX) * s, pp.centerY + (g.y - pp.centerY) * s};
        return true;
    };
    Point q0, q1, q2;
    if (!project(lb.x, lb.y, q0) || !project(lb.right(), lb.y, q1) ||
        !project(lb.x, lb.bottom(), q2)) {
        return false;
    }
    // The projected top edge divided by the local width gives the step per unit of x, and the left
    // edge does the same for y. The translation is then chosen so that the local top-left corner
    // lands exactly on q0, even when the bounds do not start at (0, 0).
    double a = (q1.x - q0.x) / lb.w, b = (q1.y - q0.y) / lb.w;
    double c = (q2.x - q0.x) / lb.h, d = (q2.y - q0.y) / lb.h;
    out = {a, b, c, d, q0.x - a * lb.x - c * lb.y, q0.y - b * lb.x - d * lb.y};
    return true;
}

} // namespace

struct Renderer::Impl {
    int w, h;
    Rect surfaceRect;
    cairo_surface_t* surface = nullptr;
    cairo_t* cr = nullptr;
    bool needFull = true;
    const Stage* lastStage = nullptr;
    // Tells a new stage from an old one that was freed at the same address: the old pointer no
    // longer locks, so the two differ and a full redraw follows.
    std::weak_ptr<const Object> lastStageRef;
    std::vector<Node> nodes;
    Rect changed;
    unsigned long long frame = 0;

    struct BoundsEntry {
        std::weak_ptr<const Object> owner;
        unsigned long long version = 0;
        Rect local;
        GrowingBounds graphics;
    };
    struct TextEntry {
        std::weak_ptr<const Object> owner;
        std::vector<TextRun> runs;
        double width;
        bool wrap;
        text::Layout layout;
        unsigned long long lastUsed;
    };
    // The surface does not own its memory: it reads either `pixels` or the bitmap's own data, so
    // it has to be destroyed before `pixels` is freed. There is one entry per bitmap, and asking
    // for another colour transform replaces it.
    struct BitmapEntry {
        std::weak_ptr<const BitmapData> data;
        ColorTransform ct;
        std::vector<uint32_t> pixels; // the transformed copy; empty when drawing the data itself
        cairo_surface_t* surface = nullptr;
        unsigned long long lastUsed = 0;
    };
    struct CacheEntry {
        std::weak_ptr<const Object> owner;
        unsigned long long version = 0;
        Matrix g;
        ColorTransform ct;
        Rect area;
        cairo_surface_t* surface = nullptr;
        unsigned long long lastUsed = 0;
    };
    std::unordered_map<const DisplayObject*, BoundsEntry> boundsCache;
    std::unordered_map<const DisplayObject*, TextEntry> textCache;
    std::unordered_map<const BitmapData*, BitmapEntry> bitmapCache;
    std::unordered_map<const DisplayObject*, CacheEntry> pictureCache;

    // A cached object drawn by its drawing calls alone, as the drawing
    // board's strokes are: its finished items stay painted on `base`; `top`
    // is base with the last item, which may still grow, painted over it.
    // Made anew or extended, both get the same items painted in the same
    // order and never through a clip (cairo's edges shift a little when
    // clipped), so the pixels never depend on the history.
    struct StrokeLayer {
        std::weak_ptr<const Object> owner;
        unsigned long long lineage = 0;
        Matrix g;
        ColorTransform ct;
        size_t done = 0; // items painted on base
        cairo_surface_t* base = nullptr;
        cairo_surface_t* top = nullptr;
        size_t topItems = 0, topLength = 0; // what top shows; 0 items: not made
        Rect topArea;                       // where top differs from base
        unsigned long long lastUsed = 0;
    };
    // Such an object as the last built frame drew it, so that a frame in
    // which it only grew repaints no more than what it added.
    struct DrawnCalls {
        std::weak_ptr<const Object> owner;
        unsigned long long lineage = 0;
        size_t items = 0, lastLength = 0;
        Matrix g;
        ColorTransform ct;
        unsigned long long build = 0; // 0: not drawn
    };
    std::unordered_map<const DisplayObject*, StrokeLayer> strokeLayers;
    std::unordered_map<const DisplayObject*, DrawnCalls> drawnCalls;
    unsigned long long builds = 0;

    Impl(int width, int height) : w(std::max(1, width)), h(std::max(1, height)) {
        surfaceRect = {0, 0, double(w), double(h)};
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cr = cairo_create(surface);
    }
    ~Impl() {
        for (auto& [k, e] : bitmapCache)
            cairo_surface_destroy(e.surface);
        for (auto& [k, e] : pictureCache)
            cairo_surface_destroy(e.surface);
        for (auto& [k, e] : strokeLayers) {
            cairo_surface_destroy(e.base);
            cairo_surface_destroy(e.top);
        }
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }

    Rect contentBounds(const DisplayObject& o, Kind kind) {
        switch (kind) {
        case Kind::Text: {
            auto& t = static_cast<const TextField&>(o);
            return {0, 0, t.boxWidth(), t.boxHeight()};
        }
        case Kind::Bitmap:
            return o.localBounds();
        case Kind::Shape:
        case Kind::Container:
            break;
        case Kind::Other:
            return {};
        }
        auto [it, fresh] = boundsCache.try_emplace(&o);
        BoundsEntry& e = it->second;
        if (!fresh && !e.owner.expired() && e.version == o.version()) return e.local;
        if (e.owner.expired()) {
            e = {};
            e.owner = o.weak_from_this();
        }
        Rect r;
        if (kind == Kind::Shape) {
            auto& s = static_cast<const Shape&>(o);
            if (s.art()) r = vectorBounds(*s.art());
            r = r.united(graphicsBounds(s.graphics(), e.graphics));
        } else {
            r = graphicsBounds(static_cast<const DisplayContainer&>(o).graphics(), e.graphics);
        }
        e.version = o.version();
        e.local = r;
        return r;
    }

    static Kind kindOf(const DisplayObject& o) {
        if (dynamic_cast<const DisplayContainer*>(&o)) return Kind::Container;
        if (dynamic_cast<const Shape*>(&o)) return Kind::Shape;
        if (dynamic_cast<const TextField*>(&o)) return Kind::Text;
        if (dynamic_cast<const Bitmap*>(&o)) return Kind::Bitmap;
        return Kind::Other;
    }

    // Appends o and its shown subtree to `out`; g and ct already hold o's own.
    Rect layout(std::vector<Node>& out, const DisplayObject& o, const Matrix& g,
                const ColorTransform& ct, bool caches) {
        // A matrix that cannot be inverted would put the cairo context into an error state and end
        // all further drawing, so such a subtree is left out here. Its bounds are then empty,
        // which render takes as "no longer drawn".
        if (!finite(g) || !finite(ct) || std::abs(g.a * g.d - g.b * g.c) < 1e-12 || invisible(ct)) {
            return {};
        }
        // An index and not a reference, because the children's push_back calls may move the
        // vector. The bounds and end of this node are filled in through it once the subtree is
        // complete.
        size_t at = out.size();
        Kind kind = kindOf(o);
        out.push_back({&o, kind, g, ct, {}, 0, caches && o.cacheAsBitmap()});
        Rect b = pixelsAround(g.applyBounds(contentBounds(o, kind)));
        if (kind == Kind::Container) {
            for (const auto& child : static_cast<const DisplayContainer&>(o).children()) {
                // Visibility is tested on children, so the object the layout starts from is drawn
                // whatever its own flag says.
                if (!child->visible()) continue;
                Matrix cg = g * child->matrix();
                // For a child in 3D, project3D overwrites cg, so the plain product above does not
                // count; its descendants are then laid out flat under the projected matrix.
                if (const Placement3D* p3 = child->placement3D();
                    p3 && !project3D(*child, *p3, g, perspectiveOf(*child), cg)) {
                    continue;
                }
                b = b.united(layout(out, *child, cg, ct * ownColour(*child), caches));
            }
        }
        if (kind == Kind::Container) {
            if (const auto& clip = static_cast<const DisplayContainer&>(o).clipRect()) {
                // Cutting the bounds to the clip lets drawRange skip the subtree when a dirty
                // rectangle touches just the part of a child that the clip hides.
                b = b.intersected(pixelsAround(g.applyBounds(*clip)));
            }
        }
        out[at].bounds = b;
        out[at].end = out.size();
        return b;
    }

    const text::Layout& textLayout(const TextField& t) {
        auto it = textCache.find(&t);
        // The box height is not compared, because it affects the clip in drawText and not the line
        // breaks.
        if (it == textCache.end() || it->second.owner.expired() ||
            it->second.width != t.boxWidth() || it->second.wrap != t.wordWrap ||
            !sameRuns(it->second.runs, t.runs())) {
            TextEntry e{t.weak_from_this(),
                        t.runs(),
                        t.boxWidth(),
                        t.wordWrap,
                        text::layout(t.runs(), t.boxWidth(), t.wordWrap),
                        frame};
            it = textCache.insert_or_assign(&t, std::move(e)).first;
        }
        it->second.lastUsed = frame;
        return it->second.layout;
    }

    void drawText(cairo_t* c, const Node& n) {
        auto& t = static_cast<const TextField&>(*n.obj);
        const text::Layout& lay = textLayout(t);
        if (lay.runs.empty()) return;
        cairo_save(c);
        // Text stays inside its box, as the bounds say.
        cairo_rectangle(c, 0, 0, t.boxWidth(), t.boxHeight());
        cairo_clip(c);
        for (const text::GlyphRun& r : lay.runs) {
            // The full alpha of 1 leaves the fade to the colour transform; a run that comes out
            // fully transparent is skipped together with its underline.
            if (!setColour(c, n.ct, r.format.color, 1)) continue;
            text::useFont(c, r.format);
            cairo_show_glyphs(c, r.glyphs.data(), int(r.glyphs.size()));
            if (r.format.underline) {
                double s = text::drawnSize(r.format);
                // At a drawn size of 32 the line starts 3.2 below the baseline and is 2 thick;
                // small sizes keep a thickness of 1.
                cairo_rectangle(c, r.x, r.baseline + s * 0.1, r.width, std::max(1.0, s / 16));
                cairo_fill(c);
            }
        }
        cairo_restore(c);
    }

    // A surface of the bitmap's pixels under `ct`; null for unusable data.
    cairo_surface_t* bitmapSurface(const std::shared_ptr<const BitmapData>& d,
                                   const ColorTransform& ct) {
        auto it = bitmapCache.find(d.get());
        if (it != bitmapCache.end() && !it->second.data.expired() && it->second.ct == ct) {
            it->second.lastUsed = frame;
            return it->second.surface;
        }
        // cairo reads height rows of width * 4 bytes straight from the vector, so a count or
        // stride that does not match would make it read outside the data.
        if (d->pixels.size() != size_t(d->width) * size_t(d->height) ||
            cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, d->width) != d->width * 4) {
            trace("Bitmap of " + std::to_string(d->width) + " x " + std::to_string(d->height) +
                  " has " + std::to_string(d->pixels.size()) + " pixels; it is not drawn");
            return nullptr;
        }
        BitmapEntry e;
        e.data = d;
        e.ct = ct;
        e.lastUsed = frame;
        const uint32_t* src = d->pixels.data();
        // Without a colour change the surface reads the bitmap's own pixels and nothing is copied.
        if (!ct.isIdentity()) {
            e.pixels.resize(d->pixels.size());
            for (size_t i = 0; i < e.pixels.size(); ++i)
                e.pixels[i] = transformPixel(src[i], ct);
            src = e.pixels.data();
        }
        // cairo only reads a source surface; the data stays const.
        e.surface = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(src)), CAIRO_FORMAT_ARGB32,
            d->width, d->height, d->width * 4);
        // The old surface goes first, since the assignment below frees the pixels it may be
        // reading. Moving the new entry keeps its vector's buffer where it is, so the new
        // surface's pointer stays good.
        if (it != bitmapCache.end()) cairo_surface_destroy(it->second.surface);
        auto& slot = bitmapCache[d.get()] = std::move(e);
        return slot.surface;
    }

    void drawBitmap(cairo_t* c, const Node& n) {
        auto& b = static_cast<const Bitmap&>(*n.obj);
        const auto& d = b.data();
        if (!d || d->width <= 0 || d->height <= 0) return;
        const ColorTransform& ct = n.ct;
        // A plain fade is applied while painting, from the untransformed surface, so an animated
        // alpha does not rebuild the pixel copy on every frame.
        bool alphaOnly = ct.rm == 1 && ct.gm == 1 && ct.bm == 1 && ct.ro == 0 && ct.go == 0 &&
                         ct.bo == 0 && ct.ao == 0;
        cairo_surface_t* s = bitmapSurface(d, alphaOnly ? ColorTransform{} : ct);
        if (!s) return;
        double alpha = alphaOnly ? std::clamp(ct.am, 0.0, 1.0) : 1.0;
        cairo_pattern_t* p = cairo_pattern_create_for_surface(s);
        cairo_pattern_set_filter(p, b.smoothing ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        // Beyond its edge the bitmap repeats its border pixels, so filtering does not mix
        // transparency into the rim.
        cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
        cairo_set_source(c, p);
        cairo_rectangle(c, 0, 0, d->width, d->height);
        if (alpha >= 1) {
            cairo_fill(c);
        } else {
            // cairo_fill takes no extra alpha, so the rectangle becomes a clip and the bitmap is
            // painted through it; the restore removes that clip again.
            cairo_save(c);
            cairo_clip(c);
            cairo_paint_with_alpha(c, alpha);
            cairo_restore(c);
        }
        // Let go of the bitmap's pixels before their owner may.
        cairo_set_source_rgb(c, 0, 0, 0);
        cairo_pattern_destroy(p);
    }

    void drawContent(cairo_t* c, const Node& n, Point origin) {
        // The node's matrix is already composed down to the surface, so it replaces the current
        // one instead of multiplying it.
        cairo_matrix_t m = toCairo(n.g, origin);
        cairo_set_matrix(c, &m);
        switch (n.kind) {
        case Kind::Shape: {
            auto& s = static_cast<const Shape&>(*n.obj);
            if (s.art()) drawVector(c, *s.art(), n.ct);
            drawVector(c, s.graphics().data(), n.ct);
            break;
        }
        case Kind::Container:
            drawVector(c, static_cast<const DisplayContainer&>(*n.obj).graphics().data(), n.ct);
            break;
        case Kind::Text:
            drawText(c, n);
            break;
        case Kind::Bitmap:
            drawBitmap(c, n);
            break;
        case Kind::Other:
            break;
        }
    }

    // Draws nodes [begin, end) that touch `rects`; `origin` is the surface
    // position of the target's top-left pixel.
    void drawRange(cairo_t* c, const std::vector<Node>& list, size_t begin, size_t end,
                   const std::vector<Rect>& rects, bool useCaches, Point origin,
                   size_t clipped = SIZE_MAX) {
        for (size_t i = begin; i < end;) {
            const Node& n = list[i];
            // The bounds cover the subtree, so one failed test skips all of it. Otherwise i moves
            // on by one, to the first child, which gives parents before children.
            if (!touches(n.bounds, rects)) {
                i = n.end;
                continue;
            }
            // The recursive call below starts at this same node and passes its index as `clipped`;
            // without that test it would set the clip and recurse for ever.
            if (i != clipped && n.kind == Kind::Container) {
                if (const auto& clip = static_cast<const DisplayContainer&>(*n.obj).clipRect()) {
                    cairo_save(c);
                    // The clip is laid down under the container's matrix, so it turns with a
                    // rotated container, whereas the node's bounds are just the upright box around
                    // it.
                    cairo_matrix_t m = toCairo(n.g, origin);
                    cairo_set_matrix(c, &m);
                    cairo_rectangle(c, clip->x, clip->y, clip->w, clip->h);
                    cairo_clip(c);
                    drawRange(c, list, i, n.end, rects, useCaches, origin, i);
                    cairo_restore(c);
                    i = n.end;
                    continue;
                }
            }
            if (useCaches && n.cached) {
                paintCached(c, list, i);
                i = n.end;
                continue;
            }
            drawContent(c, n, origin);
            ++i;
        }
    }

    // The drawing calls of a node drawn from a stroke layer: a cached shape
    // without artwork or a cached container without children or clip.
    static const Graphics* layerGraphics(const std::vector<Node>& list, size_t at) {
        const Node& n = list[at];
        if (!n.cached || n.end != at + 1) return nullptr;
        if (n.kind == Kind::Container) {
            auto& c = static_cast<const DisplayContainer&>(*n.obj);
            return c.numChildren() == 0 && !c.clipRect() ? &c.graphics() : nullptr;
        }
        if (n.kind == Kind::Shape) {
            auto& s = static_cast<const Shape&>(*n.obj);
            return s.art() ? nullptr : &s.graphics();
        }
        return nullptr;
    }

    // cairo draws onto a surface it knows to be clear by other arithmetic,
    // off by one here and there; a layer is drawn on the same way each time.
    static void unclear(cairo_surface_t* s) {
        cairo_surface_flush(s);
        cairo_surface_mark_dirty(s);
    }

    static void copyArea(cairo_surface_t* to, cairo_surface_t* from, const Rect& area) {
        cairo_t* c = cairo_create(to);
        cairo_rectangle(c, area.x, area.y, area.w, area.h);
        cairo_clip(c);
        cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(c, from, 0, 0);
        cairo_paint(c);
        cairo_destroy(c);
    }

    // Brings a stroke layer up to date with its object's drawing calls.
    void updateLayer(StrokeLayer& L, const Node& n, const Graphics& gr) {
        const auto& items = gr.data().items;
        bool valid = L.base && L.owner.lock().get() == n.obj && L.lineage == gr.lineage() &&
                     L.g == n.g && L.ct == n.ct && L.done < items.size();
        if (!valid) {
            if (!L.base) {
                L.base = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
                L.top = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
            }
            cairo_t* b = cairo_create(L.base);
            cairo_set_operator(b, CAIRO_OPERATOR_CLEAR);
            cairo_paint(b);
            cairo_destroy(b);
            L.owner = n.obj->weak_from_this();
            L.lineage = gr.lineage();
            L.g = n.g;
            L.ct = n.ct;
            L.done = 0;
            L.topItems = 0;
        }
        cairo_matrix_t m = toCairo(n.g, {0, 0});
        Rect copy = L.topArea;
        if (L.done + 1 < items.size() || L.topItems == 0) {
            unclear(L.base);
            cairo_t* b = cairo_create(L.base);
            cairo_set_matrix(b, &m);
            for (; L.done + 1 < items.size(); ++L.done)
                drawItem(b, items[L.done], n.ct);
            cairo_destroy(b);
            copy = surfaceRect;
        } else if (L.topItems == items.size() && L.topLength == items.back().path.size()) {
            return;
        }
        const VectorItem& last = items.back();
        Rect area = pixelsAround(n.g.applyBounds(padded(extentOf(last).rect(), miterPad(last))))
                        .intersected(surfaceRect);
        copyArea(L.top, L.base, copy.united(area));
        unclear(L.top);
        cairo_t* t = cairo_create(L.top);
        cairo_set_matrix(t, &m);
        drawItem(t, last, n.ct);
        cairo_destroy(t);
        L.topItems = items.size();
        L.topLength = last.path.size();
        L.topArea = area;
    }

    // Paints a stroke layer into c within c's clip. Layers hold surface
    // coordinates, so they serve only the frame's own surface.
    void paintLayer(cairo_t* c, const Node& n, const Graphics& gr) {
        if (gr.empty()) return;
        double x1, y1, x2, y2;
        cairo_identity_matrix(c);
        cairo_clip_extents(c, &x1, &y1, &x2, &y2);
        Rect clip{std::floor(x1), std::floor(y1), std::ceil(x2) - std::floor(x1),
                  std::ceil(y2) - std::floor(y1)};
        Rect area = n.bounds.intersected(surfaceRect).intersected(clip);
        if (area.empty()) return;
        StrokeLayer& L = strokeLayers[n.obj];
        updateLayer(L, n, gr);
        L.lastUsed = frame;
        cairo_set_source_surface(c, L.top, 0, 0);
        cairo_rectangle(c, area.x, area.y, area.w, area.h);
        cairo_fill(c);
        cairo_set_source_rgb(c, 0, 0, 0);
    }

    void recordDrawn(const Node& n, const Graphics& gr) {
        const auto& items = gr.data().items;
        drawnCalls[n.obj] = {n.obj->weak_from_this(),
                             gr.lineage(),
                             items.size(),
                             items.empty() ? 0 : items.back().path.size(),
                             n.g,
                             n.ct,
                             builds};
    }

    // How o's drawing calls were drawn in the last built frame, if they were.
    DrawnCalls drawnBefore(const DisplayObject& o) const {
        auto it = drawnCalls.find(&o);
        if (it == drawnCalls.end() || it->second.build != builds ||
            it->second.owner.lock().get() != &o) {
            return {};
        }
        return it->second;
    }

    // The surface pixels that o's drawing calls changed since `was`, when
    // they only grew and were drawn in place; nothing otherwise.
    std::optional<Rect> grownArea(const DisplayObject& o, const DrawnCalls& was) {
        auto it = drawnCalls.find(&o);
        const Graphics* gr = graphicsOf(o);
        if (!was.build || !gr || it == drawnCalls.end() || it->second.build != builds) {
            return std::nullopt;
        }
        const DrawnCalls& now = it->second;
        if (now.lineage != was.lineage || !(now.g == was.g) || !(now.ct == was.ct) ||
            now.items < was.items) {
            return std::nullopt;
        }
        const auto& items = gr->data().items;
        Extent e;
        double pad = 0;
        // The last item drawn then may have grown. cairo's edges of a whole
        // stroke shift a little when it grows, so all of it is repainted.
        size_t from = was.items > 0 && items[was.items - 1].path.size() > was.lastLength
                          ? was.items - 1
                          : was.items;
        for (size_t k = from; k < now.items; ++k) {
            e.add(extentOf(items[k]));
            pad = std::max(pad, miterPad(items[k]));
        }
        return pixelsAround(now.g.applyBounds(padded(e.rect(), pad)));
    }

    // Draws a cacheAsBitmap subtree from its bitmap, made again when the
    // subtree, its placement or its colours changed.
    void paintCached(cairo_t* c, const std::vector<Node>& list, size_t at) {
        if (const Graphics* gr = layerGraphics(list, at)) {
            paintLayer(c, list[at], *gr);
            return;
        }
        const Node& n = list[at];
        Rect area = n.bounds.intersected(surfaceRect);
        if (area.empty()) return;
        CacheEntry& e = pictureCache[n.obj];
        bool valid = e.surface && !e.owner.expired() && e.version == n.obj->version() &&
                     e.g == n.g && e.ct == n.ct && e.area == area;
        if (!valid) {
            if (e.surface) cairo_surface_destroy(e.surface);
            e.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(area.w), int(area.h));
            cairo_t* cc = cairo_create(e.surface);
            drawRange(cc, list, at, n.end, {area}, false, {area.x, area.y});
            cairo_destroy(cc);
            e.owner = n.obj->weak_from_this();
            e.version = n.obj->version();
            e.g = n.g;
            e.ct = n.ct;
            e.area = area;
        }
        e.lastUsed = frame;
        cairo_identity_matrix(c);
        cairo_set_source_surface(c, e.surface, area.x, area.y);
        cairo_paint(c);
        cairo_set_source_rgb(c, 0, 0, 0);
    }

    void prune() {
        auto stale = [this](unsigned long long used) { return frame - used > CacheLife; };
        std::erase_if(boundsCache, [](auto& kv) { return kv.second.owner.expired(); });
        std::erase_if(textCache, [&](auto& kv) {
            return kv.second.owner.expired() || stale(kv.second.lastUsed);
        });
        for (auto it = bitmapCache.begin(); it != bitmapCache.end();) {
            if (it->second.data.expired() || stale(it->second.lastUsed)) {
                cairo_surface_destroy(it->second.surface);
                it = bitmapCache.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = pictureCache.begin(); it != pictureCache.end();) {
            if (it->second.owner.expired() || stale(it->second.lastUsed)) {
                cairo_surface_destroy(it->second.surface);
                it = pictureCache.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = strokeLayers.begin(); it != strokeLayers.end();) {
            if (it->second.owner.expired() || stale(it->second.lastUsed)) {
                cairo_surface_destroy(it->second.base);
                cairo_surface_destroy(it->second.top);
                it = strokeLayers.erase(it);
            } else {
                ++it;
            }
        }
        std::erase_if(drawnCalls, [](auto& kv) { return kv.second.owner.expired(); });
    }

    void buildFrame(Stage& stage) {
        nodes.clear();
        nodes.reserve(256);
        layout(nodes, stage, stage.matrix(), ownColour(stage), true);
        ++builds;
        // The stage and everything in it are ours to write: the renderer keeps
        // each drawn object's area for the next frame's dirty rectangles.
        for (size_t i = 0; i < nodes.size(); ++i) {
            const_cast<DisplayObject*>(nodes[i].obj)->drawnBounds = nodes[i].bounds;
            if (const Graphics* gr = layerGraphics(nodes, i)) recordDrawn(nodes[i], *gr);
        }
    }

    void paint(const std::vector<Rect>& wanted) {
        std::vector<Rect> rects = mergeRects(wanted, surfaceRect);
        changed = {};
        if (rects.empty()) return;
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_new_path(cr);
        for (const Rect& r : rects) {
            cairo_rectangle(cr, r.x, r.y, r.w, r.h);
            changed = changed.united(r);
        }
        // Everything outside the clip keeps the last frame's pixels. Inside it the background is
        // laid down again and the nodes are redrawn in order, so overlapping objects that did not
        // change come out right too.
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        drawRange(cr, nodes, 0, nodes.size(), rects, true, {0, 0});
        cairo_restore(cr);
        // Has to come before anyone reads the pixels through data(), since cairo may still hold
        // back drawing.
        cairo_surface_flush(surface);
        if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
            trace(std::string("Rendering failed: ") + cairo_status_to_string(cairo_status(cr)));
            // An error sticks to a cairo context, so a new one is made and the next frame is drawn
            // in full.
            cairo_destroy(cr);
            cr = cairo_create(surface);
            needFull = true;
        }
    }

    void full(Stage& stage) {
        // Cleared before painting, not after, because paint sets it again when drawing fails.
        needFull = false;
        buildFrame(stage);
        paint({surfaceRect});
    }

    void newFrame(Stage& stage) {
        // Done before anything is drawn, so no cache entry disappears while a paint is using it.
        if (++frame % 64 == 0) prune();
        auto ref = stage.weak_from_this();
        if (&stage != lastStage || ref.lock() != lastStageRef.lock()) needFull = true;
        lastStage = &stage;
        lastStageRef = ref;
    }
};

// Clears the drawn area of a subtree that is no longer drawn.
static void forgetDrawn(DisplayObject& o) {
    o.drawnBounds = {};
    if (auto* c = dynamic_cast<DisplayContainer*>(&o)) {
        // buildFrame recorded an area on the descendants too, so clearing the top object alone
        // would leave theirs behind.
        for (auto& ch : c->children())
            forgetDrawn(*ch);
    }
}

// Whether o is on a stage with it and every parent visible.
static bool shownOnStage(const DisplayObject& o) {
    for (const DisplayObject* p = &o; p; p = p->parent()) {
        if (!p->visible()) return false;
        if (dynamic_cast<const Stage*>(p)) return true;
    }
    return false;
}

Renderer::Renderer(int width, int height) : impl_(std::make_unique<Impl>(width, height)) {}
Renderer::~Renderer() = default;

bool Renderer::render(Stage& stage) {
    Impl& I = *impl_;
    auto dirty = DisplayObject::takeDirty();
    I.newFrame(stage);
    if (I.needFull) {
        I.full(stage);
        return true;
    }
    // A change under a hidden clip (an animation playing behind a closed
    // panel) moves no pixel unless the object held some in the last frame.
    std::erase_if(dirty, [](const std::weak_ptr<DisplayObject>& w) {
        auto o = w.lock();
        return !o || (o->drawnBounds.empty() && !shownOnStage(*o));
    });
    if (dirty.empty()) {
        I.changed = {};
        return false;
    }
    std::vector<Rect> rects;
    struct Changed {
        Ref<DisplayObject> o;
        Rect drawn; // its area in the previous frame
        Impl::DrawnCalls calls;
    };
    std::vector<Changed> changed;
    changed.reserve(dirty.size());
    for (auto& w : dirty) {
        if (auto o = w.lock()) {
            Changed c{o, o->drawnBounds, I.drawnBefore(*o)};
            o->drawnBounds = {};
            changed.push_back(std::move(c));
        }
    }
    I.buildFrame(stage);
    for (auto& [o, drawn, calls] : changed) {
        if (auto grown = I.grownArea(*o, calls)) {
            rects.push_back(*grown);
            continue;
        }
        rects.push_back(drawn);
        if (o->drawnBounds.empty()) {
            // Hidden, removed or transparent: what it held is not drawn either.
            forgetDrawn(*o);
        } else {
            rects.push_back(o->drawnBounds);
        }
    }
    I.paint(rects);
    return !I.changed.empty();
}

void Renderer::renderFull(Stage& stage) {
    // The list of changes is thrown away, because the whole surface is painted anyway.
    DisplayObject::takeDirty();
    impl_->newFrame(stage);
    impl_->full(stage);
}

uint32_t Renderer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= impl_->w || y >= impl_->h) return 0;
    // Rows are stride() bytes apart, so the row is found on the byte pointer before it is read as
    // 32-bit pixels.
    const uint8_t* row = data() + size_t(y) * size_t(stride());
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    // Going through a one-pixel bitmap gives the same conversion to RGB as rgbAt does for any
    // bitmap.
    BitmapData one(1, 1, p);
    return one.rgbAt(0, 0);
}

bool Renderer::writePng(const std::string& path) const {
    cairo_status_t s = cairo_surface_write_to_png(impl_->surface, path.c_str());
    if (s != CAIRO_STATUS_SUCCESS) {
        trace("Cannot write " + path + ": " + cairo_status_to_string(s));
        return false;
    }
    return true;
}

int Renderer::width() const {
    return impl_->w;
}
int Renderer::height() const {
    return impl_->h;
}
const uint8_t* Renderer::data() const {
    // This is the surface's own memory, premultiplied 32-bit pixels in native byte order, and the
    // next render writes into it.
    return cairo_image_surface_get_data(impl_->surface);
}
int Renderer::stride() const {
    return cairo_image_surface_get_stride(impl_->surface);
}
Rect Renderer::lastChanged() const {
    // One rectangle around everything repainted, so it may also take in pixels between them that
    // did not change.
    return impl_->changed;
}

std::shared_ptr<BitmapData> Renderer::snapshot(const DisplayObject& o, int w, int h) {
    if (w > MaxSnapshotSide || h > MaxSnapshotSide) {
        trace("Snapshot of " + std::to_string(w) + " x " + std::to_string(h) +
              " is too large; it is cut to " + std::to_string(MaxSnapshotSide) + " pixels a side");
    }
    // Negative sizes become 0 and return an empty bitmap below, before any cairo surface is made.
    w = std::clamp(w, 0, MaxSnapshotSide);
    h = std::clamp(h, 0, MaxSnapshotSide);
    auto bmp = std::make_shared<BitmapData>(w, h, 0xFFFFFFFF);
    if (w == 0 || h == 0) return bmp;
    Impl& I = *impl_;
    std::vector<Node> list;
    // The identity matrix and colour stand in for the object's own, so its position, scale and
    // alpha do not show in the picture, while those of its children do. drawnBounds is not
    // written, so a snapshot leaves the next frame's dirty areas alone.
    I.layout(list, o, Matrix{}, ColorTransform{}, false);
    // cairo draws straight into the bitmap's vector, so that vector must not be resized until the
    // surface is destroyed.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(bmp->pixels.data()), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    cairo_t* c = cairo_create(s);
    I.drawRange(c, list, 0, list.size(), {{0, 0, double(w), double(h)}}, false, {0, 0});
    if (cairo_status(c) != CAIRO_STATUS_SUCCESS) {
        trace(std::string("Snapshot failed: ") + cairo_status_to_string(cairo_status(c)));
    }
    cairo_destroy(c);
    // Pending drawing has to reach the pixels before the bitmap is handed out.
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    return bmp;
}

} // namespace cb
