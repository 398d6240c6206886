#include "platform/draw/rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sd {

namespace {

// Positions are snapped to 1/256 pixel and edges evaluated in 64-bit integers, so that whether a
// pixel centre lies on a shared edge is decided exactly and the same way for both triangles.
using Fixed = std::int64_t;
constexpr Fixed kSubpixelOne = 256;
// Farther out than this, the fixed-point edge values could overflow; no screen comes near it.
constexpr float kFarthestCoordinate = 1 << 20;

struct FixedPoint {
    Fixed x = 0, y = 0;
};

// A half-open range of pixel columns and rows.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A colour with its channels multiplied by its alpha, each 0 to 1: the form that filters and blends
// without dark fringes from the colour of transparent texels.
struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

// An edge p -> q as an integer function of the pixel: stepX * px + stepY * py + origin is the edge
// value at the pixel's centre, positive on the inner side.
struct Edge {
    Fixed stepX = 0, stepY = 0, origin = 0;
    Fixed bias = 0;  // -1 on edges that do not own the pixel centres lying exactly on them
};

// A value interpolated linearly over a triangle, per pixel.
struct Plane {
    double atOrigin = 0, stepX = 0, stepY = 0;  // value at the centre of pixel (0, 0); change per pixel
    float at(int px, int py) const { return static_cast<float>(atOrigin + stepX * px + stepY * py); }
};

enum Attribute { kU, kV, kRed, kGreen, kBlue, kAlpha, kAttributeCount };

Fixed floorDiv(Fixed a, Fixed b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }  // b > 0
Fixed ceilDiv(Fixed a, Fixed b) { return a >= 0 ? (a + b - 1) / b : -(-a / b); }  // b > 0

// The first pixel whose centre is at or after `edge`, clamped to 0..limit (NaN gives limit).
int firstCentreFrom(float edge, int limit) {
    return static_cast<int>(std::ceil(std::fmax(0.0f, std::fmin(edge - 0.5f, static_cast<float>(limit)))));
}

PixelBox pixelsInside(ClipRect clip, const Canvas8& target) {
    return {firstCentreFrom(clip.x, target.width), firstCentreFrom(clip.y, target.height),
            firstCentreFrom(clip.x + clip.width, target.width),
            firstCentreFrom(clip.y + clip.height, target.height)};
}

bool usable(const DrawVertex& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::fabs(v.x) <= kFarthestCoordinate &&
           std::fabs(v.y) <= kFarthestCoordinate;
}

FixedPoint snap(const DrawVertex& v) {
    return {std::llround(v.x * kSubpixelOne), std::llround(v.y * kSubpixelOne)};
}

Edge makeEdge(FixedPoint p, FixedPoint q) {
    const Fixed dx = q.x - p.x, dy = q.y - p.y;
    const Fixed half = kSubpixelOne / 2;
    // Triangles are wound so that the inside is on the right of each edge as seen on screen; a top
    // edge then runs right, a left edge runs up.
    const bool topOrLeft = dy < 0 || (dy == 0 && dx > 0);
    return {-dy * kSubpixelOne, dx * kSubpixelOne, dx * (half - p.y) - dy * (half - p.x), topOrLeft ? 0 : -1};
}

// Narrows the pixel range [begin, end) of a row to the inner side of `edge`.
void narrowToInside(const Edge& edge, Fixed rowValue, Fixed& begin, Fixed& end) {
    const Fixed value = rowValue + edge.bias;  // pixel px is inside when value + stepX * px >= 0
    if (edge.stepX > 0) {
        begin = std::max(begin, ceilDiv(-value, edge.stepX));
    } else if (edge.stepX < 0) {
        end = std::min(end, floorDiv(value, -edge.stepX) + 1);
    } else if (value < 0) {
        end = begin;
    }
}

Plane makePlane(const std::array<DrawVertex, 3>& v, float f0, float f1, float f2) {
    const double x1 = v[1].x - v[0].x, y1 = v[1].y - v[0].y, x2 = v[2].x - v[0].x, y2 = v[2].y - v[0].y;
    const double det = x1 * y2 - x2 * y1;
    const double stepX = ((f1 - f0) * y2 - (f2 - f0) * y1) / det;
    const double stepY = ((f2 - f0) * x1 - (f1 - f0) * x2) / det;
    return {f0 + stepX * (0.5 - v[0].x) + stepY * (0.5 - v[0].y), stepX, stepY};
}

float clampCoordinate(float texel, int size) {
    return std::fmax(-1.0f, std::fmin(texel, static_cast<float>(size)));
}

Premultiplied sampleBilinear(const Texture& texture, float u, float v) {
    const float x = clampCoordinate(u * static_cast<float>(texture.width) - 0.5f, texture.width);
    const float y = clampCoordinate(v * static_cast<float>(texture.height) - 0.5f, texture.height);
    const float left = std::floor(x), top = std::floor(y);
    const float wx = x - left, wy = y - top;
    const int column = static_cast<int>(left), row = static_cast<int>(top);
    const int x0 = std::clamp(column, 0, texture.width - 1), x1 = std::clamp(column + 1, 0, texture.width - 1);
    const int y0 = std::clamp(row, 0, texture.height - 1), y1 = std::clamp(row + 1, 0, texture.height - 1);
    const std::uint8_t* base = texture.rgba.data();
    const std::size_t stride = static_cast<std::size_t>(texture.width) * 4;
    const std::array<const std::uint8_t*, 4> texels = {
        base + y0 * stride + x0 * 4, base + y0 * stride + x1 * 4, base + y1 * stride + x0 * 4,
        base + y1 * stride + x1 * 4};
    if ((texels[0][3] | texels[1][3] | texels[2][3] | texels[3][3]) == 0) return {};
    const std::array<float, 4> weights = {(1 - wx) * (1 - wy), wx * (1 - wy), (1 - wx) * wy, wx * wy};
    Premultiplied sum;
    for (int i = 0; i < 4; ++i) {
        const float alpha = weights[i] * texels[i][3];
        sum.r += alpha * texels[i][0];
        sum.g += alpha * texels[i][1];
        sum.b += alpha * texels[i][2];
        sum.a += alpha;
    }
    constexpr float kColourScale = 1.0f / (255.0f * 255.0f), kAlphaScale = 1.0f / 255.0f;
    return {sum.r * kColourScale, sum.g * kColourScale, sum.b * kColourScale, sum.a * kAlphaScale};
}

Premultiplied tint(Premultiplied texel, const std::array<float, kAttributeCount>& colour) {
    const float alpha = colour[kAlpha];
    return {texel.r * colour[kRed] * alpha, texel.g * colour[kGreen] * alpha, texel.b * colour[kBlue] * alpha,
            texel.a * alpha};
}

std::uint8_t toByte(float value) { return static_cast<std::uint8_t>(std::fmin(value + 0.5f, 255.0f)); }

// Straight-alpha source over: the result's alpha and its colour, un-premultiplied again.
void blendOver(std::uint8_t* pixel, Premultiplied source) {
    if (source.a <= 0) return;
    const float destinationShare = pixel[3] * (1.0f / 255.0f) * (1.0f - source.a);
    const float alpha = source.a + destinationShare;
    const float toStraight = 1.0f / alpha;
    pixel[0] = toByte((source.r * 255.0f + pixel[0] * destinationShare) * toStraight);
    pixel[1] = toByte((source.g * 255.0f + pixel[1] * destinationShare) * toStraight);
    pixel[2] = toByte((source.b * 255.0f + pixel[2] * destinationShare) * toStraight);
    pixel[3] = toByte(alpha * 255.0f);
}

class TriangleFiller {
public:
    TriangleFiller(const Texture& texture, Canvas8& target, PixelBox clip)
        : texture_(texture), target_(target), clip_(clip), singleTexel_(texture.width * texture.height == 1) {
        if (singleTexel_) texel_ = sampleBilinear(texture, 0, 0);
    }

    void fill(const std::array<DrawVertex, 3>& v) {
        std::array<FixedPoint, 3> p = {snap(v[0]), snap(v[1]), snap(v[2])};
        const Fixed area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
        if (area == 0) return;
        if (area < 0) std::swap(p[1], p[2]);
        const std::array<Edge, 3> edges = {makeEdge(p[0], p[1]), makeEdge(p[1], p[2]), makeEdge(p[2], p[0])};
        setUpPlanes(v);
        const Fixed top = std::min({p[0].y, p[1].y, p[2].y}), bottom = std::max({p[0].y, p[1].y, p[2].y});
        const int firstRow = static_cast<int>(std::max<Fixed>(clip_.y0, ceilDiv(top - kSubpixelOne / 2, kSubpixelOne)));
        const int endRow = static_cast<int>(std::min<Fixed>(clip_.y1, ceilDiv(bottom - kSubpixelOne / 2, kSubpixelOne)));
        for (int py = firstRow; py < endRow; ++py) {
            Fixed begin = clip_.x0, end = clip_.x1;
            for (const Edge& edge : edges) narrowToInside(edge, edge.stepY * py + edge.origin, begin, end);
            if (begin < end) fillSpan(py, static_cast<int>(begin), static_cast<int>(end));
        }
    }

private:
    void setUpPlanes(const std::array<DrawVertex, 3>& v) {
        std::array<Color, 3> colours = {unpack(v[0].color), unpack(v[1].color), unpack(v[2].color)};
        const auto plane = [&](auto value) { return makePlane(v, value(0), value(1), value(2)); };
        planes_[kU] = plane([&](int i) { return v[i].u; });
        planes_[kV] = plane([&](int i) { return v[i].v; });
        planes_[kRed] = plane([&](int i) { return colours[i].r; });
        planes_[kGreen] = plane([&](int i) { return colours[i].g; });
        planes_[kBlue] = plane([&](int i) { return colours[i].b; });
        planes_[kAlpha] = plane([&](int i) { return colours[i].a; });
    }

    void fillSpan(int py, int begin, int end) {
        std::array<float, kAttributeCount> value, step;
        for (int i = 0; i < kAttributeCount; ++i) {
            value[i] = planes_[i].at(begin, py);
            step[i] = static_cast<float>(planes_[i].stepX);
        }
        std::uint8_t* pixel = target_.rgba.data() + (static_cast<std::size_t>(py) * target_.width + begin) * 4;
        for (int px = begin; px < end; ++px, pixel += 4) {
            const Premultiplied texel = singleTexel_ ? texel_ : sampleBilinear(texture_, value[kU], value[kV]);
            if (texel.a > 0) blendOver(pixel, tint(texel, value));
            for (int i = 0; i < kAttributeCount; ++i) value[i] += step[i];
        }
    }

    const Texture& texture_;
    Canvas8& target_;
    PixelBox clip_;
    bool singleTexel_;
    Premultiplied texel_;
    std::array<Plane, kAttributeCount> planes_;
};

bool validTexture(const Texture& texture) {
    return texture.width > 0 && texture.height > 0 &&
           texture.rgba.size() >= static_cast<std::size_t>(texture.width) * texture.height * 4;
}

void drawCommand(const DrawList& list, const DrawCommand& command, const Texture& texture, Canvas8& target) {
    const PixelBox clip = pixelsInside(command.clip, target);
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return;
    TriangleFiller filler(texture, target, clip);
    const std::size_t end = std::min<std::size_t>(list.indices.size(),
                                                  std::size_t{command.firstIndex} + command.indexCount);
    for (std::size_t i = command.firstIndex; i + 3 <= end; i += 3) {
        std::array<DrawVertex, 3> corners;
        bool drawable = true;
        for (int k = 0; k < 3 && drawable; ++k) {
            const std::uint32_t index = list.indices[i + k];
            drawable = index < list.vertices.size() && usable(list.vertices[index]);
            if (drawable) corners[k] = list.vertices[index];
        }
        if (drawable) filler.fill(corners);
    }
}

}  // namespace

Canvas8 filledCanvas(int width, int height, PackedColor color) {
    Canvas8 canvas{std::max(width, 0), std::max(height, 0), {}};
    canvas.rgba.resize(static_cast<std::size_t>(canvas.width) * canvas.height * 4);
    for (std::size_t i = 0; i < canvas.rgba.size(); ++i) canvas.rgba[i] = (color >> (8 * (i % 4))) & 0xff;
    return canvas;
}

void rasterize(const DrawList& list, const TextureStore& textures, Canvas8& target) {
    if (target.rgba.size() < static_cast<std::size_t>(target.width) * target.height * 4) return;
    for (const DrawCommand& command : list.commands) {
        const Texture& texture = textures.get(command.texture);
        drawCommand(list, command, validTexture(texture) ? texture : textures.get(TextureStore::kWhite), target);
    }
}

}  // namespace sd
