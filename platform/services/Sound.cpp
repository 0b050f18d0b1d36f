#include "platform/services/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <filesystem>
#include <map>

#include "platform/core/MainQueue.h"
#include "platform/core/Trace.h"
#include "platform/display/Clip.h"
#include "platform/player/Player.h"

namespace cb {
namespace {

struct Entry {
    std::string path;
    const void* module = nullptr;
    bool decoded = false, broken = false;
    double lengthMs = 0;
    Mix_Chunk* chunk = nullptr; // kept only when the device plays it
};

struct State {
    bool started = false;
    bool mixerOpen = false;
    // Ends come from the player's clock (headless, or no audio device).
    bool virtualClock = true;
    std::map<std::string, Entry> sounds;
    std::vector<Ref<SoundChannel>> active;
    std::vector<std::string> startedByCode;
    // Per mixer channel, the starts whose end has not been seen yet, oldest
    // first. The mixer reports ends of one channel in start order, so the
    // front is always the start that a report belongs to.
    std::vector<std::deque<Ref<SoundChannel>>> onMixer;
};

State& st() {
    static State s;
    return s;
}

// Bumped at every shutdown so that end reports of a closed mixer still
// waiting in the main queue are dropped.
std::atomic<unsigned> generation{0};

bool openMixer(bool dummyDriver) {
    if (dummyDriver) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    } else {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        trace(std::string("Sound: cannot start audio: ") + SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        trace(std::string("Sound: cannot open the audio device: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Decodes once; the length is what the mixer would play, in ms.
bool decode(Entry& e) {
    auto& s = st();
    if (e.decoded) return !e.broken;
    e.decoded = true;
    Mix_Chunk* c = s.mixerOpen ? Mix_LoadWAV(e.path.c_str()) : nullptr;
    if (!c) {
        e.broken = true;
        trace("Sound: cannot decode " + e.path + ": " +
              (s.mixerOpen ? Mix_GetError() : "no audio decoder"));
        return false;
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    double frameBytes = double(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    e.lengthMs = double(c->alen) / frameBytes * 1000.0 / double(freq);
    if (s.virtualClock) {
        Mix_FreeChunk(c);
    } else {
        e.chunk = c;
    }
    return true;
}

void eraseActive(SoundChannel* c) {
    auto& a = st().active;
    std::erase_if(a, [c](const Ref<SoundChannel>& x) { return x.get() == c; });
}

bool isSoundFile(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char ch) { return char(std::tolower(ch)); });
    return ext == ".wav" || ext == ".ogg";
}

} // namespace

SoundChannel::SoundChannel(std::string soundName, const void* module)
    : name_(std::move(soundName)), module_(module) {}

void SoundChannel::stop() {
    Sound::halt(*this);
}

void Sound::init(bool headless) {
    shutdown();
    auto& s = st();
    s = State{};
    if (headless) {
        s.mixerOpen = openMixer(true);
    } else {
        s.mixerOpen = openMixer(false);
        if (s.mixerOpen) {
            s.virtualClock = false;
            Mix_ChannelFinished(&Sound::onMixerFinished);
        } else {
            trace("Sound: no audio device; sounds play silently");
            s.mixerOpen = openMixer(true);
        }
    }
    s.started = true;
    // A frame's sounds first stop every sound, as a start by code does, so the
    // artwork never talks over a question or over itself.
    Clip::frameSoundHook = [](const std::vector<std::string>& names) {
        Sound::stopAll();
        for (const auto& name : names)
            Sound::playArtwork(name);
    };
}

void Sound::shutdown() {
    auto& s = st();
    if (!s.started) return;
    Clip::frameSoundHook = nullptr;
    ++generation;
    for (auto& c : s.active)
        c->playing_ = false;
    if (s.mixerOpen) {
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        for (auto& [name, e] : s.sounds) {
            if (e.chunk) Mix_FreeChunk(e.chunk);
        }
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s = State{};
}

int Sound::addFolder(const std::string& dir, const void* module) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) {
        trace("Sound: cannot read the folder " + dir + ": " + ec.message());
        return 0;
    }
    std::vector<fs::path> files;
    for (const auto& entry : it) {
        if (entry.is_regular_file(ec) && isSoundFile(entry.path())) files.push_back(entry.path());
    }
    // Sorted, so which of two same-named files wins does not depend on the file system.
    std::sort(files.begin(), files.end());
    int added = 0;
    auto& sounds = st().sounds;
    for (const auto& f : files) {
        std::string name = f.stem().string();
        auto found = sounds.find(name);
        if (found != sounds.end()) {
            trace("Sound: " + f.string() + " not added: the name " + name + " belongs to " +
                  found->second.path);
            continue;
        }
        Entry e;
        e.path = f.string();
        e.module = module;
        sounds.emplace(name, std::move(e));
        ++added;
    }
    return added;
}

bool Sound::has(const std::string& name) {
    return st().sounds.count(name) > 0;
}

double Sound::lengthMs(const std::string& name) {
    auto& s = st();
    auto it = s.sounds.find(name);
    if (it == s.sounds.end() || !decode(it->second)) return 0;
    return it->second.lengthMs;
}

Ref<SoundChannel> Sound::play(const std::string& name) {
    return start(name, true);
}

Ref<SoundChannel> Sound::playArtwork(const std::string& name) {
    return start(name, false);
}

Ref<SoundChannel> Sound::start(const std::string& name, bool byCode) {
    auto& s = st();
    if (byCode) s.startedByCode.push_back(name);
    auto it = s.sounds.find(name);
    auto ch =
        std::make_shared<SoundChannel>(name, it == s.sounds.end() ? nullptr : it->second.module);
    if (!s.started) {
        trace("Sound: the sound service is not started; " + name + " stays silent");
        return ch;
    }
    if (it == s.sounds.end()) {
        trace("Sound: no sound named " + name);
        return ch;
    }
    Entry& e = it->second;
    if (!decode(e)) return ch;

    if (s.virtualClock) {
        ch->playing_ = true;
        s.active.push_back(ch);
        std::weak_ptr<SoundChannel> w = ch;
        player().schedule(player().now() + e.lengthMs, [w] {
            if (auto c = w.lock()) finished(c);
        });
        return ch;
    }

    int index = Mix_PlayChannel(-1, e.chunk, 0);
    if (index < 0) {
        // Every channel is busy: each start gets a channel of its own.
        Mix_AllocateChannels(std::max(8, Mix_AllocateChannels(-1) * 2));
        index = Mix_PlayChannel(-1, e.chunk, 0);
    }
    if (index < 0) {
        trace("Sound: cannot play " + name + ": " + Mix_GetError());
        return ch;
    }
    if (s.onMixer.size() <= size_t(index)) s.onMixer.resize(size_t(index) + 1);
    s.onMixer[size_t(index)].push_back(ch);
    ch->mixIndex_ = index;
    ch->playing_ = true;
    s.active.push_back(ch);
    return ch;
}

void Sound::halt(SoundChannel& c) {
    if (!c.playing_) return;
    auto& s = st();
    c.playing_ = false;
    auto keep = c.weak_from_this().lock();
    eraseActive(&c);
    if (s.virtualClock || c.mixIndex_ < 0) return;
    // Only the newest start on a mixer channel can still be sounding there;
    // an older one has ended and its report is on the way.
    auto& q = s.onMixer[size_t(c.mixIndex_)];
    if (!q.empty() && q.back().get() == &c) Mix_HaltChannel(c.mixIndex_);
}

// The mixer reports halts as ends too; a halted channel no longer plays, so
// its report completes nothing.
void Sound::finished(const Ref<SoundChannel>& c) {
    if (!c->playing_) return;
    c->playing_ = false;
    eraseActive(c.get());
    Event e(ev::SoundComplete);
    c->dispatch(e);
}

// Audio thread (or inside Mix_HaltChannel): hand the report to the main thread.
void Sound::onMixerFinished(int index) {
    unsigned g = generation.load();
    MainQueue::post([index, g] { mixerDone(index, g); });
}

void Sound::mixerDone(int index, unsigned g) {
    auto& s = st();
    if (g != generation.load() || !s.started || index < 0 || size_t(index) >= s.onMixer.size())
        return;
    auto& q = s.onMixer[size_t(index)];
    if (q.empty()) return;
    Ref<SoundChannel> c = std::move(q.front());
    q.pop_front();
    finished(c);
}

void Sound::stopAll() {
    auto now = st().active;
    for (auto& c : now)
        halt(*c);
}

void Sound::forgetModule(const void* module) {
    if (!module) return;
    auto& s = st();
    auto now = s.active;
    for (auto& c : now) {
        if (c->module_ == module) halt(*c);
    }
    for (auto it = s.sounds.begin(); it != s.sounds.end();) {
        if (it->second.module == module) {
            if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
            it = s.sounds.erase(it);
        } else {
            ++it;
        }
    }
}

bool Sound::isPlaying(const std::string& name) {
    for (auto& c : st().active) {
        if (c->name_ == name) return true;
    }
    return false;
}

bool Sound::anyPlaying() {
    return !st().active.empty();
}

std::vector<std::string> Sound::takeStartedByCode() {
    std::vector<std::string> out;
    out.swap(st().startedByCode);
    return out;
}

} // namespace cb
