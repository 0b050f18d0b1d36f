#pragma once
#include <memory>
#include <vector>

#include "platform/services/ModuleLoader.h"

// How a module file is written:
//
//     CB_MODULE_CLASS(PuzzleMain);                     // at namespace scope, in any file
//     CB_MODULE_CLASS_AS(Symbol60_3158, BalloonClip);  // a class name made by another C++ class
//     static void init(cb::ModuleContext& ctx) { ctx.loadLibrary("puzzle/puzzle.json"); }
//     CB_MODULE_ENTRY("PuzzleMain", init)             // once per module
//
// The classes are bound with the module's tag when the app loads the file,
// before init runs, and forgotten when it unloads the module. The module's
// root is a clip of its root class; it raises an event of type ev::Close on
// itself to be unloaded.

namespace cb::module_detail {

struct ClassEntry {
    const char* name;
    ClassRegistry::Factory make;
};

// One list per module file. Hidden visibility keeps it out of the dynamic
// symbol table, so two modules (or the app) never share it.
__attribute__((visibility("hidden"))) inline std::vector<ClassEntry>& classes() {
    static std::vector<ClassEntry> list;
    return list;
}

__attribute__((visibility("hidden"))) inline bool addClass(const char* name,
                                                           ClassRegistry::Factory make) {
    classes().push_back({name, std::move(make)});
    return true;
}

__attribute__((visibility("hidden"))) inline void bindAll(ModuleContext& ctx) {
    for (auto& c : classes())
        ctx.bindClass(c.name, c.make);
}

} // namespace cb::module_detail

#define CB_MODULE_CLASS_AS(Name, Type)                                                             \
    [[maybe_unused]] static const bool cbModuleClass_##Name =                                      \
        ::cb::module_detail::addClass(#Name, [] {                                                  \
            return std::static_pointer_cast<::cb::DisplayObject>(std::make_shared<Type>());        \
        })

#define CB_MODULE_CLASS(Type) CB_MODULE_CLASS_AS(Type, Type)

#define CB_MODULE_ENTRY(RootClass, InitFn)                                                         \
    extern "C" __attribute__((visibility("default"))) const ::cb::ModuleInfo* crayonbox_module() { \
        static const ::cb::ModuleInfo info{::cb::ModuleAbiVersion, RootClass,                      \
                                           [](::cb::ModuleContext& ctx) {                          \
                                               ::cb::module_detail::bindAll(ctx);                  \
                                               InitFn(ctx);                                        \
                                           }};                                                     \
        return &info;                                                                              \
    }
