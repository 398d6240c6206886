// Mixing the engine's colours for the art generators: straight (not premultiplied) sRGB values from
// 0 to 1.
#pragma once

#include "platform/base/math.h"

namespace sd::assets {

inline Color withAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
// Greyscale lightness as a phone's greyscale mode would show it (Rec. 601 weights), in the channels'
// own scale: 0 to 1 for a colour, 0 to 255 for a pixel's bytes.
inline float luma(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }
inline float luma(Color c) { return luma(c.r, c.g, c.b); }

inline Color mix(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}
inline Color darker(Color c, float amount) { return mix(c, Color{0, 0, 0, c.a}, amount); }
inline Color lighter(Color c, float amount) { return mix(c, Color{1, 1, 1, c.a}, amount); }

}  // namespace sd::assets
