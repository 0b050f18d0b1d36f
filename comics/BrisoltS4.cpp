// The module file "Brisolt_S4": the comic of the rainbow fish who collects
// colours. Its class names start with ComicsS4, apart from those of the
// other comic that may be loaded at the same time.
#include "comics/ComicReader.h"
#include "shared/ModuleContract.h"

CB_MODULE_CLASS_AS(ComicsS4Main, comics::ComicReader);

namespace {
void init(cb::ModuleContext& ctx) {
    ctx.loadLibrary("comics/s4/comics_s4.json");
}
} // namespace

CB_MODULE_ENTRY("ComicsS4Main", init)
