/*
 * Declares the container that makes up the inner nodes of the display tree, and the vector and
 * bitmap leaves. A container owns its children through shared references, while children point
 * back with a plain parent pointer. Changes to artwork, clipping or projection call markDirty, so
 * the object and its ancestors count as changed. Each class answers localBounds and hitLocal in
 * its own coordinates.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace cb {

struct PerspectiveProjection {
    double fieldOfView = 55;
    double centerX = 400, centerY = 240;
};

// An interactive object that holds children in display order (0 at the
// bottom) and may draw vector graphics beneath them.
class DisplayContainer : public DisplayObject {
  public:
    // Hands graphics_ a callback that captures this and calls markDirty.
    DisplayContainer();
    ~DisplayContainer() override;

    Ref<DisplayObject> addChild(Ref<DisplayObject> child);
    // Out-of-range indexes are clamped. A null child, the container itself or one of its ancestors
    // throws std::invalid_argument.
    Ref<DisplayObject> addChildAt(Ref<DisplayObject> child, int index);
    // Returns the removed child, or null when it is not a direct child; dropping the result may
    // destroy it.
    Ref<DisplayObject> removeChild(DisplayObject* child);
    Ref<DisplayObject> removeChildAt(int index);
    void removeAllChildren();
    int numChildren() const { return int(children_.size()); }
    DisplayObject* childAt(int index) const;
    // Looks at direct children only, and the lowest one wins when names repeat. The pointer does
    // not own the object.
    DisplayObject* childByName(const std::string& name) const;
    // Null both when the name is missing and when the child is of another type.
    template <class T> T* child(const std::string& name) const {
        return dynamic_cast<T*>(childByName(name));
    }
    // Gives -1 when the object is not a direct child.
    int childIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    // True for the container itself and for descendants at any depth.
    bool contains(const DisplayObject* o) const;
    // The live list, not a copy: code that may add or remove children while looping should copy it
    // first, as notifyStage does.
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool on) { mouseChildren_ = on; }
    bool buttonMode() const { return handCursor_; }
    void setButtonMode(bool on) { handCursor_ = on; }

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    // The projection that 3D-placed objects below this one are shown with.
    void setPerspective(const PerspectiveProjection& p) {
        perspective_ = p;
        markDirty();
    }
    const std::optional<PerspectiveProjection>& perspective() const { return perspective_; }

    // Content outside this rectangle (own coordinates) is neither drawn nor hit.
    void setClipRect(std::optional<Rect> r) {
        clip_ = r;
        markDirty();
    }
    const std::optional<Rect>& clipRect() const { return clip_; }

    // Covers own graphics and visible children, cut to the clip rectangle when one is set.
    Rect localBounds() const override;
    bool hitLocal(double x, double y) const override;
    bool isInteractive() const override { return true; }
    void notifyStage(bool added) override;
    const char* kind() const override { return "container"; }

  protected:
    std::vector<Ref<DisplayObject>> children_;
    bool mouseChildren_ = true;
    Graphics graphics_;
    std::optional<PerspectiveProjection> perspective_;
    std::optional<Rect> clip_;
};

// A leaf of vector artwork: shared artwork from the library and/or drawing calls.
class Shape : public DisplayObject {
  public:
    Shape();
    // The artwork is const and may be shared between shapes; drawing calls go to graphics_ and
    // leave it untouched.
    void setArt(std::shared_ptr<const VectorGraphic> art) {
        art_ = std::move(art);
        markDirty();
    }
    const std::shared_ptr<const VectorGraphic>& art() const { return art_; }
    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }
    Rect localBounds() const override;
    bool hitLocal(double x, double y) const override;
    const char* kind() const override { return "shape"; }

  private:
    std::shared_ptr<const VectorGraphic> art_;
    Graphics graphics_;
};

// Premultiplied ARGB pixels, row by row.
struct BitmapData {
    // The pixel at (x, y) sits at index y * width + x, so pixels must hold width * height values.
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    BitmapData() = default;
    // Sizes must not be negative, as the cast to size_t would make them huge. The default fill is
    // opaque white.
    BitmapData(int w, int h, uint32_t fill = 0xFFFFFFFF)
        : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
    // The un-premultiplied RGB at (x, y); 0x000000 outside the bitmap.
    uint32_t rgbAt(int x, int y) const;
};

class Bitmap : public DisplayObject {
  public:
    explicit Bitmap(std::shared_ptr<const BitmapData> data = nullptr);
    void setData(std::shared_ptr<const BitmapData> d) {
        data_ = std::move(d);
        markDirty();
    }
    const std::shared_ptr<const BitmapData>& data() const { return data_; }
    bool smoothing = true;
    Rect localBounds() const override;
    // Tests the whole rectangle, so transparent pixels are hit too.
    bool hitLocal(double x, double y) const override;
    const char* kind() const override { return "bitmap"; }

  private:
    std::shared_ptr<const BitmapData> data_;
};

} // namespace cb
