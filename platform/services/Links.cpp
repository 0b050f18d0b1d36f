/*
 * Filters links by their form and starts an external program with the accepted ones. open() asks
 * allowed(), spawns the opener unless the mode is headless, and only then records the link, so
 * last() keeps its old value after a refusal or a failed start. Mode, opener and last link sit in
 * one static state without a lock, so calls must not overlap on different threads.
 */
#include "platform/services/Links.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>
#include <vector>

#include "Settings.h"
#include "platform/core/Trace.h"

extern char** environ;

namespace cb {
namespace {
struct State {
    bool headless = true;
    std::string opener = "xdg-open";
    std::string last;
};
State& st() {
    static State s;
    return s;
}

bool hasScheme(const std::string& url, const char* scheme) {
    size_t n = std::strlen(scheme);
    if (url.size() <= n + 3) return false;
    for (size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    }
    return url.compare(n, 3, "://") == 0;
}

// A refused link may hold anything; keep the trace to one readable line.
std::string printable(const std::string& url) {
    std::string out = url;
    for (char& c : out) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = '?';
    }
    return out;
}

bool spawnOpener(const std::string& program, const std::string& url) {
    std::string prog = program, arg = url;
    std::vector<char*> argv{prog.data(), arg.data(), nullptr};
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // The child starts with no blocked signals and default SIGPIPE handling,
    // whatever this process has set up.
    sigset_t none, defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, prog.c_str(), nullptr, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    // posix_spawnp returns the error number itself, so errno is not consulted here.
    if (rc != 0) {
        trace("Links: cannot start " + program + ": " + std::strerror(rc));
        return false;
    }
    // Reaped on the side so the app never waits and leaves no zombie.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
} // namespace

void Links::init(bool headless) {
    st().headless = headless;
    st().last.clear();
}

void Links::setOpener(std::string program) {
    st().opener = std::move(program);
}

bool Links::allowed(const std::string& url) {
    // Blanks and control characters are ruled out first, so the store form is held to this as
    // well.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return false;
    }
    const std::string store = settings::storeBase;
    // An empty store base would be a prefix of every link and let all of them through, so it is
    // skipped.
    if (!store.empty() && url.compare(0, store.size(), store) == 0) return true;
    return hasScheme(url, "http") || hasScheme(url, "https");
}

bool Links::open(const std::string& url) {
    auto& s = st();
    if (!allowed(url)) {
        trace("Links: refused \"" + printable(url) + "\": only http, https and store links open");
        return false;
    }
    if (!s.headless && !spawnOpener(s.opener, url)) return false;
    s.last = url;
    return true;
}

const std::string& Links::last() {
    return st().last;
}

void Links::reset() {
    st().last.clear();
}

} // namespace cb
