#pragma once

namespace cb {

// The application's own end: the quit command of the exit panel and of a
// module's quit control.
class App {
  public:
    // Records the command and asks the player to end the app.
    static void quit();
    // Whether quit() was given since the start (or the last reset()).
    static bool exited();
    static void reset();
};

} // namespace cb
