// PNG files in and out of the engine: screenshots of the headless backend, the pictures the content
// generators draw, and the pictures the game, its tests and tools read back. Native builds only: in
// the browser the page decodes the pictures.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/rasterizer.h"

namespace sd {

// How a picture is written. The defaults suit screenshots: every channel, quick compression.
struct PngOptions {
    bool alpha = true;             // false: RGB, the alpha dropped, for pictures opaque everywhere
    bool bestCompression = false;  // zlib's strongest: slower, for pictures that ship with the game
};

// The image as the bytes of a PNG file; empty when the image is empty or inconsistent or cannot be
// encoded, with what went wrong in *error when given.
std::vector<std::uint8_t> encodePng(const Canvas8& image, const PngOptions& options = {},
                                    std::string* error = nullptr);

// encodePng, then writeFileBytes (platform/base/file_bytes.h).
bool writePng(const std::string& path, const Canvas8& image, std::string* error = nullptr,
              const PngOptions& options = {});

// The largest side of a picture the game reads, in pixels: a texture every renderer holds.
inline constexpr int kLargestPictureSide = 8192;

// The image as RGBA8, or nothing with a line in *error (when given) that names the file and says
// what is wrong: missing, not a PNG, truncated, too large or corrupt.
std::optional<Canvas8> readPng(const std::string& path, std::string* error);

}  // namespace sd
