/*
 * Keeps the overlay layer in step with the child list, and looks up projections.
 */
#include "platform/display/Stage.h"

namespace cb {

void Stage::setOverlay(Ref<DisplayContainer> layer) {
    if (overlay_) removeChild(overlay_.get());
    overlay_ = std::move(layer);
    if (overlay_) addChildAt(overlay_, numChildren());
}

PerspectiveProjection perspectiveOf(const DisplayObject& o) {
    // Starts at the parent, so an object's own projection is not used.
    for (const DisplayContainer* p = o.parent(); p; p = p->parent()) {
        if (p->perspective()) return *p->perspective();
    }
    return {};
}

} // namespace cb
