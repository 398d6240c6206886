#include "raster/png_io.h"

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

bool writePng(const std::string& path, const Bitmap& bitmap)
{
    stbi_write_png_compression_level = 9;
    return stbi_write_png(path.c_str(), bitmap.width, bitmap.height, bitmap.channels, bitmap.bytes.data(),
                          bitmap.width * bitmap.channels) != 0;
}

std::optional<Bitmap> readPng(const std::string& path, int channels)
{
    int width = 0, height = 0, fileChannels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &fileChannels, channels);
    if (data == nullptr) {
        return std::nullopt;
    }
    Bitmap bitmap{width, height, channels, {}};
    bitmap.bytes.assign(data, data + static_cast<std::size_t>(width) * height * channels);
    stbi_image_free(data);
    return bitmap;
}

} // namespace sd::assets
