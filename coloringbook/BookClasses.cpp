/*
 * Lists the book's classes in one table, each name with a factory that makes an object of the
 * class, and hands that table to the class registry. Binding walks the same table that callers can
 * read, so a class added there is also bound.
 */
#include "coloringbook/BookClasses.h"

#include <vector>

#include "coloringbook/BookMain.h"
#include "coloringbook/ColorPaint.h"
#include "coloringbook/ColoringPage.h"
#include "coloringbook/SaleClip.h"

namespace cb::book {
namespace {

// The cast brings every factory to the one return type that the table holds.
template <class T> BookClass entry(const char* name) {
    return {name, [] { return std::static_pointer_cast<DisplayObject>(std::make_shared<T>()); }};
}

} // namespace

std::span<const BookClass> bookClasses() {
    static const std::vector<BookClass> classes{
        entry<BookMain>("BookMain"),
        entry<ColorPaint>("ColorPaint"),
        entry<Symbol1A1_112>("Symbol1A1_112"),
        entry<DOT>("DOT"),
        // The behaviours that the page and reward-clip symbols name as their base.
        entry<ColoringPage>("ColoringPage"),
        entry<SaleClip>("SaleClip"),
    };
    return classes;
}

bool bindBookClasses(const void* module) {
    bool ok = true;
    // The bind call stands before `&& ok`, so a name that fails does not keep the later ones from
    // being bound.
    for (const auto& c : bookClasses())
        ok = ClassRegistry::bindClass(c.name, c.make, module) && ok;
    return ok;
}

} // namespace cb::book
