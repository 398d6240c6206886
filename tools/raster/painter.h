// Drawing on an Image: filled paths in solid colours or linear gradients, cartoon outlines, strokes and
// a clip. Paths are given in the painter's current local coordinates (see setTransform); outline
// and stroke widths are in picture pixels, so every line keeps its width whatever the scale.
// A painter without a target draws nothing but still records the bounds of what it would touch,
// which is how the level generator learns where an object lies before it paints a picture.
//
// Why not cairo: it would take over the coverage rasteriser, the clip and the gradients, some 200
// of these 840 lines, but not the paths, the outlines drawn outside a shape or the measuring
// painter. And it draws into 8-bit premultiplied surfaces (Debian's 1.16 has no float ones), with
// anti-aliasing of its own, through pixman code paths chosen by the processor: every picture
// would change, the level checks would judge new pictures, and the pixels would follow the
// installed library instead of this code alone.
#pragma once

#include "raster/image.h"
#include "raster/path.h"

#include <optional>
#include <vector>

namespace sd::assets {

struct Paint {
    enum class Kind { Solid, Linear };
    Kind kind = Kind::Solid;
    Color from;
    Color to;
    Vec2 start;  // where a gradient is `from`
    Vec2 end;    // where it has become `to`

    Paint(Color c) : from(c), to(c) {}  // NOLINT: a colour is the common case of a paint
    static Paint linear(Vec2 start, Color from, Vec2 end, Color to);
};

class Painter {
public:
    // Draws on `target`.
    explicit Painter(Image& target);
    // Draws nothing; only measures, on a picture of the given size.
    Painter(int width, int height);

    void setTransform(const Affine& local) { transform_ = local; }
    const Affine& transform() const { return transform_; }

    void fill(const Path& path, const Paint& paint);
    // The shape with a line of `width` pixels around its outside. Overlapping pieces of one path
    // share one outline, with no seams between them.
    void outlined(const Path& path, const Paint& paint, Color line, float width);
    // A line along the points, `width` pixels wide, with round ends.
    void stroke(const std::vector<Vec2>& points, Color colour, float width, bool closed = false);
    // A line with a darker line around it: stems, handles and whiskers that must read as outlined.
    void outlinedStroke(const std::vector<Vec2>& points, Color colour, Color line, float width,
                        float outline);

    // Restricts drawing to the inside of `path` until clearClip.
    void setClip(const Path& path);
    void clearClip();

    // The picture-space bounds of everything drawn (or measured) so far.
    Bounds touched() const { return touched_; }

private:
    void fillPixels(const Path& pixelPath, const Paint& pixelPaint);
    Paint toPixels(const Paint& paint) const;
    float clipAt(int x, int y) const;

    Image* target_ = nullptr;
    int width_;
    int height_;
    Affine transform_;
    Bounds touched_;
    struct Clip {
        int x0 = 0, y0 = 0, w = 0, h = 0;
        std::vector<float> coverage;
    };
    std::optional<Clip> clip_;
};

}  // namespace sd::assets
