#pragma once
#include <deque>
#include <random>

namespace cb {

// The app's one uniform random source in [0, 1). Tests queue exact values
// that the next draws return before the generator takes over again.
class Random {
  public:
    static double next();
    static void seed(unsigned s);
    static void queue(double value);
    static void clearQueue();
};

} // namespace cb
