// Colours of the art generators: straight (not premultiplied) sRGB values from 0 to 1.
#pragma once

#include <algorithm>
#include <cstdint>

namespace sd::assets {

struct Colour {
    float r = 0, g = 0, b = 0, a = 1;

    // 0xRRGGBB, fully opaque.
    static constexpr Colour hex(std::uint32_t rgb, float alpha = 1.0f) {
        return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }
    Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Greyscale lightness as a phone's greyscale mode would show it (Rec. 601 weights).
    float luma() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
};

inline Colour mix(Colour x, Colour y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
inline Colour darker(Colour c, float amount) { return mix(c, Colour{0, 0, 0, c.a}, amount); }
inline Colour lighter(Colour c, float amount) { return mix(c, Colour{1, 1, 1, c.a}, amount); }

constexpr Colour kWhite = Colour::hex(0xFFFFFF);

}  // namespace sd::assets
