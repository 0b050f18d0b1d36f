// Module files that must fail to load, one fault each (chosen at build time).
#include <stdexcept>

#include "shared/ModuleContract.h"

#if defined(CB_FAULT_NO_ENTRY)

// A shared library that loads but exports no module entry.
extern "C" __attribute__((visibility("default"))) int crayonbox_something_else() {
    return 1;
}

#elif defined(CB_FAULT_WRONG_VERSION)

extern "C" __attribute__((visibility("default"))) const cb::ModuleInfo* crayonbox_module() {
    static const cb::ModuleInfo info{cb::ModuleAbiVersion + 1, "Nothing", nullptr};
    return &info;
}

#elif defined(CB_FAULT_INIT_THROWS)

namespace {
class ThrowingRoot : public cb::Clip {};
void init(cb::ModuleContext&) {
    throw std::runtime_error("init refuses to start");
}
} // namespace
CB_MODULE_CLASS(ThrowingRoot);
CB_MODULE_ENTRY("ThrowingRoot", init)

#elif defined(CB_FAULT_ROOT_NOT_CLIP)

namespace {
class ShapeRoot : public cb::Shape {};
void init(cb::ModuleContext&) {}
} // namespace
CB_MODULE_CLASS(ShapeRoot);
CB_MODULE_ENTRY("ShapeRoot", init)

#endif
