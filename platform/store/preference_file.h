// The text form of the preference store, small enough for a person to read and mend:
//
//     # spotdiff preferences 1
//     _music_=1
//     level=7
//
// one key=value line per preference, sorted by key, each line ending in a newline. Keys are
// printable ASCII without '='; values are 32-bit signed decimal integers.
//
// A file a person has edited reads as what it plainly says: a byte-order mark, CRLF line ends, a
// last line without its newline, blank lines, '#' comment lines, a missing header and spaces
// around the '=' or the line are all taken in their stride. A header of another version of the
// format is refused, so is anything else that is not key=value, and so is a file too large to be a
// store.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace sd {

using PreferenceValues = std::map<std::string, int, std::less<>>;

struct PreferenceFileProblem {
    int line = 0;  // 1-based; 0 when the problem is the file as a whole
    std::string message;
};

struct ParsedPreferences {
    PreferenceValues values;
    PreferenceFileProblem problem;  // an empty message: the whole text was read
    bool ok() const { return problem.message.empty(); }
};

// A store holds a few hundred bytes; a reader needs no more than this (and one byte over, to tell).
constexpr std::size_t kLargestPreferenceFile = 1024 * 1024;

constexpr std::string_view kPreferenceKeyRule =
    "keys are printable ASCII other than '=', neither starting with '#' nor starting or ending with a space";
bool isValidPreferenceKey(std::string_view key);
std::string formatPreferences(const PreferenceValues& values);
ParsedPreferences parsePreferences(std::string_view text);

// A piece of untrusted text for a log line: quoted, unprintable bytes as \xNN, long ones shortened.
std::string quoteForLog(std::string_view text);

}  // namespace sd
