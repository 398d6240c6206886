// Things the UI draws. A Drawable adds its triangles to the frame's draw list; a Graphic is a
// drawable with a colour that the UI hit test can find (images and texts).
#pragma once

#include "platform/scene/component.h"
#include "platform/draw/draw_list.h"
#include "platform/base/math.h"
#include "platform/ui/rect_transform.h"

namespace sd {

class TextureStore;
class Resources;

struct PaintContext {
    DrawList& list;
    Resources& resources;
    ScreenMapping mapping;  // the object's local space to screen pixels (origin lower left)
    int screenHeight = 0;   // to flip into the draw list's top-left origin
    float alpha = 1;        // multiplied into every colour

    // A local point of the object as a draw-list vertex.
    DrawVertex vertex(Vec2 local, Vec2 uv, Color color) const;
};

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void paint(PaintContext& context) const = 0;
};

class Graphic : public Component, public Drawable {
public:
    Drawable* asDrawable() override { return this; }
    Graphic* asGraphic() override { return this; }
    Color color = Color::white();
    bool raycastTarget = true;

    void fields(FieldVisitor& v) override {
        v.visit("color", color);
        v.visit("raycastTarget", raycastTarget);
    }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

}  // namespace sd
