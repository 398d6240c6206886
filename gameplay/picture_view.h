// What part of the level's pictures their frames show: both frames always show the same part. A
// view is a zoom (1 shows the whole picture, up to 4) and the picture point shown at the middle of
// the frame. Points of the picture are in the picture's own units, origin at its middle, as the
// difference areas' positions are; points of the frame are in the frame's local units, origin at its
// middle too. At zoom 1 the two coincide.
#pragma once

#include "platform/base/math.h"
#include "platform/ui/rect_transform.h"

namespace sd {

struct PictureView {
    static constexpr float kLeastZoom = 1;
    static constexpr float kMostZoom = 4;

    float zoom = 1;
    Vec2 centre;

    friend bool operator==(const PictureView&, const PictureView&) = default;

    // Where the frame shows a picture point, and which picture point a frame point shows.
    Vec2 toFrame(Vec2 picturePoint) const { return (picturePoint - centre) * zoom; }
    Vec2 toPicture(Vec2 framePoint) const { return framePoint * (1 / zoom) + centre; }
    // The same through the frame's mapping to the screen (its screenMappingOf).
    Vec2 screenToPicture(const ScreenMapping& frame, Vec2 screenPoint) const;
    Vec2 pictureToScreen(const ScreenMapping& frame, Vec2 picturePoint) const;

    // The part of a picture of `size` that the frame shows, in picture units (x, y its lower left).
    Rect shownPart(Vec2 size) const;
    // The view kept within bounds: the zoom within 1 to 4, and the part shown within the picture.
    PictureView clamped(Vec2 size) const;
    // Zoomed by `factor`, the picture point at `framePoint` staying where it is; then clamped.
    PictureView zoomedAbout(Vec2 framePoint, float factor, Vec2 size) const;
    // The picture moved by `frameDelta` with the finger that drags it; then clamped.
    PictureView draggedBy(Vec2 frameDelta, Vec2 size) const;
    // A share `t` (0 to 1) of the way from `from` to `to`, moving the part shown's edges evenly, so
    // that a zoom about a point stays about that point all the way.
    static PictureView between(const PictureView& from, const PictureView& to, float t, Vec2 size);
};

}  // namespace sd
