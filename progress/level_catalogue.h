// The level catalogue: how many levels the game has, the sprites of each level's two pictures and the
// file that holds the level table. The game, the browser build's prefetcher and the content
// generators all read these facts here; the build reads the constants below from this file too
// (cmake/level_catalogue.cmake), so keep each on one line as it stands.
#pragma once

#include <string>

namespace sd::levels {

inline constexpr int kCount = 30;
inline constexpr const char* kTableFile = "levels.json";
inline constexpr const char* kTopPicturePrefix = "Top/Level_top_";
inline constexpr const char* kBottomPicturePrefix = "Bottom/Level_bottom_";

// The sprite paths of level `level`'s pictures ("Top/Level_top_7").
inline std::string topPicture(int level) { return kTopPicturePrefix + std::to_string(level); }
inline std::string bottomPicture(int level) { return kBottomPicturePrefix + std::to_string(level); }

// Where the resource loader finds a sprite, relative to the content folder.
inline std::string spriteFile(const std::string& sprite) { return "sprites/" + sprite + ".png"; }

}  // namespace sd::levels
