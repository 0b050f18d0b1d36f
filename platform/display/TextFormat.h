#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace cb {

struct TextFormat {
    std::string font = "DejaVu Sans";
    double size = 12;
    uint32_t color = 0x000000;
    bool bold = false, italic = false, underline = false;
    enum class Align { Left, Center, Right } align = Align::Left;
    std::string url; // set inside <a href>
};

// A stretch of text in one format. A "\n" in `text` breaks the line.
struct TextRun {
    std::string text;
    TextFormat format;
};

// Parses the safe HTML subset of text fields: a, b, i, u, font (color, size,
// face), p (align), br and the entities &amp; &lt; &gt; &quot; &apos; &nbsp;
// and numeric ones. Any other tag is dropped with its markup; its text stays
// text. Nothing is ever run or fetched.
std::vector<TextRun> parseHtmlText(const std::string& html, const TextFormat& base);

} // namespace cb
