// Animation clips as data: each clip runs for a duration and drives properties of the animated
// object or of its descendants (by path) through keyframes. A controller names a clip per trigger
// and, optionally, a clip to play whenever the animator becomes enabled.
//
//   { "default": "appear",
//     "clips": { "enter": { "duration": 0.35, "tracks": [
//         { "path": "Mark", "property": "active", "keys": [[0, true]] },
//         { "path": "Mark", "property": "scale", "keys": [[0, [0, 0, 1]], [0.25, [1.2, 1.2, 1]], [0.35, [1, 1, 1]]] },
//         { "path": "", "property": "raycastTarget", "keys": [[0, false]] } ] } },
//     "triggers": { "enter": "enter" } }
//
// Properties: position and scale (3 numbers), color (4), alpha, fill (1), active and raycastTarget
// (true/false, which hold until the next key). Numbers are interpolated linearly between keys.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/json_value.h"

namespace sd {

class SceneObject;

struct AnimationTrack {
    enum class Property { Position, Scale, Color, Alpha, Fill, Active, RaycastTarget };
    struct Key {
        float time = 0;
        float value[4] = {0, 0, 0, 0};
    };
    std::string path;
    Property property = Property::Scale;
    std::vector<Key> keys;

    void apply(SceneObject& target, float time) const;
};

struct AnimationClip {
    float duration = 0;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    void apply(SceneObject& animated, float time) const;
};

class AnimatorController {
public:
    static std::shared_ptr<const AnimatorController> parse(const JsonValue& json, std::string* error);
    const AnimationClip* clipForTrigger(const std::string& trigger) const;
    const AnimationClip* defaultClip() const;

private:
    std::map<std::string, AnimationClip> clips_;
    std::map<std::string, std::string> triggers_;
    std::string default_;
};

}  // namespace sd
