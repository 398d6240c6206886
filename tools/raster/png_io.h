// Reading and writing PNG files for the generators, through Debian's stb headers. The stb code is
// compiled privately into png_io.cpp, so the tools never clash with the engine's own copy.
#pragma once

#include "raster/bitmap.h"

#include <optional>
#include <string>
#include <vector>

namespace sd::assets {

// The bitmap as a lossless PNG at the strongest compression; empty if it cannot be encoded.
std::vector<std::uint8_t> encodePng(const Bitmap& bitmap);
// Writes the bytes as the file; false if it cannot be written or there are none.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
// Writes the bitmap as a PNG (see encodePng); false if the file cannot be written.
bool writePng(const std::string& path, const Bitmap& bitmap);
// Reads a PNG, converted to `channels` bytes a pixel; nothing if the file is missing or unreadable.
std::optional<Bitmap> readPng(const std::string& path, int channels);

}  // namespace sd::assets
