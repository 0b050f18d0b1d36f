#pragma once
#include <string>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/Geometry.h"
#include "platform/events/EventDispatcher.h"

namespace cb {

class Clip;
class DisplayContainer;
class Stage;

// Optional 3D placement of an object under its root's perspective projection.
struct Placement3D {
    double z = 0, rotationX = 0, rotationY = 0, rotationZ = 0;
};

class DisplayObject : public EventDispatcher {
  public:
    DisplayObject();
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // The library symbol's class name this object was made as.
    const std::string& className() const { return className_; }
    void setClassName(std::string n) { className_ = std::move(n); }

    DisplayContainer* parent() const { return parent_; }
    EventDispatcher* eventParent() const override;
    Stage* stage() const;
    DisplayObject* root();
    Ref<DisplayObject> ref() { return std::static_pointer_cast<DisplayObject>(shared_from_this()); }

    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double v);
    void setY(double v);
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double v);
    void setScaleY(double v);
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double alpha() const { return alpha_; }
    void setAlpha(double v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    const ColorTransform& colorTransform() const { return color_; }
    void setColorTransform(const ColorTransform& c);

    // Bounds in the parent's coordinates, own scale included. Setting them scales.
    double width() const { return boundsInParent().w; }
    double height() const { return boundsInParent().h; }
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    const Placement3D* placement3D() const { return has3D_ ? &p3d_ : nullptr; }
    void setPlacement3D(const Placement3D& p);
    void clear3D();

    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool on);

    // Geometry.
    Matrix matrix() const;
    Matrix globalMatrix() const;
    virtual Rect localBounds() const = 0;
    Rect boundsInParent() const { return matrix().applyBounds(localBounds()); }
    Rect globalBounds() const { return globalMatrix().applyBounds(localBounds()); }
    Point globalToLocal(Point stagePoint) const {
        return globalMatrix().inverted().apply(stagePoint);
    }
    Point localToGlobal(Point p) const { return globalMatrix().apply(p); }
    // On the stage and visible with every ancestor.
    bool shown() const;
    // Whether the point (stage coordinates) lies on the object's drawn content.
    bool hitTestPoint(double stageX, double stageY) const;
    virtual bool hitLocal(double x, double y) const = 0;

    // Pointer input.
    virtual bool isInteractive() const { return false; }
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool on) { mouseEnabled_ = on; }
    bool useHandCursor() const { return handCursor_; }
    void setUseHandCursor(bool on) { handCursor_ = on; }

    // Change tracking for the renderer.
    void markDirty();
    bool dirty() const { return dirty_; }
    static std::vector<std::weak_ptr<DisplayObject>> takeDirty();
    // The bounds this object covered when last drawn (kept by the renderer).
    Rect drawnBounds;
    // Bumped on every change to the object or its content; bitmap caches key on it.
    unsigned long long version() const { return version_; }

    // Called by containers.
    void setParentInternal(DisplayContainer* p) { parent_ = p; }
    virtual void notifyStage(bool added);

    // For the tree walks of the player and tests.
    virtual const char* kind() const = 0;
    // This object as a container or a clip, or null: what the frame loop asks
    // of every object each frame, without a cast across the app's libraries.
    DisplayContainer* asContainer() const { return asContainer_; }
    Clip* asClip() const { return asClip_; }

  protected:
    std::string name_, className_;
    DisplayContainer* parent_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    ColorTransform color_;
    bool has3D_ = false;
    Placement3D p3d_;
    bool cacheAsBitmap_ = false;
    bool mouseEnabled_ = true;
    bool handCursor_ = false;
    bool dirty_ = false;
    unsigned long long version_ = 0;
    DisplayContainer* asContainer_ = nullptr; // set by DisplayContainer
    Clip* asClip_ = nullptr;                  // set by Clip
};

} // namespace cb
