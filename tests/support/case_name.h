// Readable names for parameterised cases made from the text a case stands for: letters and digits
// are kept, tabs and line ends are spelt out, and every run of other characters becomes one
// underscore, so "--size 1080x1920junk" names its case "size_1080x1920junk" and "quit\r"
// "quit_CR".
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace sd::test {

inline std::string caseName(std::string_view text) {
    std::string name;
    auto separate = [&] {
        if (!name.empty() && name.back() != '_') name += '_';
    };
    for (unsigned char c : text) {
        if (std::isalnum(c)) {
            name += static_cast<char>(c);
            continue;
        }
        separate();
        if (c == '\t') name += "Tab";
        else if (c == '\r') name += "CR";
        else if (c == '\n') name += "LF";
        else continue;
        separate();
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "nothing" : name;
}

}  // namespace sd::test
