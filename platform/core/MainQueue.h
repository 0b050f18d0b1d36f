#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace cb {

// Work handed to the main thread. Worker threads (web transfers, the audio
// callback) post here; the player drains it between frames, so every event
// reaches handlers on the one thread that runs the app.
class MainQueue {
  public:
    static void post(std::function<void()> task);
    // Runs what was posted before the call; tasks posted meanwhile wait.
    static void drain();
    static bool empty();
};

} // namespace cb
