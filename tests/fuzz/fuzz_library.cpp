// Library files are data the app trusts least after the web: whatever bytes
// they hold, loading gives a registered library or an error naming the file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/core/Trace.h"
#include "platform/library/Library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (cb::Trace::setEcho(false), true);
    (void)quiet;
    cb::Trace::clear();
    cb::ClassRegistry::clear();
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    bool ok = cb::Library::loadText(text, ".", "fuzz.json", error);
    if (!ok && error.find("fuzz.json") == std::string::npos) std::abort();
    if (ok) {
        // Making every symbol exercises timelines, states and placements.
        for (const char* name : {"A", "B", "C", "Main"}) {
            if (cb::ClassRegistry::hasSymbol(name)) {
                try {
                    auto o = cb::ClassRegistry::make(name);
                    if (auto* clip = dynamic_cast<cb::Clip*>(o.get())) {
                        for (int f = 1; f <= std::min(clip->totalFrames(), 50); ++f)
                            clip->gotoAndStop(f);
                    }
                } catch (const std::exception&) {
                }
            }
        }
    }
    return 0;
}
