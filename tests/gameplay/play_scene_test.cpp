// The game's own play scenes with the play screen's behaviours: a level completed and a level
// failed, as a player taps them, and each scene variant set up on its screen without a complaint.
#include <gtest/gtest.h>

#include "gameplay/game_play.h"
#include "platform/object.h"
#include "platform/store/preference_store.h"
#include "progress/game_controller.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

// The menu has run (the controller knows the unlocked level) and level `level` is chosen.
std::unique_ptr<TestGame> playing(const std::string& scene, int level, Screen screen = {}) {
    auto game = std::make_unique<TestGame>(SPOTDIFF_CONTENT_DIR, screen);
    EXPECT_TRUE(game->load("MainMenu"));
    GameController::Instance->GetLevelUnlocked();
    GameController::Instance->SetCurrentLevelClicked(level);
    EXPECT_TRUE(game->load(scene));
    return game;
}

std::string area(int k, bool top = true) {
    return std::string("GamePlay/") + (top ? "Top" : "Bottom") + "/Diff" + std::to_string(k);
}

TEST(PlayScene, FiveFindsCompleteTheLevelAndUnlockTheNext) {
    auto game = playing("GamePlay", 1);
    game->clearLines();
    for (int k = 0; k < 5; ++k) game->tapObject(*game->find(area(k, k % 2 == 0)));
    EXPECT_EQ(game->count("audio start correctSound \"one shot audio\""), 5);
    EXPECT_EQ(game->count("audio start LevelComplete \"one shot audio\""), 1);
    game->wait(3.1f);
    EXPECT_TRUE(game->find("LevelCompletedPanel")->activeSelf());
    EXPECT_TRUE(game->find("LevelCompletedPanel/ConfettiBlastRainbow")->activeSelf());
    EXPECT_EQ(game->prefs().getInt("level", 0), 2);
    EXPECT_EQ(game->count("audio start confettiBlast \"one shot audio\""), 1);
}

TEST(PlayScene, AFailedLevelShowsWhatWasMissedUntilTheNextTap) {
    auto game = playing("GamePlay", 3);
    game->tapObject(*game->find(area(1)));
    game->behaviour<GamePlay>()->seconds = 1;
    game->wait(3);
    SceneObject* panel = game->find("LevelFailedPanel");
    ASSERT_TRUE(panel->activeSelf());
    game->tapObject(*game->find("LevelFailedPanel/BG/Show"));
    EXPECT_FALSE(panel->findChild("BG")->activeSelf());
    for (int k = 0; k < 5; ++k)
        for (bool top : {true, false})
            EXPECT_EQ(game->find(area(k, top))->findChild("Missed")->activeSelf(), k != 1) << k << top;
    game->tap(540, 1700);
    EXPECT_TRUE(panel->findChild("BG")->activeSelf());
    EXPECT_FALSE(game->find(area(0))->findChild("Missed")->activeSelf());
    EXPECT_EQ(game->behaviour<GamePlay>()->markCounter, 1);
}

TEST(PlayScene, EachVariantSetsUpOnItsScreenWithoutAnError) {
    struct Case {
        const char* scene;
        Screen screen;
    };
    for (const Case& c : {Case{"GamePlay", Screen{1080, 1920}}, Case{"GamePlay_iPhoneX", Screen{1080, 2340}},
                          Case{"GamePlay_Ipad", Screen{1536, 2048}}}) {
        auto game = playing(c.scene, 30, c.screen);
        int errors = 0;
        for (const std::string& line : game->lines()) errors += line.rfind("error", 0) == 0;
        EXPECT_EQ(errors, 0) << c.scene;
        GamePlay* board = game->behaviour<GamePlay>();
        ASSERT_NE(board, nullptr) << c.scene;
        EXPECT_EQ(board->topMarks.size(), 5u);
        EXPECT_EQ(board->checkBoxes.size(), 5u);
        EXPECT_TRUE(board->isInvoking(GamePlay::kCountDown));
    }
}

}  // namespace
}  // namespace sd::test
