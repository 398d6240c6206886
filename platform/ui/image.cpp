/*
 * Paints an image as textured quads or, for a radial fill, as one polygon. `paint` settles the
 * rectangle, the tint and the sprite in that order, then hands them to one of three painters by
 * type. A button on the same object changes the look through its state, which is read afresh at
 * each paint. The painters work in the object's local space with y upwards, while texture
 * coordinates run down from the top, so each of them flips v.
 */
#include "platform/ui/image.h"

#include <cmath>

#include "platform/scene/object.h"
#include "platform/content/resources.h"
#include "platform/ui/button.h"

namespace sd {

void Image::fields(FieldVisitor& v) {
    Graphic::fields(v);
    v.visit("sprite", sprite);
    // "type" names the component in scene files, so the image's own type is "imageType" there.
    v.visitEnumOf("imageType", type, {"simple", "sliced", "filled"});
    v.visitEnumOf("fillMethod", fillMethod, {"horizontal", "vertical", "radial360"});
    v.visit("fillAmount", fillAmount);
    v.visit("preserveAspect", preserveAspect);
    v.visit("pixelSnap", pixelSnap);
}

// A held button with sprite swap shows its pressed sprite in place of the image's own.
const Sprite* Image::shownSprite() const {
    // Without a pressed sprite the image's own sprite stays, so a held button does not go blank.
    if (auto* button = object().get<Button>(); button &&
                                               button->transition == Button::Transition::SpriteSwap &&
                                               button->pressed() && button->spriteState.pressedSprite)
        return button->spriteState.pressedSprite.get();
    return sprite.get();
}

namespace {
// The rectangle moved by less than a pixel so that its top left corner, where the sprite's first
// texel goes, lies on a whole screen pixel.
Rect snappedToPixels(Rect r, const ScreenMapping& mapping) {
    // A zero scale has no inverse to bring the pixel offset back into local units.
    if (mapping.scale.x == 0 || mapping.scale.y == 0) return r;
    Vec2 corner = mapping.apply({r.x, r.y + r.height});
    // The offset is found in pixels and divided back into local units: a corner at pixel 10.3 with
    // a scale of 2 moves by -0.15 units. Only the position changes, not the size.
    r.x += (std::round(corner.x) - corner.x) / mapping.scale.x;
    r.y += (std::round(corner.y) - corner.y) / mapping.scale.y;
    return r;
}
}  // namespace

void Image::paint(PaintContext& c) const {
    if (!object().rect()) return;
    Rect r = object().rect()->rect();
    if (pixelSnap) r = snappedToPixels(r, c.mapping);
    Color tint = color;
    if (auto* button = object().get<Button>();
        button && button->transition == Button::Transition::ColorTint) {
        // A disabled button is as dark as a held one and also loses half its opacity, which tells
        // the two apart.
        float shade = !button->interactable ? 0.78f : button->pressed() ? 0.78f : 1.0f;
        tint = {tint.r * shade, tint.g * shade, tint.b * shade,
                tint.a * (button->interactable ? 1.0f : 0.5f)};
    }
    const Sprite* s = shownSprite();
    // A filled image copes with a missing sprite itself; a sliced one has no borders without a
    // sprite and falls through to the simple painter.
    if (type == Type::Filled) {
        paintFilled(c, s, r, tint);
    } else if (type == Type::Sliced && s) {
        paintSliced(c, *s, r, tint);
    } else {
        paintSimple(c, s, r, tint);
    }
}

namespace {
void addRect(PaintContext& c, int texture, Rect r, Rect uv, Color color) {
    // uv.y is measured from the texture's top; local y grows upwards.
    DrawVertex corners[4] = {
        c.vertex({r.x, r.y + r.height}, {uv.x, uv.y}, color),
        c.vertex({r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y}, color),
        c.vertex({r.x + r.width, r.y}, {uv.x + uv.width, uv.y + uv.height}, color),
        c.vertex({r.x, r.y}, {uv.x, uv.y + uv.height}, color),
    };
    c.list.addQuad(texture, corners);
}
}  // namespace

void Image::paintSimple(PaintContext& c, const Sprite* s, Rect r, Color tint) const {
    // Fits the sprite inside the rectangle, centred. A 200 x 100 sprite in a 300 x 100 rectangle
    // is drawn 200 wide with 50 free on either side; in a 100 x 100 one it is 50 high with 25 free
    // above and below. The size checks keep the divisions off zero.
    if (preserveAspect && s && s->width > 0 && s->height > 0 && r.width > 0 && r.height > 0) {
        float spriteAspect = static_cast<float>(s->width) / static_cast<float>(s->height);
        if (r.width / r.height > spriteAspect) {
            float w = r.height * spriteAspect;
            r = {r.x + (r.width - w) / 2, r.y, w, r.height};
        } else {
            float h = r.width / spriteAspect;
            r = {r.x, r.y + (r.height - h) / 2, r.width, h};
        }
    }
    addRect(c, s ? s->texture : TextureStore::kWhite, r, uvRect, tint);
}

// Cuts the rectangle into a 3 x 3 grid: corners keep the border size, edges stretch one way and
// the middle stretches both ways. The border array is ordered left, bottom, right, top.
void Image::paintSliced(PaintContext& c, const Sprite& s, Rect r, Color tint) const {
    float left = s.border[0], bottom = s.border[1], right = s.border[2], top = s.border[3];
    // Borders shrink together when the rectangle is smaller than they are.
    float fitX = left + right > r.width && left + right > 0 ? r.width / (left + right) : 1;
    // Each axis shrinks by itself. Two borders of 20 in a length of 20 get a factor of 0.5, so
    // each takes 10 and the middle cell is empty and skipped below.
    float fitY = bottom + top > r.height && bottom + top > 0 ? r.height / (bottom + top) : 1;
    float xs[4] = {r.x, r.x + left * fitX, r.x + r.width - right * fitX, r.x + r.width};
    float ys[4] = {r.y, r.y + bottom * fitY, r.y + r.height - top * fitY, r.y + r.height};
    float w = static_cast<float>(std::max(1, s.width)), h = static_cast<float>(std::max(1, s.height));
    // Texture cuts use the unshrunk borders, so a squeezed border still shows all its texels. For
    // a 64 wide sprite with borders of 16 the cuts are 0, 0.25, 0.75 and 1.
    float us[4] = {0, left / w, 1 - right / w, 1};
    float vs[4] = {1, 1 - bottom / h, top / h, 0};  // from the texture's top, matching ys
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (cell.width <= 0 || cell.height <= 0) continue;
            // `vs` falls as j rises, so the cell's top edge in the texture is the entry at j + 1.
            addRect(c, s.texture, cell, {us[i], vs[j + 1], us[i + 1] - us[i], vs[j] - vs[j + 1]}, tint);
        }
}

void Image::paintFilled(PaintContext& c, const Sprite* s, Rect r, Color tint) const {
    float amount = clamp01(fillAmount);
    if (amount <= 0) return;
    int texture = s ? s->texture : TextureStore::kWhite;
    if (fillMethod == FillMethod::Horizontal) {
        // The texture is cropped by the same fraction as the rectangle, so the sprite is uncovered
        // from the left and not squeezed.
        addRect(c, texture, {r.x, r.y, r.width * amount, r.height}, {0, 0, amount, 1}, tint);
        return;
    }
    if (fillMethod == FillMethod::Vertical) {
        // Fills from the bottom: an amount of 0.25 shows v from 0.75 to 1, the sprite's lowest
        // quarter.
        addRect(c, texture, {r.x, r.y, r.width, r.height * amount}, {0, 1 - amount, 1, amount}, tint);
        return;
    }
    // A clockwise sweep from the top: a fan around the centre through points on the rectangle's edge.
    constexpr int kMaxSteps = 64;
    Vec2 centre{r.x + r.width / 2, r.y + r.height / 2};
    auto uvOf = [&](Vec2 p) { return Vec2{(p.x - r.x) / r.width, 1 - (p.y - r.y) / r.height}; };
    // Room for the centre and 65 edge points, since a full sweep of 64 steps has a point at both
    // ends.
    DrawVertex fan[kMaxSteps + 2];
    fan[0] = c.vertex(centre, uvOf(centre), tint);
    // The step count follows the amount, so a step turns by at most 5.625 degrees: half a sweep
    // takes 32.
    int steps = std::max(2, static_cast<int>(std::ceil(amount * kMaxSteps)));
    for (int i = 0; i <= steps; ++i) {
        float angle = kPi / 2 - 2 * kPi * amount * static_cast<float>(i) / static_cast<float>(steps);
        Vec2 d{std::cos(angle), std::sin(angle)};
        // The ray from the centre leaves through whichever side it meets first, hence the smaller
        // distance. In a 100 x 50 rectangle at 45 degrees these are about 70.7 and 35.4, so the
        // point lies on the top edge. A ray parallel to a side gets a huge distance, so that side
        // never wins.
        float t = std::min(std::abs(d.x) > 1e-6f ? r.width / 2 / std::abs(d.x) : 1e9f,
                           std::abs(d.y) > 1e-6f ? r.height / 2 / std::abs(d.y) : 1e9f);
        Vec2 p = centre + d * t;
        fan[i + 1] = c.vertex(p, uvOf(p), tint);
    }
    c.list.addConvexPolygon(texture, fan, steps + 2);
}

}  // namespace sd
