/*
 * Tests that the level table survives being written as text and read back, and that a damaged
 * table is refused with a telling message. `levelTableText` turns the fixture's records into JSON
 * for a picture of 1000 by 780, `write` puts the text into a temporary file, and `readLevelTable`
 * parses that. The text holds the place and size of a difference twice, in lists per level and in
 * the difference itself, and the reader compares the two. The spoiled tables each replace one
 * piece of valid text.
 */
#include "levels/level_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace sd::assets {
namespace {

class LevelTable : public testing::Test {
protected:
    // The test's own name goes into the file name, so different tests do not overwrite each
    // other's files. Within one test the same name gives the same path again, which the last test
    // uses to predict the error text.
    std::string pathOf(const std::string& name) const {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string file = std::string(test->name()) + "_" + name;
        std::replace(file.begin(), file.end(), '/', '_');  // parameterised tests' names hold slashes
        return (std::filesystem::temp_directory_path() / file).string();
    }

    std::string write(const std::string& text) const {
        std::string path = pathOf("levels.json");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the path is handed to a reader.
        std::ofstream(path) << text;
        return path;
    }

    // The values cover the special cases: a fractional coordinate, differences with and without an
    // amount, and one exactly at the middle of the picture.
    std::vector<LevelRecord> levels = {
        {1,
         "garden",
         "flower beds",
         "morning",
         {{"recolour", "cloud", {123, 456, 160, 150}, std::nullopt},
          {"moved", "snail", {700.5f, 100, 151, 222}, 0.5f}}},
        {2, "beach", "jetty", "noon", {{"detail", "house", {500, 390, 150, 150}, std::nullopt}}},
    };
};

TEST_F(LevelTable, ReadsBackWhatItWrites) {
    std::string error;
    std::optional<std::vector<LevelRecord>> read =
        readLevelTable(write(levelTableText(levels, 1000, 780)), error);
    ASSERT_TRUE(read) << error;
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].theme, "garden");
    EXPECT_EQ((*read)[0].layout, "flower beds");
    EXPECT_EQ((*read)[1].light, "noon");
    EXPECT_EQ((*read)[0].differences[1].kind, "moved");
    EXPECT_EQ((*read)[0].differences[1].object, "snail");
    EXPECT_FLOAT_EQ((*read)[0].differences[1].area.x, 700.5f);
    EXPECT_EQ((*read)[1].number, 2);
    EXPECT_FLOAT_EQ((*read)[0].differences[1].area.height, 222);
    EXPECT_EQ((*read)[0].differences[1].amount, 0.5f);
    // A missing amount has to come back as empty, not as zero.
    EXPECT_FALSE((*read)[0].differences[0].amount);
    EXPECT_FLOAT_EQ((*read)[1].differences[0].area.width, 150);
}

TEST_F(LevelTable, WritesCentredYUpPositionsTapTargetSizesAndWholeNumbersAsIntegers) {
    std::string text = levelTableText(levels, 1000, 780);
    EXPECT_NE(text.find("\"pictureSize\": [1000,780]"), std::string::npos);
    // Positions count from the middle of the picture with y upwards: x is 123 - 500 = -377 and y
    // is 390 - 456 = -66; for the snail, 700.5 - 500 = 200.5 and 390 - 100 = 290.
    EXPECT_NE(text.find("\"positions\":[[-377,-66],[200.5,290]],\"sizes\":[[160,150],[151,222]]"),
              std::string::npos);
    EXPECT_NE(text.find("{\"x\":123,\"y\":456,\"width\":160,\"height\":150,\"kind\":\"recolour\","
                        "\"object\":\"cloud\"}"),
              std::string::npos);
    // The house at 500, 390 sits at the middle, so both coordinates become a plain 0.
    EXPECT_NE(text.find("\"positions\":[[0,0]]"), std::string::npos);
}

struct Spoiled {
    const char* name;
    const char* from;
    const char* to;
    const char* error;
};

// `LevelTable` is a plain fixture, so the parameter is added through `WithParamInterface`.
class SpoiledTable : public LevelTable, public testing::WithParamInterface<Spoiled> {};

TEST_P(SpoiledTable, IsRefusedNamingWhatDisagrees) {
    std::string text = levelTableText(levels, 1000, 780);
    // Replaces the first occurrence only. If the writer's format changes and the piece is no
    // longer found, `replace` throws and the case fails instead of testing an unspoiled table.
    text.replace(text.find(GetParam().from), std::string(GetParam().from).size(), GetParam().to);
    std::string error;
    EXPECT_FALSE(readLevelTable(write(text), error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// Messages count levels from 1 but positions and differences from 0, so "position 1" of level 1 is
// the snail, its second difference.
INSTANTIATE_TEST_SUITE_P(
    Tables, SpoiledTable,
    testing::Values(Spoiled{"position_off_its_centre", "[200.5,290]", "[200.5,280]",
                            "level 1: position 1 is not the centre of difference 1"},
                    Spoiled{"size_off_its_difference", "[151,222]", "[151,150]",
                            "level 1: size 1 is not the size of difference 1"},
                    Spoiled{"an_object_missing", ",\"object\":\"snail\"", "",
                            "level 1: difference 1 needs x, y, width, height, kind, object"},
                    Spoiled{"the_layout_missing", "\"layout\":\"jetty\",", "",
                            "a level needs \"level\", \"theme\", \"layout\""},
                    Spoiled{"a_size_missing", "[[160,150],[151,222]]", "[[160,150]]",
                            "level 1: positions, sizes and differences disagree in number"}),
    [](const testing::TestParamInfo<Spoiled>& info) { return info.param.name; });

TEST_F(LevelTable, NamesTheFileThatCannotBeRead) {
    std::string error;
    std::string missing = pathOf("missing.json");
    EXPECT_FALSE(readLevelTable(missing, error));
    EXPECT_EQ(error, missing + ": cannot be opened");
    EXPECT_FALSE(readLevelTable(write("{ \"levels\": [ }"), error));
    // Searching backwards from position 0 can match only at the start, so this demands that the
    // message begins with the path; the parser's own words after it are left open.
    EXPECT_EQ(error.rfind(pathOf("levels.json") + ": ", 0), 0u) << error;
}

}  // namespace
}  // namespace sd::assets
