// The module file "Brisolt_S3": the comic of the little red hen who paints a
// blue sky. Its class names start with ComicsS3, apart from those of the
// other comic that may be loaded at the same time.
#include "comics/ComicReader.h"
#include "shared/ModuleContract.h"

CB_MODULE_CLASS_AS(ComicsS3Main, comics::ComicReader);

namespace {
void init(cb::ModuleContext& ctx) {
    ctx.loadLibrary("comics/s3/comics_s3.json");
}
} // namespace

CB_MODULE_ENTRY("ComicsS3Main", init)
