#include "platform/ui/ui_painter.h"

#include "platform/scene/object.h"
#include "platform/content/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/scene/world.h"
#include <algorithm>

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
        Vec3 s = child->localScale();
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
