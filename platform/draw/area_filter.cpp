#include "platform/draw/area_filter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sd {

namespace {

// Which source texels each result texel covers along an axis, and by how much of each: result
// texel i covers the source interval [i * ratio, (i + 1) * ratio), taps(i) texels from first[i]
// on, with weights adding up to 1.
struct Footprints {
    std::vector<int> first, count;
    std::vector<float> weights;  // `stride` per result texel
    int stride = 0;
    const float* weightsOf(std::size_t i) const { return weights.data() + i * stride; }
};

Footprints footprints(int sourceSize, int size) {
    const double ratio = static_cast<double>(sourceSize) / size;
    const auto count = static_cast<std::size_t>(size);
    Footprints result{
        std::vector<int>(count), std::vector<int>(count), {}, static_cast<int>(std::ceil(ratio)) + 1};
    result.weights.assign(count * result.stride, 0.0f);
    for (int i = 0; i < size; ++i) {
        const double begin = i * ratio, end = std::min<double>(sourceSize, (i + 1) * ratio);
        const int first = static_cast<int>(begin);
        int taps = 0;
        for (int texel = first; texel < end && taps < result.stride; ++texel, ++taps) {
            const double covered = std::min<double>(texel + 1, end) - std::max<double>(texel, begin);
            const std::size_t at = static_cast<std::size_t>(i) * result.stride + taps;
            result.weights[at] = static_cast<float>(covered / ratio);
        }
        result.first[static_cast<std::size_t>(i)] = first;
        result.count[static_cast<std::size_t>(i)] = taps;
    }
    return result;
}

std::uint8_t toByte(float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); }

bool hasValidPixels(const Texture& texture) {
    return texture.width > 0 && texture.height > 0 &&
           texture.rgba.size() == static_cast<std::size_t>(texture.width) * texture.height * 4;
}

// Narrows source rows to the result's width, premultiplied, four floats a texel; remembers the
// last row it narrowed, which the next result row usually starts with.
class RowNarrower {
public:
    RowNarrower(const Texture& source, int width)
        : source_(source), columns_(footprints(source.width, width)),
          premultiplied_(static_cast<std::size_t>(source.width) * 4),
          narrowed_(static_cast<std::size_t>(width) * 4) {}

    const std::vector<float>& row(int y) {
        if (y == narrowedRow_) return narrowed_;
        premultiply(y);
        for (std::size_t x = 0; x < columns_.first.size(); ++x) {
            const float* texel = premultiplied_.data() + static_cast<std::size_t>(columns_.first[x]) * 4;
            const float* weights = columns_.weightsOf(x);
            float sum[4] = {};
            for (int k = 0; k < columns_.count[x]; ++k, texel += 4)
                for (int c = 0; c < 4; ++c) sum[c] += texel[c] * weights[k];
            std::copy(sum, sum + 4, narrowed_.data() + x * 4);
        }
        narrowedRow_ = y;
        return narrowed_;
    }

private:
    void premultiply(int y) {
        const std::uint8_t* texel = source_.rgba.data() + static_cast<std::size_t>(y) * source_.width * 4;
        float* out = premultiplied_.data();
        for (int x = 0; x < source_.width; ++x, texel += 4, out += 4) {
            const float alpha = texel[3] * (1.0f / 255.0f);
            out[0] = texel[0] * alpha;
            out[1] = texel[1] * alpha;
            out[2] = texel[2] * alpha;
            out[3] = texel[3];
        }
    }

    const Texture& source_;
    Footprints columns_;
    std::vector<float> premultiplied_, narrowed_;
    int narrowedRow_ = -1;
};

void storeStraight(const float* colour, std::uint8_t* texel) {
    const float alpha = colour[3];
    const float toStraight = alpha > 0 ? 255.0f / alpha : 0.0f;
    for (int c = 0; c < 3; ++c) texel[c] = toByte(colour[c] * toStraight);
    texel[3] = toByte(alpha);
}

}  // namespace

// Row by row: each result row adds up the narrowed source rows it covers, so that only a few rows
// of floats are held however large the texture.
Texture shrinkTexture(const Texture& source, int width, int height) {
    if (!hasValidPixels(source)) return Texture{0, 0, {}, source.version};
    width = std::clamp(width, 1, source.width);
    height = std::clamp(height, 1, source.height);
    const Footprints rows = footprints(source.height, height);
    RowNarrower narrower(source, width);

    Texture result{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4),
                   source.version};
    std::vector<float> sum(static_cast<std::size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        const float* weights = rows.weightsOf(static_cast<std::size_t>(y));
        for (int k = 0; k < rows.count[static_cast<std::size_t>(y)]; ++k) {
            const std::vector<float>& narrowed = narrower.row(rows.first[static_cast<std::size_t>(y)] + k);
            for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += narrowed[i] * weights[k];
        }
        std::uint8_t* out = result.rgba.data() + static_cast<std::size_t>(y) * width * 4;
        for (std::size_t x = 0; x < static_cast<std::size_t>(width); ++x)
            storeStraight(sum.data() + x * 4, out + x * 4);
    }
    return result;
}

}  // namespace sd
