#include "levels/level_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace sd::assets {
namespace {

class LevelTable : public testing::Test {
protected:
    std::string pathOf(const std::string& name) const
    {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        return (std::filesystem::temp_directory_path() / (std::string(test->name()) + "_" + name)).string();
    }

    std::string write(const std::string& text) const
    {
        std::string path = pathOf("levels.json");
        std::ofstream(path) << text;
        return path;
    }

    std::vector<LevelRecord> levels = {
        {1, "garden", {{"recolour", {123, 456, 80}}, {"moved", {700.5f, 100, 61}}}},
        {2, "beach", {{"detail", {500, 390, 60}}}},
    };
};

TEST_F(LevelTable, ReadsBackWhatItWrites)
{
    std::string error;
    std::optional<std::vector<LevelRecord>> read = readLevelTable(write(levelTableText(levels, 1000, 780)), error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].theme, "garden");
    EXPECT_EQ((*read)[0].differences[1].kind, "moved");
    EXPECT_FLOAT_EQ((*read)[0].differences[1].area.x, 700.5f);
    EXPECT_EQ((*read)[1].number, 2);
    EXPECT_FLOAT_EQ((*read)[1].differences[0].area.radius, 60);
}

TEST_F(LevelTable, WritesCentredYUpPositionsAndWholeNumbersAsIntegers)
{
    std::string text = levelTableText(levels, 1000, 780);
    EXPECT_NE(text.find("\"pictureSize\": [1000,780]"), std::string::npos);
    EXPECT_NE(text.find("\"positions\":[[-377,-66],[200.5,290]]"), std::string::npos);
    EXPECT_NE(text.find("{\"x\":123,\"y\":456,\"radius\":80,\"kind\":\"recolour\"}"), std::string::npos);
    EXPECT_NE(text.find("\"positions\":[[0,0]]"), std::string::npos);
}

TEST_F(LevelTable, RefusesAPositionThatIsNotItsDifferencesCentre)
{
    std::string text = levelTableText(levels, 1000, 780);
    text.replace(text.find("[200.5,290]"), 11, "[200.5,280]");
    std::string error;
    EXPECT_FALSE(readLevelTable(write(text), error));
    EXPECT_NE(error.find("level 1: position 1 is not the centre of difference 1"), std::string::npos) << error;
}

TEST_F(LevelTable, NamesTheFileThatCannotBeRead)
{
    std::string error;
    std::string missing = pathOf("missing.json");
    EXPECT_FALSE(readLevelTable(missing, error));
    EXPECT_EQ(error, missing + ": cannot be opened");
    EXPECT_FALSE(readLevelTable(write("{ \"levels\": [ }"), error));
    EXPECT_EQ(error.rfind(pathOf("levels.json") + ": ", 0), 0u) << error;
}

} // namespace
} // namespace sd::assets
