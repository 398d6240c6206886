// Small helpers shared by the drawing tests: colours, rectangles and reading pixels back.
#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/draw/draw_list.h"
#include "platform/draw/rasterizer.h"

namespace sd::test {

using Pixel = std::array<int, 4>;

// Red sits in the lowest byte and alpha in the highest: rgba(1, 2, 3, 4) is 0x04030201. Channels
// must be 0 to 255, as a larger one would spill into its neighbour.
inline PackedColor rgba(int r, int g, int b, int a) {
    return static_cast<PackedColor>(r) | (static_cast<PackedColor>(g) << 8) |
           (static_cast<PackedColor>(b) << 16) | (static_cast<PackedColor>(a) << 24);
}

inline Pixel unpacked(PackedColor c) {
    return {int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff), int(c >> 24)};
}

inline Pixel pixelAt(const Canvas8& canvas, int x, int y) {
    // Rows follow one another without gaps, four bytes a pixel: at width 10, pixel (3, 2) starts
    // at byte 92. The position must lie on the canvas.
    const std::uint8_t* p = &canvas.rgba[(static_cast<std::size_t>(y) * canvas.width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

// Each channel may differ by the tolerance itself, but no more; differences don't add up across
// channels.
inline bool near(const Pixel& a, const Pixel& b, int tolerance) {
    for (int i = 0; i < 4; ++i) {
        if (std::abs(a[i] - b[i]) > tolerance) return false;
    }
    return true;
}

inline std::string describe(const Pixel& p) {
    return "(" + std::to_string(p[0]) + ", " + std::to_string(p[1]) + ", " + std::to_string(p[2]) + ", " +
           std::to_string(p[3]) + ")";
}

// An axis-aligned rectangle showing the whole texture.
inline void addRect(DrawList& list, int texture, float x0, float y0, float x1, float y1, PackedColor color) {
    // Corners run clockwise from the top left, with y pointing down.
    list.addQuad(
        texture,
        {{x0, y0, 0, 0, color}, {x1, y0, 1, 0, color}, {x1, y1, 1, 1, color}, {x0, y1, 0, 1, color}});
}

}  // namespace sd::test
