#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace cb {

// What a sound file's headers tell without decoding it: how many sample
// frames it holds and at what rate.
struct SoundFileInfo {
    enum class Kind { Wav, Vorbis };
    Kind kind = Kind::Wav;
    std::uint64_t frames = 0; // fewer than 2^32
    std::uint32_t rate = 0;
};

// Reads the headers of a PCM or float WAV file, or of an Ogg Vorbis file
// (its last page's granule position). Nothing when the file is of another
// encoding, its headers are broken or truncated, or it claims 2^32 frames or more.
std::optional<SoundFileInfo> probeSoundFile(const std::string& path);
std::optional<SoundFileInfo> probeSoundBytes(const std::string& head, const std::string& tail,
                                             std::uint64_t fileSize);

} // namespace cb
