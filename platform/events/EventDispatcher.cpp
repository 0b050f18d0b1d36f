/*
 * Stores handlers per event name and carries events along the parent chain: capture from the
 * outermost ancestor inwards, then the target, then bubbling outwards. Listeners are shared
 * between the stored lists and the copy that a running dispatch walks, so removal sets a flag
 * first and erases afterwards. A process-wide set of living dispatchers, kept by constructor and
 * destructor, lets the static purges reach them all.
 */
#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Trace.h"

namespace cb {
namespace {
std::unordered_set<EventDispatcher*>& live() {
    // Built on first use, so dispatchers constructed during static initialisation find it ready.
    static std::unordered_set<EventDispatcher*> set;
    return set;
}
} // namespace

EventDispatcher::EventDispatcher() {
    live().insert(this);
}
EventDispatcher::~EventDispatcher() {
    live().erase(this);
}

void EventDispatcher::addListener(const std::string& type, bool capture, ListenerId id,
                                  std::weak_ptr<Object> life, std::function<void(Event&)> fn) {
    auto& list = (capture ? capture_ : bubble_)[type];
    for (auto& l : list) {
        // A repeated wiring keeps the existing handler and its place in the order; the new
        // function is dropped.
        if (!l->removed && l->id == id) return;
    }
    auto l = std::make_shared<Listener>();
    l->id = id;
    // Must be read before life is moved away. An owner without a live shared pointer gives false
    // here, and its handler then runs with no lifetime check until it is removed explicitly.
    l->hasLife = !life.expired();
    l->life = std::move(life);
    l->fn = std::move(fn);
    list.push_back(std::move(l));
}

void EventDispatcher::onAny(const std::string& type, std::function<void(Event&)> fn,
                            const void* owner) {
    auto l = std::make_shared<Listener>();
    l->id.owner = owner;
    // A unique identity so that every call adds a handler.
    static unsigned long long serial = 0;
    ++serial;
    // The serial fills the bytes that otherwise hold a member function pointer, so two handlers of
    // one owner stay distinct. Such a handler is removed through its owner, and hasLife stays
    // false, so the owner's death is not noticed.
    std::memcpy(l->id.fn.data(), &serial, sizeof(serial));
    l->fn = std::move(fn);
    bubble_[type].push_back(std::move(l));
}

void EventDispatcher::removeListener(const std::string& type, bool capture, ListenerId id) {
    auto& map = capture ? capture_ : bubble_;
    auto it = map.find(type);
    if (it == map.end()) return;
    auto& list = it->second;
    for (auto& l : list) {
        // The flag reaches a dispatch in progress, whose snapshot still holds this listener after
        // the erase.
        if (l->id == id) l->removed = true;
    }
    std::erase_if(list, [](auto& l) { return l->removed; });
}

bool EventDispatcher::hasListener(const std::string& type) const {
    auto has = [&](const std::map<std::string, List>& m) {
        auto it = m.find(type);
        // Removal leaves empty lists in the map, so finding the key is not enough.
        return it != m.end() && !it->second.empty();
    };
    return has(bubble_) || has(capture_);
}

void EventDispatcher::removeListenersOf(const void* owner) {
    for (auto* map : {&bubble_, &capture_}) {
        for (auto& [type, list] : *map) {
            for (auto& l : list) {
                if (l->id.owner == owner) l->removed = true;
            }
            std::erase_if(list, [](auto& l) { return l->removed; });
        }
    }
}

void EventDispatcher::removeAllListeners() {
    for (auto* map : {&bubble_, &capture_}) {
        for (auto& [type, list] : *map) {
            for (auto& l : list)
                l->removed = true;
        }
        map->clear();
    }
}

void EventDispatcher::purgeDeadListeners() {
    for (auto* d : live()) {
        for (auto* map : {&d->bubble_, &d->capture_}) {
            for (auto& [type, list] : *map) {
                for (auto& l : list) {
                    // Without the hasLife test, handlers that never had a tracked owner would be
                    // swept too, as their empty weak pointer also counts as expired.
                    if (l->hasLife && l->life.expired()) l->removed = true;
                }
                std::erase_if(list, [](auto& l) { return l->removed; });
            }
        }
    }
}

void EventDispatcher::purgeOwner(const void* owner) {
    for (auto* d : live())
        d->removeListenersOf(owner);
}

void EventDispatcher::invoke(Event& e, bool capture) {
    auto& map = capture ? capture_ : bubble_;
    auto it = map.find(e.type());
    if (it == map.end()) return;
    // A copy: handlers may wire or unwire during dispatch; those added now
    // wait for the next event, those removed now do not run.
    List snapshot = it->second;
    // Keeps this dispatcher alive if a handler drops the last other reference to it.
    auto keepAlive = weak_from_this().lock();
    e.currentTarget_ = this;
    for (auto& l : snapshot) {
        if (l->removed) continue;
        std::shared_ptr<Object> owner;
        if (l->hasLife) {
            // Holding the owner through the call stops it from being destroyed while its own
            // handler runs.
            owner = l->life.lock();
            if (!owner) continue;
        }
        auto fn = l->fn; // the handler may remove itself
        // A failure ends only this handler; the app goes on.
        try {
            fn(e);
        } catch (const std::exception& ex) {
            trace("Error in " + e.type() + " handler: " + ex.what());
        }
        if (e.immediateStopped()) return;
    }
}

bool EventDispatcher::dispatch(Event& e) {
    e.target_ = this;
    e.stopped_ = e.stoppedNow_ = false;
    // The route is fixed, and its objects are held, before a handler runs, so reparenting midway
    // does not change it. Parents not held by a shared pointer are left out.
    std::vector<std::shared_ptr<Object>> chain;
    for (auto* p = eventParent(); p; p = p->eventParent()) {
        auto ref = p->weak_from_this().lock();
        if (ref) chain.push_back(ref);
    }
    auto self = weak_from_this().lock();
    e.phase_ = EventPhase::Capturing;
    // The chain lists the nearest parent first, so capture walks it backwards. For a button in a
    // panel on a stage: stage, panel, button, then panel, stage.
    for (auto it = chain.rbegin(); it != chain.rend() && !e.stopped_; ++it) {
        static_cast<EventDispatcher*>(it->get())->invoke(e, true);
    }
    if (!e.stopped_) {
        e.phase_ = EventPhase::AtTarget;
        // The target runs its non-capture handlers only; its capture handlers serve events aimed
        // at descendants.
        invoke(e, false);
    }
    if (e.bubbles_) {
        e.phase_ = EventPhase::Bubbling;
        for (auto& p : chain) {
            if (e.stopped_) break;
            static_cast<EventDispatcher*>(p.get())->invoke(e, false);
        }
    }
    e.phase_ = EventPhase::None;
    e.currentTarget_ = nullptr;
    return !e.prevented_;
}

} // namespace cb
