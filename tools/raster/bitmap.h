// An 8-bit picture as it is stored in a PNG file: rows top to bottom, `channels` bytes a pixel.
#pragma once

#include <cstdint>
#include <vector>

namespace sd::assets {

struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 0;
    std::vector<std::uint8_t> bytes;

    const std::uint8_t* pixel(int x, int y) const {
        return &bytes[(static_cast<std::size_t>(y) * width + x) * channels];
    }
    std::uint8_t* pixel(int x, int y) { return &bytes[(static_cast<std::size_t>(y) * width + x) * channels]; }
};

}  // namespace sd::assets
