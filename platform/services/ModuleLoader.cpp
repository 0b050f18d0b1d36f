#include "platform/services/ModuleLoader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <thread>

#include "platform/core/MainQueue.h"
#include "platform/core/Trace.h"
#include "platform/services/Sound.h"

namespace cb {
namespace {

std::string& directoryOverride() {
    static std::string dir;
    return dir;
}

bool& backgroundReading() {
    static bool on = false;
    return on;
}

// Every load gets a tag of its own. Tags are never reused, even after the
// loader is gone, so a module left loaded can never share one with a later one.
const void* newTag() {
    static std::deque<char> tags;
    tags.emplace_back(0);
    return &tags.back();
}

std::string assetPath(const std::string& relative) {
    std::filesystem::path p(relative);
    if (p.is_absolute()) return relative;
    return (std::filesystem::path(Library::assetRoot()) / p).string();
}

} // namespace

void ModuleContext::bindClass(const std::string& className, ClassRegistry::Factory factory) {
    if (!ClassRegistry::bindClass(className, std::move(factory), tag_)) {
        throw std::runtime_error("the class name " + className + " is taken");
    }
}

struct ModuleLoader::Reading {
    ParsedLibrary library;
    std::vector<std::string> trace; // what reading it traced
    std::atomic<bool> done{false};
    std::thread thread;
};

void ModuleContext::loadLibrary(const std::string& path) {
    if (background_) {
        background_->read(assetPath(path));
        return;
    }
    std::string error;
    if (!Library::loadFile(assetPath(path), error, tag_)) throw std::runtime_error(error);
}

void ModuleContext::addSounds(const std::string& dir) {
    Sound::addFolder(assetPath(dir), tag_);
}

ModuleLoader::ModuleLoader() = default;

// A module still loaded stays in memory until the app ends; one whose
// library files are still being read closes.
ModuleLoader::~ModuleLoader() {
    if (!readings_.empty()) closeModule();
}

void ModuleLoader::setBackgroundReading(bool on) {
    backgroundReading() = on;
}

void ModuleLoader::read(const std::string& path) {
    auto r = std::make_unique<Reading>();
    std::weak_ptr<Object> self = weak_from_this();
    const void* tag = tag_;
    r->thread = std::thread([r = r.get(), path, tag, self] {
        Trace::Capture lines;
        r->library = Library::parseFile(path, tag);
        r->trace = lines.take();
        r->done = true;
        MainQueue::post([self] {
            if (auto o = self.lock()) static_cast<ModuleLoader*>(o.get())->libraryRead();
        });
    });
    readings_.push_back(std::move(r));
}

void ModuleLoader::joinReadings() {
    for (auto& r : readings_) {
        if (r->thread.joinable()) r->thread.join();
    }
    readings_.clear();
}

// Nothing of the module stays: no class, symbol, sound or handler; its file closes.
void ModuleLoader::closeModule() {
    joinReadings();
    Sound::forgetModule(tag_);
    ClassRegistry::forgetModule(tag_);
    EventDispatcher::purgeOwner(tag_);
    EventDispatcher::purgeDeadListeners();
    dlclose(handle_);
    handle_ = nullptr;
    tag_ = nullptr;
}

void ModuleLoader::setDirectory(const std::string& dir) {
    directoryOverride() = dir.empty() ? std::string() : std::filesystem::absolute(dir).string();
}

std::string ModuleLoader::directory() {
    if (!directoryOverride().empty()) return directoryOverride();
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path().string();
}

bool ModuleLoader::validName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find("..") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

void ModuleLoader::load(const std::string& name) {
    if (state_ == State::Loading || state_ == State::Loaded) {
        std::string message = "Module " + name + ": the loader is busy with " + name_;
        trace(message);
        std::weak_ptr<Object> self = weak_from_this();
        MainQueue::post([self, message] {
            if (auto o = self.lock()) {
                DataEvent e(ev::IOError, message);
                static_cast<ModuleLoader*>(o.get())->dispatch(e);
            }
        });
        return;
    }
    name_ = name;
    state_ = State::Loading;
    std::weak_ptr<Object> self = weak_from_this();
    MainQueue::post([self] {
        if (auto o = self.lock()) static_cast<ModuleLoader*>(o.get())->finishLoad();
    });
}

void ModuleLoader::fail(const std::string& message) {
    state_ = State::Failed;
    trace(message);
    DataEvent e(ev::IOError, message);
    dispatch(e);
}

void ModuleLoader::finishLoad() {
    if (state_ != State::Loading) return; // unloaded meanwhile
    const std::string who = "Module " + name_ + ": ";
    if (!validName(name_)) {
        fail(who + "refused: a module is named by a bare file name");
        return;
    }
    std::string dir = directory();
    if (dir.empty()) {
        fail(who + "cannot find the app's own folder");
        return;
    }
    std::string path = (std::filesystem::path(dir) / (name_ + ModuleExtension)).string();
    dlerror();
    // The code stays mapped after dlclose: weak references to objects that
    // module code made (their control blocks live in its code) may be
    // released by the player long after the module is gone.
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!h) {
        const char* why = dlerror();
        fail(who + "cannot load " + path + ": " + (why ? why : "unknown error"));
        return;
    }
    auto entry = reinterpret_cast<ModuleEntry>(dlsym(h, ModuleEntrySymbol));
    const ModuleInfo* info = entry ? entry() : nullptr;
    if (!info) {
        dlclose(h);
        fail(who + path + " is not a module (no " + ModuleEntrySymbol + ")");
        return;
    }
    if (info->abiVersion != ModuleAbiVersion) {
        std::uint32_t v = info->abiVersion;
        dlclose(h);
        fail(who + "built for module version " + std::to_string(v) + ", the app takes version " +
             std::to_string(ModuleAbiVersion));
        return;
    }
    if (!info->init || !info->rootClass) {
        dlclose(h);
        fail(who + "its entry lacks an init function or a root class");
        return;
    }

    handle_ = h;
    tag_ = newTag();
    std::string error;
    try {
        ModuleContext ctx(tag_, name_);
        if (backgroundReading()) ctx.background_ = this;
        info->init(ctx);
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown failure in its init";
    }
    if (!error.empty()) {
        closeModule();
        fail(who + error);
        return;
    }
    if (!readings_.empty()) {
        // Completes in libraryRead, once every file is read.
        rootClass_ = info->rootClass;
        return;
    }
    complete(info->rootClass);
}

void ModuleLoader::libraryRead() {
    // A report may come after its load ended, or before another load's
    // files are all read.
    if (readings_.empty() || state_ != State::Loading) return;
    for (auto& r : readings_) {
        if (!r->done) return;
    }
    std::vector<ParsedLibrary> read;
    for (auto& r : readings_) {
        r->thread.join();
        for (auto& line : r->trace)
            trace(line);
        read.push_back(std::move(r->library));
    }
    readings_.clear();
    for (auto& library : read) {
        std::string error;
        if (!Library::add(std::move(library), error)) {
            closeModule();
            fail("Module " + name_ + ": " + error);
            return;
        }
    }
    complete(rootClass_);
}

void ModuleLoader::complete(const std::string& rootClass) {
    Ref<Clip> root;
    std::string error;
    try {
        root = ClassRegistry::makeAs<Clip>(rootClass);
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown failure making its root";
    }
    if (!error.empty()) {
        closeModule();
        fail("Module " + name_ + ": " + error);
        return;
    }
    root_ = root;
    state_ = State::Loaded;
    ModuleEvent e(ev::Complete, root);
    dispatch(e);
}

void ModuleLoader::unload() {
    if (state_ == State::Loading) {
        // Its init may have run already, with files still being read.
        if (handle_) closeModule();
        state_ = State::Idle;
        return;
    }
    if (state_ != State::Loaded) return;
    state_ = State::Idle;
    std::weak_ptr<DisplayObject> root = root_;
    if (root_->parent()) root_->parent()->removeChild(root_.get());
    root_.reset();
    closeModule();
    // Objects held by a handler that is running now die when it returns;
    // sweep their handlers once more then, and name a root someone kept.
    std::string name = name_;
    MainQueue::post([root, name] {
        EventDispatcher::purgeDeadListeners();
        if (!root.expired()) trace("Module " + name + ": its root is still held after unload");
    });
}

} // namespace cb
