#include "platform/backend/AppMain.h"

#include <iostream>

#include "Settings.h"
#include "platform/backend/headless/Scenario.h"
#include "platform/core/Trace.h"
#include "platform/library/Library.h"
#include "platform/player/Player.h"

namespace cb {

AppOptions parseAppOptions(int argc, char** argv) {
    AppOptions o;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) {
                o.error = a + " needs a value";
                return;
            }
            into = args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--scenario") {
            value(o.scenario);
        } else if (a == "--data-dir") {
            value(o.dataDir);
        } else if (a == "--ads") {
            value(o.ads);
            if (o.ads != "none" && o.ads != "sim" && o.ads != "sim-late") {
                o.error = "--ads takes none, sim or sim-late";
            }
        } else if (a == "--promo-base") {
            value(o.promoBase);
        } else if (a == "--library") {
            value(o.library);
        } else if (a == "--root") {
            value(o.rootClass);
        } else {
            o.error = "unknown option " + a;
        }
        if (!o.error.empty()) break;
    }
    if (o.error.empty() && o.headless && o.scenario.empty())
        o.error = "--headless needs --scenario FILE";
    return o;
}

int runApp(const AppOptions& options, const AppParts& parts) {
    if (!options.error.empty()) {
        std::cerr << "crayonbox: " << options.error << "\n"
                  << "usage: crayonbox [--headless --scenario FILE] [--data-dir DIR] "
                     "[--ads none|sim|sim-late] [--promo-base URL]\n";
        return 2;
    }
    auto& p = player();
    p.setFrameRate(settings::frameRate);
    Trace::setEcho(!options.headless);

    Ref<DisplayObject> root;
    if (!options.library.empty()) {
        std::string err;
        if (!Library::loadFile(options.library, err)) {
            std::cerr << err << "\n";
            return 2;
        }
        root = ClassRegistry::make(options.rootClass);
    } else if (parts.makeRoot) {
        root = parts.makeRoot();
    }
    if (root) p.stage().addChild(root);

    if (!options.headless) {
        std::cerr << "crayonbox: the window backend is not built yet\n";
        return 2;
    }
    ScenarioRunner runner;
    runner.root = [&](const std::string& name) -> DisplayObject* {
        if (name == "host") return root.get();
        return parts.scenarioRoot ? parts.scenarioRoot(name) : nullptr;
    };
    runner.services.exited = [&] { return p.exitRequested(); };
    return runner.runFile(options.scenario, std::cout, std::cerr);
}

} // namespace cb
