#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/display/Clip.h"

namespace cb {

struct AppOptions {
    bool headless = false;
    std::string scenario;
    std::string dataDir;
    std::string ads = "none";
    std::string promoBase;
    // Test runs without the host: a library file and the class of its root.
    std::string library, rootClass;
    std::string error; // set when the command line is wrong
};

AppOptions parseAppOptions(int argc, char** argv);

// What the app adds: its root, and how scenario roots (host, slot1..slot4) resolve.
struct AppParts {
    // Null with `error` set (naming the file and the reason), or a thrown
    // std::exception, when the app cannot start; the run then ends with that
    // message on standard error and status 2.
    std::function<Ref<DisplayObject>(std::string& error)> makeRoot;
    std::function<DisplayObject*(const std::string&)> scenarioRoot;
    std::string recordName; // the stored record that `expect record` reads
};

// Starts the services, places the root and runs the window or the scenario.
// Returns the process's exit status.
int runApp(const AppOptions& options, const AppParts& parts);

} // namespace cb
