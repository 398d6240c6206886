// One level: its theme, its two pictures and its five difference areas, composed from the level's
// number alone, so every build makes the same level.
#pragma once

#include "levels/level_table.h"
#include "levels/themes/theme.h"
#include "platform/draw/rasterizer.h"

#include <optional>
#include <string>
#include <vector>

namespace sd::assets {

struct GeneratedLevel {
    LevelRecord record;
    Canvas8 top;
    Canvas8 bottom;
    std::vector<std::uint8_t> topPng;  // the pictures as their files hold them
    std::vector<std::uint8_t> bottomPng;
};

// Composes the level, trying compositions until one passes every difference rule and its pictures
// fit the download budget; nothing (after writing the reason of the last failure to `problems`)
// when none does.
std::optional<GeneratedLevel> generateLevel(int number, std::vector<std::string>& problems);

}  // namespace sd::assets
