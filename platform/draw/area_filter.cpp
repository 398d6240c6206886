#include "platform/draw/area_filter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sd {

namespace {

// Which source texels one result texel covers along an axis, and by how much of each.
struct Footprint {
    int first = 0;
    std::vector<float> weights;  // add up to 1
};

// Result texel i covers the source interval [i * ratio, (i + 1) * ratio).
std::vector<Footprint> footprints(int sourceSize, int size) {
    const double ratio = static_cast<double>(sourceSize) / size;
    std::vector<Footprint> result(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        const double begin = i * ratio, end = std::min<double>(sourceSize, (i + 1) * ratio);
        Footprint& footprint = result[static_cast<std::size_t>(i)];
        footprint.first = static_cast<int>(begin);
        for (int texel = footprint.first; texel < end; ++texel) {
            const double covered = std::min<double>(texel + 1, end) - std::max<double>(texel, begin);
            footprint.weights.push_back(static_cast<float>(covered / ratio));
        }
    }
    return result;
}

using Premultiplied = std::array<float, 4>;

Premultiplied premultiplied(const std::uint8_t* texel) {
    const float alpha = texel[3] * (1.0f / 255.0f);
    return {texel[0] * alpha, texel[1] * alpha, texel[2] * alpha, static_cast<float>(texel[3])};
}

std::uint8_t toByte(float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); }

void storeStraight(const Premultiplied& colour, std::uint8_t* texel) {
    const float alpha = colour[3];
    const float toStraight = alpha > 0 ? 255.0f / alpha : 0.0f;
    for (int c = 0; c < 3; ++c) texel[c] = toByte(colour[c] * toStraight);
    texel[3] = toByte(alpha);
}

bool hasValidPixels(const Texture& texture) {
    return texture.width > 0 && texture.height > 0 &&
           texture.rgba.size() == static_cast<std::size_t>(texture.width) * texture.height * 4;
}

}  // namespace

// Two passes: the rows are narrowed first into premultiplied floats, then the columns.
Texture shrinkTexture(const Texture& source, int width, int height) {
    if (!hasValidPixels(source)) return Texture{0, 0, {}, source.version};
    width = std::clamp(width, 1, source.width);
    height = std::clamp(height, 1, source.height);
    const std::vector<Footprint> columns = footprints(source.width, width);
    const std::vector<Footprint> rows = footprints(source.height, height);

    std::vector<Premultiplied> narrowed(static_cast<std::size_t>(width) * source.height);
    for (int y = 0; y < source.height; ++y) {
        const std::uint8_t* row = source.rgba.data() + static_cast<std::size_t>(y) * source.width * 4;
        for (int x = 0; x < width; ++x) {
            const Footprint& footprint = columns[static_cast<std::size_t>(x)];
            Premultiplied sum{};
            for (std::size_t k = 0; k < footprint.weights.size(); ++k) {
                const Premultiplied texel = premultiplied(row + (footprint.first + k) * 4);
                for (int c = 0; c < 4; ++c) sum[c] += texel[c] * footprint.weights[k];
            }
            narrowed[static_cast<std::size_t>(y) * width + x] = sum;
        }
    }

    Texture result{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4),
                   source.version};
    for (int y = 0; y < height; ++y) {
        const Footprint& footprint = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            Premultiplied sum{};
            for (std::size_t k = 0; k < footprint.weights.size(); ++k) {
                const Premultiplied& texel = narrowed[(footprint.first + k) * width + x];
                for (int c = 0; c < 4; ++c) sum[c] += texel[c] * footprint.weights[k];
            }
            storeStraight(sum, result.rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4);
        }
    }
    return result;
}

}  // namespace sd
