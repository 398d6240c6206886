/*
 * Paints a text by handing the font a box in screen pixels, with the font size scaled by the
 * object's vertical scale; without a font, a text or a rectangle it draws nothing.
 */
#include "platform/ui/text.h"

#include "platform/draw/font.h"
#include "platform/scene/object.h"
#include "platform/content/resources.h"

namespace sd {

void Text::fields(FieldVisitor& v) {
    Graphic::fields(v);
    v.visit("text", text);
    v.visit("fontSize", fontSize);
    v.visitEnumOf("alignment", alignment,
                  {"upperLeft", "upperCenter", "upperRight", "middleLeft", "middleCenter", "middleRight",
                   "lowerLeft", "lowerCenter", "lowerRight"});
    v.visit("wrap", wrap);
}

void Text::paint(PaintContext& c) const {
    Font* font = c.resources.font();
    if (!font || text.empty() || !object().rect()) return;
    Rect r = object().rect()->rect();
    Vec2 lowerLeft = c.mapping.apply({r.x, r.y});
    Vec2 upperRight = c.mapping.apply({r.x + r.width, r.y + r.height});
    // The box starts at its top edge, measured downwards: on a 1920 high screen an upper edge at
    // 1900 becomes 20.
    ClipRect box{lowerLeft.x, static_cast<float>(c.screenHeight) - upperRight.y, upperRight.x - lowerLeft.x,
                 upperRight.y - lowerLeft.y};
    // The context's alpha goes in here because the font receives a finished colour.
    Color tint{color.r, color.g, color.b, color.a * c.alpha};
    font->addText(c.list, text, fontSize * c.mapping.scale.y, box, alignment, pack(tint), wrap);
}

}  // namespace sd
