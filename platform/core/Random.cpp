/*
 * Keeps the generator and the queue in one static state, built at first use from the random
 * device, so unseeded runs normally differ.
 */
#include "platform/core/Random.h"

namespace cb {
namespace {
struct State {
    std::mt19937_64 gen{std::random_device{}()};
    std::deque<double> queued;
};
State& state() {
    static State s;
    return s;
}
} // namespace

double Random::next() {
    auto& s = state();
    if (!s.queued.empty()) {
        double v = s.queued.front();
        s.queued.pop_front();
        return v;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(s.gen);
}
// Restarts the generator only; values still queued are returned first.
void Random::seed(unsigned v) {
    state().gen.seed(v);
}
void Random::queue(double value) {
    state().queued.push_back(value);
}
void Random::clearQueue() {
    state().queued.clear();
}

} // namespace cb
