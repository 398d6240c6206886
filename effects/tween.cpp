/*
 * Steps timed changes as coroutines. An element can be removed during any wait, so it is tested
 * again after each one before use.
 */
#include "effects/tween.h"

#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace sd {

Routine tween(ObjectRef element, Tween timing, TweenStep apply) {
    float elapsedTime = 0;
    while (element && elapsedTime < timing.seconds) {
        float frameTime = element->world().deltaTime();
        if (timing.order == TweenOrder::AdvanceThenApply) elapsedTime += frameTime;
        apply(*element, elapsedTime / timing.seconds);
        // With 0.5 seconds and 0.25-second frames, this order applies t = 0 and 0.5, never 1;
        // advancing first applies 0.5 and 1.
        if (timing.order == TweenOrder::ApplyThenAdvance) elapsedTime += frameTime;
        co_await timing.wait;
    }
}

Routine moveOver(ObjectRef element, Vec3 from, Vec3 to, float seconds) {
    Tween timing{seconds, TweenOrder::ApplyThenAdvance, {WaitKind::EndOfFrame, 0}};
    co_await tween(element, timing,
                   [from, to](SceneObject& e, float t) { e.setLocalPosition(lerp(from, to, t)); });
    if (element) element->setLocalPosition(to);
}

}  // namespace sd
