#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/library/Library.h"

namespace cb {

// The binary contract between the app and a module file. A module exports
// one C function, ModuleEntrySymbol, returning a ModuleInfo. Its classes and
// library symbols carry the module's tag, so unloading removes them all.
// shared/ModuleContract.h has the macros a module is written with.
inline constexpr std::uint32_t ModuleAbiVersion = 1;
inline constexpr const char* ModuleEntrySymbol = "crayonbox_module";
inline constexpr const char* ModuleExtension = ".so";

class ModuleLoader;

// What a module's init receives. Each call throws std::runtime_error on
// failure; the load then fails and everything the module registered goes.
class ModuleContext {
  public:
    ModuleContext(const void* tag, std::string name) : tag_(tag), name_(std::move(name)) {}
    const void* tag() const { return tag_; }
    const std::string& name() const { return name_; }
    // Binds a class name for this module; a name bound already fails.
    void bindClass(const std::string& className, ClassRegistry::Factory factory);
    // Loads a library file, relative to the asset folder, as this module's.
    // With background reading the file is read after init returns, and a
    // failure to read it fails the load then, just the same.
    void loadLibrary(const std::string& path);
    // Registers the sounds of a folder, relative to the asset folder, as this module's.
    void addSounds(const std::string& dir);

  private:
    friend class ModuleLoader;
    const void* tag_;
    std::string name_;
    ModuleLoader* background_ = nullptr; // reads library files off the main thread
};

struct ModuleInfo {
    std::uint32_t abiVersion; // first, so that a module of any version can be told apart
    const char* rootClass;
    void (*init)(ModuleContext& ctx);
};

using ModuleEntry = const ModuleInfo* (*)();

// The completion of a load: the module's root, made from its root class.
class ModuleEvent : public Event {
  public:
    ModuleEvent(std::string type, Ref<Clip> root) : Event(std::move(type)), root(std::move(root)) {}
    Ref<Clip> root;
};

// Loads one module file into the app's code domain, asynchronously: the
// outcome arrives between frames, never inside load(). On success
// ev::Complete (a ModuleEvent); on any failure ev::IOError (a DataEvent whose
// text is the message, which is also traced). Create with std::make_shared.
class ModuleLoader : public EventDispatcher {
  public:
    ModuleLoader();
    ~ModuleLoader() override;

    // `name` is a bare file name without extension (a setting such as
    // "Puzzle_one"); the file is name + ModuleExtension in directory().
    void load(const std::string& name);
    const std::string& name() const { return name_; }
    bool loading() const { return state_ == State::Loading; }
    bool loaded() const { return state_ == State::Loaded; }
    Ref<Clip> root() const { return root_; }

    // Removes the root from the display, stops the module's sounds, drops
    // the loader's hold on its objects, purges handlers whose owners died,
    // forgets the module's classes and symbols, then closes the file. The
    // module's code stays mapped (RTLD_NODELETE): objects and weak
    // references that others still hold may outlive the close safely. A load
    // under way is abandoned. The loader may load again afterwards.
    void unload();

    // Where module files are read from: the executable's own folder, never
    // the working folder. Tests point it elsewhere; "" restores the default.
    static void setDirectory(const std::string& dir);
    static std::string directory();
    // A bare name: not empty, no path separator, no "..".
    static bool validName(const std::string& name);
    // Whether a module's library files are read on threads of their own, the
    // load completing once they are all read (the window), or inside the
    // module's init (the default: headless, a load completes at the frame
    // that runs it).
    static void setBackgroundReading(bool on);

  private:
    friend class ModuleContext;
    enum class State { Idle, Loading, Loaded, Failed };
    struct Reading;
    void finishLoad();
    void read(const std::string& path);
    void libraryRead();
    void complete(const std::string& rootClass);
    void closeModule();
    void joinReadings();
    void fail(const std::string& message);

    State state_ = State::Idle;
    std::string name_;
    const void* tag_ = nullptr;
    void* handle_ = nullptr;
    Ref<Clip> root_;
    // Library files being read for the load under way, in the order init
    // named them; once init has returned, the load waits while any are here.
    std::vector<std::unique_ptr<Reading>> readings_;
    std::string rootClass_;
};

} // namespace cb
