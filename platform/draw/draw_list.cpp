/*
 * Gathers shapes into shared vertex and index arrays, with commands that each cover one run of
 * indices. A shape joins the last command when its texture and clip match, and otherwise opens a
 * new one. The clip set last stays in force for later shapes until it is changed or the list is
 * cleared.
 */
#include "platform/draw/draw_list.h"

#include <cmath>

namespace sd {

namespace {
// Adding a half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
std::uint32_t toByte(float v) { return static_cast<std::uint32_t>(clamp01(v) * 255.0f + 0.5f); }
}  // namespace

PackedColor pack(Color c) {
    return toByte(c.r) | (toByte(c.g) << 8) | (toByte(c.b) << 16) | (toByte(c.a) << 24);
}

Color unpack(PackedColor c) {
    return {(c & 0xff) / 255.0f, ((c >> 8) & 0xff) / 255.0f, ((c >> 16) & 0xff) / 255.0f,
            ((c >> 24) & 0xff) / 255.0f};
}

void DrawList::clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    clip_ = {0, 0, 1e9f, 1e9f};
}

void DrawList::setClip(ClipRect clip) { clip_ = clip; }

DrawCommand& DrawList::commandFor(int texture) {
    // Only the last command is compared, as joining an older one would change the draw order.
    if (commands.empty() || commands.back().texture != texture || commands.back().clip.x != clip_.x ||
        commands.back().clip.y != clip_.y || commands.back().clip.width != clip_.width ||
        commands.back().clip.height != clip_.height) {
        commands.push_back({texture, clip_, static_cast<std::uint32_t>(indices.size()), 0});
    }
    return commands.back();
}

void DrawList::addQuad(int texture, const DrawVertex (&corners)[4]) { addConvexPolygon(texture, corners, 4); }

void DrawList::addConvexPolygon(int texture, const DrawVertex* corners, int count) {
    if (count < 3) return;
    // Must come before the indices are added: a new command takes the current index count as its
    // firstIndex.
    DrawCommand& command = commandFor(texture);
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners, corners + count);
    for (int i = 1; i + 1 < count; ++i) {
        indices.push_back(base);
        indices.push_back(base + static_cast<std::uint32_t>(i));
        indices.push_back(base + static_cast<std::uint32_t>(i + 1));
    }
    // A fan of n corners has n - 2 triangles: 5 corners give 3 triangles, 9 indices.
    command.indexCount += static_cast<std::uint32_t>(3 * (count - 2));
}

void DrawList::scaleTextureV(int texture, float factor) {
    // Triangles share vertices, so each one is marked once scaled; with factor 0.5, a v of 0.5
    // must become 0.25, not 0.125.
    std::vector<bool> scaled(vertices.size(), false);
    for (const DrawCommand& command : commands) {
        if (command.texture != texture) continue;
        for (std::uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
            std::uint32_t vertex = indices[i];
            if (scaled[vertex]) continue;
            vertices[vertex].v *= factor;
            scaled[vertex] = true;
        }
    }
}

}  // namespace sd
