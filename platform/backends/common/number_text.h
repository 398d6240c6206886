// Numbers as people type them on a command line or in a script, read strictly: the whole text is
// the number, in plain decimal notation, within the range the caller names. Anything else - a
// trailing "junk", a '+', spaces, hex, "inf" or "nan", a value that would wrap - is no number, so
// every backend refuses the same texts.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace sd {

// An optional '-' and digits ("-12", "1080"), from `least` to `most`.
std::optional<int> readWholeNumber(std::string_view text, int least, int most);

// An optional '-', digits with an optional fraction, an optional exponent ("2.5", ".25", "-1e3"),
// finite and from `least` to `most`. Texts over 64 characters are refused unread: no number a
// person means is that long.
std::optional<double> readDecimal(std::string_view text, double least, double most);

// `count` numbers joined by `separator` ("1080x1920" with 'x', "0,0,1080,1920" with ','), each as
// above.
std::optional<std::vector<int>> readWholeNumbers(std::string_view text, char separator, std::size_t count,
                                                 int least, int most);
std::optional<std::vector<double>> readDecimals(std::string_view text, char separator, std::size_t count,
                                                double least, double most);

// The largest screen side either command line takes, in pixels.
inline constexpr int kLargestScreenSide = 16384;

// A screen's "WxH" in pixels, each side from 1 to kLargestScreenSide: {width, height}.
std::optional<std::vector<int>> readScreenSize(std::string_view text);

}  // namespace sd
