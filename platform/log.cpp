/*
 * Makes printable log lines out of arbitrary bytes and writes lines to standard error.
 * printableLine() escapes a short text whole; from a long one it keeps the start and the end,
 * moves both cuts to character starts, and names the number of bytes dropped between them.
 * StderrLog::write() prints its text as given, so escaping is up to the caller.
 */
#include "platform/log.h"

#include <cstdio>

namespace sd {

namespace {

constexpr std::size_t kKeptStart = 700, kKeptEnd = 200;

bool isContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// The length of the well-formed UTF-8 character at `at`, or 0 when the byte there starts none
// (a stray continuation, an overlong form, a surrogate, a code point past U+10FFFF, a cut-off one).
std::size_t characterLength(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                         : lead >= 0xe0 && lead <= 0xef ? 3
                         : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                        : 0;
    // The length check must come before the loop, which reads the following bytes without a bound
    // of its own.
    if (length == 0 || at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if (!isContinuation(byte(at + i))) return 0;
    unsigned char second = byte(at + 1);
    // Some leads narrow the second byte: e0 80 would be overlong, and ed a0 would begin the
    // surrogate U+D800.
    bool overlongOrOutOfRange = (lead == 0xe0 && second < 0xa0) || (lead == 0xed && second > 0x9f) ||
                                (lead == 0xf0 && second < 0x90) || (lead == 0xf4 && second > 0x8f);
    return overlongOrOutOfRange ? 0 : length;
}

void appendEscaped(std::string_view text, std::string& out) {
    for (std::size_t at = 0; at < text.size();) {
        auto byte = static_cast<unsigned char>(text[at]);
        std::size_t length = characterLength(text, at);
        // Tabs pass, but a line feed becomes \x0a, so one text stays on one line.
        bool control = length == 1 && ((byte < 0x20 && byte != '\t') || byte == 0x7f);
        if (length == 0 || control) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
            // Only the bad byte is consumed; those after it may start a valid character.
            ++at;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
}

// Moves a cut to the start of the character it falls in, so no character is split.
std::size_t characterStart(std::string_view text, std::size_t at) {
    // Three steps suffice, as a character has at most three continuation bytes. A cut at 700
    // inside a character spanning 699 to 701 moves to 699.
    for (int back = 0;
         back < 3 && at > 0 && at < text.size() && isContinuation(static_cast<unsigned char>(text[at]));
         ++back)
        --at;
    return at;
}

}  // namespace

std::string printableLine(std::string_view text) {
    std::string line;
    if (text.size() <= kLongestLogLine) {
        appendEscaped(text, line);
        return line;
    }
    std::size_t startEnd = characterStart(text, kKeptStart);
    // This needs kLongestLogLine to be at least kKeptStart + kKeptEnd, or the two pieces could
    // overlap and the count below would wrap around.
    std::size_t endStart = characterStart(text, text.size() - kKeptEnd);
    appendEscaped(text.substr(0, startEnd), line);
    line += " [... " + std::to_string(endStart - startEnd) + " bytes left out ...] ";
    appendEscaped(text.substr(endStart), line);
    return line;
}

void StderrLog::write(LogLevel level, std::string_view text) {
    // The explicit length is needed because a string_view need not end in a null.
    std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Info ? "info" : "error",
                 static_cast<int>(text.size()), text.data());
}

}  // namespace sd
