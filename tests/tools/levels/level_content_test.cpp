// The level content of this build: the same check that guards the build, and the promises the game
// and the players rely on.
#include "levels/checks/content_check.h"
#include "levels/level_generator.h"
#include "levels/checks/phone_view.h"
#include "platform/draw/png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace sd::assets {
namespace {

// The folder comes from a macro that the build must define as a string.
const std::string kContent = SPOTDIFF_CONTENT_DIR;

// Loads the level table before each test. GoogleTest does not run a test body after a fatal
// failure in `SetUp`, so the tests may count on exactly 30 levels.
class LevelContent : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        std::optional<std::vector<LevelRecord>> read = readLevelTable(levelTablePath(kContent), error);
        ASSERT_TRUE(read) << error;
        levels = *read;
        ASSERT_EQ(levels.size(), 30u);
    }

    // How plainly the differences of levels `first` to `last` show on the phone: their median.
    float visibility(int first, int last) const {
        // Figures of all levels in the range go into one list, so the median is taken over single
        // differences, not over levels.
        std::vector<int> all;
        for (int n = first; n <= last; ++n) {
            std::optional<Canvas8> top = readPng(topPicturePath(kContent, n), nullptr);
            std::optional<Canvas8> bottom = readPng(bottomPicturePath(kContent, n), nullptr);
            if (!top || !bottom) {
                // Marks the test as failed but goes on, so one run names every level whose
                // pictures cannot be read.
                ADD_FAILURE() << "level " << n << ": pictures missing";
                continue;
            }
            std::vector<DifferenceArea> areas;
            // Level numbers start at 1 and indices at 0, so level `n` is expected at index `n -
            // 1`.
            for (const LevelDifference& d : levels[static_cast<std::size_t>(n - 1)].differences) {
                areas.push_back(d.area);
            }
            for (const PhoneFigures& f : phoneFigures(*top, *bottom, areas)) all.push_back(f.visibility);
        }
        return levelVisibility(all);
    }

    std::vector<LevelRecord> levels;
};

TEST_F(LevelContent, EveryLevelKeepsEveryDifferenceRule) {
    std::vector<std::string> problems = checkLevelContent(kContent);
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

TEST_F(LevelContent, CyclesThroughAtLeastTwelveThemes) {
    std::set<std::string> themes;
    for (const LevelRecord& level : levels) {
        themes.insert(level.theme);
        // The number of a level, counted from 1, is also the index of the next one: level 1 is
        // compared with index 1, which is level 2. For level 30 the remainder is 0, so the last is
        // compared with the first.
        EXPECT_NE(level.theme, levels[level.number % 30].theme)
            << "level " << level.number << " and the next";
    }
    EXPECT_GE(themes.size(), 12u);
}

TEST_F(LevelContent, MixesSeveralKindsOfDifferencePerLevel) {
    const std::set<std::string> known = {"removed", "added",    "recolour", "resized",
                                         "moved",   "mirrored", "detail",   "turned"};
    std::set<std::string> all;
    for (const LevelRecord& level : levels) {
        std::set<std::string> kinds;
        for (const LevelDifference& d : level.differences) {
            EXPECT_TRUE(known.count(d.kind)) << "level " << level.number << ": " << d.kind;
            kinds.insert(d.kind);
        }
        EXPECT_GE(kinds.size(), 3u) << "level " << level.number;
        all.insert(kinds.begin(), kinds.end());
    }
    // Works in both directions: each known kind has to occur in some level, and a new kind has to
    // be entered in `known`.
    EXPECT_EQ(all, known);
}

TEST_F(LevelContent, EarlyLevelsShowTheirDifferencesMorePlainlyThanLateOnes) {
    // The early median must be more than one and a half times the late one: 31 against 20 passes,
    // 30 against 20 does not.
    EXPECT_GT(visibility(1, 6), visibility(25, 30) * 1.5f);
}

TEST_F(LevelContent, StoredPicturesAreWhatTheGeneratorMakes) {
    // Only the first and last level are generated again. The pixels must match exactly, so a
    // change to what the generator paints there fails until the stored pictures are made anew.
    for (int number : {1, 30}) {
        std::vector<std::string> problems;
        std::optional<GeneratedLevel> level = generateLevel(number, problems);
        ASSERT_TRUE(level) << "level " << number;
        std::optional<Canvas8> top = readPng(topPicturePath(kContent, number), nullptr);
        std::optional<Canvas8> bottom = readPng(bottomPicturePath(kContent, number), nullptr);
        ASSERT_TRUE(top && bottom) << "level " << number;
        EXPECT_EQ(top->rgba, level->top.rgba) << "level " << number;
        EXPECT_EQ(bottom->rgba, level->bottom.rgba) << "level " << number;
    }
}

}  // namespace
}  // namespace sd::assets
