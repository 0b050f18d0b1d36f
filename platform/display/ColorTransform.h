#pragma once
#include <cstdint>

namespace cb {

// Per-channel multipliers and offsets (offsets in 0..255), held by value:
// an object given another's transform keeps its own copy.
struct ColorTransform {
    double rm = 1, gm = 1, bm = 1, am = 1;
    double ro = 0, go = 0, bo = 0, ao = 0;

    // Replaces every colour by rgb at full strength and leaves alpha alone.
    static ColorTransform tint(uint32_t rgb) {
        return {
            0, 0, 0, 1, double((rgb >> 16) & 0xFF), double((rgb >> 8) & 0xFF), double(rgb & 0xFF),
            0};
    }
    bool isIdentity() const {
        return rm == 1 && gm == 1 && bm == 1 && am == 1 && ro == 0 && go == 0 && bo == 0 && ao == 0;
    }
    bool isTint() const { return rm == 0 && gm == 0 && bm == 0 && am == 1 && ao == 0; }
    uint32_t tintColor() const {
        auto c = [](double v) { return uint32_t(v < 0 ? 0 : v > 255 ? 255 : v); };
        return (c(ro) << 16) | (c(go) << 8) | c(bo);
    }
    // inner applied first, then this (child inside parent).
    ColorTransform operator*(const ColorTransform& in) const {
        return {rm * in.rm,      gm * in.gm,      bm * in.bm,      am * in.am,
                rm * in.ro + ro, gm * in.go + go, bm * in.bo + bo, am * in.ao + ao};
    }
    bool operator==(const ColorTransform&) const = default;
};

} // namespace cb
