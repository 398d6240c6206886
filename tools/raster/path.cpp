/*
 * Builds filled shapes as lists of closed polygons. Points gather in open_ until finish() gives
 * them the common orientation and moves them to contours_, the list that bounds(), transformed()
 * and the adding methods read. The ready-made shapes end in the same step through close() or
 * polygon(), so overlapping pieces unite under the non-zero rule. Holes and transformed contours
 * go into contours_ directly, because finish() would turn a hole back into a filled piece.
 */
#include "raster/path.h"

#include "raster/steady_math.h"

#include <cmath>

namespace sd::assets {

namespace {

// Shoelace sum over the edges, the last joining back to the first point. With y pointing down, a
// positive result means clockwise on screen: (0,0), (2,0), (2,1), (0,1) gives 2.
float signedArea(const Contour& c) {
    float area = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const Vec2& p = c[i];
        const Vec2& q = c[(i + 1) % c.size()];
        area += p.x * q.y - q.x * p.y;
    }
    return area * 0.5f;
}

// Enough segments that the chord error stays well under a tenth of a pixel.
int segmentsForRadius(float radius) {
    // The count grows with the square root of the radius, which keeps the chord error about level:
    // radius 100 gives 70 segments, while radius 4 gives 14, raised to 16.
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(radius, 1.0f)) * 7.0f)), 16, 240);
}

int segmentsForCurve(Vec2 a, Vec2 b, Vec2 c) {
    // The control legs are at least as long as the curve, so this aims at steps of four pixels or
    // less: a span of 100 gives 25.
    float span = (b - a).length() + (c - b).length();
    return std::clamp(static_cast<int>(span / 4.0f), 6, 64);
}

}  // namespace

// Finishes the contour before it, so that one becomes a filled region even without close().
Path& Path::moveTo(Vec2 p) {
    finish();
    open_.push_back(p);
    return *this;
}

Path& Path::lineTo(Vec2 p) {
    open_.push_back(p);
    return *this;
}

Path& Path::quadTo(Vec2 control, Vec2 end) {
    // With no current point the curve starts at its control point. The loop begins at 1 because
    // the start is normally in open_ already.
    Vec2 start = open_.empty() ? control : open_.back();
    int steps = segmentsForCurve(start, control, end);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        open_.push_back(lerp(lerp(start, control, t), lerp(control, end, t), t));
    }
    return *this;
}

Path& Path::cubicTo(Vec2 control1, Vec2 control2, Vec2 end) {
    Vec2 start = open_.empty() ? control1 : open_.back();
    int steps = segmentsForCurve(start, control1, control2) + segmentsForCurve(control1, control2, end);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        Vec2 ab = lerp(start, control1, t), bc = lerp(control1, control2, t), cd = lerp(control2, end, t);
        open_.push_back(lerp(lerp(ab, bc, t), lerp(bc, cd, t), t));
    }
    return *this;
}

Path& Path::close() {
    finish();
    return *this;
}

void Path::finish() {
    // Fewer than three points enclose nothing and are dropped.
    if (open_.size() >= 3) {
        if (signedArea(open_) < 0) std::reverse(open_.begin(), open_.end());
        contours_.push_back(std::move(open_));
    }
    open_.clear();
}

Path& Path::add(const Path& other) {
    finish();
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
    return *this;
}

// Reversed contours count -1 against the +1 of a normal piece, so the winding falls to 0 and the
// area stays empty. Where two pieces overlap the winding is 2, and a single hole leaves it filled.
Path& Path::addHole(const Path& other) {
    finish();
    for (Contour c : other.contours_) {
        std::reverse(c.begin(), c.end());
        contours_.push_back(std::move(c));
    }
    return *this;
}

Path Path::polygon(const std::vector<Vec2>& points) {
    Path path;
    path.open_ = points;
    return path.close();
}

Path Path::rect(float x, float y, float w, float h) {
    return polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}});
}

Path Path::roundedRect(float x, float y, float w, float h, float radius) {
    // A corner can't exceed half the shorter side: a 100 by 40 box asked for radius 30 gets 20.
    radius = std::min({radius, w * 0.5f, h * 0.5f});
    if (radius <= 0) return rect(x, y, w, h);
    Path path;
    int steps = std::max(4, segmentsForRadius(radius) / 4);
    const Vec2 centres[4] = {{x + w - radius, y + radius},
                             {x + w - radius, y + h - radius},
                             {x + radius, y + h - radius},
                             {x + radius, y + radius}};
    for (int corner = 0; corner < 4; ++corner) {
        // Corners run clockwise from the top right, each arc sweeping a quarter turn from its
        // start; the first goes from straight up (-90 degrees) to the right (0). The straight
        // sides arise from joining one arc's end to the next one's start.
        float start = -kPi * 0.5f + corner * kPi * 0.5f;
        for (int i = 0; i <= steps; ++i) {
            path.open_.push_back(centres[corner] + polar(radius, start + kPi * 0.5f * i / steps));
        }
    }
    return path.close();
}

Path Path::circle(Vec2 centre, float radius) { return ellipse(centre, radius, radius); }

Path Path::ellipse(Vec2 centre, float rx, float ry, float rotation) {
    Path path;
    int steps = segmentsForRadius(std::max(rx, ry));
    Affine turn = Affine::rotate(rotation);
    // Stops short of the full turn, since closing the contour supplies the last edge.
    for (int i = 0; i < steps; ++i) {
        float angle = 2 * kPi * i / steps;
        path.open_.push_back(centre + turn.apply({rx * steadyCos(angle), ry * steadySin(angle)}));
    }
    return path.close();
}

Path Path::ring(Vec2 centre, float outerRadius, float innerRadius) {
    Path path = circle(centre, outerRadius);
    return path.addHole(circle(centre, innerRadius));
}

Path Path::star(Vec2 centre, float outerRadius, float innerRadius, int points, float rotation) {
    std::vector<Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        float radius = i % 2 == 0 ? outerRadius : innerRadius;
        // The quarter turn back puts the first tip at the top. Five points give ten corners 36
        // degrees apart, outer and inner in turn.
        corners.push_back(centre + polar(radius, rotation - kPi * 0.5f + kPi * i / points));
    }
    return polygon(corners);
}

Path Path::strokeOf(const std::vector<Vec2>& points, float width, bool closed) {
    Path path;
    float half = width * 0.5f;
    std::size_t count = points.size();
    std::size_t segments = closed ? count : count - 1;
    // For an empty list count - 1 wraps round to a huge number, so the test of count must stay in
    // the condition. A single point skips the loop and becomes a dot.
    for (std::size_t i = 0; count >= 2 && i < segments; ++i) {
        Vec2 a = points[i];
        Vec2 b = points[(i + 1) % count];
        float len = (b - a).length();
        // Coinciding points have no direction and would divide by zero below; their circles still
        // cover the spot.
        if (len < 1e-4f) continue;
        Vec2 n = Vec2{-(b.y - a.y), b.x - a.x} * (half / len);
        path.add(polygon({a + n, b + n, b - n, a - n}));
    }
    // Round joins and caps keep thick strokes free of notches at the corners.
    for (const Vec2& p : points) path.add(circle(p, half));
    return path;
}

Path Path::transformed(const Affine& m) const {
    // A mirroring transform turns every contour round; turn them back so that the result still
    // unites with paths built directly in picture space.
    bool mirrors = m.a * m.d - m.b * m.c < 0;
    // Points still in open_ aren't carried over, so close the path before transforming it.
    Path out;
    for (const Contour& c : contours_) {
        Contour t;
        t.reserve(c.size());
        for (const Vec2& p : c) t.push_back(m.apply(p));
        if (mirrors) std::reverse(t.begin(), t.end());
        out.contours_.push_back(std::move(t));
    }
    return out;
}

// Without closed contours the result is the empty Bounds, whose minX exceeds maxX.
Bounds Path::bounds() const {
    Bounds b;
    for (const Contour& c : contours_) {
        for (const Vec2& p : c) b.add(p);
    }
    return b;
}

// Returns steps + 1 points, both ends included; steps must be at least 1, as 0 would divide zero
// by zero.
std::vector<Vec2> quadPoints(Vec2 from, Vec2 control, Vec2 to, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        points.push_back(lerp(lerp(from, control, t), lerp(control, to, t), t));
    }
    return points;
}

// With y down, angles grow clockwise on screen; an a1 below a0 runs the arc the other way.
std::vector<Vec2> arcPoints(Vec2 centre, float radius, float a0, float a1, int steps) {
    std::vector<Vec2> points;
    for (int i = 0; i <= steps; ++i) points.push_back(centre + polar(radius, a0 + (a1 - a0) * i / steps));
    return points;
}

}  // namespace sd::assets
