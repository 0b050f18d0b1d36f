#pragma once
#include <cstdint>

#include "platform/display/ColorTransform.h"

// A colour transform that replaces every colour of an object by one RGB
// colour at full strength and leaves its alpha alone.
inline cb::ColorTransform Tint(uint32_t rgb) {
    return cb::ColorTransform::tint(rgb);
}
