#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/events/Event.h"

namespace cb {

// A handler is identified by its owner and member function, so wiring the
// same handler to the same event again (as a frame script does each time its
// frame is entered) adds nothing. Handlers of one event run in wiring order.
struct ListenerId {
    const void* owner = nullptr;
    std::array<unsigned char, 16> fn{};
    bool operator==(const ListenerId&) const = default;
};

class EventDispatcher : public Object {
  public:
    EventDispatcher();
    ~EventDispatcher() override;

    template <class T, class E>
    void on(const std::string& type, T* self, void (T::*fn)(E&), bool capture = false) {
        static_assert(std::is_base_of_v<Event, E>);
        ListenerId id{self, {}};
        static_assert(sizeof(fn) <= sizeof(id.fn));
        std::memcpy(id.fn.data(), &fn, sizeof(fn));
        std::weak_ptr<Object> life;
        if constexpr (std::is_base_of_v<Object, T>) life = self->weak_from_this();
        addListener(type, capture, id, life, [self, fn](Event& e) {
            if (auto* typed = dynamic_cast<E*>(&e)) (self->*fn)(*typed);
        });
    }

    template <class T, class E>
    void off(const std::string& type, T* self, void (T::*fn)(E&), bool capture = false) {
        ListenerId id{self, {}};
        std::memcpy(id.fn.data(), &fn, sizeof(fn));
        removeListener(type, capture, id);
    }

    // A handler without an identity of its own; each call adds one.
    void onAny(const std::string& type, std::function<void(Event&)> fn,
               const void* owner = nullptr);

    bool hasListener(const std::string& type) const;
    // Removes every handler whose owner is `owner` (a module going away).
    void removeListenersOf(const void* owner);
    void removeAllListeners();

    // Dispatches with capture and bubble through the parent chain.
    // Returns false when the default action was prevented.
    bool dispatch(Event& e);

    virtual EventDispatcher* eventParent() const { return nullptr; }

    // Sweeps handlers whose owner has died, across every live dispatcher.
    static void purgeDeadListeners();
    // Removes handlers of `owner` on every live dispatcher.
    static void purgeOwner(const void* owner);

  private:
    struct Listener {
        ListenerId id;
        bool hasLife = false;
        std::weak_ptr<Object> life;
        std::function<void(Event&)> fn;
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Listener>>;
    void addListener(const std::string& type, bool capture, ListenerId id,
                     std::weak_ptr<Object> life, std::function<void(Event&)> fn);
    void removeListener(const std::string& type, bool capture, ListenerId id);
    void invoke(Event& e, bool capture);

    std::map<std::string, List> bubble_, capture_;
};

} // namespace cb
