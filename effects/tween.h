// The tween: one timed change of one element, the piece the motion effects are built from. While
// the elapsed time is under the tween's seconds, each step calls `apply` with t, the elapsed time
// over the seconds (lerp clamps it, so the step that uses the time up lands on the end), and waits
// as the tween says. The elapsed time grows by the frame's time once a step, before or after the
// apply. A tween of no time takes no step. It ends where it stands when its element is removed, and
// so does a routine that awaits it and then finds its element gone.
#pragma once

#include <functional>

#include "platform/base/math.h"
#include "platform/scene/object_ref.h"
#include "platform/time/routine.h"

namespace sd {

enum class TweenOrder {
    AdvanceThenApply,  // the first step already changes the element
    ApplyThenAdvance,  // the first step applies t = 0: the element stays where it is
};

struct Tween {
    float seconds = 0;
    TweenOrder order = TweenOrder::AdvanceThenApply;
    WaitRequest wait{WaitKind::NextFrame, 0};
};

using TweenStep = std::function<void(SceneObject& element, float t)>;

Routine tween(ObjectRef element, Tween timing, TweenStep apply);

// A straight move from `from` to `to`, stepping at the end of each frame; its first step leaves the
// element at `from` and, once the time is used up, a step of its own sets `to` exactly.
Routine moveOver(ObjectRef element, Vec3 from, Vec3 to, float seconds);

}  // namespace sd
