#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/display/Button.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"
#include "platform/display/Timeline.h"
#include "platform/display/VectorData.h"

namespace cb {

// A symbol of a library file: what one class name makes.
struct SymbolDef {
    enum class Kind { Clip, Button, Shape, Text, Bitmap };
    std::string className;
    std::string base; // C++ class to make when className has none of its own
    Kind kind = Kind::Clip;
    std::shared_ptr<const TimelineData> timeline; // Clip
    std::array<std::string, 4> states;            // Button: up, over, down, hit
    std::shared_ptr<const VectorGraphic> art;     // Shape
    std::shared_ptr<const BitmapData> bitmap;     // Bitmap
    std::optional<Rect> clip;                     // Clip: drawn and hit only inside
    TextFormat textFormat;                        // Text
    double textWidth = 100, textHeight = 20;
    std::string text;
    bool html = false;
    bool textMouse = false;
    const void* module = nullptr; // the module that brought it, null for the app
};

// Binds class names to C++ classes and to library symbols, and makes new
// objects by class name. The app and every loaded module share it.
class ClassRegistry {
  public:
    using Factory = std::function<Ref<DisplayObject>()>;

    // Fails (returns false) when the name is bound already.
    static bool bindClass(const std::string& className, Factory f, const void* module = nullptr);
    static bool addSymbol(SymbolDef def);
    static bool hasClass(const std::string& className);
    static bool hasSymbol(const std::string& className);
    static const SymbolDef* symbol(const std::string& className);
    // Removes everything a module brought.
    static void forgetModule(const void* module);
    static void clear();

    // A new object of the class: the C++ class bound to it (or to its base),
    // built with the symbol's timeline, states, artwork or text. Throws
    // std::runtime_error for an unknown name.
    static Ref<DisplayObject> make(const std::string& className);
    template <class T> static Ref<T> makeAs(const std::string& className) {
        auto o = std::dynamic_pointer_cast<T>(make(className));
        if (!o) throw std::runtime_error(className + " is not of the expected kind");
        return o;
    }
};

// Registers a C++ class under a class name at load time of the library that defines it.
#define CB_BIND_CLASS(Name, Type)                                                                  \
    static const bool cbBound_##Name = ::cb::ClassRegistry::bindClass(#Name, [] {                  \
        return std::static_pointer_cast<::cb::DisplayObject>(std::make_shared<Type>());            \
    })

} // namespace cb
