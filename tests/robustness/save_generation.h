// What the store saver writes at its i-th save: "level" = i and a few hundred keys derived from i,
// enough to spread the file over several disk blocks. A reader tells from the keys whether the
// file holds one save whole - every key from the same i - or pieces of two.
#pragma once

#include <optional>
#include <string>

#include "platform/store/preference_file.h"

namespace sd::test {

constexpr int kGenerationKeys = 300;

inline std::string generationKey(int k) {
    std::string digits = std::to_string(k);
    return "progress_" + std::string(3 - digits.size(), '0') + digits;
}

inline int generationValue(int generation, int k) {
    return generation * 31 + k;
}

inline PreferenceValues generationValues(int generation) {
    PreferenceValues values{
        {"level", generation}, {"_sound_", generation % 2}, {"CurrentPage", generation % 5 + 1}};
    for (int k = 0; k < kGenerationKeys; ++k) values[generationKey(k)] = generationValue(generation, k);
    return values;
}

// The save that `values` are, when they are exactly one; nullopt for a mixed or incomplete set.
inline std::optional<int> generationOf(const PreferenceValues& values) {
    auto level = values.find("level");
    if (level == values.end() || values != generationValues(level->second)) return std::nullopt;
    return level->second;
}

}  // namespace sd::test
