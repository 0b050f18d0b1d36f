/*
 * Holds two process-wide tables keyed by class name, C++ factories and library symbols, and makes
 * display objects from them. make picks a factory by the name itself, then by the symbol's base,
 * and otherwise a plain object of the symbol's kind, which it then fills with the symbol's
 * content. Both tables refuse a name they already hold, and each entry remembers its module so
 * that forgetModule can take it out again.
 */
#include "platform/display/ClassRegistry.h"

#include <algorithm>
#include <map>
#include <vector>

namespace cb {

namespace {
struct Registry {
    std::map<std::string, std::pair<ClassRegistry::Factory, const void*>> classes;
    std::map<std::string, SymbolDef> symbols;
};
Registry& reg() {
    static Registry r;
    return r;
}
} // namespace

bool ClassRegistry::bindClass(const std::string& className, Factory f, const void* module) {
    auto& r = reg();
    if (r.classes.count(className)) return false;
    r.classes[className] = {std::move(f), module};
    return true;
}

bool ClassRegistry::addSymbol(SymbolDef def) {
    auto& r = reg();
    if (r.symbols.count(def.className)) return false;
    // Copied first, as def is moved away in the same call that stores the name as its key.
    std::string name = def.className;
    r.symbols.emplace(std::move(name), std::move(def));
    return true;
}

bool ClassRegistry::hasClass(const std::string& n) {
    return reg().classes.count(n) > 0;
}
bool ClassRegistry::hasSymbol(const std::string& n) {
    return reg().symbols.count(n) > 0;
}

const SymbolDef* ClassRegistry::symbol(const std::string& n) {
    auto it = reg().symbols.find(n);
    return it == reg().symbols.end() ? nullptr : &it->second;
}

// Null marks what the app itself bound, so passing null removes the app's own entries.
void ClassRegistry::forgetModule(const void* module) {
    auto& r = reg();
    std::erase_if(r.classes, [module](auto& kv) { return kv.second.second == module; });
    std::erase_if(r.symbols, [module](auto& kv) { return kv.second.module == module; });
}

void ClassRegistry::clear() {
    reg().classes.clear();
    reg().symbols.clear();
}

Ref<DisplayObject> ClassRegistry::make(const std::string& className) {
    // A symbol that holds itself, directly or through others, would be made
    // without end: refuse it as a broken library.
    static std::vector<std::string> making;
    if (std::find(making.begin(), making.end(), className) != making.end()) {
        throw std::runtime_error("the symbol " + className + " contains itself");
    }
    making.push_back(className);
    // Takes the name off on every way out. If a throw left it in making, later calls for that name
    // would be refused as containing themselves.
    struct Pop {
        ~Pop() { making.pop_back(); }
    } pop;
    auto& r = reg();
    const SymbolDef* def = symbol(className);
    auto cls = r.classes.find(className);
    // The base counts only when the name has no class of its own. A symbol Star with base Spinner
    // becomes a Spinner filled with Star's content; if Spinner is unbound too, the plain object
    // for the symbol's kind is made.
    if (cls == r.classes.end() && def && !def->base.empty()) cls = r.classes.find(def->base);
    if (!def && cls == r.classes.end()) throw std::runtime_error("no class named " + className);

    Ref<DisplayObject> obj;
    if (cls != r.classes.end()) {
        obj = cls->second.first();
    } else {
        switch (def->kind) {
        case SymbolDef::Kind::Clip:
            obj = std::make_shared<Clip>();
            break;
        case SymbolDef::Kind::Button:
            obj = std::make_shared<Button>();
            break;
        case SymbolDef::Kind::Shape:
            obj = std::make_shared<Shape>();
            break;
        case SymbolDef::Kind::Text:
            obj = std::make_shared<TextField>();
            break;
        case SymbolDef::Kind::Bitmap:
            obj = std::make_shared<Bitmap>();
            break;
        }
    }
    obj->setClassName(className);
    if (!def) return obj;
    switch (def->kind) {
    case SymbolDef::Kind::Clip:
        // The bound C++ class need not match the symbol's kind; when the cast fails the object is
        // returned without this content.
        if (auto* clip = dynamic_cast<Clip*>(obj.get())) {
            clip->setTimeline(def->timeline);
            if (def->clip) clip->setClipRect(def->clip);
        }
        break;
    case SymbolDef::Kind::Button:
        if (auto* b = dynamic_cast<Button*>(obj.get())) {
            for (int i = 0; i < 4; ++i) {
                // Recursive, which is one way a symbol can come to contain itself. An empty name
                // leaves that state unset.
                if (!def->states[size_t(i)].empty()) {
                    b->setState(Button::State(i), make(def->states[size_t(i)]));
                }
            }
        }
        break;
    case SymbolDef::Kind::Shape:
        if (auto* s = dynamic_cast<Shape*>(obj.get())) s->setArt(def->art);
        break;
    case SymbolDef::Kind::Text:
        if (auto* t = dynamic_cast<TextField*>(obj.get())) {
            t->setDefaultFormat(def->textFormat);
            t->setBox(def->textWidth, def->textHeight);
            t->setMouseEnabled(def->textMouse);
            if (def->html) {
                t->setHtmlText(def->text);
            } else {
                t->setText(def->text);
            }
        }
        break;
    case SymbolDef::Kind::Bitmap:
        if (auto* b = dynamic_cast<Bitmap*>(obj.get())) b->setData(def->bitmap);
        break;
    }
    return obj;
}

} // namespace cb
