/*
 * Builds the objects' outlined, cel-shaded look from painter fills and strokes, laid back to front
 * so that later layers cover parts of earlier ones. The methods change nothing in the pen itself;
 * they act through the shared painter, under whatever transform it has at that moment.
 */
#include "levels/props/pen.h"

#include <algorithm>

namespace sd::assets {

namespace {

// A drop with its point up, standing on `base`.
Path flameShape(Vec2 base, float width, float height) {
    float w = width * 0.5f;
    Path flame;
    flame.moveTo({base.x, base.y - height})
        .cubicTo({base.x + w * 0.4f, base.y - height * 0.6f}, {base.x + w * 1.3f, base.y - height * 0.25f},
                 {base.x, base.y});
    flame.cubicTo({base.x - w * 1.3f, base.y - height * 0.25f}, {base.x - w * 0.4f, base.y - height * 0.6f},
                  {base.x, base.y - height});
    return flame.close();
}

}  // namespace

void Pen::shaded(const Path& path, Color colour, Vec2 lightShift) const {
    shape(path, shadeOf(colour));
    // With a shift of {-6, -6} the lighter copy misses a strip at the right and bottom, which
    // keeps the shade; the clip stops it spilling out at the upper left.
    fillWithin(path, path.transformed(Affine::translate(lightShift)), colour);
}

void Pen::fillWithin(const Path& within, const Path& path, const Paint& paint) const {
    painter_.setClip(within);
    painter_.fill(path, paint);
    // Without this, later drawing would stay cut to `within`. It drops the clip altogether, so
    // calls cannot be nested.
    painter_.clearClip();
}

void Pen::bar(const std::vector<Vec2>& points, Color colour, float width) const {
    // Stroke widths are in pixels: 5 units at scale 0.5 make 2.5, raised to 3.
    float pixels = std::max(3.0f, width * painter_.transform().meanScale());
    painter_.outlinedStroke(points, colour, ink_, pixels, line_);
}

void Pen::bars(const std::vector<std::vector<Vec2>>& lines, Color colour, float width) const {
    float pixels = std::max(3.0f, width * painter_.transform().meanScale());
    // All the ink goes down before any colour, so the colour covers the outlines where bands meet.
    for (const std::vector<Vec2>& points : lines) painter_.stroke(points, ink_, pixels + line_ * 2);
    for (const std::vector<Vec2>& points : lines) painter_.stroke(points, colour, pixels);
}

void Pen::eye(Vec2 centre, float radius) const {
    painter_.fill(Path::circle(centre, radius), ink_);
    painter_.fill(Path::circle(centre + Vec2{-radius * 0.35f, -radius * 0.35f}, radius * 0.38f),
                  Color::white());
}

void Pen::gleam(Vec2 centre, float rx, float ry, float rotation) const {
    painter_.fill(Path::ellipse(centre, rx, ry, rotation), withAlpha(Color::white(), 0.45f));
}

void Pen::blush(Vec2 centre, float radius) const {
    painter_.fill(Path::ellipse(centre, radius, radius * 0.65f), withAlpha(kPink, 0.75f));
}

void Pen::flame(Vec2 base, float width, float height) const {
    shape(flameShape(base, width, height), kFlame);
    fill(flameShape(base, width * 0.45f, height * 0.5f), kFlameHeart);
}

}  // namespace sd::assets
