/*
 * Turns pointer events into a choice of look, which becomes the button's only child. The four
 * handlers set over_ and call show, which falls back to the up look when the wanted state has
 * none.
 */
#include "platform/display/Button.h"

namespace cb {

Button::Button() {
    mouseChildren_ = false;
    handCursor_ = true;
    onAny(
        ev::RollOver, [this](Event& e) { onRollOver(e); }, this);
    onAny(
        ev::RollOut, [this](Event& e) { onRollOut(e); }, this);
    onAny(
        ev::MouseDown, [this](Event& e) { onDown(e); }, this);
    onAny(
        ev::MouseUp, [this](Event& e) { onUp(e); }, this);
}

void Button::setState(State s, Ref<DisplayObject> look) {
    states_[s] = std::move(look);
    if (s == shown_ || (s == Up && children_.empty())) show(shown_);
}

void Button::show(State s) {
    shown_ = s;
    Ref<DisplayObject> look = states_[s] ? states_[s] : states_[Up];
    // Leaves a look in place when two states share it, so it gets no needless removal and stage
    // events.
    if (!children_.empty() && children_[0] == look) return;
    removeAllChildren();
    if (look) addChild(look);
}

bool Button::hitLocal(double x, double y) const {
    // The hit look need not be a child, so its own matrix is undone here before it is asked.
    const auto& hit = states_[Hit] ? states_[Hit] : states_[Up];
    if (!hit) return false;
    Point p = hit->matrix().inverted().apply({x, y});
    return hit->hitLocal(p.x, p.y);
}

void Button::onRollOver(Event& e) {
    if (e.target() != this) return;
    over_ = true;
    show(Over);
}
void Button::onRollOut(Event& e) {
    if (e.target() != this) return;
    over_ = false;
    show(Up);
}
void Button::onDown(Event& e) {
    if (e.target() == this) show(Down);
}
void Button::onUp(Event& e) {
    if (e.target() == this) show(over_ ? Over : Up);
}

} // namespace cb
