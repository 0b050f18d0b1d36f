/*
 * Keeps an ordered child list and holds parent links, dirty marks and stage events in step with
 * it. Adding a child from elsewhere and removing one go through addChildAt and removeChildAt,
 * which change the list and the parent pointer first and send the stage event last, so handlers
 * see a finished tree. Bounds and hit tests combine the container's own graphics with its visible
 * children, limited by the clip if one is set.
 */
#include "platform/display/DisplayContainer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Stage.h"

namespace cb {

DisplayContainer::DisplayContainer() : graphics_([this] { markDirty(); }) {
    asContainer_ = this;
}

DisplayContainer::~DisplayContainer() {
    // Children can outlive the container through other references, and their parent pointer is
    // raw, so it must not be left pointing here.
    for (auto& c : children_)
        c->setParentInternal(nullptr);
}

Ref<DisplayObject> DisplayContainer::addChild(Ref<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren() - (child && child->parent() == this ? 1 : 0));
}

Ref<DisplayObject> DisplayContainer::addChildAt(Ref<DisplayObject> child, int index) {
    if (!child) throw std::invalid_argument("addChild: no object");
    if (child.get() == this) throw std::invalid_argument("addChild: an object cannot hold itself");
    // Walks up from this container, because a loop in the parent chain would keep stage() and the
    // other upward walks from ending.
    for (DisplayObject* p = this; p; p = p->parent()) {
        if (p == child.get()) throw std::invalid_argument("addChild: would make a cycle");
    }
    bool wasOnStage = child->stage() != nullptr;
    if (auto* old = child->parent()) {
        if (old == this) {
            setChildIndex(child.get(), index);
            return child;
        }
        old->removeChild(child.get());
        // removeChild has already sent the removal event if the child was on a stage, so the
        // insertion below has to send a new added event.
        wasOnStage = false;
    }
    index = std::clamp(index, 0, numChildren());
    if (auto* st = dynamic_cast<Stage*>(this);
        st && st->overlay() && st->overlay() != child.get()) {
        // A newcomer goes in no higher than the overlay: with the overlay at index 2 of 3
        // children, a request for 3 becomes 2 and the overlay shifts to 3.
        index = std::min(index, childIndex(st->overlay()));
    }
    children_.insert(children_.begin() + index, child);
    child->setParentInternal(this);
    child->markDirty();
    markDirty();
    if (!wasOnStage && stage()) child->notifyStage(true);
    return child;
}

Ref<DisplayObject> DisplayContainer::removeChild(DisplayObject* child) {
    int i = childIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i);
}

Ref<DisplayObject> DisplayContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    Ref<DisplayObject> child = children_[size_t(index)];
    bool onStage = stage() != nullptr;
    // This has to run while the parent pointer is still set, since markDirty follows it to bump
    // the ancestors' versions.
    child->markDirty(); // its old area must be repainted
    markDirty();
    children_.erase(children_.begin() + index);
    child->setParentInternal(nullptr);
    if (onStage) child->notifyStage(false);
    return child;
}

void DisplayContainer::removeAllChildren() {
    while (!children_.empty())
        removeChildAt(numChildren() - 1);
}

DisplayObject* DisplayContainer::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[size_t(index)].get();
}

DisplayObject* DisplayContainer::childByName(const std::string& name) const {
    for (auto& c : children_) {
        if (c->name() == name) return c.get();
    }
    return nullptr;
}

int DisplayContainer::childIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return int(i);
    }
    return -1;
}

void DisplayContainer::setChildIndex(DisplayObject* child, int index) {
    int from = childIndex(child);
    if (from < 0) throw std::invalid_argument("setChildIndex: not a child");
    index = std::clamp(index, 0, numChildren() - 1);
    if (from == index) return;
    // The index is the position in the finished list: moving A to 2 in A, B, C leaves B, C after
    // the erase and gives B, C, A. The reference keeps the object alive in between.
    Ref<DisplayObject> keep = children_[size_t(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    keep->markDirty();
    markDirty();
}

bool DisplayContainer::contains(const DisplayObject* o) const {
    for (; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

Rect DisplayContainer::localBounds() const {
    Rect r = graphics_.data().bounds();
    for (auto& c : children_) {
        if (c->visible()) r = r.united(c->boundsInParent());
    }
    return clip_ ? r.intersected(*clip_) : r;
}

bool DisplayContainer::hitLocal(double x, double y) const {
    if (clip_ && !clip_->contains(x, y)) return false;
    if (graphics_.data().contains(x, y)) return true;
    for (auto& c : children_) {
        if (!c->visible()) continue;
        Point p = c->matrix().inverted().apply({x, y});
        if (c->hitLocal(p.x, p.y)) return true;
    }
    return false;
}

void DisplayContainer::notifyStage(bool added) {
    DisplayObject::notifyStage(added);
    // A copy: handlers may change the children.
    auto kids = children_;
    for (auto& c : kids) {
        // The copy may still list a child that a handler has just taken out; the parent check
        // skips it.
        if (c->parent() == this) c->notifyStage(added);
    }
}

} // namespace cb
