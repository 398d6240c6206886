/*
 * Paints raised button and tile bodies, and the icons on them, as layers from back to front, so
 * the order of calls decides what stays visible.
 */
#include "ui/ui_kit.h"

namespace sd::assets::ui {

void raisedDisc(Painter& painter, Vec2 c, float r, Color body, Lift lift) {
    Vec2 face = faceCentre(c, lift);
    Path lip = Path::circle(face + Vec2{0, lift.lip}, r);
    lip.add(Path::circle(face, r));
    painter.outlined(lip, lipOf(body), kInk, kOutline);
    painter.fill(Path::circle(face, r), body);
    painter.fill(Path::ellipse(face + Vec2{-r * 0.32f, -r * 0.5f}, r * 0.32f, r * 0.16f, -0.5f),
                 withAlpha(kWhiteUi, 0.5f));
}

void raisedRect(Painter& painter, float x, float y, float w, float h, float radius, Color body, Lift lift) {
    float top = y + lift.sink;
    // Lip and sink add up to 10 in both kRaised (10 + 0) and kPressed (3 + 7), so the bottom stays
    // at y + h + 10 while the top moves down 7.
    Path lip = Path::roundedRect(x, top, w, h + lift.lip, radius);
    painter.outlined(lip, lipOf(body), kInk, kOutline);
    painter.fill(Path::roundedRect(x, top, w, h, radius), body);
    painter.fill(Path::roundedRect(x + radius * 0.5f, top + h * 0.1f, w - radius, h * 0.14f, h * 0.07f),
                 withAlpha(kWhiteUi, 0.35f));
}

void iconShape(Painter& painter, const Path& path, Color fill) { painter.outlined(path, fill, kInk, 4); }

void iconLine(Painter& painter, const std::vector<Vec2>& points, float width, Color fill) {
    // The extra 8 leaves 4 of ink on each side of the core.
    painter.stroke(points, kInk, width + 8);
    painter.stroke(points, fill, width);
}

void iconCross(Painter& painter, Vec2 c, float size, float width) {
    std::vector<Vec2> down = {c + Vec2{-size, -size}, c + Vec2{size, size}};
    std::vector<Vec2> up = {c + Vec2{size, -size}, c + Vec2{-size, size}};
    // Both dark strokes come before either white one, or the second would cut a dark band across
    // the first at the centre.
    painter.stroke(down, kInk, width + 8);
    painter.stroke(up, kInk, width + 8);
    painter.stroke(down, kWhiteUi, width);
    painter.stroke(up, kWhiteUi, width);
}

}  // namespace sd::assets::ui
