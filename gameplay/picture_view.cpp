/*
 * Converts points between the screen, a frame and the picture behind it, and derives new views
 * from old ones without changing the view they start from. Screen points pass through the frame's
 * mapping first and the view second, and the other way round going back. Zooming and dragging end
 * in clamped(), while between() relies on its two ends being in bounds.
 */
#include "gameplay/picture_view.h"

#include <algorithm>
#include <cmath>

namespace sd {

namespace {
Vec2 unmap(const ScreenMapping& m, Vec2 screenPoint) {
    // An axis scaled to zero yields 0 rather than a division by zero.
    auto divide = [](float d, float s) { return s != 0 ? d / s : 0.0f; };
    return {divide(screenPoint.x - m.offset.x, m.scale.x), divide(screenPoint.y - m.offset.y, m.scale.y)};
}

// The centre's room along one axis of a picture `size` long seen through `zoom`.
float keepWithin(float centre, float size, float zoom) {
    // A size of 800 at zoom 2 leaves 400 - 200 = 200 either way; at zoom 1 the room is 0. A zoom
    // below 1 would make it negative and std::clamp's bounds invalid, so callers clamp the zoom
    // first.
    float room = size / 2 - size / (2 * zoom);
    return std::clamp(centre, -room, room);
}
}  // namespace

Vec2 PictureView::screenToPicture(const ScreenMapping& frame, Vec2 screenPoint) const {
    return toPicture(unmap(frame, screenPoint));
}

Vec2 PictureView::pictureToScreen(const ScreenMapping& frame, Vec2 picturePoint) const {
    return frame.apply(toFrame(picturePoint));
}

Rect PictureView::shownPart(Vec2 size) const {
    Vec2 shown = size * (1 / zoom);
    return {centre.x - shown.x / 2, centre.y - shown.y / 2, shown.x, shown.y};
}

PictureView PictureView::clamped(Vec2 size) const {
    float z = std::clamp(zoom, kLeastZoom, kMostZoom);
    // std::clamp lets NaN through, as its comparisons are false for it.
    if (std::isnan(z)) z = kLeastZoom;
    return {z, {keepWithin(centre.x, size.x, z), keepWithin(centre.y, size.y, z)}};
}

PictureView PictureView::zoomedAbout(Vec2 framePoint, float factor, Vec2 size) const {
    float z = std::clamp(zoom * factor, kLeastZoom, kMostZoom);
    Vec2 held = toPicture(framePoint);
    // Solves toPicture(framePoint) == held for the new centre: from zoom 1 at centre 0, doubling
    // about 100 gives 100 - 100 / 2 = 50.
    return PictureView{z, held - framePoint * (1 / z)}.clamped(size);
}

PictureView PictureView::draggedBy(Vec2 frameDelta, Vec2 size) const {
    return PictureView{zoom, centre - frameDelta * (1 / zoom)}.clamped(size);
}

PictureView PictureView::between(const PictureView& from, const PictureView& to, float t, Vec2 size) {
    Rect a = from.shownPart(size), b = to.shownPart(size);
    float width = lerp(a.width, b.width, t);
    if (!(width > 0) || !(size.x > 0)) return to;
    float left = lerp(a.x, b.x, t), bottom = lerp(a.y, b.y, t);
    float height = width * size.y / size.x;
    // The zoom follows from the width shown: halfway from zoom 1 to 4 on a size of 800, the width
    // is 500 and the zoom 1.6, not 2.5.
    return {size.x / width, {left + width / 2, bottom + height / 2}};
}

}  // namespace sd
