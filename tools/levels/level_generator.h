// One level: its theme, its two pictures and its five difference areas, composed from a design, a
// difficulty and a seed alone, so every build makes the same level: the thirty shipped levels from
// their numbers, the day's puzzle from its date (levels/daily_level.h).
#pragma once

#include "levels/level_table.h"
#include "levels/themes/theme.h"
#include "platform/draw/rasterizer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sd::assets {

struct GeneratedLevel {
    LevelRecord record;
    Canvas8 top;
    Canvas8 bottom;
    std::vector<std::uint8_t> topPng;  // the pictures as their files hold them, for a shipped level
    std::vector<std::uint8_t> bottomPng;
    int attempt = 0;  // the composition that passed
    // The changes it judged before five passed together: judging them is most of an attempt's
    // work, so this measures how long the attempt takes on any device.
    int changesJudged = 0;
};

// What to compose. Attempt k composes from seed + k; the first that passes every difference rule
// and `accept` is the level.
struct LevelRequest {
    int number = 0;          // the level number its record carries
    std::size_t design = 0;  // which of levelDesigns()
    float difficulty = 0;    // 0 for the first level's differences, 1 for the last's
    std::uint64_t seed = 0;
    int firstAttempt = 0;
    int attempts = 64;
    // The kinds of object the level may recolour; any, when not given.
    std::optional<std::vector<PropType>> recolourable;
    // A last say over a level that passed (the shipped levels' download budget); false, with the
    // reason in `problems`, to go on to the next attempt.
    std::function<bool(GeneratedLevel&, std::vector<std::string>& problems)> accept;
    // Told how far the work has come, 0 to 1; false to give up.
    std::function<bool(float done)> progress;
};

// How plainly (see phone_view.h) a level's differences show: big on the first level, a good third of
// that on the last, falling evenly in proportion so that every level is a little harder than the one
// before.
float targetVisibility(float difficulty);

// The shipped level `number`, 1 to 30, with its pictures encoded as their files hold them.
LevelRequest shippedLevelRequest(int number);
std::optional<GeneratedLevel> generateLevel(int number, std::vector<std::string>& problems);

// Composes the level, trying compositions until one passes every difference rule and the request's
// own; nothing (after writing the reason of the last failure to `problems`) when none does.
std::optional<GeneratedLevel> generateLevel(const LevelRequest& request, std::vector<std::string>& problems);

}  // namespace sd::assets
