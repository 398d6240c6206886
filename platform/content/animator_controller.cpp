/*
 * Builds an immutable controller from JSON and answers which clip belongs to a trigger or plays by
 * default. Parsing goes from clips to tracks to keys, and each level hands its error up for the
 * caller to put the clip's name in front. Clips are read before the triggers and the default,
 * because both are checked against them; the lookups rely on that check. The first fault gives up
 * the whole controller, and `error` must not be null.
 */
#include "platform/content/animator_controller.h"

#include <algorithm>

namespace sd {

namespace {
using Property = AnimationTrack::Property;

// Each name gives the property and how many numbers a key's value has. No width may exceed the
// four floats of Key::value, which parseValue fills without a bound of its own.
const std::map<std::string, std::pair<Property, int>>& propertyNames() {
    static const std::map<std::string, std::pair<Property, int>> names = {
        {"position", {Property::Position, 3}},
        {"scale", {Property::Scale, 3}},
        {"color", {Property::Color, 4}},
        {"alpha", {Property::Alpha, 1}},
        {"fill", {Property::Fill, 1}},
        {"active", {Property::Active, 1}},
        {"raycastTarget", {Property::RaycastTarget, 1}},
    };
    return names;
}

// Reads a key's value into out[0] to out[width - 1]. A single value may stand bare or in a list of
// one, so 0.5 and [0.5] both work, while true and false become 1 and 0 only when bare. On false,
// out may be partly filled; parseTrack then drops the key.
bool parseValue(const JsonValue& v, int width, float* out) {
    if (width == 1 && v.isBool()) {
        out[0] = v.asBool() ? 1.0f : 0.0f;
        return true;
    }
    if (width == 1 && isFloatNumber(v)) {
        out[0] = v.asFloat();
        return true;
    }
    // The exact length matters: a scale given as [1, 1] is refused instead of leaving its third
    // number at 0.
    if (!v.isArray() || static_cast<int>(v.size()) != width) return false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!isFloatNumber(v[i])) return false;
        out[i] = v[i].asFloat();
    }
    return true;
}

bool parseTrack(const JsonValue& j, AnimationTrack& track, std::string* error) {
    if (!j["property"].isString() || !j["keys"].isArray()) {
        *error = "a track needs \"property\" and \"keys\"";
        return false;
    }
    auto property = propertyNames().find(j["property"].asString());
    if (property == propertyNames().end()) {
        *error = "unknown property '" + j["property"].asString() + "'";
        return false;
    }
    track.property = property->second.first;
    if (j.contains("path") && !j["path"].isString()) {
        *error = "a track's \"path\" must be a text";
        return false;
    }
    track.path = j["path"].asString();
    for (const JsonValue& k : j["keys"].elements()) {
        AnimationTrack::Key key;
        if (!k.isArray() || k.size() != 2 || !isFloatNumber(k[0]) ||
            !parseValue(k[1], property->second.second, key.value)) {
            *error = "a key of '" + property->first + "' must be [time, value]";
            return false;
        }
        key.time = k[0].asFloat();
        track.keys.push_back(key);
    }
    // Keys may be written in any order. Those with equal times keep their order in the file, so
    // [[0.2, 1], [0, 0], [0.2, 0]] becomes times 0, 0.2, 0.2 with the value 1 still ahead of the
    // second 0.
    std::stable_sort(track.keys.begin(), track.keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return true;
}
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::parse(const JsonValue& json,
                                                                    std::string* error) {
    auto controller = std::make_shared<AnimatorController>();
    if (!json["clips"].isObject()) {
        *error = "needs an object \"clips\"";
        return nullptr;
    }
    for (auto& [name, c] : json["clips"].members()) {
        AnimationClip clip;
        // Duration and loop may be left out, but a value of the wrong type is an error.
        bool wellTyped = c.isObject() && (!c.contains("duration") || isFloatNumber(c["duration"])) &&
                         (!c.contains("loop") || c["loop"].isBool());
        if (!wellTyped) {
            *error = "clip '" + name +
                     "' needs to be an object, its \"duration\" a number and its \"loop\" "
                     "true or false";
            return nullptr;
        }
        clip.duration = c["duration"].asFloat();
        clip.loop = c["loop"].asBool();
        const JsonValue& tracks = c["tracks"];
        if (!tracks.isArray()) {
            *error = "clip '" + name + "' needs a list \"tracks\"";
            return nullptr;
        }
        for (const JsonValue& t : tracks.elements()) {
            AnimationTrack track;
            if (!parseTrack(t, track, error)) {
                *error = "clip '" + name + "': " + *error;
                return nullptr;
            }
            clip.tracks.push_back(std::move(track));
        }
        controller->clips_[name] = std::move(clip);
    }
    if (json.contains("triggers") && !json["triggers"].isObject()) {
        *error = "\"triggers\" must map trigger names to clip names";
        return nullptr;
    }
    for (auto& [trigger, clip] : json["triggers"].members()) {
        // Refusing unknown clips here is what lets clipForTrigger use at() without a throw.
        if (!clip.isString() || !controller->clips_.count(clip.asString())) {
            *error = "trigger '" + trigger + "' names no clip";
            return nullptr;
        }
        controller->triggers_[trigger] = clip.asString();
    }
    if (json.contains("default") && !json["default"].isString()) {
        *error = "\"default\" must name a clip";
        return nullptr;
    }
    controller->default_ = json["default"].asString();
    // An empty name stands for no default clip, so only a name that is given has to exist.
    if (!controller->default_.empty() && !controller->clips_.count(controller->default_)) {
        *error = "the default clip '" + controller->default_ + "' does not exist";
        return nullptr;
    }
    return controller;
}

// Null when the trigger is unknown. The clip belongs to the controller, so the pointer is good
// only while the controller lives.
const AnimationClip* AnimatorController::clipForTrigger(const std::string& trigger) const {
    auto it = triggers_.find(trigger);
    return it == triggers_.end() ? nullptr : &clips_.at(it->second);
}

const AnimationClip* AnimatorController::defaultClip() const {
    return default_.empty() ? nullptr : &clips_.at(default_);
}

}  // namespace sd
