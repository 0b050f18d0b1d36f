#pragma once
#include <string>

namespace cb {

struct WindowOptions {
    std::string title = "Crayon Box";
    int width = 800, height = 480; // the window's size at start
    bool fullscreen = false;
};

// Runs the player in a window until the app asks to end or the window is
// closed: real time drives the frames, the mouse and touches are the pointer,
// the stage is drawn letterboxed at any window size (F11: fullscreen).
// Returns the process's exit status.
int runWindow(const WindowOptions& options = {});

} // namespace cb
