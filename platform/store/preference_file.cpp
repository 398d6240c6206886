#include "platform/store/preference_file.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace sd {

namespace {

constexpr std::string_view kHeader = "# spotdiff preferences 1";
constexpr size_t kLongestQuote = 40;

bool isPrintable(char c) { return c >= 0x20 && c <= 0x7e; }

// Reads a 32-bit decimal integer that fills all of `text`, or says what is wrong with it.
std::string_view readInt(std::string_view text, int& value) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error == std::errc::result_out_of_range) return "is out of the 32-bit range";
    if (error != std::errc() || stop != end) return "is not a whole number";
    return {};
}

std::string headerProblem(std::string_view line) {
    return line == kHeader ? "" : quoteForLog(line) + " is not the header " + quoteForLog(kHeader);
}

// Reads one "key=value" line into `values`, or says what is wrong with it.
std::string readEntry(std::string_view line, PreferenceValues& values) {
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) return quoteForLog(line) + " is not key=value";
    std::string_view key = line.substr(0, equals);
    std::string_view value = line.substr(equals + 1);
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

}  // namespace

bool isValidPreferenceKey(std::string_view key) {
    if (key.empty()) return false;
    for (char c : key) {
        if (!isPrintable(c) || c == '=') return false;
    }
    return true;
}

std::string formatPreferences(const PreferenceValues& values) {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, value] : values) text += key + "=" + std::to_string(value) + "\n";
    return text;
}

ParsedPreferences parsePreferences(std::string_view text) {
    ParsedPreferences parsed;
    if (text.empty()) {
        parsed.problem = {0, "the file is empty"};
        return parsed;
    }
    int lineNumber = 0;
    while (!text.empty() && parsed.ok()) {
        ++lineNumber;
        size_t newline = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, newline);
        bool cutShort = newline == text.size();
        text.remove_prefix(std::min(newline + 1, text.size()));
        std::string problem = lineNumber == 1 ? headerProblem(line) : readEntry(line, parsed.values);
        if (problem.empty() && cutShort) problem = "the last line is cut short (no newline after it)";
        if (!problem.empty()) parsed.problem = {lineNumber, problem};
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
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            quoted += escaped;
        }
    }
    quoted += text.size() > kLongestQuote ? "'..." : "'";
    return quoted;
}

}  // namespace sd
