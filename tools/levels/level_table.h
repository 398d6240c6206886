// The level table the game reads (levels.json): per level its theme, layout and light and its five
// difference areas with the kind of change and of object each shows,
// both in picture pixels and as the positions and sizes the game gives its tap targets (in the
// picture's own centred, y-up coordinates).
#pragma once

#include "levels/checks/difference_check.h"
#include "platform/base/math.h"
#include "progress/level_catalogue.h"

#include <optional>
#include <string>
#include <vector>

namespace sd::assets {

constexpr int kLevelCount = levels::kCount;
constexpr int kDifferencesPerLevel = 5;
// A level's two picture files together at most, since the browser fetches them as the level starts.
constexpr std::size_t kMaxPictureBytes = 350'000;

struct LevelDifference {
    std::string kind;
    std::string object;  // the kind of object changed ("cloud", "house", ...)
    DifferenceArea area;
    // How far the change goes, for the kinds that judge it (see slightChange): a move as a share of
    // the object's size along it, a turn in degrees, a recolour's change of lightness.
    std::optional<float> amount;
};

struct LevelRecord {
    int number = 0;
    std::string theme;
    std::string layout;  // how the level sets its theme out ("flower beds", "shipwreck", ...)
    std::string light;   // its light or season ("morning", "night", "autumn", ...)
    std::vector<LevelDifference> differences;
};

// The position the game places a difference area at: origin at the picture's centre, y up.
Vec2 localPosition(const DifferenceArea& area, int pictureWidth, int pictureHeight);

// The table as JSON text.
std::string levelTableText(const std::vector<LevelRecord>& levels, int pictureWidth, int pictureHeight);

// The levels of a table file; nothing, with the reason in `error`, when it cannot be read. The
// positions and sizes are checked against the areas, since the game relies on both.
std::optional<std::vector<LevelRecord>> readLevelTable(const std::string& path, std::string& error);

}  // namespace sd::assets
