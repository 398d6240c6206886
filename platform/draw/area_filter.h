// Shrinking a texture with an area filter: each texel of the result is the average of the source
// texels its footprint covers, weighted by how much of each it covers. Averaging is done on
// premultiplied colours, so the colour of transparent texels does not bleed into the edges of what
// is drawn; the result is straight alpha again, as every texture is.
#pragma once

#include "platform/draw/texture_store.h"

namespace sd {

// `source` resampled to width x height, each at least 1 and at most the source's own size. A
// source without valid pixels gives an empty (0 x 0) texture.
Texture shrinkTexture(const Texture& source, int width, int height);

}  // namespace sd
