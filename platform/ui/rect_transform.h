// Screen rectangles of UI objects. A rectangle hangs from its parent's rectangle by two anchors
// (fractions of the parent's size), is `sizeDelta` larger than the anchored area, and is placed by
// its pivot at `anchoredPosition` from the anchors' reference point. The object's local position is
// derived from that, so code that moves UI objects by local position and code that anchors them
// agree.
#pragma once

#include "platform/scene/component.h"
#include "platform/base/math.h"

namespace sd {

// Maps an object's local points to screen pixels (origin lower left): screen = offset + scale * p.
struct ScreenMapping {
    Vec2 offset;
    Vec2 scale{1, 1};
    Vec2 apply(Vec2 p) const { return {offset.x + scale.x * p.x, offset.y + scale.y * p.y}; }
};

class RectTransform : public ComponentOf<RectTransform> {
public:
    static constexpr const char* kTypeName = "RectTransform";

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta{100, 100};
    // Drawn a whole number of screen pixels along its longer side, its scale rounded to that as it
    // is painted: a motion that only grows and shrinks it (a bobbing title) then shows a new
    // picture only when it has grown or shrunk by a pixel, and the frames between repeat the last.
    bool wholePixels = false;

    void fields(FieldVisitor& v) override;

    // Width and height in the object's own units.
    Vec2 size() const;
    // The rectangle in the object's own local space (origin at the pivot).
    Rect rect() const;
    // Where, in the parent's local space, anchoredPosition (0, 0) puts the pivot.
    Vec2 anchorReference() const override;
    RectTransform* asRectTransform() override { return this; }
    // Changing an anchor keeps the anchored position and size delta, as layout tools expect.
    void setAnchorMin(Vec2 anchor) { anchorMin = anchor; }
    void setAnchorMax(Vec2 anchor) { anchorMax = anchor; }

    // Pixels, origin lower left.
    Rect screenRect() const;
    // The screen point in this rectangle's local space.
    Vec2 screenPointToLocalPoint(Vec2 screenPoint) const;
};

// The mapping of an object's local space to the screen, through its canvas.
ScreenMapping screenMappingOf(const class SceneObject& object);

}  // namespace sd
