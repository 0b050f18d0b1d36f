#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/display/DisplayContainer.h"
#include "platform/display/Timeline.h"

namespace cb {

// A container with a timeline of scenes and frames. Frame scripts run each
// time the playhead enters their frame: during playback in the player's
// script phase, and at once when a handler moves the playhead.
class Clip : public DisplayContainer {
  public:
    Clip();
    ~Clip() override;

    // Installs the timeline and builds the content of frame 1.
    void setTimeline(std::shared_ptr<const TimelineData> data);
    const TimelineData& timeline() const { return *timeline_; }

    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

    void gotoAndPlay(int frame, const std::string& scene = {});
    void gotoAndStop(int frame, const std::string& scene = {});
    void gotoAndPlay(const std::string& label, const std::string& scene = {});
    void gotoAndStop(const std::string& label, const std::string& scene = {});
    void nextFrame();
    void prevFrame();
    void nextScene();
    void prevScene();

    int currentFrame() const; // within the current scene
    int currentGlobalFrame() const { return frame_; }
    int totalFrames() const { return timeline_->totalFrames; }
    const SceneInfo& currentScene() const;
    std::string currentLabel() const; // on exactly this frame, "" if none
    // Global frame of a scene frame or label; 0 when it does not exist.
    int resolve(int frame, const std::string& scene) const;
    int resolve(const std::string& label, const std::string& scene) const;

    template <class T> void addFrameScript(int globalFrame, T* self, void (T::*fn)()) {
        scripts_[globalFrame] = [self, fn] { (self->*fn)(); };
    }
    void addFrameScript(int globalFrame, std::function<void()> fn) {
        scripts_[globalFrame] = std::move(fn);
    }
    // A script on a frame named by its scene and its label, or its number
    // within the scene: bound to that frame's global number whenever a
    // timeline is installed. A frame the timeline lacks gets no script, and
    // the trace says so.
    void addFrameScript(const std::string& scene, const std::string& label,
                        std::function<void()> fn);
    void addFrameScript(const std::string& scene, int sceneFrame, std::function<void()> fn);
    template <class T, class Frame>
    void addFrameScript(const std::string& scene, Frame frame, T* self, void (T::*fn)()) {
        addFrameScript(scene, frame, std::function<void()>([self, fn] { (self->*fn)(); }));
    }

    // Named child lookup that fails loudly: a missing child ends the script
    // or handler that asked, as a failure the player traces.
    template <class T = DisplayObject> T& get(const std::string& name) const {
        auto* o = dynamic_cast<T*>(childByName(name));
        if (!o) throw std::runtime_error("no child named " + name + " in " + describe());
        return *o;
    }
    std::string describe() const;

    // The player's frame phases.
    void advance();
    bool takePendingScript();
    void runFrameScript();
    bool freshlyMade() const { return fresh_; }

    // Starts the sounds that a frame of the artwork names (set by the sound service).
    static std::function<void(const std::vector<std::string>&)> frameSoundHook;

    const char* kind() const override { return "clip"; }

  private:
    void moveTo(int globalFrame, bool play);
    void enterFrame(int globalFrame);
    void applyKeyframes(DisplayObject& obj, const PlacedInstance& inst, int frame, bool force);
    void runNewChildScripts();
    // A script placed by scene and label (empty for a scene frame number).
    struct NamedScript {
        std::string scene, label;
        int sceneFrame = 0;
        std::function<void()> fn;
    };
    void bindScript(const NamedScript& s);

    std::shared_ptr<const TimelineData> timeline_;
    int frame_ = 1;
    bool playing_ = true;
    bool fresh_ = true;
    bool pending_ = true;
    std::map<int, std::function<void()>> scripts_;
    std::vector<NamedScript> named_;
    std::map<int, std::function<void()>> bound_; // named scripts by global frame
    bool installed_ = false; // a timeline was installed, so named scripts bind at once
    std::map<int, std::weak_ptr<DisplayObject>> placed_; // instance id -> its object
};

} // namespace cb
