#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"

struct Mix_Chunk;

namespace cb {

// One start of a library sound. It dispatches ev::SoundComplete on the main
// thread, between frames, only when its sound has played to its end; a
// stopped channel never does. Made by Sound::play and Sound::playArtwork.
class SoundChannel : public EventDispatcher {
  public:
    SoundChannel(std::string soundName, const void* module);
    const std::string& soundName() const { return name_; }
    bool playing() const { return playing_; }
    // Silences this start; no completion follows.
    void stop();

  private:
    friend class Sound;
    std::string name_;
    const void* module_;
    bool playing_ = false;
    int mixIndex_ = -1;             // the mixer channel (window build)
    unsigned long long serial_ = 0; // guards the virtual-clock end job (headless)
};

// Library sounds by symbol name, one channel per start, and one stop-all.
// The window build plays through SDL2_mixer: a sound is decoded on a thread
// of its own at its first start, which sounds once the decode is done, and
// decoded sounds stay in a cache of bounded size. Headless, a null mixer
// ends each start on the player's virtual clock after the sound's real
// length, so completions come in tests when they would on a device.
class Sound {
  public:
    // The most decoded sound kept for later starts; sounds playing now stay
    // even beyond it.
    static constexpr std::size_t kCacheBytes = 16u << 20;

    // Starts the service afresh: no names, no channels, an empty start list.
    // Hooks the artwork's frame sounds (Clip::frameSoundHook) to playArtwork,
    // after a stop of all sounds.
    static void init(bool headless);
    static void shutdown();

    // Registers every .wav and .ogg file in `dir` under its file stem. The
    // first registration of a name wins; a clash is traced. Returns how many
    // names were added.
    static int addFolder(const std::string& dir, const void* module = nullptr);
    static bool has(const std::string& name);
    // The sound's length in ms as the mixer plays it, read from the file's
    // headers (decoding only a file whose headers cannot tell it exactly);
    // 0 when it cannot be decoded.
    static double lengthMs(const std::string& name);
    // Bytes of decoded sound held in the cache now.
    static std::size_t cacheBytes();
    // Whether a sound is being decoded for the device, or its decode waits
    // for the main queue.
    static bool decoding();

    // A start by the app's code: recorded for takeStartedByCode(). An unknown
    // or undecodable name is traced and gives a channel that never plays.
    static Ref<SoundChannel> play(const std::string& name);
    // A start by a timeline frame: not recorded.
    static Ref<SoundChannel> playArtwork(const std::string& name);

    // Stops every channel, the artwork's included.
    static void stopAll();
    // A module going away: stops the channels of its sounds and forgets its names.
    static void forgetModule(const void* module);

    // Whether the audio device is paused: so it is while no channel sounds.
    static bool deviceAsleep();

    static bool isPlaying(const std::string& name);
    static bool anyPlaying();
    // Names started by code since the last call, in order; the list starts afresh.
    static std::vector<std::string> takeStartedByCode();

  private:
    friend class SoundChannel;
    static Ref<SoundChannel> start(const std::string& name, bool byCode);
    static void startOnMixer(const Ref<SoundChannel>& c, Mix_Chunk* chunk);
    static void takeDecoded();
    static void trimCache();
    static void halt(SoundChannel& c);
    static void finished(const Ref<SoundChannel>& c);
    static void mixerDone(int index, unsigned generation);
    static void onMixerFinished(int index);
    static void pauseWhenSilent();
};

} // namespace cb
