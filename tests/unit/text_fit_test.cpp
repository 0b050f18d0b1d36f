// Every text field of every library shows all of its text: laid out in its own
// format by the renderer's text layout, with the shipped font, no word is cut
// between characters and no line runs past the box's width or height.
#include <cairo.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/render/TextLayout.h"

using namespace cb;

namespace {

constexpr double Slack = 0.01; // rounding of glyph advances

// Descent of a format's font: how far its lowest ink goes below the baseline.
double descent(const TextFormat& f) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* c = cairo_create(s);
    text::useFont(c, f);
    cairo_font_extents_t fe;
    cairo_font_extents(c, &fe);
    cairo_destroy(c);
    cairo_surface_destroy(s);
    return fe.descent;
}

// Why the field's text does not fit its box, or "" when it does.
std::string fitProblem(const TextField& t) {
    const double avail = t.boxWidth() - 2 * text::Gutter;
    std::ostringstream why;
    // A word wider than the box would be broken between its characters.
    for (const TextRun& run : t.runs()) {
        std::istringstream words(run.text);
        std::string word;
        while (words >> word) {
            text::Layout alone = text::layout({{word, run.format}}, 1e6, false);
            double w = alone.runs.empty() ? 0 : alone.runs.front().width;
            if (w > avail + Slack) {
                why << "the word \"" << word << "\" needs " << w << " px of " << avail;
                return why.str();
            }
        }
    }
    text::Layout lay = text::layout(t.runs(), t.boxWidth(), t.wordWrap);
    for (const text::GlyphRun& r : lay.runs) {
        if (r.x < text::Gutter - Slack || r.x + r.width > t.boxWidth() - text::Gutter + Slack) {
            why << "a line spans " << r.x << " to " << r.x + r.width << " px of a box "
                << t.boxWidth() << " wide";
            return why.str();
        }
        double bottom = r.baseline + descent(r.format);
        if (bottom > t.boxHeight() + Slack) {
            why << "its lines reach " << bottom << " px down a box " << t.boxHeight() << " high";
            return why.str();
        }
    }
    return "";
}

std::string fitProblemOf(const std::string& className) {
    auto field = ClassRegistry::makeAs<TextField>(className);
    return fitProblem(*field);
}

// Class names of the library's text symbols.
std::vector<std::string> textSymbols(const nlohmann::json& lib) {
    std::vector<std::string> out;
    for (const auto& s : lib.value("symbols", nlohmann::json::array())) {
        if (s.value("kind", "") == "text") out.push_back(s.value("class", ""));
    }
    return out;
}

class TextFit : public ::testing::Test {
  protected:
    std::string savedRoot;
    void SetUp() override {
        savedRoot = Library::assetRoot();
        ClassRegistry::clear();
        Library::setAssetRoot(CB_ASSETS_DIR);
        text::setFontFolder(CB_ASSETS_DIR "/fonts");
    }
    void TearDown() override {
        ClassRegistry::clear();
        Library::setAssetRoot(savedRoot);
    }
};

} // namespace

// The check itself, on fields made for it: each case is one library text.
TEST_F(TextFit, FindsTextThatOverflowsItsBox) {
    struct Case {
        const char* field; // the text symbol's JSON, less its class and kind
        bool fits;
    };
    const Case cases[] = {
        // A word a little wider than its box is cut between characters.
        {R"("width": 150, "height": 50, "text": "orange", "size": 38, "bold": true)", false},
        {R"("width": 170, "height": 50, "text": "orange", "size": 38, "bold": true)", true},
        // The same width fits the regular face's narrower glyphs.
        {R"("width": 150, "height": 50, "text": "orange", "size": 38)", true},
        // Words that wrap onto a line the box has no height for.
        {R"("width": 120, "height": 30, "text": "Colour quiz", "size": 24)", false},
        {R"("width": 120, "height": 62, "text": "Colour quiz", "size": 24)", true},
        // A line break of its own needs the height of both lines.
        {R"("width": 300, "height": 30, "text": "one\ntwo", "size": 20)", false},
        // Markup sizes count, not the field's own size.
        {R"("width": 100, "height": 40, "html": true, "size": 12,
            "text": "<font size='40'>wide</font>")",
         false},
        {R"("width": 100, "height": 40, "html": true, "size": 12, "text": "<b>wide</b>")", true},
        // An empty field always fits.
        {R"("width": 10, "height": 10, "text": "", "size": 30)", true},
    };
    for (const Case& c : cases) {
        ClassRegistry::clear();
        std::string json =
            std::string(R"({"symbols": [{"class": "Field", "kind": "text", )") + c.field + "}]}";
        std::string err;
        ASSERT_TRUE(Library::loadText(json, ".", "fit.json", err)) << err;
        std::string why = fitProblemOf("Field");
        EXPECT_EQ(why.empty(), c.fits) << c.field << ": " << why;
    }
}

TEST_F(TextFit, EveryLibraryTextFitsItsBox) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(CB_ASSETS_DIR)) {
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
    }
    std::sort(files.begin(), files.end());
    int libraries = 0, fields = 0;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        nlohmann::json lib = nlohmann::json::parse(in, nullptr, false);
        if (!lib.is_object() || !lib.contains("symbols")) continue; // data, not a library
        ++libraries;
        ClassRegistry::clear();
        std::string err;
        ASSERT_TRUE(Library::loadFile(file.string(), err)) << err;
        for (const std::string& cls : textSymbols(lib)) {
            ++fields;
            auto field = ClassRegistry::makeAs<TextField>(cls);
            std::string why = fitProblem(*field);
            EXPECT_EQ(why, "") << file.filename().string() << ": " << cls << " \"" << field->text()
                               << "\": " << why;
        }
    }
    // The host, the book's two files, the puzzle and both comics.
    EXPECT_GE(libraries, 6);
    EXPECT_GT(fields, 0);
}
