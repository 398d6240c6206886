/*
 * Reads the blended picture back out: canvas walks the pixels row by row, at undoes the
 * premultiplied alpha, and toByte clamps and rounds each channel to 8 bits.
 */
#include "raster/image.h"

#include <algorithm>
#include <cmath>

namespace sd::assets {

namespace {

std::uint8_t toByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0.0f) {}

Color Image::at(int x, int y) const {
    const float* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    // Zero alpha holds no colour and would divide by zero. Otherwise white at half coverage over
    // nothing, stored as four times 0.5, comes back as 1, 1, 1 with alpha 0.5.
    if (p[3] <= 0.0f) {
        return {0, 0, 0, 0};
    }
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

Canvas8 Image::canvas() const {
    Canvas8 canvas{width_, height_, {}};
    canvas.rgba.reserve(static_cast<std::size_t>(width_) * height_ * 4);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            Color c = at(x, y);
            // Fully transparent pixels keep no colour, so the bytes do not depend on what faded out.
            if (toByte(c.a) == 0) {
                c = {0, 0, 0, 0};
            }
            canvas.rgba.insert(canvas.rgba.end(), {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)});
        }
    }
    return canvas;
}

}  // namespace sd::assets
