// Vector shapes as closed polygons. Curves are flattened when they are added, finely enough for
// the sizes our pictures use. Every contour that is closed normally is turned to the same
// orientation, so that a path made of several overlapping pieces fills as their union under the
// non-zero rule; holes are added with `addHole` and run the other way.
#pragma once

#include "raster/geometry.h"

#include <vector>

namespace sd::assets {

using Contour = std::vector<Vec2>;

class Path {
public:
    Path& moveTo(Vec2 p);
    Path& lineTo(Vec2 p);
    Path& quadTo(Vec2 control, Vec2 end);
    Path& cubicTo(Vec2 control1, Vec2 control2, Vec2 end);
    // Closes the current contour as a filled region.
    Path& close();

    Path& add(const Path& other);
    Path& addHole(const Path& other);

    static Path polygon(const std::vector<Vec2>& points);
    static Path rect(float x, float y, float w, float h);
    static Path roundedRect(float x, float y, float w, float h, float radius);
    static Path circle(Vec2 centre, float radius);
    static Path ellipse(Vec2 centre, float rx, float ry, float rotation = 0);
    // A circular band between two radii.
    static Path ring(Vec2 centre, float outerRadius, float innerRadius);
    static Path star(Vec2 centre, float outerRadius, float innerRadius, int points, float rotation = 0);
    // A stroke of width w along a polyline, with round joins and caps.
    static Path strokeOf(const std::vector<Vec2>& points, float width, bool closed);

    Path transformed(const Affine& m) const;
    Bounds bounds() const;
    const std::vector<Contour>& contours() const { return contours_; }

private:
    void finish();

    std::vector<Contour> contours_;
    Contour open_;
};

// Points along a quadratic curve, for strokes that follow a curve (stems, smiles, tails).
std::vector<Vec2> quadPoints(Vec2 from, Vec2 control, Vec2 to, int steps = 16);
// Points along a circular arc from angle a0 to a1.
std::vector<Vec2> arcPoints(Vec2 centre, float radius, float a0, float a1, int steps = 24);

}  // namespace sd::assets
