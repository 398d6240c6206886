// The level select shows a returning player how far they came: a tick on every level below the
// stored one with its best stars (none for a level completed before stars were kept), the mark of
// the next level to play on that one, and nothing changed in the store.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "menus/main_menu.h"
#include "platform/scene/object.h"
#include "platform/store/preference_store.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

struct ProgressCase {
    const char* name;
    std::map<std::string, int> prefs;
    int completed;                  // levels 1 to `completed` show their tick
    int next;                       // the level with the next-level mark, 0 for none
    std::map<int, int> stars = {};  // the lit stars of each level that shows its row
};

class LevelProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(LevelProgress, TicksTheCompletedLevelsAndMarksTheNextOne) {
    const ProgressCase& c = GetParam();
    TestGame game(SPOTDIFF_CONTENT_DIR, Screen{}, c.prefs);
    ASSERT_TRUE(game.start());
    game.wait(3.5f);
    ASSERT_EQ(game.world().activeSceneName(), "MainMenu");
    for (int level = 1; level <= 30; ++level) {
        SceneObject* button = game.find("Level" + std::to_string(level));
        ASSERT_NE(button, nullptr) << level;
        EXPECT_EQ(button->findChild(MainMenu::kCompletedMark)->activeSelf(), level <= c.completed)
            << "level " << level;
        EXPECT_EQ(button->findChild(MainMenu::kNextMark)->activeSelf(), level == c.next) << "level " << level;
        SceneObject* row = button->findChild(MainMenu::kStars);
        ASSERT_NE(row, nullptr);
        auto stars = c.stars.find(level);
        EXPECT_EQ(row->activeSelf(), stars != c.stars.end()) << "level " << level;
        if (stars == c.stars.end()) continue;
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(row->find("Star" + std::to_string(k) + "/On")->activeSelf(), k <= stars->second)
                << "level " << level << ", star " << k;
    }
    EXPECT_EQ(game.prefs().hasKey("level"), c.prefs.count("level") > 0);
    if (c.prefs.count("level")) {
        EXPECT_EQ(game.prefs().getInt("level", 0), c.prefs.at("level"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stored, LevelProgress,
    ::testing::Values(ProgressCase{"FirstRun", {}, 0, 1}, ProgressCase{"LevelOneDone", {{"level", 2}}, 1, 2},
                      ProgressCase{"OnPageTwo", {{"level", 8}}, 7, 8},
                      ProgressCase{"LastLevelToPlay", {{"level", 30}}, 29, 30},
                      ProgressCase{"AllDone", {{"level", 31}}, 30, 0},
                      // Stars out of range read within it; stars of a level not
                      // completed (edited in) show nothing.
                      ProgressCase{
                          "WithStars",
                          {{"level", 4}, {"stars_1", 3}, {"stars_2", 1}, {"stars_3", 9}, {"stars_5", 2}},
                          3,
                          4,
                          {{1, 3}, {2, 1}, {3, 3}}}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return info.param.name; });

}  // namespace
}  // namespace sd::test
