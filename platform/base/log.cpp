/*
 * Turns arbitrary bytes into one printable line and prints finished lines to standard error. A
 * long text is cut first, at character boundaries, and its two ends are then escaped separately,
 * so the limit counts the bytes that came in, not the longer escaped form.
 */
#include "platform/base/log.h"

#include <cstdio>

#include "platform/base/utf8.h"

namespace sd {

namespace {

// Together these stay below kLongestLogLine, so the two ends cannot overlap: a text of 1001 bytes
// keeps 0 to 699 and 801 to 1000, and reports 101 left out.
constexpr std::size_t kKeptStart = 700, kKeptEnd = 200;

bool isContinuation(unsigned char byte) { return (byte & 0xc0) == 0x80; }

void appendEscaped(std::string_view text, std::string& out) {
    for (std::size_t at = 0; at < text.size();) {
        auto byte = static_cast<unsigned char>(text[at]);
        std::size_t length = utf8CharacterLength(text, at);
        bool control = length == 1 && ((byte < 0x20 && byte != '\t') || byte == 0x7f);
        if (length == 0 || control) {
            // Four characters, such as \x0a for a newline, and the terminating zero.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
            ++at;
        } else {
            out.append(text.substr(at, length));
            at += length;
        }
    }
}

// Moves a cut to the start of the character it falls in, so no character is split.
std::size_t characterStart(std::string_view text, std::size_t at) {
    // A UTF-8 character has at most three continuation bytes, so the walk back stops there even in
    // a long run of stray ones.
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
    std::size_t endStart = characterStart(text, text.size() - kKeptEnd);
    appendEscaped(text.substr(0, startEnd), line);
    line += " [... " + std::to_string(endStart - startEnd) + " bytes left out ...] ";
    appendEscaped(text.substr(endStart), line);
    return line;
}

std::string logLine(LogLevel level, std::string_view text) {
    return (level == LogLevel::Info ? "info " : "error ") + std::string(text);
}

void StderrLog::write(LogLevel level, std::string_view text) {
    std::fprintf(stderr, "%s\n", logLine(level, text).c_str());
}

}  // namespace sd
