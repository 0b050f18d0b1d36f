#pragma once
#include <vector>

#include "platform/library/Library.h"

namespace puzzle {

// The module's class names and the C++ classes that they make.
struct ClassEntry {
    const char* name;
    cb::ClassRegistry::Factory make;
};
const std::vector<ClassEntry>& classes();

// The module's library file, relative to the asset folder.
inline constexpr const char* LibraryFile = "puzzle/puzzle.json";

} // namespace puzzle
