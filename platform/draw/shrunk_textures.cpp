#include "platform/draw/shrunk_textures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "platform/draw/area_filter.h"

namespace sd {

namespace {

// A texture shown at nearly its own size is drawn as it is: a copy would only blur it.
constexpr double kLeastShrink = 0.98;
// A copy serves while the size shown stays within this share of its own, so that something that
// bobs or breathes a little is not resampled as it goes.
constexpr double kCopySlack = 0.05;

struct Scale {
    double alongWidth = 0, alongHeight = 0;  // screen pixels per texel
};

// How large one triangle shows its texture. Nothing when its texture coordinates span no area, as
// when it stretches a single texel: then no size of copy stands for what it shows.
std::optional<Scale> triangleScale(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, int width,
                                   int height) {
    const double u1 = (b.u - a.u) * width, v1 = (b.v - a.v) * height;
    const double u2 = (c.u - a.u) * width, v2 = (c.v - a.v) * height;
    const double det = u1 * v2 - u2 * v1;
    if (!(std::fabs(det) > 1e-9)) return std::nullopt;
    const double x1 = b.x - a.x, y1 = b.y - a.y, x2 = c.x - a.x, y2 = c.y - a.y;
    // The columns of the map from texels to screen pixels.
    Scale scale{std::hypot(x1 * v2 - x2 * v1, y1 * v2 - y2 * v1) / std::fabs(det),
                std::hypot(x2 * u1 - x1 * u2, y2 * u1 - y1 * u2) / std::fabs(det)};
    if (!std::isfinite(scale.alongWidth) || !std::isfinite(scale.alongHeight)) return std::nullopt;
    return scale;
}

// The largest scale at which the command shows its texture.
Scale commandScale(const DrawList& list, const DrawCommand& command, const Texture& texture) {
    constexpr double kWhole = std::numeric_limits<double>::infinity();
    Scale largest;
    const std::size_t end =
        std::min<std::size_t>(list.indices.size(), std::size_t{command.firstIndex} + command.indexCount);
    for (std::size_t i = command.firstIndex; i + 3 <= end; i += 3) {
        const std::uint32_t a = list.indices[i], b = list.indices[i + 1], c = list.indices[i + 2];
        if (std::max({a, b, c}) >= list.vertices.size()) continue;
        const std::optional<Scale> scale = triangleScale(list.vertices[a], list.vertices[b], list.vertices[c],
                                                         texture.width, texture.height);
        if (!scale) return {kWhole, kWhole};
        largest = {std::max(largest.alongWidth, scale->alongWidth),
                   std::max(largest.alongHeight, scale->alongHeight)};
    }
    return largest;
}

// The size of copy a texture shown at `scale` needs, or 0 x 0 when it is best drawn as it is.
ShownSize copySize(const Texture& texture, Scale scale) {
    if (scale.alongWidth >= kLeastShrink && scale.alongHeight >= kLeastShrink) return {};
    // A hair is taken off so that a size worked out in floating point as 450.0000001 stays 450.
    const auto axis = [](int size, double perTexel) {
        return std::clamp(static_cast<int>(std::ceil(size * perTexel - 1e-3)), 1, size);
    };
    return {axis(texture.width, scale.alongWidth), axis(texture.height, scale.alongHeight)};
}

bool shrinkable(const Texture& texture) {
    return !texture.changing && texture.width * static_cast<long long>(texture.height) > 1;
}

bool closeTo(int copy, int wanted) { return std::abs(copy - wanted) <= std::max(1.0, wanted * kCopySlack); }

}  // namespace

void ShrunkTextures::update(const DrawList& list, const TextureStore& textures) {
    std::vector<Scale> scales(entries_.size());
    std::vector<bool> drawn(entries_.size(), false);
    for (const DrawCommand& command : list.commands) {
        if (command.texture <= TextureStore::kWhite || command.texture >= textures.count()) continue;
        const Texture& texture = textures.get(command.texture);
        if (!shrinkable(texture)) continue;
        const auto id = static_cast<std::size_t>(command.texture);
        if (id >= entries_.size()) {
            entries_.resize(id + 1);
            scales.resize(id + 1);
            drawn.resize(id + 1, false);
        }
        const Scale scale = commandScale(list, command, texture);
        scales[id] = {std::max(scales[id].alongWidth, scale.alongWidth),
                      std::max(scales[id].alongHeight, scale.alongHeight)};
        drawn[id] = true;
    }
    settled_ = true;
    for (std::size_t id = 0; id < entries_.size(); ++id) {
        Entry& entry = entries_[id];
        if (!drawn[id]) {
            // Kept while its texture is: a picture hidden a while (under the pause's cover) comes
            // back without being shrunk again.
            if (textures.released(static_cast<int>(id))) entry = Entry{};
            entry.drawnLastFrame = false;
            continue;
        }
        const Texture& source = textures.get(static_cast<int>(id));
        entry.wanted = copySize(source, scales[id]);
        settle(entry, source);
        if (entry.wanted.width > 0 && entry.copy.width == 0) settled_ = false;
    }
}

// Makes the copy the entry's size wants, unless the size is still changing.
void ShrunkTextures::settle(Entry& entry, const Texture& source) {
    const bool moving = entry.drawnLastFrame && !(entry.wanted == entry.lastWanted);
    const bool copyFits = entry.copy.width > 0 && entry.copy.version == source.version &&
                          closeTo(entry.copy.width, entry.wanted.width) &&
                          closeTo(entry.copy.height, entry.wanted.height);
    if (entry.wanted.width == 0) {
        entry.copy = Texture{0, 0, {}, 0};
    } else if (!copyFits) {
        entry.copy =
            moving ? Texture{0, 0, {}, 0} : shrinkTexture(source, entry.wanted.width, entry.wanted.height);
    }
    entry.lastWanted = entry.wanted;
    entry.drawnLastFrame = true;
}

void ShrunkTextures::forgetCopyPixels(int id) {
    if (id <= TextureStore::kWhite || id >= static_cast<int>(entries_.size())) return;
    std::vector<std::uint8_t>().swap(entries_[static_cast<std::size_t>(id)].copy.rgba);
}

const Texture& ShrunkTextures::pick(int id, const TextureStore& textures) const {
    if (id > TextureStore::kWhite && id < static_cast<int>(entries_.size())) {
        const Texture& copy = entries_[static_cast<std::size_t>(id)].copy;
        if (copy.width > 0) return copy;
    }
    return textures.get(id);
}

}  // namespace sd
