#pragma once
// A short mono 16-bit sine tone written as a WAV file, for tests that need a
// real sound of a known length.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

inline void writeWav(const std::filesystem::path& path, double ms, uint32_t rate = 8000) {
    const auto frames = uint32_t(rate * ms / 1000);
    std::ofstream f(path, std::ios::binary);
    auto u16 = [&](uint32_t v) {
        f.put(char(v & 0xff));
        f.put(char((v >> 8) & 0xff));
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    f << "RIFF";
    u32(36 + frames * 2);
    f << "WAVEfmt ";
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f << "data";
    u32(frames * 2);
    for (uint32_t i = 0; i < frames; ++i)
        u16(uint32_t(int16_t(8000 * std::sin(i * 0.3))) & 0xffff);
}
