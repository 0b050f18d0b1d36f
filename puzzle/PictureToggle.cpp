/*
 * Swaps two pictures by inverting both visible flags on a click on either one, so one shows while
 * the other is hidden.
 */
#include "puzzle/PictureToggle.h"

namespace puzzle {

Symbol50_45::Symbol50_45() {
    addFrameScript(1, this, &Symbol50_45::setUp);
}

void Symbol50_45::setUp() {
    auto& cat = get<cb::DisplayContainer>("white_cat");
    auto& dog = get<cb::DisplayContainer>("brown_dog");
    cat.setUseHandCursor(true);
    dog.setUseHandCursor(true);
    // Hiding one makes the two flags differ; hideShow only inverts them, so equal flags would stay
    // equal.
    dog.setVisible(false);
    cat.on(cb::ev::Click, this, &Symbol50_45::hideShow);
    dog.on(cb::ev::Click, this, &Symbol50_45::hideShow);
}

void Symbol50_45::hideShow(cb::PointerEvent&) {
    auto& cat = get<cb::DisplayContainer>("white_cat");
    auto& dog = get<cb::DisplayContainer>("brown_dog");
    cat.setVisible(!cat.visible());
    dog.setVisible(!dog.visible());
}

} // namespace puzzle
