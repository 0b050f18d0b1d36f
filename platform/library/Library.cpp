/*
 * Turns JSON library files into symbol definitions and enters them in ClassRegistry. parseFile
 * reads a file and parseText walks its "symbols" list, handing each entry to readSymbol, which
 * calls on readTimeline, readSvg, readPicture or readPng as the entry's kind needs. The readers
 * report bad input by throwing LoadError with the place in front, and parseText turns that into
 * the error text of the ParsedLibrary. Only then does add check the result and touch the registry.
 * loadText and loadFile run both steps in one call.
 */
#include "platform/library/Library.h"

#include <cairo.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string_view>

#include "platform/core/Trace.h"
#include "platform/library/Picture.h"
#include "platform/library/Svg.h"

namespace cb {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// A function-local static is built on first use, so the root is ready even for code that runs
// while other statics are being built.
std::string& assetRootDir() {
    static std::string dir = "assets";
    return dir;
}

// A failure while reading one file, with the place it happened.
struct LoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

uint32_t parseColor(const json& v, const std::string& where) {
    if (!v.is_string()) throw LoadError(where + ": a colour must be a text like \"#ff8800\"");
    std::string s = v.get<std::string>();
    if (s.size() != 7 || s[0] != '#') throw LoadError(where + ": bad colour \"" + s + "\"");
    try {
        size_t used = 0;
        // stoul stops at the first character that is no hex digit and `used` tells where:
        // "#12g456" gives 2 instead of 6 and is refused. The LoadError thrown on the next line is
        // a runtime_error, so the catch for stoul's own logic_errors lets it through.
        unsigned long c = std::stoul(s.substr(1), &used, 16);
        if (used != 6) throw LoadError(where + ": bad colour \"" + s + "\"");
        return uint32_t(c);
    } catch (const std::logic_error&) {
        throw LoadError(where + ": bad colour \"" + s + "\"");
    }
}

// An absent key yields the default, but a key present with the wrong type, null included, is an
// error. integer, text and array follow the same rule.
double num(const json& o, const char* key, double def, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return def;
    if (!it->is_number()) throw LoadError(where + ": \"" + key + "\" must be a number");
    return it->get<double>();
}

int integer(const json& o, const char* key, int def, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return def;
    // The JSON type decides, not the value: 3.0 is held as floating point and refused.
    if (!it->is_number_integer())
        throw LoadError(where + ": \"" + key + "\" must be a whole number");
    // Read wide and checked before narrowing, so that 5000000000 is reported rather than cut down
    // to some other int.
    long long v = it->get<long long>();
    if (v < -1000000 || v > 1000000) throw LoadError(where + ": \"" + key + "\" is out of range");
    return int(v);
}

// `required` demands that the key is there, not that its text is non-empty. Without it an absent
// key and an empty text look the same to the caller.
std::string text(const json& o, const char* key, const std::string& where, bool required = false) {
    auto it = o.find(key);
    if (it == o.end()) {
        if (required) throw LoadError(where + ": \"" + key + "\" is missing");
        return {};
    }
    if (!it->is_string()) throw LoadError(where + ": \"" + key + "\" must be a text");
    return it->get<std::string>();
}

// Returns a reference into `o`, or to one shared empty list when the key is absent, so `o` must
// outlive the loop that runs over the result.
const json& array(const json& o, const char* key, const std::string& where) {
    static const json empty = json::array();
    auto it = o.find(key);
    if (it == o.end()) return empty;
    if (!it->is_array()) throw LoadError(where + ": \"" + key + "\" must be a list");
    return *it;
}

Keyframe readKey(const json& k, const Keyframe& prev, const std::string& where) {
    if (!k.is_object()) throw LoadError(where + ": a keyframe must be an object");
    // Starting from a copy of the previous key lets a keyframe name only what changes; colour and
    // 3D placement carry over too. `tween` and `ease` do not: each key that leaves them out gets
    // false and 0.
    Keyframe f = prev;
    f.frame = integer(k, "frame", prev.frame, where);
    f.x = num(k, "x", prev.x, where);
    f.y = num(k, "y", prev.y, where);
    // Must come before the single axes, which take its result as their default: "scale" 2 with
    // "scaleY" 3 gives 2 by 3.
    if (k.contains("scale")) f.scaleX = f.scaleY = num(k, "scale", 1, where);
    f.scaleX = num(k, "scaleX", f.scaleX, where);
    f.scaleY = num(k, "scaleY", f.scaleY, where);
    f.rotation = num(k, "rotation", prev.rotation, where);
    f.alpha = num(k, "alpha", prev.alpha, where);
    // value() falls back only when the key is absent. A wrong type throws the JSON library's own
    // exception, which parseText reports with just the source name in front.
    f.tween = k.value("tween", false);
    f.ease = num(k, "ease", 0, where);
    // "tint" wins when both are given, and "color" is then not even checked.
    if (k.contains("tint")) {
        f.color = ColorTransform::tint(parseColor(k["tint"], where + " tint"));
    } else if (k.contains("color")) {
        const auto& c = k["color"];
        if (!c.is_array() || c.size() != 8) throw LoadError(where + ": \"color\" needs 8 numbers");
        for (auto& v : c) {
            if (!v.is_number()) throw LoadError(where + ": \"color\" needs 8 numbers");
        }
        f.color = ColorTransform{c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]};
    }
    // "rotationZ" alone does not start a 3D placement. Once one of these three keys is present the
    // whole placement is built anew, so parts left out become 0 instead of keeping the previous
    // key's values.
    if (k.contains("z") || k.contains("rotationX") || k.contains("rotationY")) {
        f.p3d = Placement3D{num(k, "z", 0, where), num(k, "rotationX", 0, where),
                            num(k, "rotationY", 0, where), num(k, "rotationZ", 0, where)};
    }
    return f;
}

// Scenes are read first because they give the total frame count, against which the instance spans
// and sound frames are checked afterwards.
std::shared_ptr<TimelineData> readTimeline(const json& s, const std::string& where) {
    auto t = std::make_shared<TimelineData>();
    int next = 1;
    auto readLabels = [&](const json& labels, SceneInfo& sc, const std::string& w) {
        // Null is the default the callers pass when there is no "labels" key.
        if (labels.is_null()) return;
        if (!labels.is_object()) throw LoadError(w + ": \"labels\" must map labels to frames");
        for (auto& [label, f] : labels.items()) {
            if (!f.is_number_integer() || f.get<int>() < 1 || f.get<int>() > sc.count) {
                throw LoadError(w + ": label \"" + label + "\" lies outside its scene");
            }
            // Labels are written relative to their scene and stored as global frames: label frame
            // 3 in a scene whose first frame is 11 becomes 13.
            sc.labels[label] = sc.first + f.get<int>() - 1;
        }
    };
    if (s.contains("scenes")) {
        for (auto& sj : array(s, "scenes", where)) {
            std::string w = where + " scene " + std::to_string(t->scenes.size() + 1);
            if (!sj.is_object()) throw LoadError(w + ": must be an object");
            SceneInfo sc;
            sc.name = text(sj, "name", w);
            // `next` is the first global frame not yet taken. Scenes of 10 and 5 frames start at 1
            // and 11 and leave it at 16, hence a total of 15.
            sc.first = next;
            sc.count = integer(sj, "frames", 1, w);
            if (sc.count < 1) throw LoadError(w + ": a scene needs at least one frame");
            readLabels(sj.value("labels", json()), sc, w);
            next += sc.count;
            t->scenes.push_back(std::move(sc));
        }
    } else {
        SceneInfo sc{"Scene 1", 1, integer(s, "frames", 1, where), {}};
        if (sc.count < 1) throw LoadError(where + ": a timeline needs at least one frame");
        readLabels(s.value("labels", json()), sc, where);
        next += sc.count;
        t->scenes.push_back(std::move(sc));
    }
    // Reached when "scenes" is present but an empty list.
    if (t->scenes.empty()) throw LoadError(where + ": a timeline needs a scene");
    t->totalFrames = next - 1;
    // `id` runs on across layers to stay unique in the timeline, while `depth` grows by one per
    // layer. Appending in this order is what keeps the instances sorted by depth.
    int depth = 0, id = 0;
    for (auto& layer : array(s, "layers", where)) {
        std::string lw = where + " layer " + std::to_string(depth + 1);
        if (!layer.is_object()) throw LoadError(lw + ": must be an object");
        for (auto& ij : array(layer, "instances", lw)) {
            std::string iw = lw + " instance " + std::to_string(id + 1);
            if (!ij.is_object()) throw LoadError(iw + ": must be an object");
            PlacedInstance in;
            in.id = id++;
            in.depth = depth;
            in.symbol = text(ij, "symbol", iw, true);
            in.name = text(ij, "name", iw);
            in.visible = ij.value("visible", true);
            in.first = integer(ij, "from", 1, iw);
            // With neither "from" nor "to" the instance spans the whole timeline; with "from" 5
            // alone it stands on frame 5 only; with "to" alone it starts at frame 1.
            in.last = integer(ij, "to", ij.contains("from") ? in.first : t->totalFrames, iw);
            if (in.first < 1 || in.last < in.first || in.last > t->totalFrames) {
                throw LoadError(iw + " (" + in.symbol + "): its frames lie outside the timeline");
            }
            // The instance's own entry doubles as its first keyframe. Its frame is set again after
            // readKey so that a "frame" key there cannot move it off the start of the span, and
            // `keys` is never empty for the back() calls below.
            Keyframe base;
            base.frame = in.first;
            base = readKey(ij, base, iw);
            base.frame = in.first;
            in.keys.push_back(base);
            for (auto& kj : array(ij, "keys", iw)) {
                Keyframe k = readKey(kj, in.keys.back(), iw);
                if (k.frame < in.first || k.frame > in.last) {
                    throw LoadError(iw + ": keyframe " + std::to_string(k.frame) +
                                    " lies outside its span");
                }
                // A key on the same frame replaces the one before it, having inherited its values.
                // This is how a listed key can refine the first one, and also what happens to a
                // key with no "frame", which takes the previous key's.
                if (k.frame == in.keys.back().frame) {
                    in.keys.back() = k;
                } else if (k.frame < in.keys.back().frame) {
                    throw LoadError(iw + ": keyframes must be in frame order");
                } else {
                    in.keys.push_back(k);
                }
            }
            t->instances.push_back(std::move(in));
        }
        ++depth;
    }
    if (s.contains("sounds")) {
        const auto& snd = s["sounds"];
        if (!snd.is_object())
            throw LoadError(where + ": \"sounds\" must map frames to sound names");
        for (auto& [frame, names] : snd.items()) {
            int f = 0;
            try {
                // JSON object keys are text, so frame numbers arrive as strings. stoi's failures,
                // no number or one too large for an int, are both logic_errors.
                f = std::stoi(frame);
            } catch (const std::logic_error&) {
                throw LoadError(where + ": sound frame \"" + frame + "\" is not a number");
            }
            if (f < 1 || f > t->totalFrames) throw LoadError(where + ": sound frame out of range");
            if (!names.is_array()) throw LoadError(where + ": sounds of a frame must be a list");
            for (auto& n : names) {
                if (!n.is_string()) throw LoadError(where + ": a sound name must be a text");
                t->sounds[f].push_back(n.get<std::string>());
            }
        }
    }
    return t;
}

std::shared_ptr<const BitmapData> readPng(const std::string& path, const std::string& where) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // cairo hands back an error surface rather than null, and that one has to be destroyed as
    // well.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        throw LoadError(where + ": cannot read the picture " + path);
    }
    // cairo asks for a flush before the pixels are read directly.
    cairo_surface_flush(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    auto bmp = std::make_shared<BitmapData>(w, h, 0);
    const unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        // Copied row by row because cairo's stride may be wider than the w * 4 bytes of a row in
        // the bitmap.
        std::memcpy(&bmp->pixels[size_t(y) * size_t(w)], data + size_t(y) * size_t(stride),
                    size_t(w) * 4);
    }
    cairo_surface_destroy(s);
    return bmp;
}

// Documents are shared by every file that names them while any symbol made
// from them lives; once the last goes (its module unloaded), the document is
// freed and read again when named again. Files may be read on several
// threads at once.
std::shared_ptr<const svg::Document> readSvg(const std::string& path, const std::string& where) {
    // Weak pointers let the cache find a living document without keeping it alive itself.
    static std::mutex m;
    static std::map<std::string, std::weak_ptr<const svg::Document>> cache;
    {
        std::lock_guard lock(m);
        if (auto it = cache.find(path); it != cache.end()) {
            if (auto doc = it->second.lock()) return doc;
        }
    }
    std::string err;
    // Parsed without holding the lock, so a slow file does not hold up threads reading others. The
    // price is that two threads may parse the same file at once, which the second look at the slot
    // settles.
    std::shared_ptr<const svg::Document> doc = svg::parseFile(path, err);
    if (!doc) throw LoadError(where + ": " + err);
    std::lock_guard lock(m);
    // Drops entries of freed documents, which would otherwise pile up as paths come and go.
    std::erase_if(cache, [](const auto& entry) { return entry.second.expired(); });
    auto& slot = cache[path];
    // Another thread may have read the same file meanwhile: one document.
    if (auto other = slot.lock()) return other;
    slot = doc;
    return doc;
}

// A picture's region symbols go to `extra`, ahead of the picture's own.
SymbolDef readSymbol(const json& s, const std::string& baseDir, const std::string& where0,
                     std::vector<SymbolDef>& extra) {
    if (!s.is_object()) throw LoadError(where0 + ": a symbol must be an object");
    SymbolDef d;
    d.className = text(s, "class", where0, true);
    // From here on messages carry the class name as well as the symbol's number.
    std::string where = where0 + " (" + d.className + ")";
    d.base = text(s, "base", where);
    std::string kind = text(s, "kind", where);
    // An entry without "kind" is a clip.
    if (kind.empty() || kind == "clip") {
        d.kind = SymbolDef::Kind::Clip;
        d.timeline = readTimeline(s, where);
        if (s.contains("clip")) {
            const auto& c = s["clip"];
            // Checked in full because the conversions to Rect below would throw a less telling
            // error on anything but numbers.
            if (!c.is_array() || c.size() != 4 ||
                !std::all_of(c.begin(), c.end(), [](auto& v) { return v.is_number(); })) {
                throw LoadError(where + ": \"clip\" needs 4 numbers: x, y, width, height");
            }
            d.clip = Rect{c[0], c[1], c[2], c[3]};
        }
    } else if (kind == "button") {
        d.kind = SymbolDef::Kind::Button;
        // Only "up" is required; the other states are left as empty names.
        d.states = {text(s, "up", where, true), text(s, "over", where), text(s, "down", where),
                    text(s, "hit", where)};
    } else if (kind == "shape") {
        d.kind = SymbolDef::Kind::Shape;
        std::string file = text(s, "svg", where, true);
        auto doc = readSvg((fs::path(baseDir) / file).string(), where);
        std::string group = text(s, "group", where);
        if (group.empty()) {
            // The pointer aims at the art inside the document but shares ownership of the document
            // itself. That keeps the art valid and the readSvg cache entry alive for as long as a
            // symbol uses it.
            d.art = std::shared_ptr<const VectorGraphic>(doc, &doc->art);
        } else {
            for (auto& g : doc->groups) {
                if (g.id == group) d.art = std::shared_ptr<const VectorGraphic>(doc, &g.art);
            }
            if (!d.art) throw LoadError(where + ": " + file + " has no group \"" + group + "\"");
        }
    } else if (kind == "picture") {
        d.kind = SymbolDef::Kind::Clip;
        std::string file = text(s, "svg", where, true);
        auto doc = readSvg((fs::path(baseDir) / file).string(), where);
        // `extra` is the caller's list of finished symbols, so the region symbols are in it before
        // readSymbol returns the picture that goes after them.
        d.timeline = readPicture(d.className, *doc, where, extra);
        // Regions may reach past the picture's edge; the picture shows its page only.
        if (doc->width > 0 && doc->height > 0) d.clip = Rect{0, 0, doc->width, doc->height};
    } else if (kind == "text") {
        d.kind = SymbolDef::Kind::Text;
        d.textWidth = num(s, "width", 100, where);
        d.textHeight = num(s, "height", 20, where);
        d.text = text(s, "text", where);
        d.html = s.value("html", false);
        d.textMouse = s.value("mouse", false);
        d.textFormat.size = num(s, "size", 12, where);
        if (s.contains("color")) d.textFormat.color = parseColor(s["color"], where);
        d.textFormat.bold = s.value("bold", false);
        std::string align = text(s, "align", where);
        // Other values, an empty one included, leave the format's default alignment.
        if (align == "center") d.textFormat.align = TextFormat::Align::Center;
        if (align == "right") d.textFormat.align = TextFormat::Align::Right;
    } else if (kind == "bitmap") {
        d.kind = SymbolDef::Kind::Bitmap;
        d.bitmap = readPng((fs::path(baseDir) / text(s, "png", where, true)).string(), where);
    } else {
        throw LoadError(where + ": unknown kind \"" + kind + "\"");
    }
    return d;
}

ParsedLibrary parseText(const std::string& src, const std::string& baseDir,
                        const std::string& sourceName, const void* module) {
    ParsedLibrary out;
    out.source = sourceName;
    try {
        json doc;
        try {
            // Syntax errors get a try of their own because they alone can tell the byte where
            // parsing stopped.
            doc = json::parse(src);
        } catch (const json::parse_error& e) {
            throw LoadError(sourceName + ": not valid JSON at byte " + std::to_string(e.byte));
        } catch (const json::exception& e) {
            throw LoadError(sourceName + ": not valid JSON: " + e.what());
        }
        if (!doc.is_object()) throw LoadError(sourceName + ": the file must hold an object");
        int i = 0;
        for (auto& s : array(doc, "symbols", sourceName)) {
            // The symbol is complete in `d` before it is appended, since readSymbol may itself
            // grow out.symbols and move its elements.
            auto d =
                readSymbol(s, baseDir, sourceName + ": symbol " + std::to_string(++i), out.symbols);
            out.symbols.push_back(std::move(d));
        }
        // Done at the end so that region symbols added through `extra` are marked with the module
        // too.
        for (auto& d : out.symbols)
            d.module = module;
    } catch (const LoadError& e) {
        out.error = e.what();
    } catch (const std::exception& e) {
        out.error = sourceName + ": " + e.what();
    }
    // One bad symbol voids the file: a result has either an error or symbols, never both.
    if (!out.error.empty()) out.symbols.clear();
    return out;
}
} // namespace

// All names are checked before the first symbol is registered, so a clash leaves the registry as
// it was.
bool Library::add(ParsedLibrary&& lib, std::string& error) {
    if (!lib.error.empty()) {
        error = lib.error;
        return false;
    }
    std::set<std::string_view> names;
    for (auto& d : lib.symbols) {
        // The registry catches names taken by earlier libraries, the set those repeated within
        // this one. The views point into lib.symbols, so no symbol may be moved away until this
        // loop is done.
        if (ClassRegistry::hasSymbol(d.className) || !names.insert(d.className).second) {
            error = lib.source + ": the class name " + d.className + " is taken already";
            return false;
        }
    }
    for (auto& d : lib.symbols)
        ClassRegistry::addSymbol(std::move(d));
    // The elements are moved-from by now; clearing leaves the caller an empty list rather than
    // hollow definitions.
    lib.symbols.clear();
    return true;
}

bool Library::loadText(const std::string& src, const std::string& baseDir,
                       const std::string& sourceName, std::string& error, const void* module) {
    return add(parseText(src, baseDir, sourceName, module), error);
}

// A file that cannot be opened comes back as a result with its error set, just like one that does
// not parse, so add handles both alike. Paths named inside the file are taken relative to the
// directory it lies in.
ParsedLibrary Library::parseFile(const std::string& path, const void* module) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ParsedLibrary out;
        out.source = path;
        out.error = path + ": cannot open the file";
        return out;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return parseText(ss.str(), fs::path(path).parent_path().string(), path, module);
}

bool Library::loadFile(const std::string& path, std::string& error, const void* module) {
    return add(parseFile(path, module), error);
}

void Library::setAssetRoot(const std::string& dir) {
    assetRootDir() = dir;
}
// Returns a reference to the stored text, so a caller that keeps it sees later calls of
// setAssetRoot.
const std::string& Library::assetRoot() {
    return assetRootDir();
}

} // namespace cb
