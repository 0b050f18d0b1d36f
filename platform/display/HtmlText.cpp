/*
 * Turns a small HTML subset into runs of formatted text in one pass, left to right. The scanner
 * splits the input at each '<', hands the text before it to the run list and lets the markup
 * change the current format for what follows. A stack of open tags remembers the format before
 * each, so closing one restores it. Paragraph breaks are held back until more content arrives, so
 * none trails at the end. Malformed markup raises no error: it is kept as text or dropped.
 */
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/core/Text.h"
#include "platform/display/TextFormat.h"

namespace cb {
namespace {
using namespace text;

// Formatting tags nested deeper than this are ignored, which keeps closing
// a tag (a search down the stack) cheap on hostile input.
constexpr size_t kMaxOpenTags = 256;
// A '<' whose tag does not end within this many bytes is text.
constexpr size_t kMaxTagLength = 8192;

// Works byte by byte and keeps the length, so an index found in the lowered copy is valid in the
// original too.
std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = lower(c);
    return out;
}

// Decides whether neighbouring runs may merge, so a field missing from this list would let text
// take on its neighbour's value for it.
bool sameFormat(const TextFormat& a, const TextFormat& b) {
    return a.font == b.font && a.size == b.size && a.color == b.color && a.bold == b.bold &&
           a.italic == b.italic && a.underline == b.underline && a.align == b.align &&
           a.url == b.url;
}

void appendUtf8(std::string& out, uint32_t cp) {
    // NUL, surrogates and values past Unicode are not characters.
    if (cp == 0 || (cp >= 0xd800 && cp <= 0xdfff) || cp > 0x10ffff) cp = 0xfffd;
    // The lead byte tells the sequence length and each later byte carries six bits: U+00E9 becomes
    // c3 a9.
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

// Decodes the entity at s[0] == '&' into `out` and returns the bytes it
// used, or 0 when it is no entity we know (the '&' is then text).
size_t decodeEntity(std::string_view s, std::string& out) {
    size_t semi = s.find(';');
    // The limit stops a stray '&' from pairing with a ';' far along in the text.
    if (semi == std::string_view::npos || semi > 32) return 0;
    std::string_view name = s.substr(1, semi - 1);
    static const std::pair<std::string_view, std::string_view> named[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xc2\xa0"},
    };
    for (const auto& [n, text] : named) {
        if (name == n) {
            out += text;
            return semi + 1;
        }
    }
    // At least one character must follow the '#', since digits[0] is read below.
    if (name.size() < 2 || name[0] != '#') return 0;
    int base = 10;
    std::string_view digits = name.substr(1);
    if (digits[0] == 'x' || digits[0] == 'X') {
        base = 16;
        digits.remove_prefix(1);
    }
    uint32_t cp = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), cp, base);
    // "&#x;" has no digits and "&#12a;" has a leftover, so both stay text. A number too large for
    // 32 bits still consumes its digits, so it passes here and becomes U+FFFD.
    if (digits.empty() || end != digits.data() + digits.size()) return 0;
    appendUtf8(out, ec == std::errc() ? cp : 0xfffd);
    return semi + 1;
}

// Decoded output is not scanned again, so "&amp;lt;" yields the text "&lt;" and not '<'. An
// unknown entity keeps its '&' as it stands.
std::string decodeText(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        char c = s[i];
        if (c == '&') {
            if (size_t used = decodeEntity(s.substr(i), out)) {
                i += used;
                continue;
            }
        }
        // Line ends of any platform break the line the same way.
        if (c == '\r') {
            out += '\n';
            i += i + 1 < s.size() && s[i + 1] == '\n' ? 2 : 1;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

struct Tag {
    std::string name; // lower case
    bool closing = false;
    bool selfClosing = false;
    std::vector<std::pair<std::string, std::string>> attrs; // names lower case, values decoded

    // The first of several attributes with the same name wins. The pointer is valid only as long
    // as the tag, and null means the attribute is absent.
    const std::string* attr(std::string_view n) const {
        for (const auto& [k, v] : attrs) {
            if (k == n) return &v;
        }
        return nullptr;
    }
};

std::optional<uint32_t> hexColor(std::string_view v) {
    v = trim(v);
    if (v.empty() || v[0] != '#') return std::nullopt;
    v.remove_prefix(1);
    uint32_t rgb = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), rgb, 16);
    if (ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    if (v.size() == 6) return rgb;
    if (v.size() == 3) {
        // Each digit is doubled by multiplying by 17: "#f80" gives 255, 136 and 0, the same as
        // "#ff8800".
        uint32_t r = (rgb >> 8) & 15, g = (rgb >> 4) & 15, b = rgb & 15;
        return (r * 17) << 16 | (g * 17) << 8 | (b * 17);
    }
    return std::nullopt;
}

// A font size in points; "+N" and "-N" are relative to the field's own size.
std::optional<double> fontSize(std::string_view v, double baseSize) {
    // The sign is taken off by hand because from_chars accepts no leading '+'. With a base of 12,
    // "+2" gives 14 and "-20" gives -8, which is raised to 1. Trailing characters, as in "14px",
    // void the whole value.
    v = trim(v);
    bool relative = !v.empty() && (v[0] == '+' || v[0] == '-');
    bool negative = !v.empty() && v[0] == '-';
    if (relative) v.remove_prefix(1);
    double n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || ec != std::errc() || end != v.data() + v.size()) return std::nullopt;
    if (negative) n = -n;
    return std::clamp(relative ? baseSize + n : n, 1.0, 500.0);
}

// Parser for a single run: format_ is the format for the next text, open_ the tags in force, and
// breakPending_ a line break owed before further content.
class HtmlParser {
  public:
    // The input and the base format are referenced, not copied, so both must outlive the parser.
    HtmlParser(std::string_view html, const TextFormat& base)
        : html_(html), lower_(lowered(html)), base_(base), format_(base) {}

    std::vector<TextRun> run() {
        // Past the last '>' no tag can end, so every '<' there is text; only
        // a comment left open hides the rest.
        size_t lastGt = html_.rfind('>');
        size_t textStart = 0;
        for (size_t i = 0; i < html_.size();) {
            bool tagCanEnd = lastGt != std::string_view::npos && i < lastGt;
            if (html_[i] == '<' && (tagCanEnd || html_.substr(i).starts_with("<!--"))) {
                // The text before the '<' must be added before markup() changes the format. If the
                // '<' proves to be text, textStart already points at it, so it begins the next
                // stretch.
                addText(html_.substr(textStart, i - textStart));
                textStart = i;
                if (size_t next = markup(i); next != i) {
                    i = textStart = next;
                    continue;
                }
            }
            ++i;
        }
        addText(html_.substr(textStart));
        return std::move(runs_);
    }

  private:
    // Handles the markup at html_[i] == '<' and returns the index after it,
    // or `i` when the '<' is plain text.
    size_t markup(size_t i) {
        std::string_view rest = html_.substr(i);
        if (rest.starts_with("<!--")) {
            // The search starts after the opening dashes so that they cannot also serve as the
            // closing ones. A comment left open swallows the rest of the input.
            size_t end = rest.find("-->", 4);
            return end == std::string_view::npos ? html_.size() : i + end + 3;
        }
        if (rest.starts_with("<!") || rest.starts_with("<?")) {
            // This find cannot fail, because run() comes here only when a '>' lies further on.
            size_t end = rest.find('>');
            return i + end + 1;
        }
        Tag tag;
        size_t next = readTag(i, tag);
        if (next == i) return i;
        apply(tag);
        if (!tag.closing && !tag.selfClosing && (tag.name == "script" || tag.name == "style")) {
            // Their content is code, never text.
            size_t end = lower_.find("</" + tag.name, next);
            // The search uses the lowered copy, so "</SCRIPT" ends the block as well. Without a
            // closing tag the rest of the input is dropped.
            if (end == std::string::npos) return html_.size();
            size_t gt = html_.find('>', end);
            next = gt == std::string_view::npos ? html_.size() : gt + 1;
        }
        return next;
    }

    // Fills `tag` and returns the index after its '>', or returns `i` when this is no complete tag
    // within the length limit. On failure `tag` may be half filled and must not be used.
    size_t readTag(size_t i, Tag& tag) {
        size_t limit = std::min(html_.size(), i + kMaxTagLength);
        size_t j = i + 1;
        if (j < limit && html_[j] == '/') {
            tag.closing = true;
            ++j;
        }
        // A name has to start with a letter directly after '<' or '</', so "a < b" and "<3" stay
        // text.
        if (j >= limit || !isAlpha(html_[j])) return i;
        size_t nameStart = j;
        while (j < limit && (isAlpha(html_[j]) || isDigit(html_[j])))
            ++j;
        tag.name = lowered(html_.substr(nameStart, j - nameStart));
        for (;;) {
            while (j < limit && isSpace(html_[j]))
                ++j;
            if (j >= limit) return i;
            char c = html_[j];
            if (c == '>') return j + 1;
            if (c == '/' && j + 1 < limit && html_[j + 1] == '>') {
                tag.selfClosing = true;
                return j + 2;
            }
            size_t attrStart = j;
            while (j < limit && !isSpace(html_[j]) && html_[j] != '=' && html_[j] != '>' &&
                   !(html_[j] == '/' && j + 1 < limit && html_[j + 1] == '>')) {
                ++j;
            }
            if (j == attrStart) ++j; // a lone '/' or '='
            std::string name = lowered(html_.substr(attrStart, j - attrStart));
            while (j < limit && isSpace(html_[j]))
                ++j;
            std::string value;
            if (j < limit && html_[j] == '=') {
                ++j;
                while (j < limit && isSpace(html_[j]))
                    ++j;
                if (j < limit && (html_[j] == '"' || html_[j] == '\'')) {
                    // A quoted value may contain '>' without ending the tag. If its closing quote
                    // is absent or beyond the limit, the '<' is treated as text.
                    size_t close = html_.find(html_[j], j + 1);
                    if (close == std::string_view::npos || close >= limit) return i;
                    value = decodeText(html_.substr(j + 1, close - j - 1));
                    j = close + 1;
                } else {
                    size_t valueStart = j;
                    // A '/' belongs to an unquoted value, so <a href=x/> has the value "x/" and
                    // does not count as self-closing.
                    while (j < limit && !isSpace(html_[j]) && html_[j] != '>')
                        ++j;
                    value = decodeText(html_.substr(valueStart, j - valueStart));
                }
            }
            // An attribute without '=' is kept with an empty value.
            tag.attrs.emplace_back(std::move(name), std::move(value));
        }
    }

    void apply(const Tag& tag) {
        const std::string& n = tag.name;
        if (n == "br") {
            if (!tag.closing) newline();
            return;
        }
        bool formatting = n == "b" || n == "i" || n == "u" || n == "font" || n == "a" || n == "p";
        if (!formatting) return;
        if (tag.closing) return close(n);
        if (n == "p") {
            // A paragraph ends the one still open and starts on a fresh line.
            close("p");
            // Here the break carries the format outside the new paragraph. One already owed by the
            // paragraph just closed is left alone, so two paragraphs in a row are parted by a
            // single line end.
            if (!breakPending_ && !atLineStart()) breakPending_ = true, breakFormat_ = format_;
        }
        // A self-closed tag has no content to format, so it never reaches the stack; <p/> has
        // still asked for its break above.
        if (tag.selfClosing) return;
        if (open_.size() >= kMaxOpenTags) return;
        // The format is saved before the changes below, because close() goes back to exactly this
        // state.
        open_.push_back({n, format_});
        if (n == "b") format_.bold = true;
        if (n == "i") format_.italic = true;
        if (n == "u") format_.underline = true;
        if (n == "a") {
            if (auto href = tag.attr("href")) format_.url = std::string(trim(*href));
        }
        if (n == "font") {
            if (auto v = tag.attr("color")) {
                if (auto rgb = hexColor(*v)) format_.color = *rgb;
            }
            if (auto v = tag.attr("size")) {
                // Relative sizes build on the base, not on the enclosing tag: with a base of 12, a
                // "+2" inside another "+2" is still 14. A value that does not parse leaves the
                // inherited size.
                if (auto size = fontSize(*v, base_.size)) format_.size = *size;
            }
            if (auto v = tag.attr("face")) {
                if (auto face = trim(*v); !face.empty()) format_.font = std::string(face);
            }
        }
        if (n == "p") {
            if (auto v = tag.attr("align")) {
                std::string a = lowered(trim(*v));
                // An unknown alignment means left, while a missing attribute keeps the inherited
                // one.
                format_.align = a == "center"  ? TextFormat::Align::Center
                                : a == "right" ? TextFormat::Align::Right
                                               : TextFormat::Align::Left;
            }
        }
    }

    // Closes the innermost open tag of this name and any left open inside it;
    // a closing tag with no opening one is ignored.
    void close(const std::string& name) {
        auto it = std::find_if(open_.rbegin(), open_.rend(),
                               [&](const OpenTag& t) { return t.name == name; });
        if (it == open_.rend()) return;
        // Turns the reverse iterator into a forward index: with three tags open and a match on the
        // last, rend - it is 3 and the index 2.
        size_t index = static_cast<size_t>(open_.rend() - it) - 1;
        // Kept before the format is restored, so that the line end after a paragraph carries the
        // paragraph's own format, alignment included.
        TextFormat inside = format_;
        bool paragraph = false;
        for (size_t k = index; k < open_.size(); ++k)
            paragraph |= open_[k].name == "p";
        // This also undoes tags opened inside: in "<b><i>x</b>y" the y is neither bold nor italic.
        format_ = open_[index].before;
        open_.resize(index);
        // The break after a paragraph appears only if more text follows it.
        if (paragraph) breakPending_ = true, breakFormat_ = inside;
    }

    void newline() {
        // An owed paragraph break comes first, so "<p>a</p><br>b" gives "a", a blank line, then
        // "b".
        flushBreak();
        add("\n", format_);
    }

    // Calling back() on the text is valid because add() never stores an empty run.
    bool atLineStart() const { return runs_.empty() || runs_.back().text.back() == '\n'; }

    void flushBreak() {
        if (!breakPending_) return;
        breakPending_ = false;
        // No break is added at the very start or after an existing line end, so an empty first
        // paragraph leaves no blank line and "<p>a<br></p>b" breaks only once.
        if (!runs_.empty() && runs_.back().text.back() != '\n') add("\n", breakFormat_);
    }

    void addText(std::string_view raw) {
        // Returning before the flush matters: adjacent tags pass empty text here, which must not
        // trigger an owed break.
        if (raw.empty()) return;
        flushBreak();
        add(decodeText(raw), format_);
    }

    void add(const std::string& text, const TextFormat& format) {
        if (text.empty()) return;
        // Extending the last run keeps neighbours distinct in format, so tags that change nothing
        // do not split the text.
        if (!runs_.empty() && sameFormat(runs_.back().format, format)) {
            runs_.back().text += text;
        } else {
            runs_.push_back({text, format});
        }
    }

    struct OpenTag {
        std::string name;
        TextFormat before;
    };

    std::string_view html_;
    std::string lower_;
    // The starting format, left unchanged while format_ varies.
    const TextFormat& base_;
    TextFormat format_;
    std::vector<OpenTag> open_;
    std::vector<TextRun> runs_;
    bool breakPending_ = false;
    TextFormat breakFormat_;
};

} // namespace

std::vector<TextRun> parseHtmlText(const std::string& html, const TextFormat& base) {
    return HtmlParser(html, base).run();
}

} // namespace cb
