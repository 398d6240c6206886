#include "effects/coroutine_utility.h"

#include "platform/log.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/world.h"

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

// Grows to 1.1 linearly from the starting scale, then shrinks to 0.9 and settles at 1.0, each of
// those two covering a growing share of the distance left on every step: a bounce.
Routine CoroutineUtility::ScaleMaxMinAndFit(ObjectRef obj) {
    world().log().info("Scale ....1");
    float elapsedTime = 0;
    Vec3 startingScale = obj->localScale();
    const Vec3 scaleMax = Vec3::all(1.1f);
    const Vec3 scaleMin = Vec3::all(0.9f);
    const Vec3 scaleFit = Vec3::all(1.0f);
    float seconds = 0.5f;
    while (elapsedTime < seconds) {
        elapsedTime += deltaTime();
        obj->setLocalScale(lerp(startingScale, scaleMax, elapsedTime / seconds));
        co_await nextFrame();
        if (!obj) co_return;
    }
    world().log().info("Scale ....2");
    seconds = 0.2f;
    elapsedTime = 0;
    while (elapsedTime < seconds) {
        elapsedTime += deltaTime();
        obj->setLocalScale(lerp(obj->localScale(), scaleMin, elapsedTime / seconds));
        co_await nextFrame();
        if (!obj) co_return;
    }
    world().log().info("Scale ....3");
    seconds = 0.1f;
    elapsedTime = 0;
    while (elapsedTime < seconds) {
        elapsedTime += deltaTime();
        obj->setLocalScale(lerp(obj->localScale(), scaleFit, elapsedTime / seconds));
        co_await nextFrame();
        if (!obj) co_return;
    }
}

// The colour is taken and not applied: the pulse always leaves the image opaque white.
Routine CoroutineUtility::ScaleUpDown(ObjectRef obj, Color /*color*/) {
    float elapsedTime = 0;
    Vec3 startingScale = obj->localScale();
    float seconds = 0.5f;
    const Vec3 scaleMax = Vec3::all(1.5f);
    const Vec3 scaleFit = Vec3::all(1.0f);
    while (elapsedTime < seconds) {
        elapsedTime += deltaTime();
        obj->setLocalScale(lerp(startingScale, scaleMax, elapsedTime / seconds));
        co_await nextFrame();
        if (!obj) co_return;
    }
    seconds = 0.5f;
    elapsedTime = 0;
    while (elapsedTime < seconds) {
        elapsedTime += deltaTime();
        obj->setLocalScale(lerp(obj->localScale(), scaleFit, elapsedTime / seconds));
        co_await nextFrame();
        if (!obj) co_return;
    }
    if (auto* image = obj->get<Image>()) image->color = Color::white();
}

// Shrinks to 0.1; hiding the element is the caller's.
Routine CoroutineUtility::CloseAnimation(ObjectRef obj, float seconds) {
    float elapsedTime = 0;
    Vec3 startingScale = obj->localScale();
    const Vec3 scaleMax = Vec3::all(0.1f);
    while (seconds > elapsedTime) {
        elapsedTime += deltaTime();
        obj->setLocalScale(lerp(startingScale, scaleMax, elapsedTime / seconds));
        co_await nextFrame();
        if (!obj) co_return;
    }
}

// Places before it advances the time, so the first step leaves the element where it is and the
// end is set by a step of its own.
Routine CoroutineUtility::MoveTime(ObjectRef objectToMove, Vec3 end, float seconds) {
    float elapsedTime = 0;
    Vec3 startingPos = objectToMove->localPosition();
    while (elapsedTime < seconds) {
        objectToMove->setLocalPosition(lerp(startingPos, end, elapsedTime / seconds));
        elapsedTime += deltaTime();
        co_await endOfFrame();
        if (!objectToMove) co_return;
    }
    objectToMove->setLocalPosition(end);
}

// The rise adds 3 units a step, not a second: how far it goes depends on the frame rate.
Routine CoroutineUtility::ScaleMoveAndFadeOut(ObjectRef objectToScale, Vec3 end, float seconds) {
    if (!objectToScale) co_return;
    float elapsedTime = 0;
    Vec3 startingScale = objectToScale->localScale();
    while (elapsedTime < seconds) {
        elapsedTime += deltaTime();
        objectToScale->setLocalScale(lerp(startingScale, end, elapsedTime / seconds));
        co_await endOfFrame();
        if (!objectToScale) co_return;
    }
    objectToScale->setLocalScale(end);
    seconds = 0.5f;
    elapsedTime = 0;
    while (elapsedTime < seconds) {
        objectToScale->setLocalPosition(objectToScale->localPosition() + Vec3{0, 3, 0});
        elapsedTime += deltaTime();
        co_await endOfFrame();
        if (!objectToScale) co_return;
    }
    world().remove(objectToScale.get());
}

Vec2 CoroutineUtility::Bezier(float t, Vec2 a, Vec2 b, Vec2 c) {
    return lerp(lerp(a, b, t), lerp(b, c, t), t);
}

}  // namespace sd
