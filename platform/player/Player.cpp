/*
 * Runs the clock, the frames and the scheduled jobs, and routes pointer and key input into the
 * display tree. advanceTo repeatedly takes the earlier of the next frame and the first job; a
 * frame runs enter-frame handlers, then playheads, then frame scripts. Pointer calls find a
 * target, bring the roll-over chain up to date, dispatch their event and ask for a redraw.
 * Handlers may change the tree at nearly every step, so walks use lists taken beforehand and
 * recheck membership, and objects remembered between inputs are held weakly.
 */
#include "platform/player/Player.h"

#include <algorithm>
#include <functional>

#include "platform/core/MainQueue.h"
#include "platform/core/Trace.h"

namespace cb {
namespace {
std::unique_ptr<Player>& slot() {
    static std::unique_ptr<Player> p;
    return p;
}

// Pre-order list of the tree, taken before a phase so that changes made by
// handlers during it do not disturb the walk.
void collect(DisplayObject& o, std::vector<std::shared_ptr<DisplayObject>>& out) {
    // The strong references keep objects alive through the phase even if a handler removes them.
    out.push_back(o.ref());
    if (auto* c = o.asContainer()) {
        for (auto& ch : c->children())
            collect(*ch, out);
    }
}

// The innermost object under the point that takes pointer events; hidden
// objects and objects that take none are passed over.
DisplayObject* hitFind(DisplayObject& o, double sx, double sy) {
    if (!o.visible()) return nullptr;
    auto* c = dynamic_cast<DisplayContainer*>(&o);
    if (!c) {
        if (o.isInteractive() && o.mouseEnabled() && o.hitTestPoint(sx, sy)) return &o;
        return nullptr;
    }
    // The clip is in the container's own coordinates, and a point outside it rules out the whole
    // subtree.
    if (const auto& clip = c->clipRect()) {
        Point p = c->globalToLocal({sx, sy});
        if (!clip->contains(p.x, p.y)) return nullptr;
    }
    // With mouseChildren off, the container answers for everything inside it and no child can be
    // the target.
    if (!c->mouseChildren()) {
        return c->mouseEnabled() && c->hitTestPoint(sx, sy) ? c : nullptr;
    }
    auto kids = c->children();
    // Last child first, so the later one wins where siblings overlap.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject& ch = **it;
        if (!ch.visible()) continue;
        if (ch.isInteractive()) {
            // A miss inside this child is not final; the search goes on with the siblings before
            // it.
            if (auto* t = hitFind(ch, sx, sy)) return t;
        } else if (ch.mouseEnabled() && ch.hitTestPoint(sx, sy)) {
            // Plain artwork belongs to its container, unless it is set to let
            // the pointer through to what lies beneath.
            if (c->mouseEnabled()) return c;
        }
    }
    if (c->mouseEnabled()) {
        // The container's own drawing is tested after its children, so a child that is hit takes
        // precedence.
        Point p = c->globalToLocal({sx, sy});
        if (c->graphics().data().contains(p.x, p.y)) return c;
    }
    return nullptr;
}
} // namespace

Player& Player::instance() {
    if (!slot()) slot().reset(new Player());
    return *slot();
}

void Player::reset() {
    // References obtained from instance() before this call die with the old player.
    slot().reset(new Player());
}

Player::Player() : stage_(std::make_shared<Stage>()) {
    stage_->setName("stage");
}

unsigned long long Player::schedule(double atMs, std::function<void()> job) {
    auto id = nextJob_++;
    // The id breaks ties, so jobs due at the same time run in the order they were scheduled.
    auto key = std::make_pair(atMs, id);
    jobs_.emplace(key, std::move(job));
    jobIndex_[id] = key;
    return id;
}

void Player::cancel(unsigned long long id) {
    auto it = jobIndex_.find(id);
    // An id that has already run or been cancelled is ignored.
    if (it == jobIndex_.end()) return;
    jobs_.erase(it->second);
    jobIndex_.erase(it);
}

double Player::nextDue() const {
    // frames_ counts the frames already run, which makes it the index of the next one: at 24 fps,
    // after 3 frames, the next is due at 125 ms.
    double nextFrame = double(frames_) * 1000.0 / frameRate_;
    return jobs_.empty() ? nextFrame : std::min(nextFrame, jobs_.begin()->first.first);
}

void Player::advanceTo(double ms) {
    for (;;) {
        // Both calls come before the due times are read, so a job they schedule is considered in
        // this same pass.
        if (beforeStep) beforeStep();
        MainQueue::drain();
        double nextFrame = double(frames_) * 1000.0 / frameRate_;
        double nextJob = jobs_.empty() ? 1e300 : jobs_.begin()->first.first;
        double t = std::min(nextFrame, nextJob);
        if (t > ms) break;
        // An overdue job runs at the current time; the clock never goes back.
        now_ = std::max(now_, t);
        // On a tie the job goes first: at 24 fps a job at 125 ms runs before the frame due then.
        if (nextJob <= nextFrame) {
            auto it = jobs_.begin();
            // The job leaves both maps before it runs, so it may schedule or cancel freely, its
            // own id included.
            auto fn = std::move(it->second);
            jobIndex_.erase(it->first.second);
            jobs_.erase(it);
            runGuarded(fn, "timer");
        } else {
            runFrame();
        }
    }
    now_ = std::max(now_, ms);
}

void Player::runFrame() {
    ++frames_;
    std::vector<std::shared_ptr<DisplayObject>> all;
    collect(*stage_, all);
    // Enter-frame handlers first, so that one wired by a frame script first
    // runs at the next frame.
    for (auto& o : all) {
        // The stage check skips objects that an earlier handler took off the stage in this phase.
        if (o->hasListener(ev::EnterFrame) && o->stage()) {
            Event e(ev::EnterFrame);
            o->dispatch(e);
        }
    }
    // Playheads: walk the live tree so that children made now start at frame 1.
    std::function<void(DisplayObject&)> adv = [&](DisplayObject& o) {
        if (auto* clip = o.asClip()) clip->advance();
        if (auto* c = o.asContainer()) {
            auto kids = c->children();
            for (auto& ch : kids) {
                // Skips a child that an earlier sibling's advance removed or moved to another
                // parent.
                if (ch->parent() == c) adv(*ch);
            }
        }
    };
    adv(*stage_);
    // Scripts wait until all playheads have moved, so none sees a half-advanced tree.
    runScripts();
    if (onRedraw) onRedraw();
}

void Player::runScripts() {
    std::vector<std::shared_ptr<DisplayObject>> all;
    // Collected afresh, since advancing the playheads may have added or removed clips.
    collect(*stage_, all);
    for (auto& o : all) {
        auto* clip = o->asClip();
        if (clip && clip->stage() && clip->takePendingScript()) clip->runFrameScript();
    }
}

DisplayObject* Player::targetAt(double x, double y) {
    if (auto* t = hitFind(*stage_, x, y)) return t;
    // The stage is the fallback, so callers get a target even over empty space.
    return stage_.get();
}

bool Player::handCursorWanted() const {
    for (auto* o = over_.lock().get(); o; o = o->parent()) {
        if (o->useHandCursor()) return true;
    }
    return false;
}

void Player::dispatchPointer(const char* type, DisplayObject* target, double x, double y) {
    PointerEvent e(type, x, y);
    auto keep = target->ref();
    target->dispatch(e);
}

// Compares the ancestor chains of the old and new targets and notifies just the difference. Moving
// from one button to another in the same panel sends out to the first and over to the second, and
// nothing to the panel.
void Player::updateRollOver(DisplayObject* target, double x, double y) {
    std::vector<std::weak_ptr<DisplayObject>> chain;
    for (auto* o = target; o; o = o->parent())
        chain.push_back(o->ref());
    auto inChain = [](const std::vector<std::weak_ptr<DisplayObject>>& c, DisplayObject* o) {
        return std::any_of(c.begin(), c.end(), [o](auto& w) { return w.lock().get() == o; });
    };
    // Out from the objects left (innermost first), over into the new ones (outermost first).
    for (auto& w : overChain_) {
        auto o = w.lock();
        if (o && !inChain(chain, o.get())) {
            PointerEvent e(ev::RollOut, x, y, false);
            e.relatedObject = target;
            o->dispatch(e);
        }
    }
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        auto o = it->lock();
        if (o && !inChain(overChain_, o.get())) {
            PointerEvent e(ev::RollOver, x, y, false);
            o->dispatch(e);
        }
    }
    // Replaced only after both loops, which compare against the previous chain.
    overChain_ = std::move(chain);
    over_ = target->ref();
}

void Player::afterInput() {
    if (onRedraw) onRedraw();
}

void Player::pointerDown(double x, double y) {
    pointer_ = {x, y};
    DisplayObject* t = targetAt(x, y);
    updateRollOver(t, x, y);
    pressed_ = t->ref();
    dispatchPointer(ev::MouseDown, t, x, y);
    afterInput();
}

void Player::pointerMove(double x, double y) {
    pointer_ = {x, y};
    // The dragged object moves before the target lookup, so the hit test sees it in its new place.
    if (auto d = drag_.lock()) {
        if (auto* p = d->parent()) {
            Point local = p->globalToLocal({x, y});
            d->setX(local.x + dragOffset_.x);
            d->setY(local.y + dragOffset_.y);
        }
    }
    DisplayObject* t = targetAt(x, y);
    updateRollOver(t, x, y);
    dispatchPointer(ev::MouseMove, t, x, y);
    afterInput();
}

void Player::pointerUp(double x, double y) {
    pointer_ = {x, y};
    DisplayObject* t = targetAt(x, y);
    // Keeps t alive through the handlers below, as it is compared and used again after them.
    auto keep = t->ref();
    updateRollOver(t, x, y);
    dispatchPointer(ev::MouseUp, t, x, y);
    // A click needs the press and the release on the same object.
    auto pressed = pressed_.lock();
    // Cleared before the click goes out, so one press gives at most one click. The stage check
    // then drops the click if a mouse-up handler removed the object.
    pressed_.reset();
    if (pressed && pressed.get() == t && t->stage()) dispatchPointer(ev::Click, t, x, y);
    afterInput();
}

void Player::startDrag(DisplayObject& o) {
    drag_ = o.ref();
    if (auto* p = o.parent()) {
        Point local = p->globalToLocal(pointer_);
        // The offset is in the parent's coordinates: an object at (100,50) grabbed at (110,70)
        // gets (-10,-20), and moving the pointer to (130,90) puts it at (120,70).
        dragOffset_ = {o.x() - local.x, o.y() - local.y};
    }
}

void Player::stopDrag() {
    drag_.reset();
}

bool Player::keyDown(int keyCode, const std::string& keyName) {
    KeyEvent e(ev::KeyDown, keyCode, keyName);
    stage_->dispatch(e);
    afterInput();
    return e.isDefaultPrevented();
}

} // namespace cb
