/*
 * Checks one UTF-8 character by its lead byte, then its length and continuation bytes, then the
 * narrower range some leads set for the second byte; `at` must lie inside the text.
 */
#include "platform/base/utf8.h"

namespace sd {

std::size_t utf8CharacterLength(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    auto isContinuation = [](unsigned char b) { return (b & 0xc0) == 0x80; };
    unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    // 0xc0 and 0xc1 could only begin overlong forms, and leads above 0xf4 only code points past
    // U+10FFFF.
    std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                         : lead >= 0xe0 && lead <= 0xef ? 3
                         : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                        : 0;
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!isContinuation(byte(at + i))) return 0;
    // For example, ed a0 80 has the right shape but encodes the surrogate U+D800, so it gives 0.
    unsigned char second = byte(at + 1);
    bool overlongOrOutOfRange = (lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) ||
                                (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second > 0x8f);
    return overlongOrOutOfRange ? 0 : length;
}

}  // namespace sd
