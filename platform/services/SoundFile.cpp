/*
 * Reads a sound's frame count and sample rate from its headers, so that a caller need not decode
 * the file to learn its length. The file entry point reads a head and a tail of at most
 * kProbeBytes each and passes them to the byte version, which tries WAV first and then Ogg Vorbis.
 * WAV needs the head and the file size; Ogg takes the rate from the first page and the length from
 * the last. Anything doubtful gives nullopt, which leaves the file to a real decode.
 */
#include "platform/services/SoundFile.h"

#include <array>
#include <fstream>

namespace cb {
namespace {

// Headers sit in the first bytes of a file, an Ogg stream's last page in its
// last bytes; a page is at most 65,307 bytes.
constexpr std::size_t kProbeBytes = 65536;

// Reads up to four bytes, lowest first: 44 AC 00 00 (hex) gives 0xAC44, which is 44100. Nothing is
// range-checked here, so callers must first make sure the bytes exist. The cast to an unsigned
// byte keeps a byte of 0x80 or more from being sign-extended over the rest.
std::uint32_t le(const std::string& s, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | std::uint8_t(s[at + std::size_t(i)]);
    return v;
}

std::uint64_t le64(const std::string& s, std::size_t at) {
    return std::uint64_t(le(s, at, 4)) | (std::uint64_t(le(s, at + 4, 4)) << 32);
}

std::optional<SoundFileInfo> probeWav(const std::string& head, std::uint64_t fileSize) {
    if (head.size() < 12 || head.compare(0, 4, "RIFF") != 0 || head.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    std::uint32_t rate = 0, block = 0;
    std::uint64_t pos = 12;
    // Positions are 64-bit because a chunk size can be close to 2^32; a chunk that reaches past
    // the head just ends the walk.
    while (pos + 8 <= head.size()) {
        std::string id = head.substr(std::size_t(pos), 4);
        std::uint64_t size = le(head, std::size_t(pos) + 4, 4);
        std::uint64_t body = pos + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > head.size()) return std::nullopt;
            std::uint32_t tag = le(head, std::size_t(body), 2);
            std::uint32_t channels = le(head, std::size_t(body) + 2, 2);
            std::uint32_t bits = le(head, std::size_t(body) + 14, 2);
            // The extensible format keeps its real encoding tag in the first two bytes of the
            // sub-format field, 24 bytes into the chunk.
            if (tag == 0xFFFE) {
                if (size < 40 || body + 40 > head.size()) return std::nullopt;
                tag = le(head, std::size_t(body) + 24, 2);
            }
            bool pcm = tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            bool real = tag == 3 && bits == 32;
            rate = le(head, std::size_t(body) + 4, 4);
            block = le(head, std::size_t(body) + 12, 2);
            if ((!pcm && !real) || channels == 0 || rate == 0 || block != channels * bits / 8)
                return std::nullopt;
        } else if (id == "data") {
            // A data chunk longer than the file is left to the decoder to judge.
            if (block == 0 || body + size > fileSize) return std::nullopt;
            // 176400 data bytes of 16-bit stereo (block 4) make 44100 frames; an incomplete last
            // frame is dropped. A format chunk must have come first, or block would still be 0.
            return SoundFileInfo{SoundFileInfo::Kind::Wav, size / block, rate};
        }
        // Chunks start on even offsets, so an odd size has one pad byte: a body at 20 with size 5
        // puts the next chunk at 26.
        pos = body + size + (size & 1);
    }
    return std::nullopt;
}

// The Ogg page checksum: high bit first, starting from 0, one table lookup a byte. The table is
// built once, on the first call.
std::uint32_t oggCrc(const std::string& s, std::size_t at, std::size_t n) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The checksum field itself counts as zeros.
        std::uint8_t b = (i >= 22 && i < 26) ? 0 : std::uint8_t(s[at + i]);
        crc = (crc << 8) ^ table[((crc >> 24) ^ b) & 0xff];
    }
    return crc;
}

// The length of the page at `at`, when a whole page with a good checksum is there.
std::size_t oggPage(const std::string& s, std::size_t at) {
    if (at + 27 > s.size() || s.compare(at, 4, "OggS") != 0 || s[at + 4] != 0) return 0;
    std::size_t segments = std::uint8_t(s[at + 26]);
    if (at + 27 + segments > s.size()) return 0;
    // The segment table holds one length byte per segment, and their sum is the size of the page
    // body.
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i)
        body += std::uint8_t(s[at + 27 + i]);
    std::size_t length = 27 + segments + body;
    // The length test must come first, since oggCrc reads that many bytes unchecked.
    if (at + length > s.size() || oggCrc(s, at, length) != le(s, at + 22, 4)) return 0;
    return length;
}

std::optional<SoundFileInfo> probeOgg(const std::string& head, const std::string& tail) {
    // Flag 0x02 marks the first page of a stream, the one that holds the identification header.
    if (oggPage(head, 0) == 0 || !(head[5] & 0x02)) return std::nullopt;
    std::size_t packet = 27 + std::uint8_t(head[26]);
    // The identification header: type 1, "vorbis", version 0, channels, rate.
    if (packet + 16 > head.size() || head[packet] != 1 ||
        head.compare(packet + 1, 6, "vorbis") != 0 || le(head, packet + 7, 4) != 0 ||
        head[packet + 11] == 0)
        return std::nullopt;
    std::uint32_t rate = le(head, packet + 12, 4);
    std::uint32_t serial = le(head, 14, 4);
    if (rate == 0) return std::nullopt;
    // The last whole page of the stream carries its length in samples; a
    // page of another stream (a chained file) leaves it to the decoder.
    for (std::size_t at = tail.size() < 27 ? 0 : tail.size() - 27 + 1; at-- > 0;) {
        // The scan runs backwards, so the first match is the last whole page. "OggS" can also
        // occur by chance inside audio data; the checksum rules that out.
        if (tail.compare(at, 4, "OggS") != 0 || oggPage(tail, at) == 0) continue;
        std::uint64_t granule = le64(tail, at + 6);
        if (le(tail, at + 14, 4) != serial) return std::nullopt;
        // All bits set means that no packet ends on this page, so an earlier page must tell the
        // length.
        if (granule == ~std::uint64_t(0)) continue;
        // Keeps frames below 2^32, so that a caller can multiply them by a 32-bit rate without
        // overflowing 64 bits.
        if (granule >> 32) return std::nullopt;
        return SoundFileInfo{SoundFileInfo::Kind::Vorbis, granule, rate};
    }
    return std::nullopt;
}

} // namespace

std::optional<SoundFileInfo> probeSoundBytes(const std::string& head, const std::string& tail,
                                             std::uint64_t fileSize) {
    if (auto wav = probeWav(head, fileSize)) return wav;
    return probeOgg(head, tail);
}

std::optional<SoundFileInfo> probeSoundFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    if (!f) return std::nullopt;
    auto end = f.tellg();
    if (end < 0) return std::nullopt;
    std::uint64_t size = std::uint64_t(end);
    // Returns only the bytes really read. A short read sets the stream's error flags, and clear()
    // drops them so that the next seek works.
    auto readAt = [&](std::uint64_t from, std::uint64_t n) {
        std::string s(std::size_t(n), '\0');
        f.seekg(std::streamoff(from));
        f.read(s.data(), std::streamsize(n));
        s.resize(std::size_t(f.gcount()));
        f.clear();
        return s;
    };
    std::uint64_t n = std::min<std::uint64_t>(size, kProbeBytes);
    std::string head = readAt(0, n);
    // A small file is its own tail. For a larger one the two may overlap: with 70000 bytes the
    // tail starts at 4464.
    std::string tail = size <= kProbeBytes ? head : readAt(size - n, n);
    return probeSoundBytes(head, tail, size);
}

} // namespace cb
