/*
 * Gathers trace lines in one process-wide list and echoes them to stderr while echo is on, unless
 * the writing thread has a Capture alive, which then takes them instead.
 */
#include "platform/core/Trace.h"

#include <cstdio>
#include <exception>

namespace cb {
namespace {
std::vector<std::string>& store() {
    static std::vector<std::string> lines;
    return lines;
}
bool& echo() {
    static bool on = true;
    return on;
}
thread_local Trace::Capture* capture = nullptr;
} // namespace

void Trace::write(const std::string& line) {
    if (capture) {
        capture->lines_.push_back(line);
        return;
    }
    store().push_back(line);
    if (echo()) std::fprintf(stderr, "%s\n", line.c_str());
}
const std::vector<std::string>& Trace::lines() {
    return store();
}
void Trace::setEcho(bool toStderr) {
    echo() = toStderr;
}
void Trace::clear() {
    store().clear();
}

void runGuarded(const std::function<void()>& fn, const char* what) {
    try {
        fn();
    } catch (const std::exception& e) {
        trace(std::string("Error in ") + what + ": " + e.what());
    }
}

// Remembers the thread's earlier Capture, which the destructor puts back; nested ones must
// therefore end in reverse order, on the thread that made them.
Trace::Capture::Capture() : outer_(capture) {
    capture = this;
}
Trace::Capture::~Capture() {
    capture = outer_;
}
std::vector<std::string> Trace::Capture::take() {
    std::vector<std::string> out;
    out.swap(lines_);
    return out;
}

} // namespace cb
