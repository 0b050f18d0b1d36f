#pragma once
#include <string>
#include <vector>

#include "platform/display/ClassRegistry.h"

namespace cb {

// A library file read but not registered yet: its symbols in file order, a
// picture's region symbols before the picture's own; or the error that
// stopped the reading, naming the file and the place.
struct ParsedLibrary {
    std::string source;
    std::vector<SymbolDef> symbols;
    std::string error;
};

// Reads library files (JSON with SVG and PNG artwork beside it) into the registry.
class Library {
  public:
    // Loads `path`; artwork paths inside are relative to the file's folder.
    // Returns false and sets `error` (naming the file and the place) on
    // failure; nothing of a failed file is registered.
    static bool loadFile(const std::string& path, std::string& error, const void* module = nullptr);
    static bool loadText(const std::string& json, const std::string& baseDir,
                         const std::string& sourceName, std::string& error,
                         const void* module = nullptr);
    // loadFile in two steps. parseFile touches no registry, so any thread may
    // run it; add registers its symbols on the main thread, all or none: a
    // class name taken already, or twice in the file, fails it.
    static ParsedLibrary parseFile(const std::string& path, const void* module = nullptr);
    static bool add(ParsedLibrary&& library, std::string& error);
    // The folder that holds the app's assets.
    static void setAssetRoot(const std::string& dir);
    static const std::string& assetRoot();
};

} // namespace cb
