// The level catalogue: the sprites of each level's pictures, and that the build wrote every file the
// catalogue names (the build reads its constants from the same header).
#include <gtest/gtest.h>

#include <filesystem>

#include "progress/level_catalogue.h"

namespace sd::test {
namespace {

TEST(LevelCatalogue, NamesEachLevelsPicturesByItsNumber) {
    EXPECT_EQ(levels::topPicture(7), "Top/Level_top_7");
    EXPECT_EQ(levels::bottomPicture(30), "Bottom/Level_bottom_30");
    EXPECT_EQ(levels::spriteFile(levels::topPicture(12)), "sprites/Top/Level_top_12.png");
}

TEST(LevelCatalogue, TheBuiltContentHoldsEveryFileItNames) {
    const std::filesystem::path content = SPOTDIFF_CONTENT_DIR;
    EXPECT_TRUE(std::filesystem::is_regular_file(content / levels::kTableFile));
    for (int level = 1; level <= levels::kCount; ++level)
        for (const std::string& sprite : {levels::topPicture(level), levels::bottomPicture(level)})
            EXPECT_TRUE(std::filesystem::is_regular_file(content / levels::spriteFile(sprite))) << sprite;
    const std::string pastTheLast = levels::spriteFile(levels::topPicture(levels::kCount + 1));
    EXPECT_FALSE(std::filesystem::exists(content / pastTheLast)) << "the generators drew more levels";
}

}  // namespace
}  // namespace sd::test
