#pragma once
#include <functional>

#include "platform/display/VectorData.h"

namespace cb {

// The drawing calls of a shape or container; each call appends to a vector
// graphic that the renderer draws beneath the object's children.
class Graphics {
  public:
    explicit Graphics(std::function<void()> onChange = {}) : onChange_(std::move(onChange)) {}

    void lineStyle(double width, uint32_t rgb = 0, double alpha = 1);
    void noLine();
    void beginFill(uint32_t rgb, double alpha = 1);
    void endFill();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double x, double y);
    void drawRect(double x, double y, double w, double h);
    void drawCircle(double x, double y, double r);
    void drawEllipse(double x, double y, double w, double h);
    void clear();

    const VectorGraphic& data() const { return data_; }
    bool empty() const { return data_.items.empty(); }

  private:
    VectorItem& current();
    void startItem();
    void touched() {
        if (onChange_) onChange_();
    }
    VectorGraphic data_;
    std::optional<StrokeStyle> line_;
    std::optional<FillStyle> fill_;
    bool open_ = false;
    double penX_ = 0, penY_ = 0;
    std::function<void()> onChange_;
};

} // namespace cb
