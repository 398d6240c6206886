// Images: a sprite drawn into the object's rectangle, tinted by a colour. Simple images stretch the
// sprite, sliced ones keep its borders, filled ones draw only a part (horizontally, vertically or
// as a clockwise sweep from the top) given by the fill amount from 0 to 1. A simple image may show a
// part of its sprite only (`uvRect`, fractions of the sprite from its top left), stretched over the
// whole rectangle. An image without a sprite draws a plain rectangle of its colour. A pixel-snapped
// image is drawn with its corners on whole screen pixels, so that two images of one size share one
// pixel grid wherever the layout puts them.
#pragma once

#include "platform/ui/graphic.h"

namespace sd {

class Image : public ComponentOf<Image, Graphic> {
public:
    static constexpr const char* kTypeName = "Image";
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    SpriteRef sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool preserveAspect = false;
    bool pixelSnap = false;
    Rect uvRect{0, 0, 1, 1};  // set by code: no scene gives it

    void fields(FieldVisitor& v) override;
    void paint(PaintContext& context) const override;

private:
    void paintSimple(PaintContext& c, const Sprite* s, Rect r, Color tint) const;
    void paintSliced(PaintContext& c, const Sprite& s, Rect r, Color tint) const;
    void paintFilled(PaintContext& c, const Sprite* s, Rect r, Color tint) const;
    const Sprite* shownSprite() const;
};

}  // namespace sd
