#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/display/DisplayContainer.h"

namespace cb {

// Decodes a JPEG (baseline or progressive; colour, grayscale or CMYK) into
// opaque premultiplied ARGB. On failure returns nullptr and says why in
// `error`; images over `maxPixels` are refused before any pixel memory is
// taken.
std::shared_ptr<BitmapData> decodeJpeg(const unsigned char* data, size_t size, std::string& error,
                                       long maxPixels = 16'000'000);

} // namespace cb
