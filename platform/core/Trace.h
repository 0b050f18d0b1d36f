#pragma once
#include <functional>
#include <string>
#include <vector>

namespace cb {

// The developer's debug trace. The window build writes it to stderr; headless
// runs record every line so scenarios can check order and text.
class Trace {
  public:
    static void write(const std::string& line);
    static const std::vector<std::string>& lines();
    static void setEcho(bool toStderr);
    static void clear();

    // While one lives, the lines its thread writes are kept in it instead,
    // for a worker thread to hand them to the main thread.
    class Capture {
      public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        std::vector<std::string> take();

      private:
        friend class Trace;
        std::vector<std::string> lines_;
        Capture* outer_;
    };
};

inline void trace(const std::string& line) {
    Trace::write(line);
}

// Runs a script or handler, so a failure ends only it: the failure is traced.
void runGuarded(const std::function<void()>& fn, const char* what);

} // namespace cb
