// Polar points, affine transforms and bounding boxes for the art generators, on the engine's
// Vec2. Picture coordinates have their origin at the top left with y pointing down, one unit per
// pixel.
#pragma once

#include "platform/base/math.h"
#include "raster/steady_math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sd::assets {

inline Vec2 polar(float radius, float angle) {
    return {radius * steadyCos(angle), radius * steadySin(angle)};
}

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    static Affine rotate(float angle) {
        float cs = steadyCos(angle), sn = steadySin(angle);
        return {cs, sn, -sn, cs, 0, 0};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The uniform scale factor, used to keep stroke widths proportional under a transform.
    float meanScale() const { return std::sqrt(std::fabs(a * d - b * c)); }
};

// this * other: applies `other` first.
inline Affine operator*(const Affine& m, const Affine& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
}

struct Bounds {
    float minX = std::numeric_limits<float>::max();
    float minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = std::numeric_limits<float>::lowest();

    bool empty() const { return minX > maxX; }
    void add(Vec2 p) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    void add(const Bounds& other) {
        if (other.empty()) return;
        add(Vec2{other.minX, other.minY});
        add(Vec2{other.maxX, other.maxY});
    }
    Vec2 centre() const { return {(minX + maxX) * 0.5f, (minY + maxY) * 0.5f}; }
    float width() const { return maxX - minX; }
    float height() const { return maxY - minY; }
};

}  // namespace sd::assets
