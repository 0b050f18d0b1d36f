#pragma once
#include "platform/events/EventDispatcher.h"

namespace cb {

// A repeating timer on the player's clock; ticks arrive between frames.
// Create with std::make_shared.
class Timer : public EventDispatcher {
  public:
    explicit Timer(double delayMs, int repeatCount = 0);
    ~Timer() override;
    void start();
    void stop();
    void reset();
    bool running() const { return running_; }
    int currentCount() const { return count_; }
    double delay() const { return delay_; }
    void setDelay(double ms) { delay_ = ms; }

  private:
    void schedule();
    void fire();
    double delay_;
    int repeat_;
    int count_ = 0;
    bool running_ = false;
    unsigned long long job_ = 0;
};

} // namespace cb
