/*
 * Converts between Canvas8 pixels and PNG bytes, with stb doing the coding and zlib, where
 * SD_PNG_ZLIB is set, the compression. Writing goes from encodePng, which checks the image and
 * collects stb's output in a vector, to writePng, which puts that vector in a file. The
 * compression level travels beside the calls, in a per-thread variable that encodePng sets before
 * stb calls back into deflateWithZlib. Reading checks signature, chunk chain and stated size on
 * the raw bytes before stb decodes anything, so each kind of bad file gets its own message.
 */
#include "platform/draw/png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/base/file_bytes.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#if SD_PNG_ZLIB
#include <zlib.h>

#include "platform/draw/png_deflate.h"
#endif

namespace sd {

namespace {

#if SD_PNG_ZLIB
thread_local int tDeflateLevel = Z_DEFAULT_COMPRESSION;
#endif

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool hasSignature(const std::vector<unsigned char>& bytes) {
    return bytes.size() >= kSignature.size() &&
           std::equal(kSignature.begin(), kSignature.end(), bytes.begin());
}

std::uint32_t readBigEndian(const unsigned char* p) {
    // Each byte is widened to unsigned before its shift: promoted to int, a first byte of 0x80 or
    // more would overflow at << 24. The bytes 0, 0, 1, 0 give 256.
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Walks the chunks after the signature: a file cut short ends before its closing IEND chunk.
bool reachesImageEnd(const std::vector<unsigned char>& bytes) {
    constexpr std::size_t kChunkFrame = 12;  // length, type, and the CRC after the data
    std::size_t at = kSignature.size();
    while (at + kChunkFrame <= bytes.size()) {
        const std::size_t length = readBigEndian(&bytes[at]);
        // The loop condition keeps this subtraction from wrapping, and comparing against what is
        // left avoids a sum with an untrusted length. An IHDR chunk with 13 data bytes moves `at`
        // from 8 to 33. CRCs are skipped, not verified.
        if (length > bytes.size() - at - kChunkFrame) return false;
        if (std::memcmp(&bytes[at + 4], "IEND", 4) == 0) return true;
        at += kChunkFrame + length;
    }
    return false;
}

// "W x H" when the header states a side past kLargestPictureSide, else nothing.
std::string sizePastTheLargest(const std::vector<unsigned char>& bytes) {
    constexpr std::size_t kHeaderEnd = 24;  // signature, chunk length and type, width and height
    // A file too short for the header or starting with another chunk also gives an empty string
    // here, which leaves the verdict to the decoder.
    if (bytes.size() < kHeaderEnd || std::memcmp(&bytes[12], "IHDR", 4) != 0) return {};
    std::uint32_t width = readBigEndian(&bytes[16]), height = readBigEndian(&bytes[20]);
    constexpr auto kLargest = static_cast<std::uint32_t>(kLargestPictureSide);
    if (width <= kLargest && height <= kLargest) return {};
    return std::to_string(width) + " x " + std::to_string(height);
}

}  // namespace

#if SD_PNG_ZLIB
unsigned char* deflateWithZlib(unsigned char* data, int length, int* outLength, int /*quality*/) {
    // Room for the worst case, so compress2 cannot run out of space on incompressible data. It
    // then overwrites `size` with the length really used.
    uLongf size = compressBound(static_cast<uLong>(length));
    auto* out = static_cast<unsigned char*>(std::malloc(size));
    if (!out || compress2(out, &size, data, static_cast<uLong>(length), tDeflateLevel) != Z_OK) {
        std::free(out);
        return nullptr;
    }
    *outLength = static_cast<int>(size);
    return out;
}
#endif

std::vector<std::uint8_t> encodePng(const Canvas8& image, const PngOptions& options, std::string* error) {
    const auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return std::vector<std::uint8_t>{};
    };
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) {
        return fail("the image is empty or its pixels do not fill its size");
    }
    // The row stride passed to stb, width * channels, is an int and must not overflow with four
    // channels.
    if (image.width > INT_MAX / 4) return fail("the image is too wide to encode");
    const int channels = options.alpha ? 4 : 3;
    std::vector<std::uint8_t> rgb;
    if (!options.alpha) {
        rgb.reserve(image.rgba.size() / 4 * 3);
        for (std::size_t i = 0; i < image.rgba.size(); i += 4)
            rgb.insert(rgb.end(), &image.rgba[i], &image.rgba[i] + 3);
    }
#if SD_PNG_ZLIB
    // Set on every call, since the thread keeps the level of its previous picture.
    tDeflateLevel = options.bestCompression ? Z_BEST_COMPRESSION : Z_DEFAULT_COMPRESSION;
#endif
    std::vector<std::uint8_t> encoded;
    // It captures nothing so that it converts to the plain function pointer stb takes; the vector
    // arrives through the `out` pointer instead.
    auto append = [](void* out, void* data, int size) {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(out);
        const auto* from = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), from, from + size);
    };
    if (!stbi_write_png_to_func(append, &encoded, image.width, image.height, channels,
                                options.alpha ? image.rgba.data() : rgb.data(), image.width * channels))
        return fail("the image cannot be encoded");
    return encoded;
}

bool writePng(const std::string& path, const Canvas8& image, std::string* error, const PngOptions& options) {
    const std::vector<std::uint8_t> encoded = encodePng(image, options, error);
    // When encoding fails, *error is already filled and the path is not touched.
    return !encoded.empty() && writeFileBytes(path, encoded, error);
}

std::optional<Canvas8> readPng(const std::string& path, std::string* error) {
    const auto fail = [&](const std::string& what) -> std::optional<Canvas8> {
        if (error) *error = path + ": " + what;
        return std::nullopt;
    };
    const std::optional<std::string> read = readFileBytes(path);
    if (!read) return fail("missing file (cannot open it)");
    const std::vector<unsigned char> bytes(read->begin(), read->end());
    if (!hasSignature(bytes)) return fail("not a PNG file");
    if (!reachesImageEnd(bytes)) return fail("truncated PNG (the file ends before its last chunk)");
    if (std::string size = sizePastTheLargest(bytes); !size.empty())
        return fail("picture too large: " + size + " pixels, the most is " +
                    std::to_string(kLargestPictureSide) + " x " + std::to_string(kLargestPictureSide));
    // stb takes the length as an int, so this must come before the cast below.
    if (bytes.size() > INT_MAX) return fail("PNG file too large");
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for RGBA whatever the file stores; `channels` receives the file's own
    // count, which is not needed.
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();  // null when the decoder gave up without naming why
        return fail(std::string("corrupt PNG (") + (reason ? reason : "undecodable data") + ")");
    }
    // The pixels are copied into the canvas, so stb's buffer can be freed right after.
    Canvas8 image{width, height, {pixels, pixels + static_cast<std::size_t>(width) * height * 4}};
    stbi_image_free(pixels);
    return image;
}

}  // namespace sd
