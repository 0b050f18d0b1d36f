#include "platform/backend/AppMain.h"

#include <filesystem>
#include <iostream>
#include <unistd.h>

#include "Settings.h"
#include "platform/backend/headless/Scenario.h"
#include "platform/backend/sdl/Window.h"
#include "platform/core/Trace.h"
#include "platform/library/Library.h"
#include "platform/player/Player.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextLayout.h"
#include "platform/services/Ads.h"
#include "platform/services/App.h"
#include "platform/services/Links.h"
#include "platform/services/LocalRecord.h"
#include "platform/services/ModuleLoader.h"
#include "platform/services/PromoHost.h"
#include "platform/services/Sound.h"
#include "platform/services/WebLoader.h"

namespace cb {

// Stops at the first mistake, so the message names the first wrong word. An option given twice
// keeps its last value. argc must be at least 1, as the program name is skipped.
AppOptions parseAppOptions(int argc, char** argv) {
    AppOptions o;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's index past the value it takes. The next word is taken as it stands,
        // even if it begins with dashes.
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
            // When the value is missing, o.ads still holds an accepted mode, so this test passes
            // and the message about the missing value is kept.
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

namespace {
// The assets, found from the executable's folder: beside it in the build tree,
// else where the installation puts them.
std::string findAssets() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return Library::assetRoot();
    auto beside = exe.parent_path() / "assets";
    if (std::filesystem::is_directory(beside, ec)) return beside.string();
    return (exe.parent_path() / CB_ASSETS_FROM_APP).lexically_normal().string();
}

// Ends the run in an order that the statics of the process do not know: the
// app's objects (host, modules, the simulated adverts' views) must be gone
// while the services they call still stand, which at exit they may not. The
// output is flushed first, so the run's summary survives whatever the
// teardown meets.
void endRun(Ref<DisplayObject>& root) {
    std::cout.flush();
    std::cerr.flush();
    // No worker posts any more outcomes to the main queue.
    WebLoader::shutdown();
    if (root) {
        if (auto* parent = root->parent()) parent->removeChild(root.get());
        root.reset();
    }
    // The stage, the jobs on the clock and everything they hold.
    Player::reset();
    Ads::select("none");
    Sound::shutdown();
}
} // namespace

int runApp(const AppOptions& options, const AppParts& parts) {
    if (!options.error.empty()) {
        std::cerr << "crayonbox: " << options.error << "\n"
                  << "usage: crayonbox [--headless --scenario FILE] [--data-dir DIR] "
                     "[--ads none|sim|sim-late] [--promo-base URL]\n";
        return 2;
    }
    auto& p = player();
    p.setFrameRate(settings::frameRate);
    Library::setAssetRoot(findAssets());
    text::setFontFolder((std::filesystem::path(Library::assetRoot()) / "fonts").string());
    Trace::setEcho(!options.headless);
    if (!options.dataDir.empty()) LocalRecord::setDataDir(options.dataDir);
    Sound::init(options.headless);
    Links::init(options.headless);
    if (!options.promoBase.empty()) PromoHost::setBase(options.promoBase);
    Ads::select(options.ads);
    // The host's sounds; modules add their own when they load.
    auto hostSounds = std::filesystem::path(Library::assetRoot()) / "host" / "sounds";
    if (std::error_code ec; std::filesystem::is_directory(hostSounds, ec))
        Sound::addFolder(hostSounds.string());

    Ref<DisplayObject> root;
    std::string error;
    try {
        if (!options.library.empty()) {
            if (Library::loadFile(options.library, error)) {
                root = ClassRegistry::make(options.rootClass);
            }
        } else if (parts.makeRoot) {
            root = parts.makeRoot(error);
        }
    } catch (const std::exception& e) {
        // The library read, but its root cannot be made from it.
        error = std::string(e.what()) + " (" +
                (options.library.empty() ? "the app's root" : options.library) + ")";
        root.reset();
    }
    if (!error.empty()) {
        // Without its root the app would show an empty stage forever.
        std::cerr << "crayonbox: cannot start: " << error << "\n";
        endRun(root);
        return 2;
    }
    if (root) p.stage().addChild(root);

    if (!options.headless) {
        ModuleLoader::setBackgroundReading(true);
        int status = runWindow();
        endRun(root);
        return status;
    }
    // Web transfers settle before each virtual frame, so their events land
    // at a fixed point of the script; a transfer that makes no progress for
    // a short spell is left to run on.
    p.beforeStep = [] { WebLoader::settle(1000, 5000); };
    Renderer renderer;
    ScenarioRunner runner;
    runner.root = [&](const std::string& name) -> DisplayObject* {
        if (name == "host") return root.get();
        return parts.scenarioRoot ? parts.scenarioRoot(name) : nullptr;
    };
    auto& sv = runner.services;
    sv.exited = [] { return App::exited(); };
    sv.takeSoundsStarted = [] {
        std::string all;
        for (auto& n : Sound::takeStartedByCode())
            all += (all.empty() ? "" : " ") + n;
        return all;
    };
    sv.soundPlaying = [](const std::string& n) { return Sound::isPlaying(n); };
    sv.anySoundPlaying = [] { return Sound::anyPlaying(); };
    sv.readRecord = [name = parts.recordName](std::map<std::string, std::string>& out) {
        if (name.empty()) return false;
        auto stored = LocalRecord::readStored(name);
        if (!stored) return false;
        out = *stored;
        return true;
    };
    sv.lastOpened = [] { return Links::last(); };
    sv.bannerState = [] { return Ads::bannerState(); };
    sv.interstitialState = [] { return Ads::interstitialState(); };
    sv.adCommand = [](const std::string& w) { return Ads::command(w); };
    sv.render = [&] { renderer.render(p.stage()); };
    sv.pixel = [&](int x, int y) { return renderer.pixel(x, y); };
    sv.writeShot = [&](const std::string& f) { return renderer.writePng(f); };
    int status = runner.runFile(options.scenario, std::cout, std::cerr);
    endRun(root);
    return status;
}

} // namespace cb
