#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"

namespace cb {

// The frame loop, the clock, pointer routing, dragging and keys. One player
// runs the whole app on one thread; backends feed it time and input.
class Player {
  public:
    static Player& instance();
    // A fresh player for tests: new stage, clock at 0.
    static void reset();

    Stage& stage() { return *stage_; }
    Ref<Stage> stageRef() { return stage_; }

    // Time. Frame k (from 0) starts at k * 1000 / frameRate ms.
    double now() const { return now_; }
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps) { frameRate_ = fps; }
    long long framesRun() const { return frames_; }
    // When advanceTo next has something to run: the next frame or job.
    double nextDue() const;
    // Runs every frame and scheduled job due up to `ms`, in time order.
    void advanceTo(double ms);
    // Runs one frame now: enter-frame handlers, playheads, frame scripts.
    void runFrame();

    // Jobs on the clock (timers, sound ends in the null mixer, simulated services).
    unsigned long long schedule(double atMs, std::function<void()> job);
    void cancel(unsigned long long id);

    // Pointer input in design-surface pixels.
    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    Point pointer() const { return pointer_; }
    // The object the pointer would reach at (x, y).
    DisplayObject* targetAt(double x, double y);
    bool handCursorWanted() const;

    // Dragging one object at a time, keeping the pressed point under the pointer.
    void startDrag(DisplayObject& o);
    void stopDrag();
    DisplayObject* dragged() const { return drag_.lock().get(); }

    // The key-down event goes to the stage's listeners. Returns true when a
    // listener cancelled its default action.
    bool keyDown(int keyCode, const std::string& keyName = {});

    // The system pointer (the drawing board hides it).
    bool systemPointerShown() const { return pointerShown_; }
    void setSystemPointerShown(bool on) { pointerShown_ = on; }

    // Backends: asked to render right after a pointer event or a frame.
    std::function<void()> onRedraw;
    // Called before each frame or job of advanceTo (the headless runner lets
    // web transfers settle there, so their events land at a fixed frame).
    std::function<void()> beforeStep;
    // The app has asked to end.
    bool exitRequested() const { return exit_; }
    void requestExit() { exit_ = true; }

  private:
    Player();
    void dispatchPointer(const char* type, DisplayObject* target, double x, double y);
    void updateRollOver(DisplayObject* target, double x, double y);
    void runScripts();
    void afterInput();

    Ref<Stage> stage_;
    double now_ = 0;
    double frameRate_ = 24;
    long long frames_ = 0;
    std::multimap<std::pair<double, unsigned long long>, std::function<void()>> jobs_;
    std::map<unsigned long long, std::pair<double, unsigned long long>> jobIndex_;
    unsigned long long nextJob_ = 1;
    Point pointer_;
    std::weak_ptr<DisplayObject> pressed_, over_;
    std::vector<std::weak_ptr<DisplayObject>> overChain_;
    std::weak_ptr<DisplayObject> drag_;
    Point dragOffset_;
    bool pointerShown_ = true;
    bool exit_ = false;
};

inline Player& player() {
    return Player::instance();
}

} // namespace cb
