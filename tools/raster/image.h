// A picture being drawn: floating-point RGBA with premultiplied alpha, so that layers blend the
// same way whether the picture is opaque (level pictures) or transparent (interface sprites).
#pragma once

#include "platform/draw/rasterizer.h"
#include "raster/color_mix.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace sd::assets {

class Image {
public:
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Blends `c` over the pixel with the given coverage (0 to 1).
    void blend(int x, int y, Color c, float coverage) {
        float* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        float a = c.a * coverage;
        float keep = 1.0f - a;
        p[0] = c.r * a + p[0] * keep;
        p[1] = c.g * a + p[1] * keep;
        p[2] = c.b * a + p[2] * keep;
        p[3] = a + p[3] * keep;
    }
    // Whether the pixel holds exactly the same value as the same pixel of `other`.
    bool sameAt(const Image& other, int x, int y) const {
        std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
        return std::equal(&pixels_[i], &pixels_[i] + 4, &other.pixels_[i]);
    }
    // The pixel as a straight-alpha colour.
    Color at(int x, int y) const;

    // The picture in 8-bit straight alpha, as the engine draws and stores pictures.
    Canvas8 canvas() const;

private:
    int width_;
    int height_;
    std::vector<float> pixels_;
};

}  // namespace sd::assets
