/*
 * Starts the host by handing runApp two callbacks: one loads the library and then makes the root
 * from it, the other finds a slot's module by name.
 */
#include <filesystem>

#include "host/HostMain.h"
#include "platform/backend/AppMain.h"
#include "platform/library/Library.h"

int main(int argc, char** argv) {
    cb::AppParts parts;
    HostMain* host = nullptr;
    parts.makeRoot = [&](std::string& error) -> cb::Ref<cb::DisplayObject> {
        auto file = std::filesystem::path(cb::Library::assetRoot()) / "host" / "host.json";
        if (!cb::Library::loadFile(file.string(), error)) return nullptr;
        auto root = cb::ClassRegistry::makeAs<HostMain>("HostMain");
        host = root.get();
        return root;
    };
    parts.scenarioRoot = [&](const std::string& name) -> cb::DisplayObject* {
        // "slot3" gives 3; "slot9" passes this test too, but slotRoot answers it with null.
        if (host && name.size() == 5 && name.rfind("slot", 0) == 0)
            return host->slotRoot(name[4] - '0');
        return nullptr;
    };
    parts.recordName = "repe1";
    return cb::runApp(cb::parseAppOptions(argc, argv), parts);
}
