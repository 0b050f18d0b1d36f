/*
 * Chains one-shot jobs on the player's clock, where a tick that is not the last books the next one
 * before its event goes out, so a handler's stop() cancels it.
 */
#include "platform/player/Timer.h"

#include "platform/player/Player.h"

#include <algorithm>

namespace cb {

Timer::Timer(double delayMs, int repeatCount) : delay_(delayMs), repeat_(repeatCount) {}

Timer::~Timer() {
    if (running_) player().cancel(job_);
}

void Timer::start() {
    if (running_) return;
    running_ = true;
    schedule();
}

void Timer::stop() {
    if (!running_) return;
    running_ = false;
    player().cancel(job_);
}

void Timer::reset() {
    stop();
    count_ = 0;
}

void Timer::schedule() {
    std::weak_ptr<Object> self = weak_from_this();
    // A zero delay would never let the clock move on.
    job_ = player().schedule(player().now() + std::max(1.0, delay_), [self] {
        if (auto s = self.lock()) static_cast<Timer*>(s.get())->fire();
    });
}

void Timer::fire() {
    ++count_;
    bool last = repeat_ > 0 && count_ >= repeat_;
    // With a count of 3, the third tick clears running_ first, so its handler may call start().
    if (last) {
        running_ = false;
    } else {
        schedule();
    }
    Event e(ev::Timer);
    dispatch(e);
}

} // namespace cb
