/*
 * Plays one clip at a time on its object: enabling or a trigger applies the clip's first state,
 * then lateUpdate steps it and requests frames while it runs.
 */
#include "platform/anim/animator.h"

#include <cmath>

#include "platform/content/animator_controller.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace sd {

bool Animator::stilled() const { return decorative && world().platform().reducedMotion(); }

void Animator::onEnable() {
    if (controller && !stilled())
        if (const AnimationClip* clip = controller->defaultClip()) play(clip);
}

void Animator::setTrigger(const std::string& trigger) {
    // Recorded even when the animator is disabled or stilled and no clip starts.
    fired_.push_back(trigger);
    if (!enabled() || !controller || stilled()) return;
    if (const AnimationClip* clip = controller->clipForTrigger(trigger)) play(clip);
}

void Animator::play(const AnimationClip* clip) {
    playing_ = clip;
    time_ = 0;
    clip->apply(object(), 0);
}

void Animator::lateUpdate() {
    if (!playing_ || held_) return;
    time_ += deltaTime();
    const AnimationClip* clip = playing_;
    // A loop of zero length takes the one-shot path below, as fmod by zero gives NaN.
    if (clip->loop && clip->duration > 0) {
        clip->apply(object(), std::fmod(time_, clip->duration));
        world().requestNextFrame();
        return;
    }
    clip->apply(object(), std::min(time_, clip->duration));
    // If applying the clip started another one, that one keeps playing.
    if (time_ >= clip->duration && playing_ == clip) playing_ = nullptr;
    if (playing_) world().requestNextFrame();
}

}  // namespace sd
