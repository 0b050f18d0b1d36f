/*
 * Builds small two-colour pictures, encodes them in memory with libjpeg and checks what
 * cb::decodeJpeg makes of them: pixels, size and error text. The samples painted by halves go
 * through encode to become a JPEG stream, which is decoded as it is, cut short, or given another
 * size by withSize. No image files are needed, and the failure tests damage streams that are known
 * to decode.
 */
#include "platform/library/Jpeg.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <jpeglib.h>
#include <vector>

namespace {

// Samples are interleaved and packed row by row without padding, so a row takes width * components
// bytes; encode steps through them on that basis.
struct Picture {
    int width, height, components;
    J_COLOR_SPACE space;
    std::vector<unsigned char> samples;
};

// Left half red, right half blue, as RGB, gray (left white, right black) or
// Adobe-style inverted CMYK.
Picture halves(int w, int h, J_COLOR_SPACE space) {
    const int comps = space == JCS_GRAYSCALE ? 1 : space == JCS_CMYK ? 4 : 3;
    Picture p{w, h, comps, space, std::vector<unsigned char>(size_t(w * h * comps))};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The pixel index is scaled by the components: in a 64 wide RGB picture, x = 1, y = 2
            // starts at (2 * 64 + 1) * 3 = 387.
            unsigned char* s = &p.samples[size_t((y * w + x) * comps)];
            const bool left = x < w / 2;
            if (space == JCS_GRAYSCALE) {
                s[0] = left ? 255 : 0;
            } else if (space == JCS_CMYK) {
                // Inverted ink: red is magenta and yellow, blue is cyan and magenta.
                s[0] = left ? 255 : 0;
                s[1] = 0;
                s[2] = left ? 0 : 255;
                // 255 means no ink here, so black adds nothing and the colours keep their full
                // brightness.
                s[3] = 255;
            } else {
                s[0] = left ? 255 : 0;
                s[1] = 0;
                s[2] = left ? 0 : 255;
            }
        }
    }
    return p;
}

std::vector<unsigned char> encode(const Picture& p, bool progressive = false) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // Must come before jpeg_create_compress, which reports its own failures through this manager.
    // The standard one ends the process on a fatal error.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buf = nullptr;
    unsigned long len = 0;
    // With buf null, libjpeg allocates and grows the buffer itself. Pointer and length are final
    // only after jpeg_finish_compress, and the caller then has to free the buffer.
    jpeg_mem_dest(&c, &buf, &len);
    c.image_width = JDIMENSION(p.width);
    c.image_height = JDIMENSION(p.height);
    c.input_components = p.components;
    c.in_color_space = p.space;
    // The defaults depend on in_color_space, so that is set first; quality and progression are
    // changed on top of them.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    if (progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    // jpeg_write_scanlines moves next_scanline forward, which is what ends the loop.
    while (c.next_scanline < c.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(
            &p.samples[size_t(c.next_scanline) * size_t(p.width * p.components)]);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::vector<unsigned char> out(buf, buf + len);
    std::free(buf);
    return out;
}

uint32_t at(const cb::BitmapData& b, int x, int y) {
    return b.pixels[size_t(y * b.width + x)];
}

// JPEG is lossy, so each of the four channels may differ by up to 12: 0xFFF50A00 passes for
// 0xFFFF0000, being 10 off in red and in green.
void expectNear(uint32_t got, uint32_t want, const char* where) {
    for (int shift : {24, 16, 8, 0}) {
        const int g = int((got >> shift) & 0xFF), w = int((want >> shift) & 0xFF);
        EXPECT_NEAR(g, w, 12) << where << std::hex << " got 0x" << got << " want 0x" << want;
    }
}

TEST(Jpeg, DecodesEveryColourLayoutToOpaqueArgb) {
    struct Case {
        const char* what;
        J_COLOR_SPACE space;
        bool progressive;
        uint32_t left, right;
    };
    const Case cases[] = {
        {"colour", JCS_RGB, false, 0xFFFF0000, 0xFF0000FF},
        {"progressive colour", JCS_RGB, true, 0xFFFF0000, 0xFF0000FF},
        {"grayscale", JCS_GRAYSCALE, false, 0xFFFFFFFF, 0xFF000000},
        {"CMYK", JCS_CMYK, false, 0xFFFF0000, 0xFF0000FF},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bytes = encode(halves(64, 40, c.space), c.progressive);
        std::string error;
        const auto bmp = cb::decodeJpeg(bytes.data(), bytes.size(), error);
        ASSERT_TRUE(bmp) << error;
        EXPECT_TRUE(error.empty());
        EXPECT_EQ(bmp->width, 64);
        EXPECT_EQ(bmp->height, 40);
        ASSERT_EQ(bmp->pixels.size(), 64u * 40u);
        // x = 8 and x = 56 lie well away from the edge at x = 32, where the two colours may bleed
        // into each other.
        expectNear(at(*bmp, 8, 20), c.left, "left");
        expectNear(at(*bmp, 56, 20), c.right, "right");
        for (uint32_t px : bmp->pixels)
            ASSERT_EQ(px >> 24, 0xFFu) << "every pixel is opaque";
    }
}

// Finds the baseline (FF C0) or progressive (FF C2) frame header. Marker, length and precision
// take five bytes, so height follows at offset 5 and width at 7, high byte first: 60000 is written
// as EA 60. The vector is a copy, so the caller's stream stays unchanged.
std::vector<unsigned char> withSize(std::vector<unsigned char> jpeg, int w, int h) {
    for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            jpeg[i + 5] = uint8_t(h >> 8);
            jpeg[i + 6] = uint8_t(h);
            jpeg[i + 7] = uint8_t(w >> 8);
            jpeg[i + 8] = uint8_t(w);
            return jpeg;
        }
    }
    ADD_FAILURE() << "no frame header";
    return jpeg;
}

TEST(Jpeg, RefusesDamagedDataWithAMessage) {
    const auto good = encode(halves(64, 40, JCS_RGB));
    const auto prog = encode(halves(64, 40, JCS_RGB), true);
    std::vector<unsigned char> flippedMarker = good;
    flippedMarker[1] = 0x00;
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
        const char* says;
    };
    // Each last text is only a part of the expected message. The 100 byte cut ends among the
    // quantisation tables, before the frame header; the later cuts leave a readable header but too
    // little image data.
    const std::vector<Case> cases = {
        {"nothing", {}, "empty"},
        {"start marker only", {0xFF, 0xD8}, "JPEG"},
        {"not a JPEG", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}, "Not a JPEG"},
        {"no start marker", flippedMarker, "Not a JPEG"},
        {"cut in the header", {good.begin(), good.begin() + 100}, "JPEG"},
        {"cut in the image data",
         {good.begin(), good.begin() + long(good.size() * 2 / 3)},
         "Premature end"},
        {"progressive cut short",
         {prog.begin(), prog.begin() + long(prog.size() / 2)},
         "Premature end"},
        {"zero width", withSize(good, 0, 40), "JPEG"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_EQ(cb::decodeJpeg(c.bytes.data(), c.bytes.size(), error), nullptr);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(Jpeg, RefusesHugeImagesBeforeTakingTheirMemory) {
    const auto small = encode(halves(64, 40, JCS_RGB));
    std::string error;
    // The limit counts pixels and is itself allowed: 64 * 40 = 2560 passes, 2559 refuses.
    EXPECT_EQ(cb::decodeJpeg(small.data(), small.size(), error, 64 * 40 - 1), nullptr);
    EXPECT_NE(error.find("64 x 40"), std::string::npos) << error;
    EXPECT_NE(cb::decodeJpeg(small.data(), small.size(), error, 64 * 40), nullptr);

    // A few hundred bytes that claim 60000 x 60000 pixels.
    const auto liar = withSize(small, 60000, 60000);
    error.clear();
    // No limit is given, so the default applies. 60000 * 60000 is 3,600,000,000 pixels, or 14.4 GB
    // at four bytes each.
    EXPECT_EQ(cb::decodeJpeg(liar.data(), liar.size(), error), nullptr);
    EXPECT_NE(error.find("over the limit"), std::string::npos) << error;
}

} // namespace
