#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayContainer.h"
#include "platform/display/Stage.h"

namespace cb {

// Draws a stage's display tree over white into a 32-bit premultiplied ARGB
// image with cairo. render() repaints only the area of what changed since the previous
// frame (DisplayObject::takeDirty) and nothing at all when nothing did; the
// pixels always equal those of a full redraw.
//
// The dirty list is process-wide, so one renderer should drive a stage's
// frames; further renderers of the same stage use renderFull().
//
// Alpha and colour transforms multiply down the tree onto each leaf's own
// colours; a container is never drawn as a layer of its own: overlapping
// children of a half-transparent container show through each other.
class Renderer {
  public:
    explicit Renderer(int width = Stage::Width, int height = Stage::Height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Repaints what changed; returns whether any pixel area was repainted.
    bool render(Stage& stage);
    // Repaints everything.
    void renderFull(Stage& stage);

    // 0xRRGGBB at (x, y); 0 outside the image.
    uint32_t pixel(int x, int y) const;
    bool writePng(const std::string& path) const;

    int width() const;
    int height() const;
    // The pixels, row by row, `stride()` bytes apart (native-endian ARGB words).
    const uint8_t* data() const;
    int stride() const;
    // The pixel area that the last render() or renderFull() repainted; empty if none.
    Rect lastChanged() const;

    // Renders `o` with its children into a new w x h bitmap that starts white
    // and opaque. The bitmap holds o's own coordinates: o's position, scale,
    // rotation, colour transform, alpha and visibility are left out, its
    // children's are applied.
    std::shared_ptr<BitmapData> snapshot(const DisplayObject& o, int w, int h);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace cb
