/*
 * Changes the length an Ogg file states, in memory. Pages are walked from the start by their
 * segment tables until the last one, whose position field is overwritten and whose checksum is
 * then computed anew. The input must consist of whole pages.
 */
#include "tests/support/ogg_pages.h"

namespace sd::test {

namespace {

constexpr std::size_t kPageHeader = 27;

// Ogg's page checksum: CRC-32 with the polynomial 0x04c11db7, unreflected, starting from 0.
std::uint32_t oggChecksum(const std::string& page) {
    std::uint32_t crc = 0;
    for (unsigned char byte : page) {
        crc ^= std::uint32_t{byte} << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? (crc << 1) ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// Byte 26 counts the segments, and their sizes follow the header: sizes 255, 255 and 10 put the
// end at page + 27 + 3 + 520.
std::size_t pageEnd(const std::string& ogg, std::size_t page) {
    std::size_t segments = static_cast<unsigned char>(ogg[page + 26]);
    std::size_t end = page + kPageHeader + segments;
    for (std::size_t i = 0; i < segments; ++i) end += static_cast<unsigned char>(ogg[page + kPageHeader + i]);
    return end;
}

}  // namespace

std::string withStatedLength(std::string ogg, std::uint64_t samples) {
    std::size_t page = 0;
    while (pageEnd(ogg, page) < ogg.size()) page = pageEnd(ogg, page);
    std::size_t end = pageEnd(ogg, page);
    for (int i = 0; i < 8; ++i) ogg[page + 6 + i] = static_cast<char>(samples >> (8 * i));
    // Ogg defines the checksum over the page with its own four bytes zero.
    for (int i = 0; i < 4; ++i) ogg[page + 22 + i] = 0;
    std::uint32_t crc = oggChecksum(ogg.substr(page, end - page));
    for (int i = 0; i < 4; ++i) ogg[page + 22 + i] = static_cast<char>(crc >> (8 * i));
    return ogg;
}

}  // namespace sd::test
