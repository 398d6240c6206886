// UTF-8, as the log, the JSON reader and the JSON writer check it.
#pragma once

#include <cstddef>
#include <string_view>

namespace sd {

// The length of the well-formed UTF-8 character at `at`, or 0 when the byte there starts none
// (a stray continuation, an overlong form, a surrogate, a code point past U+10FFFF, a cut-off one).
std::size_t utf8CharacterLength(std::string_view text, std::size_t at);

}  // namespace sd
