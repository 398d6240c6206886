/*
 * Converts between Bitmap and PNG files with stb, using zlib for the compression. Writing runs
 * encodePng and then writeFile; an encoding failure travels between them as an empty vector, which
 * writeFile reports as false. Both directions copy stb's buffer into a vector and free it, so
 * callers never own stb memory.
 */
#include "raster/png_io.h"

#include <zlib.h>

#include <cstdlib>
#include <fstream>

namespace {

// zlib's deflate makes the level pictures a sixth smaller than stb's own, and each level's pair is
// downloaded when it is played. Hands back memory from malloc, as stb frees it.
unsigned char* deflateWithZlib(unsigned char* data, int length, int* outLength, int /*quality*/) {
    // compressBound gives the worst case, so the output fits; compress2 then lowers size to the
    // bytes used.
    uLongf size = compressBound(static_cast<uLong>(length));
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    bool packed =
        out != nullptr && compress2(out, &size, data, static_cast<uLong>(length), Z_BEST_COMPRESSION) == Z_OK;
    if (!packed) {
        std::free(out);
        return nullptr;
    }
    *outLength = static_cast<int>(size);
    return out;
}

}  // namespace

// These must come before the includes, since the stb headers read them while being compiled; the
// STATIC ones keep the functions private to this source.
#define STBIW_ZLIB_COMPRESS deflateWithZlib
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <stb_image.h>
#include <stb_image_write.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace sd::assets {

std::vector<std::uint8_t> encodePng(const Bitmap& bitmap) {
    int length = 0;
    // The second argument is the row length in bytes, so rows must be packed without padding: 100
    // pixels of 4 channels take 400.
    unsigned char* png = stbi_write_png_to_mem(bitmap.bytes.data(), bitmap.width * bitmap.channels,
                                               bitmap.width, bitmap.height, bitmap.channels, &length);
    if (png == nullptr) {
        return {};
    }
    std::vector<std::uint8_t> bytes(png, png + length);
    STBIW_FREE(png);
    return bytes;
}

bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return !bytes.empty() && file.good();
}

bool writePng(const std::string& path, const Bitmap& bitmap) { return writeFile(path, encodePng(bitmap)); }

std::optional<Bitmap> readPng(const std::string& path, int channels) {
    int width = 0, height = 0, fileChannels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &fileChannels, channels);
    if (data == nullptr) {
        return std::nullopt;
    }
    Bitmap bitmap{width, height, channels, {}};
    // The size follows the requested channels, not fileChannels, because stb has already converted
    // the pixels.
    bitmap.bytes.assign(data, data + static_cast<std::size_t>(width) * height * channels);
    stbi_image_free(data);
    return bitmap;
}

}  // namespace sd::assets
