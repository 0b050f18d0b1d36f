/*
 * Pairs each class name with a factory for its C++ class; the module's entry binds them before it
 * loads the library.
 */
#include "puzzle/PuzzleClasses.h"

#include <memory>

#include "puzzle/BalloonClip.h"
#include "puzzle/FlightBalloon.h"
#include "puzzle/PictureToggle.h"
#include "puzzle/PuzzleBoard.h"
#include "puzzle/PuzzleMain.h"

namespace puzzle {
namespace {
template <class T> cb::ClassRegistry::Factory factory() {
    return [] { return std::static_pointer_cast<cb::DisplayObject>(std::make_shared<T>()); };
}
} // namespace

const std::vector<ClassEntry>& classes() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const std::vector<ClassEntry> list = {
        {"PuzzleMain", factory<PuzzleMain>()},          {"p1_18", factory<p1_18>()},
        {"Symbol13_7", factory<Symbol13_7>()},          {"Symbol50_45", factory<Symbol50_45>()},
        {"pz_FlightBalloon", factory<FlightBalloon>()},
    };
    return list;
}

} // namespace puzzle
