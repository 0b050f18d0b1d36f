#pragma once
#include <cairo.h>

#include <string>
#include <vector>

#include "platform/display/TextFormat.h"

namespace cb::text {

// The blank margin between a text field's box and its text.
inline constexpr double Gutter = 2;

// Glyphs of one format on one line, placed in the text field's own coordinates.
struct GlyphRun {
    TextFormat format;
    std::vector<cairo_glyph_t> glyphs;
    double x = 0, baseline = 0, width = 0;
};

struct Layout {
    std::vector<GlyphRun> runs;
};

// Breaks the runs into lines inside a box `boxWidth` wide (words wrap when
// `wordWrap`; "\n" always breaks) and places every glyph.
Layout layout(const std::vector<TextRun>& runs, double boxWidth, bool wordWrap);

// The folder holding DejaVuSans.ttf and DejaVuSans-Bold.ttf ("assets/fonts"
// until set).
void setFontFolder(const std::string& dir);

// Selects the DejaVu face, size and slant of `f` on `cr` for drawing glyphs.
void useFont(cairo_t* cr, const TextFormat& f);

// The size a format is drawn at: sizes from markup are clamped to a sane range.
double drawnSize(const TextFormat& f);

} // namespace cb::text
