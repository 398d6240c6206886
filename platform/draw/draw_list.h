// The draw list: everything a frame shows, as textured, coloured triangles in draw order. It is the
// only thing a renderer sees. A backend walks the commands in order: for each, set the clip
// rectangle, bind the texture by id (see TextureStore), and draw `indexCount` indices from
// `firstIndex`. Coordinates are screen pixels, origin top left, y down.
//
// A frame is drawn in few commands, so that a backend binds each texture about once: the list keeps
// nothing that draws no pixel (a polygon wholly transparent, outside the screen or its clip, or under
// an opaque cover of the whole screen), and batch() joins the commands of one texture that nothing
// drawn between them overlaps.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"

namespace sd {

// Packed straight-alpha colour: r in the low byte, then g, b, a.
using PackedColor = std::uint32_t;
PackedColor pack(Color c);
Color unpack(PackedColor c);

struct DrawVertex {
    float x = 0, y = 0;  // screen pixels, origin top left
    float u = 0, v = 0;  // texture coordinates, 0 to 1, origin top left of the texture
    PackedColor color = 0xffffffffu;
};

struct ClipRect {
    float x = 0, y = 0, width = 0, height = 0;  // screen pixels, origin top left
};

// The part of both rectangles; empty (no width or height) where they do not meet.
ClipRect intersection(const ClipRect& a, const ClipRect& b);

// The screen pixels [left, right) x [top, bottom) that some vertices lie in; nothing until the first.
struct VertexBounds {
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    void add(const DrawVertex& v);
    bool empty() const { return right < left; }
};

struct DrawCommand {
    int texture = 0;  // TextureStore id; 0 is a 1x1 white texture
    ClipRect clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

class DrawList {
public:
    std::vector<DrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<DrawCommand> commands;

    void clear();
    // The screen, in pixels, for what the list keeps (above); unbounded until set.
    void setScreen(float width, float height);
    // Everything drawn from now on is clipped to `clip` until the next call.
    void setClip(ClipRect clip);
    ClipRect clip() const { return clip_; }
    // Two triangles; corners in order top-left, top-right, bottom-right, bottom-left.
    void addQuad(int texture, const DrawVertex (&corners)[4]);
    // A fan of triangles around corners[0], for convex shapes such as radial fills.
    void addConvexPolygon(int texture, const DrawVertex* corners, int count);
    // Multiplies the v coordinate of every vertex drawn with `texture` so far: for a texture that
    // grew taller after those vertices were made, so they keep pointing at the same texels.
    void scaleTextureV(int texture, float factor);
    // Moves each command's triangles up to the last command of the same texture and clip that no
    // command drawn since overlaps (by their bounding boxes, with a pixel to spare), and joins them.
    // Only triangles that share no pixel change places, so the frame's pixels stay the same.
    void batch();

private:
    DrawCommand& commandFor(int texture);
    bool drawsNothing(const DrawVertex* corners, int count) const;
    bool coversTheScreen(int texture, const DrawVertex* corners, int count) const;

    ClipRect clip_{0, 0, 1e9f, 1e9f};
    ClipRect screen_{0, 0, 1e9f, 1e9f};
};

}  // namespace sd
