/*
 * Counts distinct colours by collecting grid samples into a vector, sorting it and counting what
 * std::unique keeps; a live picture is first drawn to a snapshot and sampled the same way.
 */
#include "platform/render/ColourCount.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/Renderer.h"

namespace cb {

int countColours(const BitmapData& bitmap, double width, double height, int step) {
    if (step <= 0 || !(width > 0) || !(height > 0) || !std::isfinite(width) ||
        !std::isfinite(height)) {
        return 0;
    }
    // Past the first sample outside the bitmap every sample is the same black.
    width = std::min(width, double(bitmap.width) + step);
    // A bitmap 100 pixels high with a step of 25 gives a limit of 125, so y = 100 is the one row
    // sampled outside.
    height = std::min(height, double(bitmap.height) + step);
    std::vector<uint32_t> seen;
    for (int y = 0; double(y) < height; y += step) {
        for (int x = 0; double(x) < width; x += step)
            seen.push_back(bitmap.rgbAt(x, y));
    }
    std::sort(seen.begin(), seen.end());
    return int(std::unique(seen.begin(), seen.end()) - seen.begin());
}

int countColours(Renderer& renderer, const DisplayObject& picture, double width, double height,
                 int step) {
    if (step <= 0 || !(width > 0) || !(height > 0)) return 0;
    // Converting a double beyond int's range is undefined, hence the cap.
    auto side = [](double v) { return int(std::min(v, 1e9)); };
    auto shot = renderer.snapshot(picture, side(width), side(height));
    return countColours(*shot, width, height, step);
}

} // namespace cb
