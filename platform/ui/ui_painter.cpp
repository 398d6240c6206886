#include "platform/ui/ui_painter.h"

#include "platform/scene/object.h"
#include "platform/content/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/rect_transform.h"
#include "platform/scene/world.h"
#include <algorithm>
#include <cmath>

#include "platform/ui/rect_mask.h"

namespace sd {

DrawVertex PaintContext::vertex(Vec2 local, Vec2 uv, Color color) const {
    Vec2 p = mapping.apply(local);
    color.a *= alpha;
    return {p.x, static_cast<float>(screenHeight) - p.y, uv.x, uv.y, pack(color)};
}

namespace {
// A masked object's screen rectangle, in the draw list's top-left origin.
ClipRect maskOf(const SceneObject& object, int screenHeight) {
    Rect r = object.rect()->screenRect();
    return {r.x, static_cast<float>(screenHeight) - (r.y + r.height), r.width, r.height};
}

// The child's scale as painted: as it is, or for a rectangle drawn in whole pixels, the nearest that
// makes its longer side a whole number of screen pixels. That scale is worked out from the number
// of pixels and the parent's mapping alone, so frames with the same number paint the same bytes.
Vec2 paintedScale(const SceneObject& child, const ScreenMapping& parent) {
    const Vec3 s = child.localScale();
    const RectTransform* rect = child.rect();
    if (!rect || !rect->wholePixels || s.x == 0 || s.y == 0) return {s.x, s.y};
    const Vec2 size = rect->size();
    const float wide = std::abs(size.x * parent.scale.x * s.x),
                high = std::abs(size.y * parent.scale.y * s.y);
    const bool alongWidth = wide >= high;
    const float unitPixels =
        alongWidth ? std::abs(size.x * parent.scale.x) : std::abs(size.y * parent.scale.y);
    if (!(unitPixels > 0)) return {s.x, s.y};
    const float along = alongWidth ? s.x : s.y, across = alongWidth ? s.y : s.x;
    const float snapped = std::copysign(std::round(std::max(wide, high)) / unitPixels, along);
    const float other = across == along ? snapped : across * (snapped / along);
    return alongWidth ? Vec2{snapped, other} : Vec2{other, snapped};
}

void paintObject(const SceneObject& object, const ScreenMapping& mapping, PaintContext& context) {
    context.mapping = mapping;
    for (auto& c : object.components()) {
        const Drawable* drawable = c->asDrawable();
        if (drawable && c->enabled() && !c->removed()) drawable->paint(context);
    }
    ClipRect outer = context.list.clip();
    auto* mask = object.get<RectMask2D>();
    bool masks = mask && mask->enabled() && object.rect();
    if (masks) context.list.setClip(intersection(outer, maskOf(object, context.screenHeight)));
    for (auto& child : object.children()) {
        if (!child->activeSelf() || child->isRemoved()) continue;
        Vec3 p = child->localPosition();
        Vec2 s = paintedScale(*child, mapping);
        ScreenMapping childMapping{mapping.apply({p.x, p.y}), {mapping.scale.x * s.x, mapping.scale.y * s.y}};
        paintObject(*child, childMapping, context);
    }
    if (masks) context.list.setClip(outer);
}
}  // namespace

void paintWorld(World& world, DrawList& list) {
    PaintContext context{list, world.resources(), {}, world.screen().height, 1};
    list.setScreen(static_cast<float>(world.screen().width), static_cast<float>(world.screen().height));
    for (Canvas* canvas : rootCanvases(world))
        paintObject(canvas->object(), screenMappingOf(canvas->object()), context);
    list.batch();
}

}  // namespace sd
