/*
 * Names the events and defines the objects that carry them from a dispatcher to its handlers. One
 * event object travels the whole route by reference: the dispatcher writes its target, current
 * target and phase, while handlers raise flags that the dispatcher reads between calls. The
 * derived types add a payload and fix how the event bubbles and whether it can be cancelled.
 */
#pragma once
#include <string>

#include "platform/core/Object.h"

namespace cb {

// Only declared, because EventDispatcher.h includes this header and needs Event complete.
class EventDispatcher;

namespace ev {
// The names serve as text keys in the listener maps, so a handler and an event meet only when the
// spelling matches exactly.
inline constexpr const char* MouseDown = "mouseDown";
inline constexpr const char* MouseUp = "mouseUp";
inline constexpr const char* Click = "click";
inline constexpr const char* MouseMove = "mouseMove";
inline constexpr const char* RollOver = "rollOver";
inline constexpr const char* RollOut = "rollOut";
inline constexpr const char* KeyDown = "keyDown";
inline constexpr const char* EnterFrame = "enterFrame";
inline constexpr const char* AddedToStage = "addedToStage";
inline constexpr const char* RemovedFromStage = "removedFromStage";
inline constexpr const char* Timer = "timer";
inline constexpr const char* Complete = "complete";
inline constexpr const char* Progress = "progress";
inline constexpr const char* IOError = "ioError";
inline constexpr const char* SoundComplete = "soundComplete";
inline constexpr const char* Close = "close";
} // namespace ev

enum class EventPhase { None, Capturing, AtTarget, Bubbling };

class Event {
  public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    // Being virtual also makes the type polymorphic, which the dynamic_cast in
    // EventDispatcher::on() needs to reach the handler's event type.
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    EventPhase phase() const { return phase_; }

    // The remaining handlers on the current object still run; only the walk to further objects
    // ends.
    void stopPropagation() { stopped_ = true; }
    // Both flags are needed: stoppedNow_ ends the handler list in invoke(), stopped_ ends the walk
    // in dispatch().
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    void preventDefault() {
        // Without cancelable_ the request has no effect, and dispatch() still returns true.
        if (cancelable_) prevented_ = true;
    }
    bool isDefaultPrevented() const { return prevented_; }
    bool propagationStopped() const { return stopped_; }
    bool immediateStopped() const { return stoppedNow_; }

  private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_, cancelable_;
    bool stopped_ = false, stoppedNow_ = false, prevented_ = false;
    EventPhase phase_ = EventPhase::None;
    // Neither pointer owns its object. After a dispatch currentTarget_ is null again, while
    // target_ keeps its last value.
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

class DisplayObject;

// Pointer events carry the pointer's position on the design surface; local
// positions are asked of any object.
class PointerEvent : public Event {
  public:
    // Never cancelable, so preventDefault() does nothing on pointer events.
    PointerEvent(std::string type, double stageX, double stageY, bool bubbles = true)
        : Event(std::move(type), bubbles, false), stageX(stageX), stageY(stageY) {}
    double stageX, stageY;
    // Set for roll events: the object the pointer came from or went to.
    DisplayObject* relatedObject = nullptr;
    double localX() const;
    double localY() const;
};

namespace key {
// Key codes of the device keys the app handles.
inline constexpr int Back = 16777238;
inline constexpr int Menu = 16777234;
} // namespace key

class KeyEvent : public Event {
  public:
    // Bubbles and can be cancelled, so an ancestor's handler can still make dispatch() return
    // false.
    KeyEvent(std::string type, int keyCode, std::string keyName = {})
        : Event(std::move(type), true, true), keyCode(keyCode), keyName(std::move(keyName)) {}
    int keyCode;
    std::string keyName;
};

// Carries a text or a failure message (loads, web replies) and byte counts.
class DataEvent : public Event {
  public:
    // Does not bubble: ancestors can see it only through capture handlers.
    explicit DataEvent(std::string type, std::string text = {})
        : Event(std::move(type)), text(std::move(text)) {}
    std::string text;
    double bytesLoaded = 0, bytesTotal = 0;
};

} // namespace cb
