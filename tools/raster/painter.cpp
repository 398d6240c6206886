/*
 * Turns shapes in local coordinates into blended pixels. The drawing calls map their points and
 * gradient ends through the current transform and end in fillPixels, the one place that records
 * bounds and blends into the target. Line widths are applied after the mapping, so scaling leaves
 * them alone. A clip is stored in picture pixels, so a later setTransform does not move it, and a
 * new clip replaces the old one.
 */
#include "raster/painter.h"

#include "raster/rasterizer.h"

#include <cmath>

namespace sd::assets {

namespace {

Color paintAt(const Paint& paint, float x, float y) {
    if (paint.kind == Paint::Kind::Solid) return paint.from;
    Vec2 axis = paint.end - paint.start;
    float len2 = axis.x * axis.x + axis.y * axis.y;
    // Projects the point onto the axis: from (0, 0) to (10, 0), x = 2.5 gives t = 0.25. A gradient
    // whose ends coincide has no direction and takes `from` everywhere.
    float t = len2 > 0 ? ((x - paint.start.x) * axis.x + (y - paint.start.y) * axis.y) / len2 : 0;
    return mix(paint.from, paint.to, std::clamp(t, 0.0f, 1.0f));
}

// A closed outline around each contour, `width` wide and centred on the edge.
Path outlineOf(const Path& pixelPath, float width) {
    Path strokes;
    for (const Contour& c : pixelPath.contours()) strokes.add(Path::strokeOf(c, width, true));
    return strokes;
}

}  // namespace

Paint Paint::linear(Vec2 start, Color from, Vec2 end, Color to) {
    Paint p(from);
    p.kind = Kind::Linear;
    p.to = to;
    p.start = start;
    p.end = end;
    return p;
}

Painter::Painter(Image& target) : target_(&target), width_(target.width()), height_(target.height()) {}

Painter::Painter(int width, int height) : width_(width), height_(height) {}

Paint Painter::toPixels(const Paint& paint) const {
    Paint p = paint;
    p.start = transform_.apply(paint.start);
    p.end = transform_.apply(paint.end);
    return p;
}

void Painter::fill(const Path& path, const Paint& paint) {
    fillPixels(path.transformed(transform_), toPixels(paint));
}

void Painter::outlined(const Path& path, const Paint& paint, Color line, float width) {
    Path pixelPath = path.transformed(transform_);
    Path behind = pixelPath;
    // The outline is centred on the edge, so it is made twice as wide: for width 3 it spans 6
    // pixels, and an opaque fill painted afterwards covers the 3 inside.
    behind.add(outlineOf(pixelPath, width * 2));
    fillPixels(behind, line);
    fillPixels(pixelPath, toPixels(paint));
}

void Painter::stroke(const std::vector<Vec2>& points, Color colour, float width, bool closed) {
    std::vector<Vec2> pixelPoints;
    for (const Vec2& p : points) pixelPoints.push_back(transform_.apply(p));
    fillPixels(Path::strokeOf(pixelPoints, width, closed), colour);
}

void Painter::outlinedStroke(const std::vector<Vec2>& points, Color colour, Color line, float width,
                             float outline) {
    // The line colour goes first, wider by `outline` on both sides: width 4 and outline 1 put 6
    // pixels under 4.
    stroke(points, line, width + outline * 2);
    stroke(points, colour, width);
}

void Painter::setClip(const Path& path) {
    Path pixelPath = path.transformed(transform_);
    Bounds b = pixelPath.bounds();
    Clip clip;
    // Bounds from 2.3 to 7.6 give x0 = 2 and w = 7, columns 2 to 8, unless the picture ends
    // sooner.
    clip.x0 = std::max(0, static_cast<int>(std::floor(b.minX)));
    clip.y0 = std::max(0, static_cast<int>(std::floor(b.minY)));
    clip.w = std::max(0, std::min(width_, static_cast<int>(std::ceil(b.maxX)) + 1) - clip.x0);
    clip.h = std::max(0, std::min(height_, static_cast<int>(std::ceil(b.maxY)) + 1) - clip.y0);
    // A measuring painter needs only the clip's bounds.
    if (target_ == nullptr) {
        clip_ = std::move(clip);
        return;
    }
    clip.coverage.assign(static_cast<std::size_t>(clip.w) * clip.h, 0.0f);
    rasterize(pixelPath, width_, height_, [&clip](int y, int x0, int count, const float* coverage) {
        for (int i = 0; i < count; ++i) {
            clip.coverage[static_cast<std::size_t>(y - clip.y0) * clip.w + (x0 + i - clip.x0)] = coverage[i];
        }
    });
    clip_ = std::move(clip);
}

void Painter::clearClip() { clip_.reset(); }

// Called only with a clip set and a target present; a measuring painter's clip has no coverage to
// read.
float Painter::clipAt(int x, int y) const {
    const Clip& c = *clip_;
    if (x < c.x0 || y < c.y0 || x >= c.x0 + c.w || y >= c.y0 + c.h) return 0.0f;
    return c.coverage[static_cast<std::size_t>(y - c.y0) * c.w + (x - c.x0)];
}

void Painter::fillPixels(const Path& pixelPath, const Paint& pixelPaint) {
    Bounds b = pixelPath.bounds();
    if (clip_) {
        // What the clip hides is not touched, so a clipped detail does not widen an object's bounds.
        b.minX = std::max(b.minX, static_cast<float>(clip_->x0));
        b.minY = std::max(b.minY, static_cast<float>(clip_->y0));
        b.maxX = std::min(b.maxX, static_cast<float>(clip_->x0 + clip_->w));
        b.maxY = std::min(b.maxY, static_cast<float>(clip_->y0 + clip_->h));
    }
    if (b.empty() || b.maxX < 0 || b.maxY < 0 || b.minX > width_ || b.minY > height_) return;
    // Recorded before the target is tested, so measuring and drawing give the same bounds. Without
    // a clip, a shape partly outside the picture keeps its full extent.
    touched_.add(b);
    if (target_ == nullptr) return;
    rasterize(pixelPath, width_, height_, [&](int y, int x0, int count, const float* coverage) {
        for (int i = 0; i < count; ++i) {
            float c = coverage[i];
            if (clip_) c *= clipAt(x0 + i, y);
            if (c > 0.0f) target_->blend(x0 + i, y, paintAt(pixelPaint, x0 + i + 0.5f, y + 0.5f), c);
        }
    });
}

}  // namespace sd::assets
