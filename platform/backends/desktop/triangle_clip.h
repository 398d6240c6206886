// Cuts triangles to a clip rectangle on the CPU. SDL 2.26's software renderer draws nothing of a
// textured triangle that crosses its clip rectangle (untextured ones it clips), so on that renderer
// the drawer clips the geometry itself and draws it unclipped.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace sd {

// Appends to `out`, as a plain triangle list, the parts inside `clip` of the indexed triangles
// `indices[0..count)` of `vertices`; positions, texture coordinates and colours are interpolated
// along the cut edges.
void clipTriangles(const std::vector<SDL_Vertex>& vertices, const std::uint32_t* indices, std::uint32_t count,
                   const SDL_Rect& clip, std::vector<SDL_Vertex>& out);

}  // namespace sd
