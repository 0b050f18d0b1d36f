// JPEG bytes as a web reply may bring them: a decode either fails with a
// message or yields a whole opaque bitmap.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/library/Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    // A lower pixel limit than the app's keeps each run small and fast.
    const auto bmp = cb::decodeJpeg(data, size, error, 1'000'000);
    if (!bmp) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (bmp->width <= 0 || bmp->height <= 0 ||
        bmp->pixels.size() != size_t(bmp->width) * size_t(bmp->height)) {
        std::abort();
    }
    for (const uint32_t px : bmp->pixels) {
        if ((px >> 24) != 0xFF) std::abort();
    }
    return 0;
}
