// Coverage of a filled path over the pixel grid, by the non-zero rule. Each pixel row is sampled
// on several sub-scanlines, and along each sub-scanline the covered length inside every pixel is
// measured exactly, which gives smooth edges at every slope.
#pragma once

#include "raster/path.h"

#include <functional>

namespace sd::assets {

// Receives the coverage (0 to 1) of the pixels x0 .. x0 + count - 1 of row y.
using CoverageRow = std::function<void(int y, int x0, int count, const float* coverage)>;

void rasterize(const Path& path, int width, int height, const CoverageRow& row);

}  // namespace sd::assets
