// Motion effects for screen elements: the bouncing opening and the shrinking closing of pop-ups, a
// pulse, a move over time, a scale-then-rise-and-remove, and a quadratic Bezier point. Every
// routine runs on this library object, not on the element it moves, so it stops where it is when
// the library's object goes (with its scene). Screens look the library up by type at each use.
#pragma once

#include "platform/scene/behaviour.h"
#include "platform/base/math.h"
#include "platform/scene/object_ref.h"

namespace sd {

class CoroutineUtility : public ComponentOf<CoroutineUtility, Behaviour> {
public:
    static constexpr const char* kTypeName = "CoroutineUtility";

    void PopUpOpenEffect(SceneObject* obj);
    void ClosePopUpEffect(SceneObject* obj, float second);
    void ScaleUpDownEffect(SceneObject* obj, Color color);
    void MoveOverTime(SceneObject* objectToMove, Vec3 end, float second);
    void StartBetEffect(SceneObject* obj, Vec3 endScalePositionRotation, float second);
    Routine ScaleMoveAndFadeOut(ObjectRef objectToScale, Vec3 end, float seconds);
    static Vec2 Bezier(float t, Vec2 a, Vec2 b, Vec2 c);

private:
    Routine ScaleMaxMinAndFit(ObjectRef obj);
    Routine ScaleUpDown(ObjectRef obj, Color color);
    Routine CloseAnimation(ObjectRef obj, float seconds);
    Routine MoveTime(ObjectRef objectToMove, Vec3 end, float seconds);
};

}  // namespace sd
