// The Escape key on the game's own scenes: it pauses a level under way, closes the pause and
// settings pop-ups, and does nothing once the level is over or where there is nothing to close.
#include "platform/backends/common/escape_key.h"

#include <gtest/gtest.h>

#include "platform/scene/object.h"
#include "platform/ui/text.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

class EscapeKeyTest : public ::testing::Test {
protected:
    bool active(const std::string& path) {
        SceneObject* o = game.find(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    // Level 1, started from its tile in the menu.
    void playLevelOne() {
        ASSERT_TRUE(game.load("MainMenu"));
        game.tapObject(*game.find("Level1"));
        game.wait(1);
        ASSERT_EQ(game.world().activeSceneName(), "GamePlay");
    }
    std::string timer() { return game.find("TopPanel/Timer")->get<Text>()->text; }
    TestGame game{SPOTDIFF_CONTENT_DIR, Screen{}, {{"level", 1}}};
};

TEST_F(EscapeKeyTest, PausesALevelUnderWayAndResumesIt) {
    playLevelOne();
    game.wait(1);
    ASSERT_FALSE(active("PausePanel"));
    EXPECT_TRUE(pressEscape(game.world()));
    game.wait(1.5f);
    EXPECT_TRUE(active("PausePanel"));
    std::string shown = timer();
    game.wait(5);
    EXPECT_EQ(timer(), shown) << "the countdown stands still";

    EXPECT_TRUE(pressEscape(game.world()));
    game.wait(1);
    EXPECT_FALSE(active("PausePanel"));
    game.wait(2);
    EXPECT_NE(timer(), shown) << "the countdown goes on";
}

TEST_F(EscapeKeyTest, DoesNothingOnceTheLevelIsOver) {
    playLevelOne();
    game.wait(124);
    ASSERT_TRUE(active("LevelFailedPanel"));
    EXPECT_FALSE(pressEscape(game.world()));
    game.wait(1.5f);
    EXPECT_FALSE(active("PausePanel"));
    EXPECT_TRUE(active("LevelFailedPanel"));
}

TEST_F(EscapeKeyTest, ClosesTheSettingsPopUpAndElseDoesNothingInTheMenu) {
    ASSERT_TRUE(game.load("MainMenu"));
    game.wait(1);
    EXPECT_FALSE(pressEscape(game.world()));
    game.tapObject(*game.find("SettingsButton"));
    game.wait(1.5f);
    ASSERT_TRUE(active("SettingsPanel"));
    EXPECT_TRUE(pressEscape(game.world()));
    game.wait(1);
    EXPECT_FALSE(active("SettingsPanel"));
}

}  // namespace
}  // namespace sd::test
