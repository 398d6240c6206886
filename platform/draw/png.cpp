#include "platform/draw/png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace sd {

namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool hasSignature(const std::vector<unsigned char>& bytes) {
    return bytes.size() >= kSignature.size() &&
           std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

std::uint32_t readBigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Walks the chunks after the signature: a file cut short ends before its closing IEND chunk.
bool reachesImageEnd(const std::vector<unsigned char>& bytes) {
    constexpr std::size_t kChunkFrame = 12;  // length, type, and the CRC after the data
    std::size_t at = kSignature.size();
    while (at + kChunkFrame <= bytes.size()) {
        const std::size_t length = readBigEndian(&bytes[at]);
        if (length > bytes.size() - at - kChunkFrame) return false;
        if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0) return true;
        at += kChunkFrame + length;
    }
    return false;
}

}  // namespace

bool writePng(const std::string& path, const Canvas8& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return false;
    }
    return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) !=
           0;
}

std::optional<Canvas8> readPng(const std::string& path, std::string* error) {
    const auto fail = [&](const std::string& what) -> std::optional<Canvas8> {
        if (error) *error = path + ": " + what;
        return std::nullopt;
    };
    std::ifstream file(path, std::ios::binary);
    if (!file) return fail("missing file (cannot open it)");
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file),
                                           std::istreambuf_iterator<char>()};
    if (!hasSignature(bytes)) return fail("not a PNG file");
    if (!reachesImageEnd(bytes)) return fail("truncated PNG (the file ends before its last chunk)");
    if (bytes.size() > INT_MAX) return fail("PNG file too large");
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();  // null when the decoder gave up without naming why
        return fail(std::string("corrupt PNG (") + (reason ? reason : "undecodable data") + ")");
    }
    Canvas8 image{width, height, {pixels, pixels + static_cast<std::size_t>(width) * height * 4}};
    stbi_image_free(pixels);
    return image;
}

}  // namespace sd
