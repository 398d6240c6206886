#include "platform/draw/rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/draw/shrunk_textures.h"

namespace sd {

namespace {

// [Coverage] Positions are snapped to 1/256 pixel and edges evaluated in 64-bit integers, so that
// whether a pixel centre lies on a shared edge is decided exactly, and the same way for both
// triangles that share it.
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

// An edge p -> q as an integer function of the pixel: stepX * px + stepY * py + origin is the edge
// value at the pixel's centre, positive on the inner side.
struct Edge {
    Fixed stepX = 0, stepY = 0, origin = 0;
    Fixed bias = 0;  // -1 on edges that do not own the pixel centres lying exactly on them
};

Fixed floorDiv(Fixed a, Fixed b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }  // b > 0
Fixed ceilDiv(Fixed a, Fixed b) { return a >= 0 ? (a + b - 1) / b : -(-a / b); }   // b > 0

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

// [Interpolation] A value varying linearly over a triangle.
struct Plane {
    double atOrigin = 0, stepX = 0, stepY = 0;  // value at the centre of pixel (0, 0); change per pixel
    double at(int px, int py) const { return atOrigin + stepX * px + stepY * py; }
};

Plane makePlane(const std::array<DrawVertex, 3>& v, double f0, double f1, double f2) {
    const double x1 = v[1].x - v[0].x, y1 = v[1].y - v[0].y, x2 = v[2].x - v[0].x, y2 = v[2].y - v[0].y;
    const double det = x1 * y2 - x2 * y1;
    const double stepX = ((f1 - f0) * y2 - (f2 - f0) * y1) / det;
    const double stepY = ((f2 - f0) * x1 - (f1 - f0) * x2) / det;
    return {f0 + stepX * (0.5 - v[0].x) + stepY * (0.5 - v[0].y), stepX, stepY};
}

// Spans step their values in 1/65536 units; limited so that a wild texture coordinate cannot
// overflow across a span. A NaN (texture coordinates that are no numbers) counts as 0: llround has
// no whole number for it.
constexpr double kStepOne = 65536;
Fixed toSteps(double value) {
    if (std::isnan(value)) return 0;
    return std::llround(std::clamp(value * kStepOne, -1e12, 1e12));
}

// [Texels] A texel or pixel is four bytes, red first, handled as one 32-bit word (the engine runs
// on little-endian machines only). For arithmetic a word is spread into a 64-bit "wide" word
// with a 16-bit lane per channel, so that one multiplication scales all four channels. Filtering
// and blending work on premultiplied colours - multiplied by alpha - which keeps the colour of
// transparent texels from darkening the edges next to them.
using Word = std::uint32_t;
using Wide = std::uint64_t;  // lanes: red, blue, green, alpha
constexpr Word kRedBlue = 0x00ff00ffu;
constexpr Wide kLanes = 0x00ff00ff00ff00ffull;

Word load(const std::uint8_t* bytes) {
    Word word;
    std::memcpy(&word, bytes, 4);
    return word;
}

void store(std::uint8_t* bytes, Word word) { std::memcpy(bytes, &word, 4); }

Wide widen(Word word) { return (word & kRedBlue) | (Wide{(word >> 8) & kRedBlue} << 32); }
Word narrow(Wide wide) {
    return (static_cast<Word>(wide) & kRedBlue) | ((static_cast<Word>(wide >> 32) & kRedBlue) << 8);
}

// Every channel * factor / 255, exactly rounded.
Wide scale(Wide wide, Wide factor) {
    const Wide product = wide * factor + 0x0080008000800080ull;
    return ((product + ((product >> 8) & kLanes)) >> 8) & kLanes;
}

Wide premultiply(Wide straight) {
    constexpr Wide kAlphaLane = Wide{0xff} << 48;
    return (scale(straight, straight >> 48) & ~kAlphaLane) | (straight & kAlphaLane);
}

Word premultiply(Word straight) { return narrow(premultiply(widen(straight))); }

Word divide255(Word value) { return (value + 128 + ((value + 128) >> 8)) >> 8; }  // for value <= 255 * 255

// Channel by channel product of two premultiplied colours; most textures are drawn in white.
Word modulate(Word a, Word b) {
    if (b == 0xffffffffu || a == 0) return a;
    Word product = 0;
    for (int shift = 0; shift < 32; shift += 8)
        product |= divide255(((a >> shift) & 0xff) * ((b >> shift) & 0xff)) << shift;
    return product;
}

// What sampling needs of a texture, copied into the span loop: there the pixel writes could
// otherwise alias the texture's fields and force them to be read again for every pixel.
struct TexelGrid {
    const std::uint8_t* texels = nullptr;
    std::size_t width = 0, height = 0;
    Fixed lastX = 0, lastY = 0;  // the last texel's centre, in 1/65536 texel
};

TexelGrid gridOf(const Texture& texture) {
    const auto width = static_cast<std::size_t>(texture.width),
               height = static_cast<std::size_t>(texture.height);
    return {texture.rgba.data(), width, height, Fixed(width - 1) << 16, Fixed(height - 1) << 16};
}

// Bilinear filtering with clamp-to-edge at texel coordinates x, y in 1/65536 texel (texel centres
// at whole numbers); premultiplied. The four weights are in 1/256 and add up to exactly 256.
[[gnu::always_inline]] inline Word sampleBilinear(const TexelGrid& grid, Fixed x, Fixed y) {
    x = std::clamp<Fixed>(x, 0, grid.lastX);
    y = std::clamp<Fixed>(y, 0, grid.lastY);
    const auto column = static_cast<std::size_t>(x >> 16), row = static_cast<std::size_t>(y >> 16);
    const std::size_t stride = grid.width * 4;
    const std::size_t right = column + 1 < grid.width ? 4 : 0;
    const std::size_t down = row + 1 < grid.height ? stride : 0;
    const std::uint8_t* texel = grid.texels + row * stride + column * 4;
    const Word topLeft = load(texel), topRight = load(texel + right);
    const Word bottomLeft = load(texel + down), bottomRight = load(texel + down + right);
    if (((topLeft | topRight | bottomLeft | bottomRight) >> 24) == 0) return 0;
    std::array<Wide, 4> texels = {widen(topLeft), widen(topRight), widen(bottomLeft), widen(bottomRight)};
    if (((topLeft & topRight & bottomLeft & bottomRight) >> 24) != 255) {
        for (Wide& t : texels) t = premultiply(t);
    }
    const auto weightX = static_cast<Wide>((x >> 8) & 0xff), weightY = static_cast<Wide>((y >> 8) & 0xff);
    const Wide bottomRightWeight = (weightX * weightY) >> 8;
    const Wide sum = texels[0] * (256 - weightX - weightY + bottomRightWeight) +
                     texels[1] * (weightX - bottomRightWeight) + texels[2] * (weightY - bottomRightWeight) +
                     texels[3] * bottomRightWeight;
    return narrow((sum >> 8) & kLanes);
}

// [Blending]
std::uint8_t toByte(float value) { return static_cast<std::uint8_t>(value < 254.5f ? value + 0.5f : 255.0f); }

// Straight-alpha source over. Over an opaque pixel, which is most of a frame, the result stays
// opaque and whole numbers suffice; otherwise its alpha and colour are worked out in full.
[[gnu::always_inline]] inline void blendOver(std::uint8_t* pixel, Word source) {
    const Word alpha = source >> 24;
    if (alpha == 0) return;
    const Word destination = load(pixel);
    if ((destination >> 24) == 255) {
        store(pixel, alpha == 255 ? source : source + narrow(scale(widen(destination), 255 - alpha)));
        return;
    }
    const float destinationShare = pixel[3] * (255.0f - alpha) * (1.0f / 255.0f);  // of the result's 0 to 255
    const float resultAlpha = alpha + destinationShare;
    const float toStraight = 255.0f / resultAlpha;
    for (int channel = 0; channel < 3; ++channel) {
        const float premultiplied =
            ((source >> (8 * channel)) & 0xff) + pixel[channel] * destinationShare / 255.0f;
        pixel[channel] = toByte(premultiplied * toStraight);
    }
    pixel[3] = toByte(resultAlpha);
}

// [Triangles]
enum Attribute { kU, kV, kRed, kGreen, kBlue, kAlpha, kAttributeCount };

class TriangleFiller {
public:
    TriangleFiller(const Texture& texture, Canvas8& target, PixelBox clip)
        : grid_(gridOf(texture)), target_(target), clip_(clip),
          singleTexel_(texture.width * texture.height == 1) {
        if (singleTexel_) texel_ = sampleBilinear(grid_, 0, 0);
    }

    void fill(const std::array<DrawVertex, 3>& v) {
        std::array<FixedPoint, 3> p = {snap(v[0]), snap(v[1]), snap(v[2])};
        const Fixed area = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[1].y - p[0].y) * (p[2].x - p[0].x);
        if (area == 0) return;
        if (area < 0) std::swap(p[1], p[2]);
        const std::array<Edge, 3> edges = {makeEdge(p[0], p[1]), makeEdge(p[1], p[2]), makeEdge(p[2], p[0])};
        setUpPlanes(v);
        const Fixed top = std::min({p[0].y, p[1].y, p[2].y}), bottom = std::max({p[0].y, p[1].y, p[2].y});
        const Fixed half = kSubpixelOne / 2;
        const int firstRow = static_cast<int>(std::max<Fixed>(clip_.y0, ceilDiv(top - half, kSubpixelOne)));
        const int endRow = static_cast<int>(std::min<Fixed>(clip_.y1, ceilDiv(bottom - half, kSubpixelOne)));
        for (int py = firstRow; py < endRow; ++py) {
            Fixed begin = clip_.x0, end = clip_.x1;
            for (const Edge& edge : edges) narrowToInside(edge, edge.stepY * py + edge.origin, begin, end);
            if (begin < end) fillSpan(py, static_cast<int>(begin), static_cast<int>(end));
        }
    }

private:
    // Texture coordinates in texels, centres at whole numbers; colour channels 0 to 255.
    void setUpPlanes(const std::array<DrawVertex, 3>& v) {
        const std::array<Color, 3> colours = {unpack(v[0].color), unpack(v[1].color), unpack(v[2].color)};
        const auto plane = [&](auto value) { return makePlane(v, value(0), value(1), value(2)); };
        const auto width = static_cast<double>(grid_.width), height = static_cast<double>(grid_.height);
        planes_[kU] = plane([&](int i) { return v[i].u * width - 0.5; });
        planes_[kV] = plane([&](int i) { return v[i].v * height - 0.5; });
        planes_[kRed] = plane([&](int i) { return colours[i].r * 255.0; });
        planes_[kGreen] = plane([&](int i) { return colours[i].g * 255.0; });
        planes_[kBlue] = plane([&](int i) { return colours[i].b * 255.0; });
        planes_[kAlpha] = plane([&](int i) { return colours[i].a * 255.0; });
        flatColour_ = v[0].color == v[1].color && v[1].color == v[2].color;
        flatTint_ = premultiply(v[0].color);
    }

    // Where a span starts and how its values change per pixel: texture coordinates in 1/65536
    // texel, colour channels in 1/65536 of a step of 0 to 255.
    struct Span {
        Fixed u = 0, v = 0, du = 0, dv = 0;
        std::array<Fixed, 4> colour{}, colourStep{};
    };

    void fillSpan(int py, int begin, int end) {
        Span span{toSteps(planes_[kU].at(begin, py)), toSteps(planes_[kV].at(begin, py)),
                  toSteps(planes_[kU].stepX), toSteps(planes_[kV].stepX)};
        for (int c = 0; c < 4; ++c) {
            span.colour[c] =
                toSteps(planes_[kRed + c].at(begin, py)) + (Fixed{1} << 15);  // rounds to nearest
            span.colourStep[c] = toSteps(planes_[kRed + c].stepX);
        }
        std::uint8_t* pixel =
            target_.rgba.data() + (static_cast<std::size_t>(py) * target_.width + begin) * 4;
        const int count = end - begin;
        // Most spans are one texel tinted by one colour, or a texture under one colour; the loop is
        // compiled for each case so that the common ones do only what they need.
        if (singleTexel_) {
            flatColour_ ? fillSpanAs<false, false>(pixel, count, span)
                        : fillSpanAs<false, true>(pixel, count, span);
        } else {
            flatColour_ ? fillSpanAs<true, false>(pixel, count, span)
                        : fillSpanAs<true, true>(pixel, count, span);
        }
    }

    template <bool kSampled, bool kShaded>
    void fillSpanAs(std::uint8_t* pixel, int count, Span span) const {
        const Word constant = modulate(texel_, flatTint_);  // the whole span's colour when nothing varies
        const TexelGrid grid = grid_;
        for (int i = 0; i < count; ++i, pixel += 4) {
            if constexpr (kSampled || kShaded) {
                const Word texel = kSampled ? sampleBilinear(grid, span.u, span.v) : texel_;
                blendOver(pixel, modulate(texel, kShaded ? premultiply(colourOf(span.colour)) : flatTint_));
            } else {
                blendOver(pixel, constant);
            }
            if constexpr (kSampled) {
                span.u += span.du;
                span.v += span.dv;
            }
            if constexpr (kShaded) {
                for (int c = 0; c < 4; ++c) span.colour[c] += span.colourStep[c];
            }
        }
    }

    static Word colourOf(const std::array<Fixed, 4>& colour) {
        Word word = 0;
        for (int c = 0; c < 4; ++c)
            word |= static_cast<Word>(std::clamp<Fixed>(colour[c] >> 16, 0, 255)) << (8 * c);
        return word;
    }

    TexelGrid grid_;
    Canvas8& target_;
    PixelBox clip_;
    bool singleTexel_;
    Word texel_ = 0;  // of a one-texel texture
    std::array<Plane, kAttributeCount> planes_;
    bool flatColour_ = true;
    Word flatTint_ = 0;  // the triangle's colour, premultiplied, when all its corners share it
};

bool validTexture(const Texture& texture) {
    return texture.width > 0 && texture.height > 0 &&
           texture.rgba.size() >= static_cast<std::size_t>(texture.width) * texture.height * 4;
}

void drawCommand(const DrawList& list, const DrawCommand& command, const Texture& texture, Canvas8& target) {
    const PixelBox clip = pixelsInside(command.clip, target);
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return;
    TriangleFiller filler(texture, target, clip);
    const std::size_t end =
        std::min<std::size_t>(list.indices.size(), std::size_t{command.firstIndex} + command.indexCount);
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
    ShrunkTextures shrunk;
    shrunk.update(list, textures);
    for (const DrawCommand& command : list.commands) {
        const Texture& texture = shrunk.pick(command.texture, textures);
        drawCommand(list, command, validTexture(texture) ? texture : textures.get(TextureStore::kWhite),
                    target);
    }
}

}  // namespace sd
