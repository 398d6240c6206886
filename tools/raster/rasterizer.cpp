/*
 * Turns a path into rows of pixel coverage. Contours become non-horizontal edges sorted by their
 * top, and a sweep down the rows keeps the active ones, intersects them with the row's sample
 * lines and joins the crossings into filled spans by winding. The spans gather in two buffers that
 * are cleared for each row, and their combined sum goes to the callback. The sweep needs sample
 * heights that only increase, because an edge enters once and is dropped for good.
 */
#include "raster/rasterizer.h"

#include <algorithm>
#include <cmath>

namespace sd::assets {

namespace {

constexpr int kSubScanlines = 8;

struct Edge {
    float y0, y1;  // y0 < y1
    float x0;      // x at y0
    float slope;   // dx / dy
    int winding;
};

struct Crossing {
    float x;
    int winding;
};

std::vector<Edge> edgesOf(const Path& path) {
    std::vector<Edge> edges;
    for (const Contour& c : path.contours()) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            Vec2 p = c[i];
            Vec2 q = c[(i + 1) % c.size()];
            // A horizontal edge crosses no sample line, and its slope below would divide by zero.
            if (p.y == q.y) continue;
            int winding = q.y > p.y ? 1 : -1;
            // After the swap y0 < y1 holds, and the sign keeps the direction: (0, 10) to (0, 2) is
            // stored as 2 to 10 with winding -1.
            if (winding < 0) std::swap(p, q);
            edges.push_back({p.y, q.y, p.x, (q.x - p.x) / (q.y - p.y), winding});
        }
    }
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    return edges;
}

// Adds `weight` times the covered length of [xa, xb) to each pixel, cells relative to the row start.
void addSpan(float xa, float xb, float weight, std::vector<float>& partial, std::vector<float>& runs) {
    int ia = static_cast<int>(std::floor(xa));
    int ib = static_cast<int>(std::floor(xb));
    if (ia == ib) {
        partial[ia] += (xb - xa) * weight;
        return;
    }
    // The ends are partial and the pixels between are marked only by a step up and a step down.
    // For [1.25, 3.5) at weight 1, partial[1] gets 0.75, runs gets +1 at 2 and -1 at 3, and
    // partial[3] gets 0.5.
    partial[ia] += (ia + 1 - xa) * weight;
    runs[ia + 1] += weight;
    runs[ib] -= weight;
    partial[ib] += (xb - ib) * weight;
}

}  // namespace

void rasterize(const Path& path, int width, int height, const CoverageRow& row) {
    Bounds b = path.bounds();
    if (b.empty()) return;
    int rowStart = std::max(0, static_cast<int>(std::floor(b.minY)));
    int rowEnd = std::min(height, static_cast<int>(std::ceil(b.maxY)));
    int x0 = std::max(0, static_cast<int>(std::floor(b.minX)));
    int x1 = std::min(width, static_cast<int>(std::ceil(b.maxX)) + 1);
    if (rowStart >= rowEnd || x0 >= x1) return;
    int span = x1 - x0;
    std::vector<Edge> edges = edgesOf(path);
    std::vector<const Edge*> active;
    std::vector<Crossing> crossings;
    // A span clamped to the right edge makes addSpan write at index `span`, one past the last
    // pixel, hence the spare cells.
    std::vector<float> partial(span + 2), runs(span + 2), coverage(span);
    std::size_t next = 0;
    const float weight = 1.0f / kSubScanlines;

    for (int y = rowStart; y < rowEnd; ++y) {
        std::fill(partial.begin(), partial.end(), 0.0f);
        std::fill(runs.begin(), runs.end(), 0.0f);
        bool touched = false;
        for (int s = 0; s < kSubScanlines; ++s) {
            float sy = y + (s + 0.5f) * weight;
            while (next < edges.size() && edges[next].y0 <= sy) active.push_back(&edges[next++]);
            // An edge counts for y0 <= sy < y1, so two edges that meet at a sample height are not
            // both counted there.
            std::erase_if(active, [sy](const Edge* e) { return e->y1 <= sy; });
            crossings.clear();
            for (const Edge* e : active) {
                if (e->y0 <= sy) {
                    crossings.push_back({e->x0 + (sy - e->y0) * e->slope, e->winding});
                }
            }
            std::sort(crossings.begin(), crossings.end(),
                      [](const Crossing& a, const Crossing& c) { return a.x < c.x; });
            int winding = 0;
            float start = 0;
            for (const Crossing& c : crossings) {
                int before = winding;
                winding += c.winding;
                if (before == 0 && winding != 0) {
                    start = c.x;
                } else if (before != 0 && winding == 0) {
                    float xa = std::clamp(start - x0, 0.0f, static_cast<float>(span));
                    float xb = std::clamp(c.x - x0, 0.0f, static_cast<float>(span));
                    if (xb > xa) {
                        addSpan(xa, xb, weight, partial, runs);
                        touched = true;
                    }
                }
            }
        }
        // Rows without a span make no callback.
        if (!touched) continue;
        float run = 0;
        for (int i = 0; i < span; ++i) {
            run += runs[i];
            coverage[i] = std::min(1.0f, partial[i] + run);
        }
        // The buffer is reused for the next row, so a receiver must copy what it wants to keep.
        row(y, x0, span, coverage.data());
    }
}

}  // namespace sd::assets
