// Reading and writing PNG files for the generators, through Debian's stb headers. The stb code is
// compiled privately into png_io.cpp, so the tools never clash with the engine's own copy.
#pragma once

#include "raster/bitmap.h"

#include <optional>
#include <string>

namespace sd::assets {

// Writes the bitmap as a lossless PNG at the strongest compression; false if the file cannot be
// written.
bool writePng(const std::string& path, const Bitmap& bitmap);
// Reads a PNG, converted to `channels` bytes a pixel; nothing if the file is missing or unreadable.
std::optional<Bitmap> readPng(const std::string& path, int channels);

} // namespace sd::assets
