#include "platform/library/Jpeg.h"

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace cb {
namespace {

// A progressive file may hold any number of scans, each a full pass over the
// coefficients; real images use about ten.
constexpr int kMaxScans = 200;

// libjpeg reports fatal errors through error_exit, which by default ends the
// process; ours jumps back to decodeJpeg with the message.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void onError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->back, 1);
}

// Warnings that mean image data is missing or damaged fail the decode rather
// than hand back a picture padded with grey; the rest (stray bytes between
// markers and the like) are let pass.
void onMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;
    switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
    case JWRN_HIT_MARKER:
    case JWRN_MUST_RESYNC:
    case JWRN_HUFF_BAD_CODE:
    case JWRN_BOGUS_PROGRESSION:
    case JWRN_NOT_SEQUENTIAL:
        onError(cinfo);
    default:
        break;
    }
}

void onProgress(j_common_ptr cinfo) {
    auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    if (d->input_scan_number > kMaxScans) {
        auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
        std::snprintf(err->message, sizeof err->message, "more than %d scans", kMaxScans);
        std::longjmp(err->back, 1);
    }
}

constexpr uint32_t opaque(uint32_t r, uint32_t g, uint32_t b) {
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// Decodes into `out`; nothing with a destructor lives in this frame, so the
// error jump leaves no object half-alive.
bool decodeInto(const unsigned char* data, size_t size, long maxPixels, BitmapData& out,
                std::vector<unsigned char>& row, char* message) {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.emit_message = onMessage;
    err.message[0] = '\0';
    jpeg_progress_mgr progress;
    progress.progress_monitor = onProgress;

    if (setjmp(err.back)) {
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);

    const long pixels = long(cinfo.image_width) * long(cinfo.image_height);
    if (cinfo.image_width == 0 || cinfo.image_height == 0 || pixels > maxPixels) {
        std::snprintf(message, JMSG_LENGTH_MAX, "image of %u x %u pixels is over the limit of %ld",
                      cinfo.image_width, cinfo.image_height, maxPixels);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }

    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    // Four bytes a pixel laid out so that, read as one native word, they are 0xAARRGGBB.
    const J_COLOR_SPACE native =
        std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    cinfo.out_color_space = cmyk ? JCS_CMYK : native;
    jpeg_start_decompress(&cinfo);

    const int w = int(cinfo.output_width), h = int(cinfo.output_height);
    out = BitmapData(w, h, 0xFF000000u);
    if (cmyk) row.resize(size_t(w) * 4);
    // Adobe writes CMYK inverted (0 = full ink); that is nearly every CMYK JPEG.
    const bool inverted = cinfo.saw_Adobe_marker;
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = int(cinfo.output_scanline);
        uint32_t* dst = out.pixels.data() + size_t(y) * size_t(w);
        JSAMPROW target = cmyk ? row.data() : reinterpret_cast<JSAMPROW>(dst);
        if (jpeg_read_scanlines(&cinfo, &target, 1) != 1) break;
        if (!cmyk) continue;
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = &row[size_t(x) * 4];
            uint32_t c = p[0], m = p[1], ye = p[2], k = p[3];
            if (!inverted) c = 255 - c, m = 255 - m, ye = 255 - ye, k = 255 - k;
            dst[x] = opaque(c * k / 255, m * k / 255, ye * k / 255);
        }
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

std::shared_ptr<BitmapData> decodeJpeg(const unsigned char* data, size_t size, std::string& error,
                                       long maxPixels) {
    if (!data || size == 0) {
        error = "empty JPEG data";
        return nullptr;
    }
    auto out = std::make_shared<BitmapData>();
    std::vector<unsigned char> row;
    char message[JMSG_LENGTH_MAX];
    if (!decodeInto(data, size, maxPixels, *out, row, message)) {
        error = std::string("JPEG does not decode: ") + message;
        return nullptr;
    }
    return out;
}

} // namespace cb
