// The headless backend's renderer: draws a draw list into an RGBA8 canvas in software, the way the
// GPU backends do, so that screenshots taken without a window show what a player would see.
//
// Implements: triangles covered at pixel centres with the top-left fill rule (adjacent triangles
// neither overlap nor leave seams), clip rectangles and the canvas bounds, bilinear texture sampling
// clamped to the edges, per-vertex colours interpolated and multiplied in, straight-alpha "source
// over" blending. A texture shown smaller than its pixels is sampled from a copy shrunk to that
// size, as every renderer draws it (shrunk_textures.h). Lacks: anti-aliased edges (neither do the
// GPU backends; shapes come as polygons).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/draw/draw_list.h"
#include "platform/draw/texture_store.h"

namespace sd {

struct Canvas8 {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, rows top to bottom

    // The four bytes of the pixel at column x of row y (from the top).
    const std::uint8_t* pixel(int x, int y) const { return &rgba[(std::size_t(y) * width + x) * 4]; }
    std::uint8_t* pixel(int x, int y) { return &rgba[(std::size_t(y) * width + x) * 4]; }
};

// A width x height canvas filled with one colour; what a frame is cleared to before drawing.
Canvas8 filledCanvas(int width, int height, PackedColor color);

// Draws every command of `list` over `target`, in order. Triangles with indices outside the list,
// non-finite or absurdly far-out vertices are skipped.
void rasterize(const DrawList& list, const TextureStore& textures, Canvas8& target);

}  // namespace sd
