#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"

namespace cb {

// A box of text, plain or in the safe HTML subset. Its width and height are
// the box's; setting them resizes the box, not the glyphs.
class TextField : public DisplayObject {
  public:
    TextField();

    void setText(const std::string& plain);
    std::string text() const; // the visible characters
    void setHtmlText(const std::string& html);
    const std::string& htmlText() const { return html_; }
    const std::vector<TextRun>& runs() const { return runs_; }

    const TextFormat& defaultFormat() const { return format_; }
    void setDefaultFormat(const TextFormat& f);

    void setBox(double w, double h);
    double boxWidth() const { return w_; }
    double boxHeight() const { return h_; }
    void setWidth(double w) override { setBox(w, h_); }
    void setHeight(double h) override { setBox(w_, h); }
    bool wordWrap = true;

    Rect localBounds() const override { return {0, 0, w_, h_}; }
    bool hitLocal(double x, double y) const override { return localBounds().contains(x, y); }
    bool isInteractive() const override { return true; }
    const char* kind() const override { return "text"; }

  private:
    std::vector<TextRun> runs_;
    std::string html_;
    TextFormat format_;
    double w_ = 100, h_ = 20;
};

} // namespace cb
