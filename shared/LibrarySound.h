#pragma once
#include <string>

#include "platform/services/Sound.h"

// Every sound the code starts first stops all sounds, the artwork's too.
inline void stopAllSounds() {
    cb::Sound::stopAll();
}

inline cb::Ref<cb::SoundChannel> playLibrarySound(const std::string& name) {
    cb::Sound::stopAll();
    return cb::Sound::play(name);
}
