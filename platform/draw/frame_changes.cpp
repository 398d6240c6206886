#include "platform/draw/frame_changes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sd {

namespace {
static_assert(sizeof(DrawVertex) == 5 * 4 && sizeof(DrawCommand) == 7 * 4, "draw list items without padding");

constexpr ClipRect kEverywhere{0, 0, 1e9f, 1e9f};

template <class T>
bool sameBytes(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

bool sameVertex(const DrawVertex& a, const DrawVertex& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

// Byte for byte: the vertices and commands are plain floats and integers without padding, and a
// frame built from the same scene in the same state writes the same bytes.
bool FrameChanges::differs(const DrawList& list, const TextureStore& textures) {
    const bool sameShape = shown_ && textureChanges_ == textures.changeCount() &&
                           list.vertices.size() == last_.vertices.size() &&
                           sameBytes(list.indices, last_.indices) && sameBytes(list.commands, last_.commands);
    if (sameShape && sameBytes(list.vertices, last_.vertices)) return false;
    changedArea_ = sameShape ? movedArea(list) : kEverywhere;
    last_.vertices = list.vertices;
    last_.indices = list.indices;
    last_.commands = list.commands;
    textureChanges_ = textures.changeCount();
    shown_ = true;
    ++count_;
    return true;
}

// The triangles with a vertex that changed cover, where they were and where they are now, the
// pixels a frame of the same triangles can differ in; a pixel more on each side for the rounding.
ClipRect FrameChanges::movedArea(const DrawList& list) const {
    VertexBounds box;
    const std::vector<std::uint32_t>& indices = list.indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t corner[3] = {indices[i], indices[i + 1], indices[i + 2]};
        if (std::all_of(corner, corner + 3, [&](std::uint32_t k) {
                return k >= list.vertices.size() || sameVertex(list.vertices[k], last_.vertices[k]);
            }))
            continue;
        for (std::uint32_t k : corner) {
            if (k >= list.vertices.size()) continue;
            box.add(list.vertices[k]);
            box.add(last_.vertices[k]);
        }
    }
    if (box.empty()) return {0, 0, 0, 0};
    float left = std::floor(box.left) - 1, top = std::floor(box.top) - 1;
    return {left, top, std::ceil(box.right) + 1 - left, std::ceil(box.bottom) + 1 - top};
}

}  // namespace sd
