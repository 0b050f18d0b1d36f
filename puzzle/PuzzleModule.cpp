// The module file "Puzzle_one": its entry binds the classes under the module's
// tag and reads the library, so that unloading takes both away again.
#include "puzzle/PuzzleClasses.h"
#include "shared/ModuleContract.h"

namespace {
void init(cb::ModuleContext& ctx) {
    for (const auto& c : puzzle::classes())
        ctx.bindClass(c.name, c.make);
    ctx.loadLibrary(puzzle::LibraryFile);
}
} // namespace

CB_MODULE_ENTRY("PuzzleMain", init)
