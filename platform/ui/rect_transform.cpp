/*
 * Works out the rectangles of UI objects and their place on the screen. Sizes and mappings are
 * found by recursion through the parents up to the root canvas, which takes its size and scale
 * from the screen. Nothing is stored, so a changed anchor or screen counts at once, and each call
 * costs a climb up the tree.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/scene/world.h"

namespace sd {

void RectTransform::fields(FieldVisitor& v) {
    v.visit("anchorMin", anchorMin);
    v.visit("anchorMax", anchorMax);
    v.visit("pivot", pivot);
    // The scene's "size" is the size delta, which is the full size only where the anchors
    // coincide.
    v.visit("size", sizeDelta);
    v.visit("wholePixels", wholePixels);
}

namespace {
const RectTransform* parentRect(const SceneObject& object) {
    return object.parent() ? object.parent()->rect() : nullptr;
}
// A canvas below another object is not a root and is laid out like any other rectangle.
bool isRootCanvas(const SceneObject& object) { return !object.parent() && object.get<Canvas>(); }
}  // namespace

Vec2 RectTransform::size() const {
    if (isRootCanvas(object())) return object().get<Canvas>()->size();
    const RectTransform* parent = parentRect(object());
    if (!parent) return sizeDelta;
    Vec2 p = parent->size();
    // In a parent 400 wide, anchors at 0 and 1 with a delta of -20 give 380; equal anchors leave
    // just the delta.
    return {p.x * (anchorMax.x - anchorMin.x) + sizeDelta.x, p.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vec2 RectTransform::anchorReference() const {
    if (isRootCanvas(object())) return {};
    const RectTransform* parent = parentRect(object());
    if (!parent) return {};
    Rect p = parent->rect();
    // The pivot picks the point between the anchors: for a parent from -200 to 200, anchors 0 and
    // 1 and a pivot of 0.5 give 0.
    return {p.x + p.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x),
            p.y + p.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y)};
}

Rect RectTransform::screenRect() const {
    ScreenMapping m = screenMappingOf(object());
    Rect r = rect();
    Vec2 a = m.apply({r.x, r.y});
    Vec2 b = m.apply({r.x + r.width, r.y + r.height});
    // A negative scale swaps the corners, so they are sorted to keep width and height positive.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vec2 RectTransform::screenPointToLocalPoint(Vec2 screenPoint) const {
    ScreenMapping m = screenMappingOf(object());
    auto divide = [](float d, float s) { return s != 0 ? d / s : 0.0f; };
    return {divide(screenPoint.x - m.offset.x, m.scale.x), divide(screenPoint.y - m.offset.y, m.scale.y)};
}

ScreenMapping screenMappingOf(const SceneObject& object) {
    if (isRootCanvas(object)) {
        const Canvas* canvas = object.get<Canvas>();
        float s = canvas->scaleFactor();
        const Screen& screen = object.world().screen();
        // A root canvas has its local origin at the centre of the screen.
        return {{screen.width * 0.5f, screen.height * 0.5f}, {s, s}};
    }
    if (!object.parent()) return {};
    ScreenMapping parent = screenMappingOf(*object.parent());
    Vec3 p = object.localPosition();
    Vec3 s = object.localScale();
    // Scales multiply down the tree: a parent at 540 with scale 2 puts a child at 10 with scale
    // 0.5 at pixel 560, with scale 1.
    return {parent.apply({p.x, p.y}), {parent.scale.x * s.x, parent.scale.y * s.y}};
}

}  // namespace sd
