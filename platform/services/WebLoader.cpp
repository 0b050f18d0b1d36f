/*
 * Loads text and JPEG images over http and https without blocking the main thread. A loader gives
 * each load an id and submits it to a shared engine, whose single worker thread drives all
 * transfers through libcurl. Progress, completion and errors travel back through the main queue to
 * deliver(), which updates the loader and dispatches the event. The id ties the two sides
 * together: a loader accepts only outcomes that carry its current id, so closing it or starting
 * again silences the old load at once, even before the worker has dropped the transfer.
 */
#include "platform/services/WebLoader.h"

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <curl/curl.h>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/MainQueue.h"
#include "platform/core/Trace.h"
#include "platform/library/Jpeg.h"

namespace cb {

// What the worker hands to the main thread. `text` is the reply body for a completed text load and
// the message for an error; a `total` of 0 in a progress report means the length is not known.
struct WebLoader::Outcome {
    enum class What { Progress, Complete, Error };
    explicit Outcome(What w) : what(w) {}
    What what;
    double loaded = 0, total = 0;
    std::string text;
    std::shared_ptr<const BitmapData> image;
};

namespace {

using Clock = std::chrono::steady_clock;

// Starts at 1 because a current_ of 0 means that no load is under way.
std::atomic<uint64_t> nextId{1};

struct Request {
    uint64_t id;
    // Weak, so that a running transfer does not keep an abandoned loader alive.
    std::weak_ptr<Object> owner;
    std::string url;
    WebLoader::Kind kind;
    size_t maxBytes;
};

bool webScheme(const std::string& url) {
    const auto sep = url.find("://");
    if (sep == std::string::npos || sep + 3 >= url.size()) return false;
    std::string scheme = url.substr(0, sep);
    for (auto& c : scheme)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return scheme == "http" || scheme == "https";
}

std::string failure(const std::string& url, const std::string& why) {
    return "web load of " + url + " failed: " + why;
}

} // namespace

// The one worker thread and its libcurl multi handle.
class WebEngine {
  public:
    WebEngine() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Started last, because run() uses multi_ from its first round.
        worker_ = std::thread([this] { run(); });
    }

    // The worker must be joined before live_ is touched, since it uses that map without a lock.
    // Each easy handle then leaves the multi handle before it is freed, and the multi handle goes
    // last. Unfinished loads get no outcome.
    ~WebEngine() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        curl_multi_wakeup(multi_);
        worker_.join();
        for (auto& [easy, t] : live_) {
            curl_multi_remove_handle(multi_, easy);
            curl_easy_cleanup(easy);
        }
        live_.clear();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
        std::lock_guard lock(m_);
        busy_ = 0;
        idle_.notify_all();
    }

    void submit(Request r) {
        {
            std::lock_guard lock(m_);
            // Counted here rather than when the worker picks the request up, so that a waitIdle()
            // right after a load already sees it.
            ++busy_;
            lastMove_ = Clock::now();
            incoming_.push_back(std::move(r));
        }
        curl_multi_wakeup(multi_);
    }

    // Only queues the id: the handles belong to the worker, which drops the transfer in its next
    // round.
    void cancel(uint64_t id) {
        {
            std::lock_guard lock(m_);
            cancels_.push_back(id);
        }
        curl_multi_wakeup(multi_);
    }

    // True once no request is pending. Outcomes are posted before a request is counted as ended,
    // so by then they are in the main queue, though perhaps not yet delivered.
    bool waitIdle(int maxMs) {
        std::unique_lock lock(m_);
        return idle_.wait_for(lock, std::chrono::milliseconds(maxMs),
                              [this] { return busy_ == 0; });
    }

    // Like waitIdle(), but also gives up once nothing has moved for quietMs. With quietMs 200 and
    // a last move at 0 ms, a byte at 150 ms shifts the deadline to 350 ms. Moves do not signal
    // idle_; the wait wakes at the old deadline and the loop works out the new one.
    bool settle(int quietMs, int maxMs) {
        std::unique_lock lock(m_);
        const auto end = Clock::now() + std::chrono::milliseconds(maxMs);
        while (busy_ > 0) {
            const auto quietEnd = lastMove_ + std::chrono::milliseconds(quietMs);
            const auto now = Clock::now();
            if (now >= quietEnd || now >= end) return false;
            idle_.wait_until(lock, std::min(quietEnd, end));
        }
        return true;
    }

    static void post(const std::weak_ptr<Object>& owner, uint64_t id, WebLoader::Outcome o) {
        MainQueue::post([owner, id, o = std::move(o)] {
            // The owner is locked only when the job runs, so a loader destroyed meanwhile is
            // skipped, and one that exists stays alive throughout its listeners' calls. The
            // downcast holds because owners come from WebLoader::start().
            if (auto alive = owner.lock()) static_cast<WebLoader&>(*alive).deliver(id, o);
        });
    }

  private:
    // Lives on the heap at a fixed address, because libcurl keeps pointers to it and to its error
    // buffer for as long as the transfer runs.
    struct Transfer {
        WebEngine* engine = nullptr;
        Request req;
        CURL* easy = nullptr;
        std::string body;
        bool overSize = false;
        char error[CURL_ERROR_SIZE] = {};
    };

    static size_t onData(char* data, size_t size, size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const size_t len = size * count;
        // With a limit of 100 and 90 bytes held, 20 more are refused whole. Returning 0 makes
        // libcurl abort with a general write error, so overSize records the real reason for
        // complete().
        if (t->body.size() + len > t->req.maxBytes) {
            t->overSize = true;
            return 0;
        }
        t->body.append(data, len);
        t->engine->moved();
        // Stays negative when the server announced no length, which is then reported as a total of
        // 0.
        curl_off_t total = -1;
        curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        WebLoader::Outcome o{WebLoader::Outcome::What::Progress};
        o.loaded = double(t->body.size());
        o.total = total > 0 ? double(total) : 0;
        post(t->req.owner, t->req.id, std::move(o));
        return len;
    }

    static size_t onHeader(char*, size_t size, size_t count, void* user) {
        static_cast<Transfer*>(user)->engine->moved();
        return size * count;
    }

    // A transfer made progress: it started, a reply byte came, or it ended.
    void moved() {
        std::lock_guard lock(m_);
        lastMove_ = Clock::now();
    }

    // Ends one request in the count. Each submitted request must get here exactly once, through
    // fail(), complete() or drop(); a missed call would leave waitIdle() waiting until its time
    // runs out.
    void finished() {
        std::lock_guard lock(m_);
        lastMove_ = Clock::now();
        if (busy_ > 0 && --busy_ == 0) idle_.notify_all();
    }

    void begin(Request r) {
        auto t = std::make_unique<Transfer>();
        t->engine = this;
        t->req = std::move(r);
        t->easy = multi_ ? curl_easy_init() : nullptr;
        if (!t->easy) {
            fail(*t, "cannot start a transfer");
            return;
        }
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, t->req.url.c_str());
        // Only the web: no file:, ftp: or other scheme, not even by a redirect.
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
        // Keeps libcurl from using signals, which are process-wide and unsuited to a transfer on a
        // worker thread.
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // Servers on this machine are reached directly, even when the environment names a proxy.
        curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // No time limit of our own: a transfer ends when it completes, fails,
        // or its loader closes it or takes a new load.
        curl_easy_setopt(e, CURLOPT_FAILONERROR, 1L);
        // Lets libcurl refuse a reply whose announced length is too large; onData() catches the
        // ones that announce none.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(t->req.maxBytes));
        curl_easy_setopt(e, CURLOPT_USERAGENT, "CrayonBox/1.0");
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WebEngine::onData);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &WebEngine::onHeader);
        curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
        curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
        // A handle that was not added never enters live_, so it has to be freed here.
        if (curl_multi_add_handle(multi_, e) != CURLM_OK) {
            fail(*t, "cannot start a transfer");
            curl_easy_cleanup(e);
            return;
        }
        // Moves only the pointer; the Transfer itself stays where libcurl's callbacks expect it.
        live_.emplace(e, std::move(t));
    }

    void fail(const Transfer& t, const std::string& why) {
        WebLoader::Outcome o{WebLoader::Outcome::What::Error};
        o.text = failure(t.req.url, why);
        post(t.req.owner, t.req.id, std::move(o));
        finished();
    }

    // Turns a finished transfer into one outcome. The easy handle must still exist, as the status
    // is read from it. The size test comes first because a refusal by onData() would otherwise be
    // reported as a plain write error.
    void complete(Transfer& t, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        if (t.overSize || code == CURLE_FILESIZE_EXCEEDED) {
            fail(t, "the reply is over the limit of " + std::to_string(t.req.maxBytes) + " bytes");
        } else if (code == CURLE_HTTP_RETURNED_ERROR || (code == CURLE_OK && status >= 400)) {
            fail(t, "the server answered HTTP " + std::to_string(status));
        } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
            fail(t, "only http and https are loaded (" +
                        std::string(t.error[0] ? t.error : curl_easy_strerror(code)) + ")");
        } else if (code != CURLE_OK) {
            fail(t, t.error[0] ? t.error : curl_easy_strerror(code));
        } else if (t.req.kind == WebLoader::Kind::Image) {
            std::string why;
            // Decoded on the worker, so that a large picture does not hold up a frame.
            auto bmp = decodeJpeg(reinterpret_cast<const unsigned char*>(t.body.data()),
                                  t.body.size(), why);
            if (!bmp) {
                fail(t, why);
                return;
            }
            WebLoader::Outcome o{WebLoader::Outcome::What::Complete};
            o.loaded = o.total = double(t.body.size());
            o.image = std::move(bmp);
            post(t.req.owner, t.req.id, std::move(o));
            finished();
        } else {
            WebLoader::Outcome o{WebLoader::Outcome::What::Complete};
            o.loaded = o.total = double(t.body.size());
            o.text = std::move(t.body);
            post(t.req.owner, t.req.id, std::move(o));
            finished();
        }
    }

    // Ends a cancelled transfer without an outcome. An id that has already finished is not found,
    // and nothing happens, so its request is not counted down twice.
    void drop(uint64_t id) {
        for (auto it = live_.begin(); it != live_.end(); ++it) {
            if (it->second->req.id != id) continue;
            curl_multi_remove_handle(multi_, it->first);
            curl_easy_cleanup(it->first);
            live_.erase(it);
            finished();
            return;
        }
    }

    void run() {
        for (;;) {
            std::vector<Request> incoming;
            std::vector<uint64_t> cancels;
            {
                std::lock_guard lock(m_);
                if (stop_) return;
                incoming.swap(incoming_);
                cancels.swap(cancels_);
            }
            // Begins come before cancels: a load submitted and cancelled between two rounds must
            // already be in live_ for drop() to find it, or it would run on.
            for (auto& r : incoming)
                begin(std::move(r));
            for (uint64_t id : cancels)
                drop(id);

            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg != CURLMSG_DONE) continue;
                CURL* easy = msg->easy_handle;
                // Copied now, because the message is no longer valid once its handle is removed
                // from the multi handle.
                const CURLcode code = msg->data.result;
                auto it = live_.find(easy);
                if (it == live_.end()) continue;
                std::unique_ptr<Transfer> t = std::move(it->second);
                live_.erase(it);
                curl_multi_remove_handle(multi_, easy);
                complete(*t, code);
                curl_easy_cleanup(easy);
            }
            // Sleeps until a socket is ready, a wakeup arrives or a second passes. A wakeup sent
            // just before the call still ends it at once, so a new request does not sit out the
            // second.
            if (curl_multi_poll(multi_, nullptr, 0, 1000, nullptr) != CURLM_OK) {
                // Without a working multi handle there is nothing to wait on.
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
    }

    // Driven by the worker alone while it runs; other threads only call curl_multi_wakeup, which
    // libcurl allows from any thread.
    CURLM* multi_ = nullptr;
    std::thread worker_;
    std::mutex m_;
    std::condition_variable idle_;
    std::vector<Request> incoming_;
    std::vector<uint64_t> cancels_;
    // Requests submitted and not yet ended, those still in incoming_ included; guarded by m_.
    size_t busy_ = 0;
    Clock::time_point lastMove_;
    bool stop_ = false;
    std::map<CURL*, std::unique_ptr<Transfer>> live_; // worker thread only
};

namespace {

// Set once the slot is gone at exit, for loaders that outlive it.
std::atomic<bool> slotGone{false};

struct EngineSlot {
    std::mutex m;
    std::shared_ptr<WebEngine> engine;
    // The main queue must outlive the worker that posts to it: touching it
    // here makes its storage older than this slot, so it is destroyed later.
    EngineSlot() { MainQueue::empty(); }
    ~EngineSlot() {
        // Joins the worker while the slot still exists; only then does the flag turn later
        // engine() calls away.
        engine.reset();
        slotGone = true;
    }
};

EngineSlot& slot() {
    static EngineSlot s;
    return s;
}

// Closing and waiting pass false, so they never start a worker just to find nothing to do. The
// returned pointer keeps the engine alive for the caller even if shutdown() empties the slot
// meanwhile.
std::shared_ptr<WebEngine> engine(bool create) {
    if (slotGone) return nullptr;
    auto& s = slot();
    std::lock_guard lock(s.m);
    if (!s.engine && create) s.engine = std::make_shared<WebEngine>();
    return s.engine;
}

} // namespace

WebLoader::~WebLoader() {
    close();
}

void WebLoader::loadText(const std::string& url) {
    start(url, Kind::Text);
}
void WebLoader::loadImage(const std::string& url) {
    start(url, Kind::Image);
}

void WebLoader::close() {
    if (current_ == 0) return;
    if (auto e = engine(false)) e->cancel(current_);
    // From here deliver() ignores outcomes of the old load that are already in the main queue.
    current_ = 0;
}

void WebLoader::start(const std::string& url, Kind kind) {
    close();
    url_ = url;
    text_.clear();
    image_.reset();
    bytesLoaded_ = bytesTotal_ = 0;
    // Taken before the checks below, so that the error for a bad scheme carries an id deliver()
    // accepts.
    current_ = nextId++;
    std::weak_ptr<Object> self = weak_from_this();
    if (self.expired()) {
        trace("WebLoader for " + url + " was not made with std::make_shared; it can hear no reply");
        return;
    }
    if (!webScheme(url)) {
        Outcome o{Outcome::What::Error};
        o.text = failure(url, "only http and https URLs are loaded");
        // Goes through the main queue like any other failure, so the caller does not get the event
        // from inside its own load call.
        WebEngine::post(self, current_, std::move(o));
        return;
    }
    engine(true)->submit(Request{current_, std::move(self), url, kind, maxBytes_});
}

void WebLoader::deliver(uint64_t id, const Outcome& o) {
    if (id != current_) return;
    DataEvent e(o.what == Outcome::What::Progress   ? ev::Progress
                : o.what == Outcome::What::Complete ? ev::Complete
                                                    : ev::IOError,
                o.text);
    e.bytesLoaded = o.loaded;
    e.bytesTotal = o.total;
    if (o.what == Outcome::What::Progress) {
        bytesLoaded_ = o.loaded;
        bytesTotal_ = o.total;
    } else {
        // Cleared before the dispatch so that a listener can start the next load; clearing it
        // afterwards would wipe the new load's id.
        current_ = 0;
        if (o.what == Outcome::What::Complete) {
            bytesLoaded_ = o.loaded;
            bytesTotal_ = o.total;
            // Set only on completion: after an error the loader's text stays empty and the message
            // is found in the event alone.
            text_ = o.text;
            image_ = o.image;
        }
    }
    dispatch(e);
}

bool WebLoader::waitIdle(int maxMs) {
    auto e = engine(false);
    // Without an engine nothing is pending, which counts as idle.
    return !e || e->waitIdle(maxMs);
}

bool WebLoader::settle(int quietMs, int maxMs) {
    auto e = engine(false);
    return !e || e->settle(quietMs, maxMs);
}

void WebLoader::shutdown() {
    if (slotGone) return;
    std::shared_ptr<WebEngine> e;
    {
        auto& s = slot();
        std::lock_guard lock(s.m);
        // The swap moves the engine out under the lock, but it is released only at the end of the
        // function, so joining the worker does not hold up others who need the slot. A later load
        // creates a new engine.
        e.swap(s.engine);
    }
}

} // namespace cb
