#include "platform/services/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "platform/core/MainQueue.h"
#include "platform/core/Trace.h"
#include "platform/display/Clip.h"
#include "platform/player/Player.h"
#include "platform/services/SoundFile.h"

namespace cb {
namespace {

struct Entry {
    std::string path;
    const void* module = nullptr;
    unsigned long long id = 0; // tells a decode's result which registration it is for
    bool measured = false, broken = false;
    double lengthMs = 0;
    // Device path: the decoded sound while it is in the cache, and the
    // starts that wait for its decode.
    Mix_Chunk* chunk = nullptr;
    bool decoding = false;
    std::vector<Ref<SoundChannel>> waiting;
    std::list<std::string>::iterator lru;
};

// A decode done off the main thread, waiting for the main thread to take it.
struct Decoded {
    std::string name;
    unsigned long long id = 0;
    Mix_Chunk* chunk = nullptr;
    std::string error;
};

// Decodes sounds for the device on a thread of its own, so that no frame
// waits for a decode; results go back through the main queue.
class Decoder {
  public:
    ~Decoder() { stop(); }
    // `onDone` runs on the main thread after each decode.
    void request(std::string name, unsigned long long id, std::string path, void (*onDone)());
    // Results so far; the main thread owns their chunks from here on.
    std::vector<Decoded> take();
    // Waits for the decode under way, drops the rest and frees every result.
    void stop();

  private:
    struct Job {
        std::string name;
        unsigned long long id;
        std::string path;
    };
    void run();

    std::mutex m_;
    std::condition_variable cv_;
    std::deque<Job> jobs_;
    std::vector<Decoded> done_;
    bool stopping_ = false;
    void (*onDone_)() = nullptr;
    std::thread thread_;
};

struct State {
    bool started = false;
    bool mixerOpen = false;
    int mixRate = 0; // frames a second the mixer plays
    // Ends come from the player's clock (headless, or no audio device).
    bool virtualClock = true;
    // The mixer's device, paused while no channel plays so that no mixing
    // pass runs for silence.
    SDL_AudioDeviceID device = 0;
    bool devicePaused = false;
    std::map<std::string, Entry> sounds;
    unsigned long long nextId = 0;
    std::vector<Ref<SoundChannel>> active;
    std::vector<std::string> startedByCode;
    // Per mixer channel, the starts whose end has not been seen yet, oldest
    // first. The mixer reports ends of one channel in start order, so the
    // front is always the start that a report belongs to.
    std::vector<std::deque<Ref<SoundChannel>>> onMixer;
    // Decoded sounds, least recently started first, and their bytes.
    std::list<std::string> cacheOrder;
    std::size_t cacheBytes = 0;
};

State& st() {
    static State s;
    return s;
}

// Frames a mixing pass: a short one for a device that plays, so that a start
// sounds at once; a long one for the dummy device, which nothing plays on,
// so that its thread seldom wakes.
constexpr int kDeviceChunk = 1024, kDummyChunk = 4096;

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
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, dummyDriver ? kDummyChunk : kDeviceChunk) !=
        0) {
        trace(std::string("Sound: cannot open the audio device: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// The device the mixer just opened. The mixer keeps its id to itself; it is
// the one device this process plays, and it plays from its open on.
SDL_AudioDeviceID mixerDevice() {
    for (SDL_AudioDeviceID id = 1; id <= 16; ++id) {
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING) return id;
    }
    return 0;
}

Decoder& decoder() {
    static Decoder d;
    return d;
}

// Bumped at every shutdown so that end reports of a closed mixer still
// waiting in the main queue are dropped.
std::atomic<unsigned> generation{0};

void Decoder::request(std::string name, unsigned long long id, std::string path, void (*onDone)()) {
    std::lock_guard lock(m_);
    onDone_ = onDone;
    jobs_.push_back({std::move(name), id, std::move(path)});
    if (!thread_.joinable()) {
        stopping_ = false;
        thread_ = std::thread([this] { run(); });
    }
    cv_.notify_one();
}

std::vector<Decoded> Decoder::take() {
    std::lock_guard lock(m_);
    std::vector<Decoded> out;
    out.swap(done_);
    return out;
}

void Decoder::stop() {
    {
        std::lock_guard lock(m_);
        stopping_ = true;
        jobs_.clear();
    }
    cv_.notify_one();
    if (thread_.joinable()) thread_.join();
    for (auto& d : take())
        if (d.chunk) Mix_FreeChunk(d.chunk);
}

void Decoder::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_);
            cv_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) {
                // SDL keeps this thread's error text; a thread SDL did not start must free it.
                SDL_TLSCleanup();
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        Decoded d{job.name, job.id, Mix_LoadWAV(job.path.c_str()), {}};
        if (!d.chunk) d.error = Mix_GetError();
        unsigned g = generation.load();
        void (*onDone)() = nullptr;
        {
            std::lock_guard lock(m_);
            done_.push_back(std::move(d));
            onDone = onDone_;
        }
        MainQueue::post([g, onDone] {
            if (g == generation.load()) onDone();
        });
    }
}

double chunkMs(const Mix_Chunk* c) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    double frameBytes = double(SDL_AUDIO_BITSIZE(format) / 8 * channels);
    return double(c->alen) / frameBytes * 1000.0 / double(freq);
}

// The length the mixer will play, in ms, learnt once. The headers tell it
// where the mixer's conversion is exact: a WAV file at any rate (floored to
// whole output frames), an Ogg file at a rate that divides the mixer's.
// Other files are decoded to be measured, as the mixer would play them.
bool measure(Entry& e) {
    auto& s = st();
    if (e.measured) return !e.broken;
    e.measured = true;
    if (!s.mixerOpen) {
        e.broken = true;
        trace("Sound: cannot decode " + e.path + ": no audio decoder");
        return false;
    }
    if (auto info = probeSoundFile(e.path)) {
        auto rate = std::uint64_t(s.mixRate);
        if (info->kind == SoundFileInfo::Kind::Wav || rate % info->rate == 0) {
            std::uint64_t frames = info->frames * rate / info->rate;
            e.lengthMs = double(frames) * 1000.0 / double(rate);
            return true;
        }
    }
    Mix_Chunk* c = Mix_LoadWAV(e.path.c_str());
    if (!c) {
        e.broken = true;
        trace("Sound: cannot decode " + e.path + ": " + Mix_GetError());
        return false;
    }
    e.lengthMs = chunkMs(c);
    Mix_FreeChunk(c);
    return true;
}

void dropChunk(Entry& e) {
    auto& s = st();
    if (!e.chunk) return;
    s.cacheBytes -= e.chunk->alen;
    s.cacheOrder.erase(e.lru);
    Mix_FreeChunk(e.chunk);
    e.chunk = nullptr;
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
    if (s.mixerOpen) {
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&s.mixRate, &format, &channels);
        s.device = mixerDevice();
        pauseWhenSilent();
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
        decoder().stop();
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
    auto& s = st();
    for (const auto& f : files) {
        std::string name = f.stem().string();
        auto found = s.sounds.find(name);
        if (found != s.sounds.end()) {
            trace("Sound: " + f.string() + " not added: the name " + name + " belongs to " +
                  found->second.path);
            continue;
        }
        Entry e;
        e.path = f.string();
        e.module = module;
        e.id = ++s.nextId;
        s.sounds.emplace(name, std::move(e));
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
    if (it == s.sounds.end() || !measure(it->second)) return 0;
    return it->second.lengthMs;
}

std::size_t Sound::cacheBytes() {
    return st().cacheBytes;
}

bool Sound::decoding() {
    for (auto& [name, e] : st().sounds) {
        if (e.decoding) return true;
    }
    return false;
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

    if (s.virtualClock) {
        if (!measure(e)) return ch;
        ch->playing_ = true;
        s.active.push_back(ch);
        std::weak_ptr<SoundChannel> w = ch;
        player().schedule(player().now() + e.lengthMs, [w] {
            if (auto c = w.lock()) finished(c);
        });
        return ch;
    }

    if (e.broken) return ch;
    ch->playing_ = true;
    s.active.push_back(ch);
    if (e.chunk) {
        // Most recently started last: the cache frees from the front.
        s.cacheOrder.splice(s.cacheOrder.end(), s.cacheOrder, e.lru);
        startOnMixer(ch, e.chunk);
        return ch;
    }
    // Not decoded yet: the start sounds once the decoder has it.
    e.waiting.push_back(ch);
    if (!e.decoding) {
        e.decoding = true;
        decoder().request(name, e.id, e.path, &Sound::takeDecoded);
    }
    return ch;
}

void Sound::startOnMixer(const Ref<SoundChannel>& ch, Mix_Chunk* chunk) {
    auto& s = st();
    if (s.devicePaused) {
        // Its thread kept writing silence, so the start sounds at the next pass.
        SDL_PauseAudioDevice(s.device, 0);
        s.devicePaused = false;
    }
    int index = Mix_PlayChannel(-1, chunk, 0);
    if (index < 0) {
        // Every channel is busy: each start gets a channel of its own.
        Mix_AllocateChannels(std::max(8, Mix_AllocateChannels(-1) * 2));
        index = Mix_PlayChannel(-1, chunk, 0);
    }
    if (index < 0) {
        trace("Sound: cannot play " + ch->name_ + ": " + Mix_GetError());
        ch->playing_ = false;
        eraseActive(ch.get());
        pauseWhenSilent();
        return;
    }
    if (s.onMixer.size() <= size_t(index)) s.onMixer.resize(size_t(index) + 1);
    s.onMixer[size_t(index)].push_back(ch);
    ch->mixIndex_ = index;
}

// Main thread: decodes that have finished join the cache, and the starts
// that waited for them sound now, unless they were stopped meanwhile.
void Sound::takeDecoded() {
    auto& s = st();
    for (auto& d : decoder().take()) {
        auto it = s.sounds.find(d.name);
        if (it == s.sounds.end() || it->second.id != d.id) {
            // Forgotten while it was decoding.
            if (d.chunk) Mix_FreeChunk(d.chunk);
            continue;
        }
        Entry& e = it->second;
        e.decoding = false;
        auto waiting = std::move(e.waiting);
        e.waiting.clear();
        if (!d.chunk) {
            e.broken = true;
            trace("Sound: cannot decode " + e.path + ": " + d.error);
            for (auto& c : waiting) {
                c->playing_ = false;
                eraseActive(c.get());
            }
            continue;
        }
        e.chunk = d.chunk;
        if (!e.measured) {
            e.measured = true;
            e.lengthMs = chunkMs(e.chunk);
        }
        s.cacheBytes += e.chunk->alen;
        e.lru = s.cacheOrder.insert(s.cacheOrder.end(), d.name);
        for (auto& c : waiting) {
            if (c->playing_) startOnMixer(c, e.chunk);
        }
    }
    trimCache();
}

// Frees the least recently started sounds until the cache fits its bound. A
// sound on the mixer now stays: freeing it would cut it off.
void Sound::trimCache() {
    auto& s = st();
    auto sounding = [&s](const std::string& name) {
        for (auto& c : s.active) {
            if (c->mixIndex_ >= 0 && c->name_ == name) return true;
        }
        return false;
    };
    for (auto it = s.cacheOrder.begin(); it != s.cacheOrder.end() && s.cacheBytes > kCacheBytes;) {
        const std::string& name = *it++;
        if (!sounding(name)) dropChunk(s.sounds.at(name));
    }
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
    trimCache();
    pauseWhenSilent();
}

// The mixer reports halts as ends too; a halted channel no longer plays, so
// its report completes nothing.
void Sound::finished(const Ref<SoundChannel>& c) {
    if (!c->playing_) return;
    c->playing_ = false;
    eraseActive(c.get());
    trimCache();
    Event e(ev::SoundComplete);
    c->dispatch(e);
}

// Audio thread (or inside Mix_HaltChannel): hand the report to the main thread.
void Sound::onMixerFinished(int index) {
    // Read now, not when the job runs, so a report from before a shutdown keeps its old number.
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
    pauseWhenSilent();
    finished(c);
}

// Main thread, the only one that starts channels: once none plays, the
// device is paused; the next start resumes it.
void Sound::pauseWhenSilent() {
    auto& s = st();
    if (!s.device || s.devicePaused || Mix_Playing(-1) > 0) return;
    SDL_PauseAudioDevice(s.device, 1);
    s.devicePaused = true;
}

void Sound::stopAll() {
    // A copy, because halt erases from the active list during the loop.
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
            dropChunk(it->second);
            it = s.sounds.erase(it);
        } else {
            ++it;
        }
    }
}

bool Sound::deviceAsleep() {
    auto& s = st();
    return s.device && SDL_GetAudioDeviceStatus(s.device) == SDL_AUDIO_PAUSED;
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
