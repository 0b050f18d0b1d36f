/*
 * Turns formatted text into positioned cairo glyphs. layout() cleans each run, measures its words
 * with cached scaled fonts and breaks them into lines, then a second pass sets baselines and
 * alignment and emits glyph runs. Faces, options and scaled fonts sit in one process-wide record
 * that fills on first use; nothing locks it, so calls must not overlap between threads. Measuring
 * and drawing share the same faces, matrix and options, which is why glyphs from layout() fit the
 * font that useFont() selects.
 */
#include "platform/render/TextLayout.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "platform/core/Trace.h"

namespace cb::text {
namespace {

// Slant of italic text: DejaVu Sans ships no oblique face in our assets, so
// italics are the upright face sheared, as cairo's own synthetic oblique does.
constexpr double ItalicShear = 0.2;

// Cairo identifies user data by the address of its key, so the contents stay unset.
cairo_user_data_key_t ftFaceKey;

// Run by cairo when a font face dies: the FreeType face must live as long as the cairo face built
// on it.
void doneFace(void* face) {
    FT_Done_Face(static_cast<FT_Face>(face));
}

struct Fonts {
    FT_Library lib = nullptr;
    cairo_font_face_t* face[2] = {nullptr, nullptr}; // regular, bold
    // Set once a slot holds a face read from a file. Such a slot is final; a system fallback may
    // still be replaced.
    bool fromFile[2] = {false, false};
    std::string folder = "assets/fonts";
    // The folder of the last attempt, compared with `folder` to tell whether another attempt is
    // worthwhile.
    std::string triedFolder;
    cairo_font_options_t* options = nullptr;
    // Keyed by bold, italic and drawn size. The map owns one reference to each font.
    std::map<std::tuple<bool, bool, double>, cairo_scaled_font_t*> scaled;
};

// Never destroyed: cairo's own caches may hold the faces until the process ends.
Fonts& fonts() {
    static Fonts* f = new Fonts;
    return *f;
}

// Built on first use and shared by measuring and drawing; callers must not destroy or alter it.
cairo_font_options_t* options() {
    auto& F = fonts();
    if (!F.options) {
        F.options = cairo_font_options_create();
        cairo_font_options_set_antialias(F.options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(F.options, CAIRO_HINT_STYLE_SLIGHT);
        // Unhinted advances keep the layout the same at every scale.
        cairo_font_options_set_hint_metrics(F.options, CAIRO_HINT_METRICS_OFF);
    }
    return F.options;
}

// Loads the faces from the font folder; a missing file falls back to the
// system's font of the same name, and is tried again if the folder changes.
void ensureFaces() {
    auto& F = fonts();
    // With both faces read from files, a later change of folder has no effect.
    if (F.fromFile[0] && F.fromFile[1]) return;
    // Without this check, a missing file would be opened and traced again on every call.
    if (F.face[0] && F.face[1] && F.triedFolder == F.folder) return;
    F.triedFolder = F.folder;
    if (!F.lib && FT_Init_FreeType(&F.lib) != 0) {
        F.lib = nullptr;
        trace("FreeType cannot start; text uses the system's DejaVu Sans");
    }
    static const char* files[2] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"};
    for (int i = 0; i < 2; ++i) {
        if (F.fromFile[i]) continue;
        std::string path = (std::filesystem::path(F.folder) / files[i]).string();
        cairo_font_face_t* ff = nullptr;
        FT_Face ft = nullptr;
        if (F.lib && FT_New_Face(F.lib, path.c_str(), 0, &ft) == 0) {
            ff = cairo_ft_font_face_create_for_ft_face(ft, 0);
            if (cairo_font_face_status(ff) != CAIRO_STATUS_SUCCESS ||
                cairo_font_face_set_user_data(ff, &ftFaceKey, ft, doneFace) !=
                    CAIRO_STATUS_SUCCESS) {
                // The destroy callback is not attached on this path, so the FreeType face is
                // released by hand. Clearing both pointers leads into the fallback below and
                // leaves fromFile false.
                cairo_font_face_destroy(ff);
                FT_Done_Face(ft);
                ff = nullptr;
                ft = nullptr;
            }
        }
        if (!ff) {
            trace("Font " + path + " cannot be read; text uses the system's DejaVu Sans");
            ff = cairo_toy_font_face_create("DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                                            i ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        }
        // Scaled fonts made from the old face hold their own references, so it stays valid until
        // they go below.
        if (F.face[i]) cairo_font_face_destroy(F.face[i]);
        F.face[i] = ff;
        F.fromFile[i] = ft != nullptr;
    }
    // Cached fonts would go on measuring with the replaced faces. Pointers handed out by
    // scaledFont() are therefore good only until the next reload.
    for (auto& [key, sf] : F.scaled)
        cairo_scaled_font_destroy(sf);
    F.scaled.clear();
}

// Size 10 in italics gives an x-by-y term of -2: y points down, so a point one em above the
// baseline (y = -1) moves 2 units to the right.
cairo_matrix_t fontMatrix(const TextFormat& f) {
    double s = drawnSize(f);
    cairo_matrix_t m;
    cairo_matrix_init(&m, s, 0, f.italic ? -ItalicShear * s : 0, s, 0, 0);
    return m;
}

// Returns a borrowed font that the cache owns. The identity matrix keeps measurements in the text
// field's own units.
cairo_scaled_font_t* scaledFont(const TextFormat& f) {
    ensureFaces();
    auto& F = fonts();
    // drawnSize() never yields NaN, which would break the ordering of the map's keys.
    auto key = std::make_tuple(f.bold, f.italic, drawnSize(f));
    auto it = F.scaled.find(key);
    if (it != F.scaled.end()) return it->second;
    cairo_matrix_t fm = fontMatrix(f), ctm;
    cairo_matrix_init_identity(&ctm);
    cairo_scaled_font_t* sf =
        cairo_scaled_font_create(F.face[f.bold ? 1 : 0], &fm, &ctm, options());
    if (cairo_scaled_font_status(sf) != CAIRO_STATUS_SUCCESS) {
        trace(std::string("Font cannot be scaled: ") +
              cairo_status_to_string(cairo_scaled_font_status(sf)));
    }
    // A font in an error state is cached too, so its failure is traced once rather than at each
    // use.
    F.scaled.emplace(key, sf);
    return sf;
}

// Cairo reads up to the first zero byte; clean() has already removed such bytes. A width that is
// not finite counts as 0 so that it cannot spoil the line's sum.
double advance(cairo_scaled_font_t* sf, const std::string& s) {
    cairo_text_extents_t e;
    cairo_scaled_font_text_extents(sf, s.c_str(), &e);
    return std::isfinite(e.x_advance) ? e.x_advance : 0;
}

// Length of the valid UTF-8 sequence at s[i], or 0 when the bytes there are not one.
size_t sequenceLength(const std::string& s, size_t i) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    // The lead byte tells the length: 0xC3 >> 5 is 6, hence two bytes. A stray continuation byte
    // such as 0x80 matches no pattern and gives 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // Must come before the loop, which would otherwise read past a character cut off at the end.
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    }
    if (n == 2 && c < 0xC2) return 0;                      // overlong
    if (n == 3 && c == 0xE0 && b(i + 1) < 0xA0) return 0;  // overlong
    if (n == 3 && c == 0xED && b(i + 1) >= 0xA0) return 0; // surrogate
    if (n == 4 && c == 0xF0 && b(i + 1) < 0x90) return 0;  // overlong
    // Beyond U+10FFFF, the last code point: F4 90 would begin U+110000.
    if (n == 4 && (c > 0xF4 || (c == 0xF4 && b(i + 1) >= 0x90))) return 0;
    return n;
}

// Valid UTF-8 with "\r" and "\r\n" as "\n", tabs as blanks and no other
// control characters: what cairo can turn into glyphs.
std::string clean(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size();) {
        size_t n = sequenceLength(in, i);
        if (n == 0) {
            // U+FFFD stands in for one bad byte only, and scanning resumes at the next: E2 41
            // becomes U+FFFD and "A".
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        char c = in[i];
        if (n == 1 && c == '\r') {
            out += '\n';
            // Steps over the "\r"; the common advance below then steps over the "\n", so the pair
            // gives one break.
            if (i + 1 < in.size() && in[i + 1] == '\n') ++i;
        } else if (n == 1 && c == '\t') {
            out += ' ';
        } else if (n > 1 || static_cast<unsigned char>(c) >= 0x20 || c == '\n') {
            out.append(in, i, n);
        }
        i += n;
    }
    return out;
}

size_t nextChar(const std::string& s, size_t i) {
    size_t n = sequenceLength(s, i);
    return i + (n ? n : 1);
}

// Alignment is left out: it moves whole lines, so pieces that differ only in it can share a glyph
// run.
bool sameLook(const TextFormat& a, const TextFormat& b) {
    return a.size == b.size && a.color == b.color && a.bold == b.bold && a.italic == b.italic &&
           a.underline == b.underline;
}

// A word, a part of an overlong word, or a stretch of blanks.
struct Piece {
    std::string text;
    // Points into the caller's runs, so a piece must not outlive the layout() call.
    const TextFormat* format;
    double width;
    bool blank;
};

// `width` is the sum of the pieces' widths; whoever adds or removes a piece must adjust it too.
struct Line {
    std::vector<Piece> pieces;
    const TextFormat* format = nullptr; // sets the height of an empty line
    TextFormat::Align align = TextFormat::Align::Left;
    double width = 0;
    bool hasInk() const {
        for (auto& p : pieces) {
            if (!p.blank) return true;
        }
        return false;
    }
};

} // namespace

// Only records the name; the files are opened when a font is next needed.
void setFontFolder(const std::string& dir) {
    fonts().folder = dir;
}

// Sizes 0.5 and 1000 become 1 and 400. NaN and infinity are caught first and become 12.
double drawnSize(const TextFormat& f) {
    if (!std::isfinite(f.size)) return 12;
    return std::clamp(f.size, 1.0, 400.0);
}

// Picks the same face and matrix as scaledFont(), because glyph indices are meaningful only in the
// face they came from.
void useFont(cairo_t* cr, const TextFormat& f) {
    ensureFaces();
    cairo_set_font_face(cr, fonts().face[f.bold ? 1 : 0]);
    cairo_matrix_t m = fontMatrix(f);
    cairo_set_font_matrix(cr, &m);
    cairo_set_font_options(cr, options());
}

Layout layout(const std::vector<TextRun>& runs, double boxWidth, bool wordWrap) {
    // A box 100 wide leaves 96. At 0, wrapped text falls to one character per line.
    const double avail = std::max(0.0, boxWidth - 2 * Gutter);
    std::vector<Line> lines(1);
    bool wrapped = false;  // the current line began where a word wrapped
    bool alignSet = false; // a paragraph takes the alignment of its first format
    TextFormat::Align align = TextFormat::Align::Left;
    auto newLine = [&](bool byWrap) {
        lines.emplace_back();
        lines.back().align = align;
        wrapped = byWrap;
    };
    auto place = [&](std::string s, const TextFormat& f, double w, bool blank) {
        lines.back().pieces.push_back({std::move(s), &f, w, blank});
        lines.back().width += w;
    };

    for (const auto& run : runs) {
        const std::string t = clean(run.text);
        const TextFormat& f = run.format;
        cairo_scaled_font_t* sf = scaledFont(f);
        for (size_t i = 0; i < t.size();) {
            // Runs before the "\n" test, so a blank line between two breaks gets a format and with
            // it a height.
            if (!lines.back().format) lines.back().format = &f;
            if (!alignSet) {
                align = f.align;
                alignSet = true;
                lines.back().align = align;
            }
            if (t[i] == '\n') {
                alignSet = false;
                newLine(false);
                ++i;
                continue;
            }
            size_t j = i;
            if (t[i] == ' ') {
                while (j < t.size() && t[j] == ' ')
                    ++j;
                if (!(wrapped && lines.back().pieces.empty())) {
                    std::string s = t.substr(i, j - i);
                    double w = advance(sf, s);
                    // Blanks do not wrap: they may pass the edge, and the second pass trims them
                    // if they end the line.
                    place(std::move(s), f, w, true);
                }
                i = j;
                continue;
            }
            while (j < t.size() && t[j] != ' ' && t[j] != '\n')
                ++j;
            std::string word = t.substr(i, j - i);
            i = j;
            double w = advance(sf, word);
            // With 96 available and 80 used, a word 20 wide starts a new line. A line holding only
            // blanks is not left, as that would put an empty line above the word.
            if (wordWrap && lines.back().width + w > avail && lines.back().hasInk()) {
                newLine(true);
                lines.back().format = &f;
            }
            if (!wordWrap || lines.back().width + w <= avail) {
                place(std::move(word), f, w, false);
                continue;
            }
            // A word wider than the box breaks between characters.
            for (size_t k = 0; k < word.size();) {
                // Takes one character whether or not it fits, so each round makes progress even in
                // a box of no width.
                size_t end = nextChar(word, k);
                while (end < word.size()) {
                    size_t further = nextChar(word, end);
                    // The line's width counts here because blanks may stand before the first
                    // chunk.
                    if (lines.back().width + advance(sf, word.substr(k, further - k)) > avail)
                        break;
                    end = further;
                }
                std::string chunk = word.substr(k, end - k);
                double cw = advance(sf, chunk);
                place(std::move(chunk), f, cw, false);
                k = end;
                // The last chunk leaves its line open for the text that follows.
                if (k < word.size()) {
                    newLine(true);
                    lines.back().format = &f;
                }
            }
        }
    }

    Layout out;
    double y = Gutter;
    for (auto& line : lines) {
        // A line that no character reached has no format: empty input gives no runs, and a final
        // "\n" adds no height.
        if (!line.format) continue;
        // Trimming makes centred and right-aligned lines sit by their visible text. A line of
        // blanks loses all its pieces and takes its height from `format`.
        while (!line.pieces.empty() && line.pieces.back().blank) {
            line.width -= line.pieces.back().width;
            line.pieces.pop_back();
        }
        // The largest ascent and descent are taken separately, so mixed sizes share a baseline
        // without overlapping the next line.
        double ascent = 0, descent = 0;
        auto measure = [&](const TextFormat& f) {
            cairo_font_extents_t fe;
            cairo_scaled_font_extents(scaledFont(f), &fe);
            ascent = std::max(ascent, fe.ascent);
            descent = std::max(descent, fe.descent);
        };
        if (line.pieces.empty()) measure(*line.format);
        for (auto& p : line.pieces)
            measure(*p.format);
        double baseline = y + ascent;
        double x = Gutter;
        if (line.align == TextFormat::Align::Center) x += (avail - line.width) / 2;
        if (line.align == TextFormat::Align::Right) x += avail - line.width;
        for (size_t k = 0; k < line.pieces.size();) {
            GlyphRun gr;
            gr.format = *line.pieces[k].format;
            gr.x = x;
            gr.baseline = baseline;
            std::string s;
            for (; k < line.pieces.size() && sameLook(*line.pieces[k].format, gr.format); ++k) {
                s += line.pieces[k].text;
                gr.width += line.pieces[k].width;
            }
            x += gr.width;
            // A null pointer makes cairo allocate the array, which is freed below. If the
            // conversion fails, the run keeps its width without glyphs and later runs stay in
            // place.
            cairo_glyph_t* glyphs = nullptr;
            int count = 0;
            if (cairo_scaled_font_text_to_glyphs(scaledFont(gr.format), gr.x, baseline, s.data(),
                                                 int(s.size()), &glyphs, &count, nullptr, nullptr,
                                                 nullptr) == CAIRO_STATUS_SUCCESS) {
                gr.glyphs.assign(glyphs, glyphs + count);
            }
            cairo_glyph_free(glyphs);
            out.runs.push_back(std::move(gr));
        }
        y += ascent + descent;
    }
    return out;
}

} // namespace cb::text
