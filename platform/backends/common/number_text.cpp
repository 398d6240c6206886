/*
 * Reads numbers strictly, returning nothing unless the whole text matches and lies in range. Whole
 * numbers go straight to from_chars, while decimals must pass isPlainDecimal() before strtod
 * converts them. The list readers split their text in readSeparated() and hand each part to one of
 * these two readers, so a part obeys the same rules as a lone number.
 */
#include "platform/backends/common/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace sd {

namespace {

constexpr std::size_t kLongestNumber = 64;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Returns `at` unchanged when no digit stands there, so callers can count digits by subtraction.
std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

// What strtod would also take - hex, "inf", "nan", leading spaces, '+' - is kept out here.
bool isPlainDecimal(std::string_view text) {
    std::size_t at = !text.empty() && text[0] == '-' ? 1 : 0;
    std::size_t digitsStart = at;
    at = skipDigits(text, at);
    std::size_t wholeDigits = at - digitsStart;
    std::size_t fractionDigits = 0;
    if (at < text.size() && text[at] == '.') {
        std::size_t fractionStart = ++at;
        at = skipDigits(text, at);
        fractionDigits = at - fractionStart;
    }
    // One side of the point may be empty but not both: "5." and ".5" pass, "." and "-" do not.
    if (wholeDigits + fractionDigits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
        std::size_t exponentStart = at;
        at = skipDigits(text, at);
        // An exponent needs a digit, so "1e" and "1e+" are refused.
        if (at == exponentStart) return false;
    }
    return at == text.size();
}

template <typename Number, typename ReadOne>
std::optional<std::vector<Number>> readSeparated(std::string_view text, char separator, std::size_t count,
                                                 ReadOne readOne) {
    std::vector<Number> numbers;
    while (numbers.size() < count) {
        // Without a separator find() returns npos, which min() turns into the end of the text.
        std::size_t end = std::min(text.find(separator), text.size());
        std::optional<Number> number = readOne(text.substr(0, end));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        bool last = numbers.size() == count;
        // The text must end at the last part and no sooner. For two numbers, "1080" fails at its
        // first part, which already reaches the end, and "1x2x3" at its second, which does not.
        if (last != (end == text.size())) return std::nullopt;  // too few or too many parts
        if (!last) text.remove_prefix(end + 1);
    }
    return numbers;
}

}  // namespace

std::optional<int> readWholeNumber(std::string_view text, int least, int most) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Checking `stop` refuses "12px", where from_chars reads 12 and halts at the 'p'; a value too
    // large for an int sets `error`.
    if (text.empty() || error != std::errc() || stop != end || value < least || value > most)
        return std::nullopt;
    return value;
}

std::optional<double> readDecimal(std::string_view text, double least, double most) {
    if (text.size() > kLongestNumber || !isPlainDecimal(text)) return std::nullopt;
    // strtod needs a terminating zero, which a string_view does not promise, hence the copy.
    double value = std::strtod(std::string(text).c_str(), nullptr);
    // "1e999" has a valid shape but converts to infinity, so it is refused here whatever the
    // range.
    if (!std::isfinite(value) || value < least || value > most) return std::nullopt;
    return value;
}

std::optional<std::vector<int>> readWholeNumbers(std::string_view text, char separator, std::size_t count,
                                                 int least, int most) {
    return readSeparated<int>(text, separator, count,
                              [&](std::string_view part) { return readWholeNumber(part, least, most); });
}

std::optional<std::vector<double>> readDecimals(std::string_view text, char separator, std::size_t count,
                                                double least, double most) {
    return readSeparated<double>(text, separator, count,
                                 [&](std::string_view part) { return readDecimal(part, least, most); });
}

std::optional<std::vector<int>> readScreenSize(std::string_view text) {
    return readWholeNumbers(text, 'x', 2, 1, kLargestScreenSide);
}

}  // namespace sd
