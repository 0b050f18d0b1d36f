#pragma once
#include <cstdint>
#include <vector>

#include "platform/display/Geometry.h"

namespace cb {

// Where the design surface sits in a window of w x h: centred, aspect kept.
struct Letterbox {
    double x, y, scale;
};
Letterbox fitStage(int w, int h);

// A rectangle of window pixels.
struct PixelArea {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelArea&) const = default;
};

// Scales the design surface (Stage::Width x Stage::Height, opaque 32-bit
// pixels) into a window-sized picture, bilinearly and a rectangle at a time.
// Every window pixel is computed from its own row and column weights alone,
// so a rectangle made on its own equals the same rectangle of a full scale
// and partial updates leave no seams.
class Scaler {
  public:
    // Sets the window's size in pixels.
    void resize(int w, int h);
    const Letterbox& box() const { return box_; }
    // The window pixels where the picture lies; the rest are the bars.
    const PixelArea& picture() const { return picture_; }
    // The window pixels that design-surface rectangle r reaches, filter included.
    PixelArea reach(const Rect& r) const;

    // Fills `area` (inside picture()) of a 32-bit XRGB image `pitch` bytes
    // a row from the design surface, `stride` bytes a row.
    void scale(const uint8_t* src, int stride, uint8_t* dst, int pitch, const PixelArea& area);

  private:
    struct Tap {
        int at;          // first of two source pixels
        uint16_t weight; // of the second, 0 to 256
    };
    Letterbox box_{0, 0, 1};
    std::vector<Tap> cols_, rows_;
    // Per column, the weights of its two taps, each four times (a lane a channel).
    std::vector<uint16_t> colWeights_;
    PixelArea picture_;
    // One source row blended between its two rows, a 16-bit lane a channel.
    std::vector<uint16_t> row_;
};

} // namespace cb
