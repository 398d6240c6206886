// What both command lines share besides their numbers: taking an option's value, and the line that
// refuses a bad option as it was given.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sd {

// The argument after args[i] as the value of the option at i, moving i onto it; false when the
// option is the last argument.
bool takeValue(const std::vector<std::string>& args, std::size_t& i, std::string& value);

// "spotdiff: bad option 'OPTION VALUE'", then ": WHY" when given, as a printable line.
std::string badOptionLine(const std::string& option, const std::string& value, const std::string& why = {});

// Stores what was read, if anything; true when it was.
template <typename T>
bool readInto(std::optional<T> read, T& out) {
    if (read) out = *read;
    return read.has_value();
}

}  // namespace sd
