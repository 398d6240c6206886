/*
 * Collects a frame's polygons as vertices, indices and commands, and keeps that list short. Each
 * polygon, quads included, goes through one path: it is dropped if it would show nothing, it
 * empties the list first if it hides the whole screen, and then its triangles join the last
 * command or start a new one. The current clip and screen steer those decisions, so both have to
 * be set before the polygons they apply to. Once the frame is drawn, batch() reorders and joins
 * the commands, rewriting the indices but leaving the vertices where they are.
 */
#include "platform/draw/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/texture_store.h"

namespace sd {

namespace {
// Adding 0.5 before the cast rounds to the nearest step instead of down: 0.5 gives 127.5 + 0.5 =
// 128.
std::uint32_t toByte(float v) { return static_cast<std::uint32_t>(clamp01(v) * 255.0f + 0.5f); }

// Must equal the starting values of clip_ and screen_ in the header: coversTheScreen() takes a
// screen equal to this as one that was never set.
constexpr ClipRect kUnbounded{0, 0, 1e9f, 1e9f};

bool sameClip(const ClipRect& a, const ClipRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

// Whether the two may share a pixel: a triangle covers the pixels whose centres it holds, and a
// pixel is spared on each side for the rounding of every renderer.
bool mayTouch(const VertexBounds& a, const VertexBounds& b) {
    // With the spare pixel, bounds ending at 10 and bounds starting at 10.5 count as touching,
    // while a start at 11 does not. Bounds without a vertex touch nothing.
    return a.left < b.right + 1 && b.left < a.right + 1 && a.top < b.bottom + 1 && b.top < a.bottom + 1;
}

bool outside(const VertexBounds& b, const ClipRect& r) {
    return b.right <= r.x || b.left >= r.x + r.width || b.bottom <= r.y || b.top >= r.y + r.height;
}

bool holds(const VertexBounds& b, const ClipRect& r) {
    return b.left <= r.x && b.top <= r.y && b.right >= r.x + r.width && b.bottom >= r.y + r.height;
}

VertexBounds boundsOf(const DrawVertex* corners, int count) {
    VertexBounds b;
    for (int i = 0; i < count; ++i) b.add(corners[i]);
    return b;
}
}  // namespace

ClipRect intersection(const ClipRect& a, const ClipRect& b) {
    float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    // Where the two do not meet, right - left is negative and becomes 0: spans 0 to 10 and 20 to
    // 25 give left 20, width 0.
    float right = std::min(a.x + a.width, b.x + b.width), bottom = std::min(a.y + a.height, b.y + b.height);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

void VertexBounds::add(const DrawVertex& v) {
    left = std::min(left, v.x);
    top = std::min(top, v.y);
    right = std::max(right, v.x);
    bottom = std::max(bottom, v.y);
}

PackedColor pack(Color c) {
    return toByte(c.r) | (toByte(c.g) << 8) | (toByte(c.b) << 16) | (toByte(c.a) << 24);
}

Color unpack(PackedColor c) {
    return {(c & 0xff) / 255.0f, ((c >> 8) & 0xff) / 255.0f, ((c >> 16) & 0xff) / 255.0f,
            ((c >> 24) & 0xff) / 255.0f};
}

// The clip and the screen go back to unbounded too, so both have to be set again after this, or
// polygons off the screen are kept and no cover is recognised.
void DrawList::clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
    clip_ = kUnbounded;
    screen_ = kUnbounded;
}

void DrawList::setScreen(float width, float height) { screen_ = {0, 0, width, height}; }

void DrawList::setClip(ClipRect clip) { clip_ = clip; }

// A new command starts at the present end of the indices with a count of 0, so this has to be
// called before the polygon's indices are appended, and the caller adds their number. The
// reference holds only until commands next grows or is cleared.
DrawCommand& DrawList::commandFor(int texture) {
    if (commands.empty() || commands.back().texture != texture || commands.back().clip.x != clip_.x ||
        commands.back().clip.y != clip_.y || commands.back().clip.width != clip_.width ||
        commands.back().clip.height != clip_.height) {
        commands.push_back({texture, clip_, static_cast<std::uint32_t>(indices.size()), 0});
    }
    return commands.back();
}

void DrawList::addQuad(int texture, const DrawVertex (&corners)[4]) { addConvexPolygon(texture, corners, 4); }

// Wholly transparent (straight alpha blends it to what is there), or wholly outside the screen or
// the clip.
bool DrawList::drawsNothing(const DrawVertex* corners, int count) const {
    if (std::all_of(corners, corners + count, [](const DrawVertex& v) { return (v.color >> 24) == 0; }))
        return true;
    const VertexBounds bounds = boundsOf(corners, count);
    return outside(bounds, screen_) || outside(bounds, clip_);
}

// An opaque rectangle of plain colour over the whole screen, not clipped short of it: nothing drawn
// before it shows.
bool DrawList::coversTheScreen(int texture, const DrawVertex* corners, int count) const {
    // Only with the plain white texture do the vertex colours alone tell that every pixel is
    // opaque. An unset screen has no real extent to cover.
    if (texture != TextureStore::kWhite || count != 4 || sameClip(screen_, kUnbounded)) return false;
    if (!std::all_of(corners, corners + count, [](const DrawVertex& v) { return (v.color >> 24) == 0xff; }))
        return false;
    const VertexBounds bounds = boundsOf(corners, count);
    if (!holds(bounds, screen_) || !sameClip(intersection(clip_, screen_), screen_)) return false;
    // Its corners are the four corners of its bounds: then it is that rectangle.
    int cornersSeen = 0;
    for (int i = 0; i < count; ++i) {
        const bool atLeft = corners[i].x == bounds.left, atRight = corners[i].x == bounds.right;
        const bool atTop = corners[i].y == bounds.top, atBottom = corners[i].y == bounds.bottom;
        if (!(atLeft || atRight) || !(atTop || atBottom)) return false;
        // Each corner sets its own bit: top-left 0, top-right 1, bottom-left 2, bottom-right 3. A
        // corner that occurs twice leaves another bit unset, so the result falls short of 0xf.
        cornersSeen |= 1 << ((atRight ? 1 : 0) + (atBottom ? 2 : 0));
    }
    return cornersSeen == 0xf;
}

void DrawList::addConvexPolygon(int texture, const DrawVertex* corners, int count) {
    if (count < 3 || drawsNothing(corners, count)) return;
    // Emptying comes before commandFor() and base, which both take their positions from the list's
    // present sizes. The clip and screen stay as they are, unlike in clear().
    if (coversTheScreen(texture, corners, count)) {
        vertices.clear();
        indices.clear();
        commands.clear();
    }
    DrawCommand& command = commandFor(texture);
    auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners, corners + count);
    // Four corners give the triangles 0, 1, 2 and 0, 2, 3, which is 3 * (4 - 2) = 6 indices.
    for (int i = 1; i + 1 < count; ++i) {
        indices.push_back(base);
        indices.push_back(base + static_cast<std::uint32_t>(i));
        indices.push_back(base + static_cast<std::uint32_t>(i + 1));
    }
    command.indexCount += static_cast<std::uint32_t>(3 * (count - 2));
}

void DrawList::scaleTextureV(int texture, float factor) {
    // The triangles of a fan share vertices, so each vertex is marked once scaled. With a factor
    // of 0.5, a shared v of 0.5 must end at 0.25, not at 0.125 or less.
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

void DrawList::batch() {
    // The commands joined into one, each with its bounds: a union of far-apart parts would make
    // the batch seem to lie under everything between them.
    struct Batch {
        int texture;
        ClipRect clip;
        // These point into commands, which therefore must not change until the joined lists are
        // complete.
        std::vector<std::pair<const DrawCommand*, VertexBounds>> parts;
        bool mayTouchAny(const VertexBounds& b) const {
            return std::any_of(parts.begin(), parts.end(),
                               [&](const auto& part) { return mayTouch(part.second, b); });
        }
    };
    // A command's indices, within the list's even when the command says more.
    auto indexRange = [&](const DrawCommand& command) {
        const std::size_t first = std::min<std::size_t>(indices.size(), command.firstIndex);
        const std::size_t end = std::min<std::size_t>(indices.size(), first + command.indexCount);
        return std::pair{indices.begin() + static_cast<std::ptrdiff_t>(first),
                         indices.begin() + static_cast<std::ptrdiff_t>(end)};
    };
    std::vector<Batch> batches;
    batches.reserve(commands.size());
    for (const DrawCommand& command : commands) {
        if (command.indexCount == 0) continue;
        VertexBounds bounds;
        const auto [first, last] = indexRange(command);
        for (auto i = first; i < last; ++i)
            if (*i < vertices.size()) bounds.add(vertices[*i]);
        Batch* joined = nullptr;
        // Searches from the newest batch back. The match is tested before the overlap, because
        // joining a batch appends to its end and so keeps the order within it. An overlapping
        // batch of another texture or clip ends the search, as moving past it would change what
        // lies on top.
        for (auto b = batches.rbegin(); b != batches.rend() && !joined; ++b) {
            if (b->texture == command.texture && sameClip(b->clip, command.clip)) joined = &*b;
            else if (b->mayTouchAny(bounds)) break;
        }
        if (!joined) joined = &batches.emplace_back(Batch{command.texture, command.clip, {}});
        joined->parts.emplace_back(&command, bounds);
    }
    // Every batch holds at least one command, so equal numbers mean that nothing was joined or
    // left out and the lists can stay.
    if (batches.size() == commands.size()) return;
    std::vector<std::uint32_t> joinedIndices;
    joinedIndices.reserve(indices.size());
    std::vector<DrawCommand> joinedCommands;
    joinedCommands.reserve(batches.size());
    for (const Batch& b : batches) {
        const auto firstIndex = static_cast<std::uint32_t>(joinedIndices.size());
        for (const auto& part : b.parts) {
            const auto [first, last] = indexRange(*part.first);
            joinedIndices.insert(joinedIndices.end(), first, last);
        }
        joinedCommands.push_back(
            {b.texture, b.clip, firstIndex, static_cast<std::uint32_t>(joinedIndices.size()) - firstIndex});
    }
    indices = std::move(joinedIndices);
    commands = std::move(joinedCommands);
}

}  // namespace sd
