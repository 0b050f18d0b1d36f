#pragma once
#include <functional>

#include "platform/display/VectorData.h"

namespace cb {

// The drawing calls of a shape or container; each call appends to a vector
// graphic that the renderer draws beneath the object's children.
class Graphics {
  public:
    explicit Graphics(std::function<void()> onChange = {});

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
    // Every call but clear() only appends items or extends the last one, so
    // items before the last stay as they are while the lineage is the same;
    // clear() starts a new lineage, unique in the process.
    unsigned long long lineage() const { return lineage_; }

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
    unsigned long long lineage_;
    std::function<void()> onChange_;
};

} // namespace cb
