#include "effects/coroutine_utility.h"

#include "effects/tween.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/scene/world.h"

namespace sd {

void CoroutineUtility::PopUpOpenEffect(SceneObject* obj) {
    world().log().info("Scale .... Started");
    if (obj) startRoutine(ScaleMaxMinAndFit(obj->ref()));
}

void CoroutineUtility::ClosePopUpEffect(SceneObject* obj, float second) {
    if (obj) startRoutine(CloseAnimation(obj->ref(), second));
}

void CoroutineUtility::ScaleUpDownEffect(SceneObject* obj, Color color) {
    world().log().info("Scale Up Down Effect");
    if (obj) startRoutine(ScaleUpDown(obj->ref(), color));
}

void CoroutineUtility::MoveOverTime(SceneObject* objectToMove, Vec3 end, float second) {
    if (objectToMove) startRoutine(MoveTime(objectToMove->ref(), end, second));
}

void CoroutineUtility::StartBetEffect(SceneObject* obj, Vec3 endScalePositionRotation, float second) {
    if (obj) startRoutine(ScaleMoveAndFadeOut(obj->ref(), endScalePositionRotation, second));
}

namespace {
// The scale effects step after the behaviours' frame step and change the scale before they wait.
Tween everyFrame(float seconds) { return {seconds, TweenOrder::AdvanceThenApply, {WaitKind::NextFrame, 0}}; }

// A straight line from the scale the element had when the phase began: linear in time.
TweenStep scaleFrom(Vec3 startingScale, Vec3 end) {
    return [startingScale, end](SceneObject& e, float t) { e.setLocalScale(lerp(startingScale, end, t)); };
}

// Each step covers the share t of the distance still left: slow, faster, slow again, and the last
// step lands on `end`.
TweenStep scaleTowards(Vec3 end) {
    return [end](SceneObject& e, float t) { e.setLocalScale(lerp(e.localScale(), end, t)); };
}
}  // namespace

// Grows to 1.1 linearly from the starting scale, then shrinks to 0.9 and settles at 1.0, each of
// those two covering a growing share of the distance left on every step: a bounce. A phase's last
// step goes straight on with the next phase's log line and first step.
Routine CoroutineUtility::ScaleMaxMinAndFit(ObjectRef obj) {
    world().log().info("Scale ....1");
    const Vec3 scaleMax = Vec3::all(1.1f);
    const Vec3 scaleMin = Vec3::all(0.9f);
    const Vec3 scaleFit = Vec3::all(1.0f);
    co_await tween(obj, everyFrame(0.5f), scaleFrom(obj->localScale(), scaleMax));
    if (!obj) co_return;
    world().log().info("Scale ....2");
    co_await tween(obj, everyFrame(0.2f), scaleTowards(scaleMin));
    if (!obj) co_return;
    world().log().info("Scale ....3");
    co_await tween(obj, everyFrame(0.1f), scaleTowards(scaleFit));
}

// The colour is taken and not applied: the pulse always leaves the image opaque white.
Routine CoroutineUtility::ScaleUpDown(ObjectRef obj, Color /*color*/) {
    const Vec3 scaleMax = Vec3::all(1.5f);
    const Vec3 scaleFit = Vec3::all(1.0f);
    co_await tween(obj, everyFrame(0.5f), scaleFrom(obj->localScale(), scaleMax));
    if (!obj) co_return;
    co_await tween(obj, everyFrame(0.5f), scaleTowards(scaleFit));
    if (!obj) co_return;
    if (auto* image = obj->get<Image>()) image->color = Color::white();
}

// Shrinks to 0.1; hiding the element is the caller's.
Routine CoroutineUtility::CloseAnimation(ObjectRef obj, float seconds) {
    const Vec3 scaleMax = Vec3::all(0.1f);
    return tween(obj, everyFrame(seconds), scaleFrom(obj->localScale(), scaleMax));
}

Routine CoroutineUtility::MoveTime(ObjectRef objectToMove, Vec3 end, float seconds) {
    return moveOver(objectToMove, objectToMove->localPosition(), end, seconds);
}

// Both phases step at the end of the frame. The rise adds 3 units a step, not a second: how far it
// goes depends on the frame rate.
Routine CoroutineUtility::ScaleMoveAndFadeOut(ObjectRef objectToScale, Vec3 end, float seconds) {
    if (!objectToScale) co_return;
    Tween scale{seconds, TweenOrder::AdvanceThenApply, {WaitKind::EndOfFrame, 0}};
    co_await tween(objectToScale, scale, scaleFrom(objectToScale->localScale(), end));
    if (!objectToScale) co_return;
    objectToScale->setLocalScale(end);
    Tween rise{0.5f, TweenOrder::ApplyThenAdvance, {WaitKind::EndOfFrame, 0}};
    co_await tween(objectToScale, rise, [](SceneObject& e, float) {
        e.setLocalPosition(e.localPosition() + Vec3{0, 3, 0});
    });
    if (objectToScale) world().remove(objectToScale.get());
}

Vec2 CoroutineUtility::Bezier(float t, Vec2 a, Vec2 b, Vec2 c) {
    return lerp(lerp(a, b, t), lerp(b, c, t), t);
}

}  // namespace sd
