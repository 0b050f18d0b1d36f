#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayObject.h"

namespace cb {

// Where an instance stands on one keyframe; a tween runs to the next keyframe.
struct Keyframe {
    int frame = 1; // global frame of the timeline
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    std::optional<ColorTransform> color;
    std::optional<Placement3D> p3d;
    bool tween = false;
    double ease = 0; // -1 (ease in) .. 1 (ease out)
};

// One instance of a symbol placed on a span of frames of one layer.
struct PlacedInstance {
    int id = 0;    // unique within its timeline
    int depth = 0; // layer order, 0 at the bottom
    std::string symbol;
    std::string name;
    int first = 1, last = 1; // global frames, inclusive
    bool visible = true;     // as made; code shows or hides it later
    std::vector<Keyframe> keys;
};

struct SceneInfo {
    std::string name;
    int first = 1; // global frame of the scene's frame 1
    int count = 1;
    std::map<std::string, int> labels; // label -> global frame
};

struct TimelineData {
    int totalFrames = 1;
    std::vector<SceneInfo> scenes;
    std::vector<PlacedInstance> instances;          // sorted by depth
    std::map<int, std::vector<std::string>> sounds; // global frame -> sounds it starts
};

} // namespace cb
