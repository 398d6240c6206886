// An animation clip played on the objects it animates: the controller's tracks read from their file
// (animator_controller.cpp) set positions, scales, colours, fills and flags here.
#include <algorithm>

#include "platform/content/animator_controller.h"
#include "platform/scene/object.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"

namespace sd {

using Property = AnimationTrack::Property;

void AnimationClip::apply(SceneObject& animated, float time) const {
    for (auto& track : tracks) {
        SceneObject* target = track.path.empty() ? &animated : animated.find(track.path);
        if (target) track.apply(*target, time);
    }
}

void AnimationTrack::apply(SceneObject& target, float time) const {
    if (keys.empty()) return;
    // The last key at or before `time`, and the one after it.
    std::size_t next = 0;
    while (next < keys.size() && keys[next].time <= time) ++next;
    const Key& a = keys[next == 0 ? 0 : next - 1];
    const Key& b = keys[std::min(next, keys.size() - 1)];
    float t =
        (next == 0 || next == keys.size() || b.time <= a.time) ? 0.0f : (time - a.time) / (b.time - a.time);
    float v[4];
    for (int i = 0; i < 4; ++i) v[i] = next == 0 ? a.value[i] : lerp(a.value[i], b.value[i], t);
    switch (property) {
        case Property::Position:
            target.setLocalPosition({v[0], v[1], v[2]});
            break;
        case Property::Scale:
            target.setLocalScale({v[0], v[1], v[2]});
            break;
        case Property::Color:
            if (auto* g = target.get<Graphic>()) g->color = {v[0], v[1], v[2], v[3]};
            break;
        case Property::Alpha:
            if (auto* g = target.get<Graphic>()) g->color.a = v[0];
            break;
        case Property::Fill:
            if (auto* image = target.get<Image>()) image->fillAmount = v[0];
            break;
        case Property::Active:
            target.setActive(a.value[0] != 0);
            break;
        case Property::RaycastTarget:
            if (auto* g = target.get<Graphic>()) g->raycastTarget = a.value[0] != 0;
            break;
    }
}

}  // namespace sd
