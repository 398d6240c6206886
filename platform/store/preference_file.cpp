/*
 * Turns preference text into a map of keys to numbers and back. Parsing checks the text as a
 * whole, then cuts it into lines, and each line goes either to the comment check or to the entry
 * reader that fills the map. The helpers report a problem as a message, empty when there is none.
 * The first problem ends the reading and empties the map, so a caller gets all the values or none.
 */
#include "platform/store/preference_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace sd {

namespace {

constexpr std::string_view kHeader = "# spotdiff preferences 1";
constexpr std::string_view kHeaderStart = "# spotdiff preferences ";
constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";
constexpr size_t kLongestQuote = 40;

bool isPrintable(char c) { return c >= 0x20 && c <= 0x7e; }

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Reads a 32-bit decimal integer that fills all of `text`, or says what is wrong with it.
std::string_view readInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range) return "is out of the 32-bit range";
    // "7x" yields 7 but stops before the end, so it is refused; so are an empty value and a
    // leading plus sign.
    if (error != std::errc() || stop != end) return "is not a whole number";
    return {};
}

// Comments are free text, except one that looks like the header of another version of the file:
// its lines may mean something else.
std::string commentProblem(std::string_view comment) {
    // Holds on every line, not just the first: a header ending in 2 is refused, an ordinary note
    // passes.
    if (!comment.starts_with(kHeaderStart) || comment == kHeader) return {};
    return quoteForLog(comment) + " is not the header " + quoteForLog(kHeader);
}

// Reads one "key=value" line into `values`, or says what is wrong with it.
std::string readEntry(std::string_view line, PreferenceValues& values) {
    // The first '=' splits the line, so "a=b=1" has the value "b=1" and fails as a number.
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) return quoteForLog(line) + " is not key=value";
    std::string_view key = trimmed(line.substr(0, equals));
    std::string_view value = trimmed(line.substr(equals + 1));
    if (!isValidPreferenceKey(key)) {
        return "the key " + quoteForLog(key) + " is invalid (" + std::string(kPreferenceKeyRule) + ")";
    }
    int number = 0;
    std::string_view problem = readInt(value, number);
    if (!problem.empty()) {
        return "the value " + quoteForLog(value) + " of " + quoteForLog(key) + " " + std::string(problem);
    }
    if (!values.emplace(key, number).second) return "the key " + quoteForLog(key) + " appears twice";
    return {};
}

std::string readLine(std::string_view line, PreferenceValues& values) {
    // Must come before trimming, which knows only spaces and tabs and would stop at the carriage
    // return.
    if (line.ends_with('\r')) line.remove_suffix(1);
    line = trimmed(line);
    if (line.empty()) return {};
    return line.front() == '#' ? commentProblem(line) : readEntry(line, values);
}

std::string wholeFileProblem(std::string_view text) {
    if (text.empty()) return "the file is empty";
    if (text.size() > kLargestPreferenceFile) {
        return "the file is larger than " + std::to_string(kLargestPreferenceFile) + " bytes";
    }
    return {};
}

}  // namespace

bool isValidPreferenceKey(std::string_view key) {
    // A leading '#' would read back as a comment, and outer spaces would be trimmed off, changing
    // the key.
    if (key.empty() || key.front() == '#' || key.front() == ' ' || key.back() == ' ') return false;
    return std::all_of(key.begin(), key.end(), [](char c) { return isPrintable(c) && c != '='; });
}

std::string formatPreferences(const PreferenceValues& values) {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, value] : values) text += key + "=" + std::to_string(value) + "\n";
    return text;
}

ParsedPreferences parsePreferences(std::string_view text) {
    ParsedPreferences parsed;
    parsed.problem.message = wholeFileProblem(text);
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    for (int lineNumber = 1; !text.empty() && parsed.ok(); ++lineNumber) {
        size_t newline = std::min(text.find('\n'), text.size());
        std::string problem = readLine(text.substr(0, newline), parsed.values);
        if (!problem.empty()) parsed.problem = {lineNumber, problem};
        // Without a final newline, "level=7" gives newline 7; the clamp keeps the removal at 7
        // instead of 8, past the end.
        text.remove_prefix(std::min(newline + 1, text.size()));
    }
    if (!parsed.ok()) parsed.values.clear();
    return parsed;
}

std::string quoteForLog(std::string_view text) {
    std::string quoted = "'";
    for (char c : text.substr(0, kLongestQuote)) {
        if (isPrintable(c)) {
            quoted += c;
        } else {
            // Room for a backslash, an x, two digits and the terminator. The cast below keeps a
            // negative char from printing as eight digits.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            quoted += escaped;
        }
    }
    quoted += text.size() > kLongestQuote ? "'..." : "'";
    return quoted;
}

}  // namespace sd
