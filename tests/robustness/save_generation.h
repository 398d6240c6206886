// What a store saver writes at its i-th save: "level" = i and a few hundred keys of its own,
// named for the saver and derived from i, enough to spread the file over several disk blocks. A
// reader tells from a saver's keys whether the file holds one save of it whole - every key from
// the same i - or pieces of two. Two savers on one file keep "level" at the higher of their saves.
#pragma once

#include <optional>
#include <string>

#include "platform/store/preference_file.h"

namespace sd::test {

constexpr int kGenerationKeys = 300;

inline std::string generationKey(const std::string& saver, int k) {
    std::string digits = std::to_string(k);
    return saver + ".progress_" + std::string(3 - digits.size(), '0') + digits;
}

inline int generationValue(int generation, int k) { return generation * 31 + k; }

inline PreferenceValues generationValues(const std::string& saver, int generation) {
    PreferenceValues values{{"level", generation}};
    for (int k = 0; k < kGenerationKeys; ++k) {
        values[generationKey(saver, k)] = generationValue(generation, k);
    }
    return values;
}

// The save of `saver` that `values` hold whole: 0 when they hold no key of it, nullopt when they
// hold pieces of two saves or miss keys.
inline std::optional<int> generationOf(const PreferenceValues& values, const std::string& saver) {
    auto first = values.find(generationKey(saver, 0));
    int generation = first == values.end() ? 0 : first->second / 31;
    for (int k = 0; k < kGenerationKeys; ++k) {
        auto key = values.find(generationKey(saver, k));
        bool whole = generation == 0 ? key == values.end()
                                     : key != values.end() && key->second == generationValue(generation, k);
        if (!whole) return std::nullopt;
    }
    return generation;
}

}  // namespace sd::test
