/*
 * Plays a timeline: it steps a playhead through frames, and on entering one it places, updates or
 * removes instances according to their spans, then signals the frame's sounds. Frames are numbered
 * from 1 across the whole timeline, and resolve turns a scene's own number or label into that
 * global number, with 0 for not found. A goto to another frame enters it and runs its script at
 * once through moveTo, while advance only marks the script pending for takePendingScript to hand
 * over. fresh_ marks a clip that has not moved or advanced since its timeline was set.
 */
#include "platform/display/Clip.h"

#include <cmath>

#include "platform/core/Trace.h"
#include "platform/display/ClassRegistry.h"

namespace cb {

std::function<void(const std::vector<std::string>&)> Clip::frameSoundHook;

namespace {
// One shared timeline for clips given none, so timeline_ is not null and has a scene for
// currentScene to fall back on.
std::shared_ptr<const TimelineData> oneFrame() {
    static auto data = [] {
        auto t = std::make_shared<TimelineData>();
        t->scenes.push_back({"Scene 1", 1, 1, {}});
        return t;
    }();
    return data;
}

double eased(double t, double ease) {
    if (ease == 0) return t;
    // Quadratic ease: positive eases out (fast start), negative eases in.
    return ease > 0 ? t + ease * t * (1 - t) : t + ease * t * (1 - t);
}
} // namespace

Clip::Clip() : timeline_(oneFrame()) {
    asClip_ = this;
}
Clip::~Clip() = default;

std::string Clip::describe() const {
    std::string n = name_.empty() ? "(unnamed)" : name_;
    return n + " [" + (className_.empty() ? "Clip" : className_) + "]";
}

void Clip::setTimeline(std::shared_ptr<const TimelineData> data) {
    timeline_ = data ? std::move(data) : oneFrame();
    installed_ = true;
    bound_.clear();
    for (const auto& s : named_)
        bindScript(s);
    for (auto& [id, w] : placed_) {
        if (auto o = w.lock()) removeChild(o.get());
    }
    // Emptied before enterFrame, which would otherwise take an old entry with the same id for an
    // instance already placed.
    placed_.clear();
    frame_ = 1;
    enterFrame(1);
    // fresh_ makes the next advance stay on frame 1 and lets a goto to frame 1 run its script;
    // pending_ leaves that script to be taken later.
    fresh_ = true;
    pending_ = true;
}

void Clip::addFrameScript(const std::string& scene, const std::string& label,
                          std::function<void()> fn) {
    named_.push_back({scene, label, 0, std::move(fn)});
    if (installed_) bindScript(named_.back());
}

void Clip::addFrameScript(const std::string& scene, int sceneFrame, std::function<void()> fn) {
    named_.push_back({scene, {}, sceneFrame, std::move(fn)});
    if (installed_) bindScript(named_.back());
}

void Clip::bindScript(const NamedScript& s) {
    int f = 0;
    if (!s.label.empty()) {
        f = resolve(s.label, s.scene);
    } else {
        for (const auto& sc : timeline_->scenes) {
            // In a scene that starts at frame 11, scene frame 3 is global frame 11 + 3 - 1 = 13.
            if (sc.name == s.scene && s.sceneFrame >= 1 && s.sceneFrame <= sc.count)
                f = sc.first + s.sceneFrame - 1;
        }
    }
    if (f == 0) {
        std::string where =
            s.label.empty() ? "frame " + std::to_string(s.sceneFrame) : "label \"" + s.label + "\"";
        trace(describe() + ": no " + where + " in scene \"" + s.scene +
              "\"; its script is left off");
        return;
    }
    bound_[f] = s.fn;
}

const SceneInfo& Clip::currentScene() const {
    for (auto& s : timeline_->scenes) {
        if (frame_ >= s.first && frame_ < s.first + s.count) return s;
    }
    return timeline_->scenes.back();
}

int Clip::currentFrame() const {
    return frame_ - currentScene().first + 1;
}

std::string Clip::currentLabel() const {
    for (auto& [label, f] : currentScene().labels) {
        if (f == frame_) return label;
    }
    return {};
}

// Returns 0 for an unknown scene or a frame below 1. In a scene with first 11 and count 10, frame
// 25 gives 11 + 10 - 1 = 20.
int Clip::resolve(int frame, const std::string& scene) const {
    const SceneInfo* s = nullptr;
    if (scene.empty()) {
        s = &currentScene();
    } else {
        for (auto& sc : timeline_->scenes) {
            if (sc.name == scene) s = &sc;
        }
    }
    if (!s || frame < 1) return 0;
    // Past the scene's end the playhead stops on its last frame.
    return s->first + std::min(frame, s->count) - 1;
}

int Clip::resolve(const std::string& label, const std::string& scene) const {
    auto find = [&](const SceneInfo& s) -> int {
        auto it = s.labels.find(label);
        return it == s.labels.end() ? 0 : it->second;
    };
    if (!scene.empty()) {
        for (auto& s : timeline_->scenes) {
            if (s.name == scene) return find(s);
        }
        return 0;
    }
    // The current scene is asked first, so a label used in several scenes means the one being
    // played; the others follow in timeline order.
    if (int f = find(currentScene())) return f;
    for (auto& s : timeline_->scenes) {
        if (int f = find(s)) return f;
    }
    return 0;
}

void Clip::gotoAndPlay(int frame, const std::string& scene) {
    int f = resolve(frame, scene);
    // Thrown before moveTo, so a failed goto leaves the frame and the playing state as they were.
    if (!f) throw std::runtime_error("no frame " + std::to_string(frame) + " in " + describe());
    moveTo(f, true);
}
void Clip::gotoAndStop(int frame, const std::string& scene) {
    int f = resolve(frame, scene);
    if (!f) throw std::runtime_error("no frame " + std::to_string(frame) + " in " + describe());
    moveTo(f, false);
}
void Clip::gotoAndPlay(const std::string& label, const std::string& scene) {
    int f = resolve(label, scene);
    if (!f) throw std::runtime_error("no label " + label + " in " + describe());
    moveTo(f, true);
}
void Clip::gotoAndStop(const std::string& label, const std::string& scene) {
    int f = resolve(label, scene);
    if (!f) throw std::runtime_error("no label " + label + " in " + describe());
    moveTo(f, false);
}
void Clip::nextFrame() {
    moveTo(std::min(frame_ + 1, totalFrames()), false);
}
void Clip::prevFrame() {
    moveTo(std::max(frame_ - 1, 1), false);
}
void Clip::nextScene() {
    auto& scenes = timeline_->scenes;
    for (size_t i = 0; i + 1 < scenes.size(); ++i) {
        if (&scenes[i] == &currentScene()) {
            moveTo(scenes[i + 1].first, playing_);
            return;
        }
    }
}
void Clip::prevScene() {
    auto& scenes = timeline_->scenes;
    for (size_t i = 1; i < scenes.size(); ++i) {
        if (&scenes[i] == &currentScene()) {
            moveTo(scenes[i - 1].first, playing_);
            return;
        }
    }
}

void Clip::moveTo(int globalFrame, bool play) {
    playing_ = play;
    // Staying on the shown frame enters nothing, so no script runs again.
    if (globalFrame == frame_ && !fresh_) return;
    enterFrame(globalFrame);
    // Both are cleared before any script runs: a script may itself move this clip, and a pending_
    // left set would run the frame's script a second time.
    fresh_ = false;
    pending_ = false;
    runFrameScript();
    runNewChildScripts();
}

void Clip::advance() {
    // An advance on a fresh clip only uses up the flag, so frame 1 is shown before the playhead
    // leaves it.
    if (fresh_) {
        fresh_ = false;
        return;
    }
    if (!playing_ || totalFrames() <= 1) return;
    enterFrame(frame_ >= totalFrames() ? 1 : frame_ + 1);
    pending_ = true;
}

bool Clip::takePendingScript() {
    bool p = pending_;
    pending_ = false;
    return p;
}

void Clip::runFrameScript() {
    // A script placed by scene and label takes the frame before one by number.
    auto named = bound_.find(frame_);
    auto numbered = scripts_.find(frame_);
    if (named == bound_.end() && numbered == scripts_.end()) return;
    // The script may drop the last reference to this clip, or clear bound_ through setTimeline;
    // the held reference and the copied function outlive both.
    auto keep = shared_from_this();
    auto fn = named != bound_.end() ? named->second : numbered->second;
    runGuarded(fn, "frame script");
}

// Clips that a move made anew run their first frame's script at once, so a
// screen's content is wired before the handler that moved there goes on.
void Clip::runNewChildScripts() {
    // Collected before any script runs, because scripts may change the child lists being walked.
    std::vector<std::shared_ptr<Clip>> made;
    std::function<void(DisplayContainer&)> walk = [&](DisplayContainer& c) {
        for (auto& ch : c.children()) {
            if (auto* clip = dynamic_cast<Clip*>(ch.get())) {
                if (clip->pending_ && clip->fresh_) {
                    made.push_back(std::static_pointer_cast<Clip>(clip->shared_from_this()));
                }
            }
            if (auto* cc = dynamic_cast<DisplayContainer*>(ch.get())) walk(*cc);
        }
    };
    walk(*this);
    for (auto& clip : made) {
        // Asked again, since an earlier script in the list may already have moved this clip and
        // run its script.
        if (clip->takePendingScript()) clip->runFrameScript();
    }
}

void Clip::enterFrame(int globalFrame) {
    frame_ = globalFrame;
    markDirty();
    const auto& data = *timeline_;
    for (const auto& inst : data.instances) {
        bool active = inst.first <= globalFrame && globalFrame <= inst.last;
        auto it = placed_.find(inst.id);
        if (it != placed_.end()) {
            Ref<DisplayObject> obj = it->second.lock();
            // Code may have taken the instance away; it stays away for the span.
            bool mine = obj && obj->parent() == this;
            if (!active) {
                if (mine) removeChild(obj.get());
                placed_.erase(it);
            } else if (mine) {
                applyKeyframes(*obj, inst, globalFrame, false);
            }
            continue;
        }
        if (!active) continue;
        Ref<DisplayObject> obj;
        try {
            obj = ClassRegistry::make(inst.symbol);
        } catch (const std::exception& e) {
            // Only this instance is left out. It is not entered in placed_, so the next frame
            // entered in its span tries again.
            trace(std::string("cannot place ") + inst.symbol + ": " + e.what());
            continue;
        }
        obj->setName(inst.name);
        obj->setVisible(inst.visible);
        applyKeyframes(*obj, inst, globalFrame, true);
        // Timeline children stand by depth beneath what code added on top.
        int index = 0;
        // Finds the place after the last timeline child whose depth is not greater. With children
        // at depths 1 and 5, a new one at depth 3 gets index 1. Children added by code are not in
        // placed_ and do not move the index.
        for (int i = 0; i < numChildren(); ++i) {
            for (auto& [id, w] : placed_) {
                if (w.lock().get() == childAt(i)) {
                    for (auto& other : data.instances) {
                        if (other.id == id && other.depth <= inst.depth) index = i + 1;
                    }
                }
            }
        }
        addChildAt(obj, index);
        placed_[inst.id] = obj;
    }
    auto snd = data.sounds.find(globalFrame);
    if (snd != data.sounds.end() && frameSoundHook) frameSoundHook(snd->second);
}

void Clip::applyKeyframes(DisplayObject& obj, const PlacedInstance& inst, int frame, bool force) {
    if (inst.keys.empty()) return;
    const Keyframe* k = nullptr;
    const Keyframe* next = nullptr;
    for (size_t i = 0; i < inst.keys.size(); ++i) {
        if (inst.keys[i].frame <= frame) {
            k = &inst.keys[i];
            next = i + 1 < inst.keys.size() ? &inst.keys[i + 1] : nullptr;
        }
    }
    if (!k) k = &inst.keys.front();
    bool tweening = k->tween && next && frame > k->frame;
    // Between keys without a tween the object is left alone, so positions set by code last until
    // the next keyframe. force is for new instances, which may enter in mid-span after a jump.
    if (!force && !tweening && k->frame != frame) return;
    Keyframe v = *k;
    if (tweening) {
        // Keys at frames 1 and 11 give t = 0.5 at frame 6 without ease, so x from 0 to 100 is 50.
        // The divisor is above 0, as frame lies between the two keys.
        double t = eased(double(frame - k->frame) / double(next->frame - k->frame), k->ease);
        auto mix = [t](double a, double b) { return a + (b - a) * t; };
        v.x = mix(k->x, next->x);
        v.y = mix(k->y, next->y);
        v.scaleX = mix(k->scaleX, next->scaleX);
        v.scaleY = mix(k->scaleY, next->scaleY);
        v.rotation = mix(k->rotation, next->rotation);
        v.alpha = mix(k->alpha, next->alpha);
        // A key without a color counts as the default transform, so a tint can fade in or out.
        if (k->color || next->color) {
            ColorTransform a = k->color.value_or(ColorTransform{});
            ColorTransform b = next->color.value_or(ColorTransform{});
            v.color =
                ColorTransform{mix(a.rm, b.rm), mix(a.gm, b.gm), mix(a.bm, b.bm), mix(a.am, b.am),
                               mix(a.ro, b.ro), mix(a.go, b.go), mix(a.bo, b.bo), mix(a.ao, b.ao)};
        }
        // Mixed only when both keys have a 3D placement; otherwise the first key's own value, or
        // none, holds until the next key.
        if (k->p3d && next->p3d) {
            v.p3d = Placement3D{mix(k->p3d->z, next->p3d->z),
                                mix(k->p3d->rotationX, next->p3d->rotationX),
                                mix(k->p3d->rotationY, next->p3d->rotationY),
                                mix(k->p3d->rotationZ, next->p3d->rotationZ)};
        }
    }
    obj.setX(v.x);
    obj.setY(v.y);
    obj.setScaleX(v.scaleX);
    obj.setScaleY(v.scaleY);
    obj.setRotation(v.rotation);
    obj.setAlpha(v.alpha);
    obj.setColorTransform(v.color.value_or(ColorTransform{}));
    if (v.p3d) {
        obj.setPlacement3D(*v.p3d);
    } else {
        obj.clear3D();
    }
}

} // namespace cb
