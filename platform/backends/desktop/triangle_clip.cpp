/*
 * Cuts each triangle against the four sides of the clip rectangle in turn, each cut working on the
 * polygon the last one left. What remains is convex and is split into a fan of triangles for the
 * output. A triangle wholly outside ends with no corners and adds nothing.
 */
#include "platform/backends/desktop/triangle_clip.h"

#include <cmath>

namespace sd {

namespace {

// A triangle cut by four edges has at most seven corners.
struct Polygon {
    SDL_Vertex corners[8];
    int count = 0;
};

// The difference is taken as an int, so it may be negative: from 200 to 100 at t = 0.25 gives 175.
Uint8 mix(Uint8 a, Uint8 b, float t) { return static_cast<Uint8>(std::lround(a + (b - a) * t)); }

SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    return {
        {a.position.x + (b.position.x - a.position.x) * t, a.position.y + (b.position.y - a.position.y) * t},
        {mix(a.color.r, b.color.r, t), mix(a.color.g, b.color.g, t), mix(a.color.b, b.color.b, t),
         mix(a.color.a, b.color.a, t)},
        {a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t,
         a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t}};
}

// Keeps the part of the polygon where inside(v) >= 0; inside is linear along each edge.
template <class Inside>
Polygon cut(const Polygon& in, Inside inside) {
    Polygon out;
    for (int i = 0; i < in.count; ++i) {
        const SDL_Vertex& a = in.corners[i];
        const SDL_Vertex& b = in.corners[(i + 1) % in.count];
        float da = inside(a), db = inside(b);
        // A corner exactly on the edge counts as inside.
        if (da >= 0) out.corners[out.count++] = a;
        // The ends lie on different sides, so da - db is never zero: da = 3 and db = -1 put the
        // new corner at t = 0.75.
        if ((da >= 0) != (db >= 0)) out.corners[out.count++] = between(a, b, da / (da - db));
    }
    return out;
}

}  // namespace

void clipTriangles(const std::vector<SDL_Vertex>& vertices, const std::uint32_t* indices, std::uint32_t count,
                   const SDL_Rect& clip, std::vector<SDL_Vertex>& out) {
    auto left = static_cast<float>(clip.x), top = static_cast<float>(clip.y);
    auto right = static_cast<float>(clip.x + clip.w), bottom = static_cast<float>(clip.y + clip.h);
    for (std::uint32_t i = 0; i + 2 < count; i += 3) {
        Polygon p;
        // An index past the vertices adds no corner, which leaves fewer than three and drops the
        // whole triangle.
        for (int k = 0; k < 3; ++k)
            if (indices[i + k] < vertices.size()) p.corners[p.count++] = vertices[indices[i + k]];
        if (p.count < 3) continue;
        p = cut(p, [&](const SDL_Vertex& v) { return v.position.x - left; });
        p = cut(p, [&](const SDL_Vertex& v) { return right - v.position.x; });
        p = cut(p, [&](const SDL_Vertex& v) { return v.position.y - top; });
        p = cut(p, [&](const SDL_Vertex& v) { return bottom - v.position.y; });
        // Five corners give three triangles: 0-1-2, 0-2-3 and 0-3-4.
        for (int k = 1; k + 1 < p.count; ++k)
            out.insert(out.end(), {p.corners[0], p.corners[k], p.corners[k + 1]});
    }
}

}  // namespace sd
