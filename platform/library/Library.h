#pragma once
#include <string>

#include "platform/display/ClassRegistry.h"

namespace cb {

// Reads library files (JSON with SVG and PNG artwork beside it) into the registry.
class Library {
  public:
    // Loads `path`; artwork paths inside are relative to the file's folder.
    // Returns false and sets `error` (naming the file and the place) on failure;
    // nothing of a failed file is registered but a picture's region symbols.
    static bool loadFile(const std::string& path, std::string& error, const void* module = nullptr);
    static bool loadText(const std::string& json, const std::string& baseDir,
                         const std::string& sourceName, std::string& error,
                         const void* module = nullptr);
    // The folder that holds the app's assets.
    static void setAssetRoot(const std::string& dir);
    static const std::string& assetRoot();
};

} // namespace cb
