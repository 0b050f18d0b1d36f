// The module file "Quendra": the coloring book, loaded into host slot 2.
#include "coloringbook/BookClasses.h"
#include "shared/ModuleContract.h"

namespace {

void init(cb::ModuleContext& ctx) {
    for (const auto& c : cb::book::bookClasses())
        ctx.bindClass(c.name, c.make);
    ctx.loadLibrary(cb::book::BookLibrary);
    ctx.loadLibrary(cb::book::PagesLibrary);
    ctx.addSounds("coloringbook/sounds");
}

} // namespace

CB_MODULE_ENTRY("BookMain", init)
