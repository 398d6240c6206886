// The level catalogue: which levels have pictures, and that the build wrote every file it names.
#include <gtest/gtest.h>

#include <filesystem>

#include "progress/level_catalogue.h"

namespace sd::test {
namespace {

struct LevelCase {
    const char* name;
    int level;
    std::vector<std::string> files;
};

class CataloguePictures : public ::testing::TestWithParam<LevelCase> {};

TEST_P(CataloguePictures, AreTheTwoSpriteFilesOfALevelInRange) {
    EXPECT_EQ(levels::pictureFiles(GetParam().level), GetParam().files);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, CataloguePictures,
    ::testing::Values(
        LevelCase{"First", 1, {"sprites/Top/Level_top_1.png", "sprites/Bottom/Level_bottom_1.png"}},
        LevelCase{"Last", 30, {"sprites/Top/Level_top_30.png", "sprites/Bottom/Level_bottom_30.png"}},
        LevelCase{"None", 0, {}}, LevelCase{"PastTheLast", 31, {}}, LevelCase{"Negative", -7, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The build reads the same catalogue to know what the generators write.
TEST(CatalogueContent, TheBuiltContentHoldsEveryFileTheCatalogueNames) {
    const std::filesystem::path content = SPOTDIFF_CONTENT_DIR;
    EXPECT_TRUE(std::filesystem::is_regular_file(content / levels::kTableFile));
    for (int level = 1; level <= levels::kCount; ++level)
        for (const std::string& file : levels::pictureFiles(level))
            EXPECT_TRUE(std::filesystem::is_regular_file(content / file)) << file;
}

}  // namespace
}  // namespace sd::test
