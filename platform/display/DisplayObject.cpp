/*
 * Holds an object's placement, derives its matrices and stage lookups from the parent chain, and
 * records changes for the renderer. Property setters end in markDirty, which bumps versions up the
 * chain and queues the object in one process-wide list; takeDirty empties that list and lets
 * objects queue again. Matrices are computed on every call, so moving an ancestor leaves no stored
 * result to refresh. Bitmap and Shape supply the local bounds and hit tests that the shared
 * geometry relies on.
 */
#include "platform/display/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "platform/display/DisplayContainer.h"
#include "platform/display/Stage.h"

namespace cb {
namespace {
// Never destroyed: the display tree may still be torn down by other statics
// at exit, after this one would have gone.
std::vector<std::weak_ptr<DisplayObject>>& dirtyList() {
    static auto* list = new std::vector<std::weak_ptr<DisplayObject>>;
    return *list;
}
} // namespace

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

EventDispatcher* DisplayObject::eventParent() const {
    return parent_;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_)
        o = o->parent_;
    // The topmost object may be an ordinary one in a detached tree; the cast then yields null,
    // which callers use to mean "not on stage".
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    // Stops one level below the stage; in a detached tree the result is the topmost object.
    while (o->parent_ && !dynamic_cast<Stage*>(o->parent_))
        o = o->parent_;
    return o;
}

void DisplayObject::markDirty() {
    // Versions rise on every call, even when the object is already queued, so a bitmap cached
    // between two changes still goes out of date.
    ++version_;
    for (DisplayContainer* p = parent_; p; p = p->parent()) {
        // Ancestors' cached bitmaps hold this object's pixels.
        p->version_++;
    }
    if (!dirty_) {
        dirty_ = true;
        if (auto self = weak_from_this(); !self.expired()) {
            dirtyList().push_back(std::static_pointer_cast<DisplayObject>(self.lock()));
        }
    }
}

std::vector<std::weak_ptr<DisplayObject>> DisplayObject::takeDirty() {
    std::vector<std::weak_ptr<DisplayObject>> out;
    out.swap(dirtyList());
    for (auto& w : out) {
        // Clearing the flag lets the next change queue the object again. Entries whose object has
        // died stay in the result as expired pointers.
        if (auto o = w.lock()) o->dirty_ = false;
    }
    return out;
}

// The return leaves the calling setter, so assigning an equal value neither bumps a version nor
// queues a repaint.
#define CB_SETTER(field, v)                                                                        \
    if (field == v) return;                                                                        \
    field = v;                                                                                     \
    markDirty();

void DisplayObject::setX(double v) {
    CB_SETTER(x_, v)
}
void DisplayObject::setY(double v) {
    CB_SETTER(y_, v)
}
void DisplayObject::setScaleX(double v) {
    CB_SETTER(scaleX_, v)
}
void DisplayObject::setScaleY(double v) {
    CB_SETTER(scaleY_, v)
}
void DisplayObject::setRotation(double v) {
    v = std::fmod(v, 360.0);
    // Brings the angle into the range above -180 up to and including 180: 270 becomes -90, and
    // -180 becomes 180.
    if (v > 180) v -= 360;
    if (v <= -180) v += 360;
    CB_SETTER(rotation_, v)
}
void DisplayObject::setAlpha(double v) {
    CB_SETTER(alpha_, v)
}
void DisplayObject::setVisible(bool v) {
    CB_SETTER(visible_, v)
}
void DisplayObject::setColorTransform(const ColorTransform& c) {
    CB_SETTER(color_, c)
}
void DisplayObject::setCacheAsBitmap(bool on) {
    CB_SETTER(cacheAsBitmap_, on)
}
#undef CB_SETTER

void DisplayObject::setPlacement3D(const Placement3D& p) {
    has3D_ = true;
    p3d_ = p;
    markDirty();
}
void DisplayObject::clear3D() {
    if (!has3D_) return;
    has3D_ = false;
    markDirty();
}

void DisplayObject::setWidth(double w) {
    Rect b = localBounds();
    // Content without width cannot be scaled to a size, and dividing by it would be meaningless,
    // so the scale stays as it was. With content 50 wide, a request for 100 sets scaleX to 2.
    if (b.w <= 0) return;
    setScaleX(w / b.w);
}
void DisplayObject::setHeight(double h) {
    Rect b = localBounds();
    if (b.h <= 0) return;
    setScaleY(h / b.h);
}

Matrix DisplayObject::matrix() const {
    double r = rotation_ * std::numbers::pi / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    if (rotation_ == 0) cs = 1, sn = 0;
    return {cs * scaleX_, sn * scaleX_, -sn * scaleY_, cs * scaleY_, x_, y_};
}

Matrix DisplayObject::globalMatrix() const {
    Matrix m = matrix();
    // Each ancestor multiplies from the left, so the object's own matrix applies first and the
    // topmost one last.
    for (const DisplayObject* p = parent_; p; p = p->parent_)
        m = p->matrix() * m;
    return m;
}

bool DisplayObject::shown() const {
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (!o->visible_) return false;
        // Reaching the top is not enough: a visible but detached tree has no Stage there and
        // counts as not shown.
        if (!o->parent_) return dynamic_cast<const Stage*>(o) != nullptr;
    }
    return false;
}

bool DisplayObject::hitTestPoint(double sx, double sy) const {
    Point p = globalToLocal({sx, sy});
    return hitLocal(p.x, p.y);
}

void DisplayObject::notifyStage(bool added) {
    Event e(added ? ev::AddedToStage : ev::RemovedFromStage);
    dispatch(e);
}

uint32_t BitmapData::rgbAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    uint32_t p = pixels[size_t(y) * size_t(width) + size_t(x)];
    uint32_t a = p >> 24;
    if (a == 0) return 0;
    // Undoes premultiplied alpha, with a / 2 added for rounding: c = 64 at a = 128 gives 16384 /
    // 128 = 128. The cap at 255 covers a colour value larger than its alpha.
    auto un = [a](uint32_t c) {
        return a == 255 ? c : std::min<uint32_t>(255, (c * 255 + a / 2) / a);
    };
    return (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
}

Bitmap::Bitmap(std::shared_ptr<const BitmapData> data) : data_(std::move(data)) {}
Rect Bitmap::localBounds() const {
    if (!data_) return {};
    return {0, 0, double(data_->width), double(data_->height)};
}
bool Bitmap::hitLocal(double x, double y) const {
    // Tests only the rectangle, so transparent pixels count as hits too.
    return localBounds().contains(x, y);
}

Shape::Shape() : graphics_([this] { markDirty(); }) {}
Rect Shape::localBounds() const {
    Rect r = art_ ? art_->bounds() : Rect{};
    return r.united(graphics_.data().bounds());
}
bool Shape::hitLocal(double x, double y) const {
    return (art_ && art_->contains(x, y)) || graphics_.data().contains(x, y);
}

} // namespace cb
