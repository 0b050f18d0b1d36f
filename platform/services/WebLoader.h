#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/DisplayContainer.h"
#include "platform/events/EventDispatcher.h"

namespace cb {

// Loads a text file or a JPEG picture over http or https. Transfers run on
// one worker thread for the whole app; their events (ev::Progress, then
// ev::Complete or ev::IOError, as DataEvent) are posted to the main queue and
// dispatched from there. Create with std::make_shared: events find their
// loader through a weak reference, so a loader dropped mid-load simply hears
// nothing more.
class WebLoader : public EventDispatcher {
  public:
    static constexpr size_t kDefaultMaxBytes = 4 * 1024 * 1024;

    WebLoader() = default;
    ~WebLoader() override;

    // A load has no time limit: it ends when it completes or fails, or
    // when close() or a new load ends it. A new load takes the place of one
    // still under way, whose events are then never dispatched. Failures, a
    // refused URL included, arrive as ev::IOError events, never from inside
    // these calls.
    void loadText(const std::string& url);
    void loadImage(const std::string& url);
    // Stops the load under way without any further event.
    void close();

    bool loading() const { return current_ != 0; }
    const std::string& url() const { return url_; }
    // What the last completed load brought.
    const std::string& text() const { return text_; }
    const std::shared_ptr<const BitmapData>& image() const { return image_; }
    double bytesLoaded() const { return bytesLoaded_; }
    double bytesTotal() const { return bytesTotal_; }

    // Replies longer than this are cut off and reported as errors; applies
    // to loads started afterwards.
    void setMaxBytes(size_t bytes) { maxBytes_ = bytes; }
    size_t maxBytes() const { return maxBytes_; }

    // Blocks until no transfer is under way and every outcome has been
    // posted, or `maxMs` ran out (then false).
    static bool waitIdle(int maxMs);
    // Like waitIdle, but also gives up (false) once no transfer has made
    // progress (started, received a byte, ended) for `quietMs`. Headless runs
    // call it before each virtual frame: replies of a host that answers land
    // on the same frame every run, and a host that stalls costs one quiet
    // spell, not a wait on every frame.
    static bool settle(int quietMs, int maxMs);
    // Stops the worker and drops every transfer (their loaders hear nothing
    // more); the next load starts it again. Also done at exit.
    static void shutdown();

    enum class Kind { Text, Image };

  private:
    friend class WebEngine;
    struct Outcome;
    void deliver(uint64_t id, const Outcome& outcome);
    void start(const std::string& url, Kind kind);

    uint64_t current_ = 0;
    std::string url_, text_;
    std::shared_ptr<const BitmapData> image_;
    double bytesLoaded_ = 0, bytesTotal_ = 0;
    size_t maxBytes_ = kDefaultMaxBytes;
};

} // namespace cb
