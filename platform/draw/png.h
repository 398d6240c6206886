// PNG files in and out of the engine: screenshots of the headless backend, and the pictures tests
// and tools read back.
#pragma once

#include <optional>
#include <string>

#include "platform/draw/rasterizer.h"

namespace sd {

// False when the image is empty or inconsistent, or the file cannot be written whole (a full disk,
// say), with what went wrong in *error when given.
bool writePng(const std::string& path, const Canvas8& image, std::string* error = nullptr);

// The largest side of a picture the game reads, in pixels: a texture every renderer holds.
inline constexpr int kLargestPictureSide = 8192;

// The image as RGBA8, or nothing with a line in *error (when given) that names the file and says
// what is wrong: missing, not a PNG, truncated, too large or corrupt.
std::optional<Canvas8> readPng(const std::string& path, std::string* error);

}  // namespace sd
