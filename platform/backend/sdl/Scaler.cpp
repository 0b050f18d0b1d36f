/*
 * Scales the stage's picture to a window with bilinear filtering, centred and with its proportions
 * kept. resize must run first and again whenever the window size changes: it works out the
 * placement and, for each window column and row, which two source pixels to mix and how. reach and
 * scale then read those tables, the first to turn a stage rectangle into the window pixels it
 * affects, the second to draw such an area. scale also uses a row buffer held by the object, so
 * two calls on one Scaler must not overlap.
 */
#include "platform/backend/sdl/Scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/display/Stage.h"

namespace cb {

// The smaller ratio wins, so the whole stage fits. A window twice the stage's width and three
// times its height gets scale 2, with half a stage height free above and below.
Letterbox fitStage(int w, int h) {
    double s = std::min(double(w) / Stage::Width, double(h) / Stage::Height);
    // A window without width or height would give scale 0, and resize divides by the scale.
    if (!(s > 0)) s = 1;
    return {(w - Stage::Width * s) / 2, (h - Stage::Height * s) / 2, s};
}

void Scaler::resize(int w, int h) {
    box_ = fitStage(w, h);
    auto axis = [&](std::vector<Tap>& taps, int n, double offset, int size) {
        taps.resize(size_t(std::max(n, 0)));
        for (int i = 0; i < n; ++i) {
            // Maps the centre of window pixel i to a position between source pixel centres. With
            // scale 2 and offset 0, pixel 3 gives 3.5 / 2 - 0.5 = 1.25: source pixel 1 with weight
            // 64 of 256 for pixel 2. Positions beyond the edge are clamped to the edge pixel.
            double s = std::clamp((i + 0.5 - offset) / box_.scale - 0.5, 0.0, size - 1.0);
            // Stopping at size - 2 keeps at + 1 inside the source. The last pixel is then reached
            // with weight 256 on the neighbour.
            int at = std::min(int(s), size - 2);
            taps[size_t(i)] = {at, uint16_t(std::lround((s - at) * 256))};
        }
    };
    axis(cols_, w, box_.x, Stage::Width);
    colWeights_.resize(cols_.size() * 8);
    // Each column's weights are laid out as four for the left pixel and four for the right,
    // matching the eight 16-bit channels that scale loads at once.
    for (size_t i = 0; i < cols_.size(); ++i) {
        std::fill_n(colWeights_.begin() + ptrdiff_t(i * 8), 4, uint16_t(256 - cols_[i].weight));
        std::fill_n(colWeights_.begin() + ptrdiff_t(i * 8 + 4), 4, cols_[i].weight);
    }
    axis(rows_, h, box_.y, Stage::Height);
    // A window pixel belongs to the picture when its centre does: an offset of 10.6 starts at
    // pixel 11, as the centre of pixel 10 lies at 10.5.
    int x0 = std::max(int(std::ceil(box_.x - 0.5)), 0);
    int y0 = std::max(int(std::ceil(box_.y - 0.5)), 0);
    int x1 = std::clamp(int(std::floor(box_.x + Stage::Width * box_.scale + 0.5)), 0, w);
    int y1 = std::clamp(int(std::floor(box_.y + Stage::Height * box_.scale + 0.5)), 0, h);
    picture_ = {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    row_.assign(size_t(Stage::Width) * 4, 0);
}

// With scale 2 and offset 0, stage pixel 3 is sampled by window pixels 5 to 8, and the result is 4
// to 9: rounding outwards allows a spare pixel on each side. An empty result means nothing inside
// the picture is affected.
PixelArea Scaler::reach(const Rect& r) const {
    if (r.empty()) return {};
    // The whole design pixels r touches reach every window pixel that samples
    // between the one before them and the one after: s = (x + 0.5 - offset) /
    // scale - 0.5 in (first - 1, last + 1).
    double first = std::floor(r.x), last = std::ceil(r.right()) - 1;
    double top = std::floor(r.y), bottom = std::ceil(r.bottom()) - 1;
    auto from = [&](double p, double offset) {
        return int(std::floor(offset + (p - 0.5) * box_.scale - 0.5));
    };
    auto to = [&](double p, double offset) {
        return int(std::ceil(offset + (p + 1.5) * box_.scale - 0.5)) + 1;
    };
    int x0 = std::max(from(first, box_.x), picture_.x);
    int y0 = std::max(from(top, box_.y), picture_.y);
    int x1 = std::min(to(last, box_.x), picture_.x + picture_.w);
    int y1 = std::min(to(bottom, box_.y), picture_.y + picture_.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// stride and pitch are in bytes, and dst is the window's first pixel, not the area's. The area
// must lie within the size last given to resize, since it indexes the tables directly.
void Scaler::scale(const uint8_t* src, int stride, uint8_t* dst, int pitch, const PixelArea& a) {
    if (a.empty()) return;
    // Taps only grow along an axis, so the area reads source columns c0 to c1.
    const int c0 = cols_[size_t(a.x)].at;
    const int c1 = cols_[size_t(a.x + a.w - 1)].at + 1;
    const Tap* cols = cols_.data();
    uint16_t* blended = row_.data();
    for (int y = a.y; y < a.y + a.h; ++y) {
        // Vertically first, a byte at a time: one pass over the source row.
        const Tap& ty = rows_[size_t(y)];
        const uint8_t* r0 = src + size_t(ty.at) * size_t(stride);
        const uint8_t* r1 = r0 + stride;
        // The weights add up to 256, so the largest sum with rounding is 255 * 256 + 128 = 65408,
        // which fits an unsigned 16-bit lane. The vector code depends on this.
        const unsigned w1 = ty.weight, w0 = 256 - w1;
        int k = c0 * 4;
        const int kEnd = (c1 + 1) * 4;
#if defined(__SSE2__)
        {
            const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
            const __m128i m0 = _mm_set1_epi16(short(w0)), m1 = _mm_set1_epi16(short(w1));
            // Whole blocks of 16 bytes only, so nothing beyond column c1 is read; the loop after
            // it finishes the rest.
            for (; k + 16 <= kEnd; k += 16) {
                __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + k));
                __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + k));
                auto blend = [&](__m128i x, __m128i y) {
                    __m128i v = _mm_add_epi16(_mm_mullo_epi16(x, m0), _mm_mullo_epi16(y, m1));
                    return _mm_srli_epi16(_mm_add_epi16(v, half), 8);
                };
                _mm_storeu_si128(reinterpret_cast<__m128i*>(blended + k),
                                 blend(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero)));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(blended + k + 8),
                                 blend(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero)));
            }
        }
#endif
        for (; k < kEnd; ++k)
            blended[k] = uint16_t((r0[k] * w0 + r1[k] * w1 + 128) >> 8);
        // Then across: a pixel's four channels are four 16-bit lanes, each
        // weighted and summed with its neighbour's.
        auto* out = reinterpret_cast<uint32_t*>(dst + size_t(y) * size_t(pitch));
        int x = a.x;
        const int end = a.x + a.w;
#if defined(__SSE2__)
        // Two pixels a step: both taps of a pixel are 16 adjacent bytes.
        const __m128i half = _mm_set1_epi16(128), opaque = _mm_set1_epi32(int(0xFF000000));
        for (; x + 2 <= end; x += 2) {
            auto taps = [&](int i) {
                __m128i pq = _mm_loadu_si128(
                    reinterpret_cast<const __m128i*>(blended + size_t(cols[i].at) * 4));
                __m128i w = _mm_loadu_si128(
                    reinterpret_cast<const __m128i*>(colWeights_.data() + size_t(i) * 8));
                return _mm_mullo_epi16(pq, w);
            };
            __m128i a0 = taps(x), a1 = taps(x + 1);
            // Puts the left products of both pixels in one register and the right products in the
            // other, so one addition completes both pixels.
            __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(a0, a1), _mm_unpackhi_epi64(a0, a1));
            sum = _mm_srli_epi16(_mm_add_epi16(sum, half), 8);
            __m128i two = _mm_or_si128(_mm_packus_epi16(sum, sum), opaque);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), two);
        }
#endif
        // Handles the odd last pixel, or the whole row without SSE2, with the same rounding. Four
        // channels share one 64-bit number; no lane exceeds 65408, so none carries into the next.
        for (; x < end; ++x) {
            const Tap& tx = cols[x];
            uint64_t p, q;
            std::memcpy(&p, blended + size_t(tx.at) * 4, 8);
            std::memcpy(&q, blended + size_t(tx.at) * 4 + 4, 8);
            uint64_t v = (p * (256u - tx.weight) + q * tx.weight + 0x0080008000800080u) >> 8;
            // Clears the bits shifted in from the neighbouring lane; the steps below then close
            // the gaps between the four bytes and set alpha to 255.
            v &= 0x00FF00FF00FF00FFu;
            v |= v >> 8;
            out[x] = 0xFF000000u | uint32_t(v & 0xFFFF) | uint32_t((v >> 16) & 0xFFFF0000u);
        }
    }
}

} // namespace cb
