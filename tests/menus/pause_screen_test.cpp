// The pause pop-up on the game's own play scenes: the countdown stands still while it is open and
// resumes once, a second after the pop-up has gone; restart and menu leave by the scene flow.
#include <gtest/gtest.h>

#include "gameplay/game_play.h"
#include "menus/main_menu.h"
#include "menus/pause_screen.h"
#include "platform/scene/object.h"
#include "platform/store/preference_store.h"
#include "platform/ui/image.h"
#include "platform/scene/world.h"
#include "progress/game_controller.h"
#include "tests/menus/menu_fixture.h"

namespace sd::test {
namespace {

class PauseScreenTest : public ::testing::Test {
protected:
    // Starts level 2 from the menu as the player does, on the game's own content.
    void play(Screen screen = {}) {
        game = GamePtr(new TestGame(SPOTDIFF_CONTENT_DIR, screen, {{"level", 3}}));
        ASSERT_TRUE(load(*game, "MainMenu"));
        game->behaviour<MainMenu>()->ChangeScene(2);
        game->frames(2);
        ASSERT_NE(board(), nullptr);
        ASSERT_TRUE(board()->pausePrefab);
    }
    GamePlay* board() { return game->behaviour<GamePlay>(); }
    SceneObject& popUp() { return *board()->pausePrefab; }
    PauseScreen& pause() { return *popUp().get<PauseScreen>(); }
    // Pauses right after a tick, with the countdown standing at `seconds`.
    void pauseAt(int seconds) {
        while (board()->seconds > seconds + 1) game->frames(1);
        const int tick = board()->seconds;
        while (board()->seconds == tick) game->frames(1);
        ASSERT_EQ(board()->seconds, seconds);
        board()->ShowPauseMenu();
        ASSERT_TRUE(popUp().activeSelf());
    }
    GamePtr game;
};

TEST_F(PauseScreenTest, TheCountdownStandsStillWhileOpenAndTicksOneAndAHalfSecondsAfterTheClose) {
    play();
    pauseAt(45);
    EXPECT_FALSE(board()->isInvoking());
    game->wait(10);
    EXPECT_EQ(board()->seconds, 45);
    EXPECT_TRUE(popUp().get<Image>()->raycastTarget);
    pause().ClosePopUp();
    game->wait(1.45f);
    EXPECT_EQ(board()->seconds, 45);
    EXPECT_FALSE(popUp().activeSelf());
    game->wait(0.1f);
    EXPECT_EQ(board()->seconds, 44);
}

TEST_F(PauseScreenTest, TheRootTakesTouchesFromTheOpeningUntilItIsHidden) {
    play();
    pauseAt(118);
    EXPECT_TRUE(popUp().get<Image>()->raycastTarget);
    pause().ClosePopUp();
    game->wait(0.45f);
    EXPECT_TRUE(popUp().get<Image>()->raycastTarget);
}

// Paused again 0.2 s after Resume, and before its close, the pop-up stays up with the countdown
// still; its next close resumes the countdown once.
TEST_F(PauseScreenTest, PausingAgainWhileItClosesKeepsItOpenAndTheCountdownStill) {
    play();
    for (float closing : {0.2f, 0.0f, 0.48f}) {
        pauseAt(110);
        pause().ClosePopUp();
        game->wait(closing);
        board()->ShowPauseMenu();
        game->wait(3);
        EXPECT_TRUE(popUp().activeSelf()) << closing;
        EXPECT_EQ(board()->seconds, 110) << closing;
        EXPECT_NEAR(popUp().findChild("BG")->localScale().x, 1, 1e-6) << closing;
        pause().ClosePopUp();
        game->wait(1.45f);
        EXPECT_EQ(board()->seconds, 110) << closing;
        game->wait(0.1f);
        EXPECT_EQ(board()->seconds, 109) << closing;
        game->wait(1);
        EXPECT_EQ(board()->seconds, 108) << closing;
        board()->seconds = 112;
    }
}

TEST_F(PauseScreenTest, TwoClosePressesHideThePopUpOnceAndResumeTheCountdownOnce) {
    play();
    pauseAt(118);
    game->wait(2);
    game->takeLines();
    pause().ClosePopUp();
    game->wait(0.2f);
    pause().ClosePopUp();
    EXPECT_EQ(game->count("audio start btnSound \"SoundManager\""), 2);
    game->wait(0.25f);  // 0.45 s after the first press
    EXPECT_TRUE(popUp().activeSelf());
    game->wait(0.1f);
    EXPECT_FALSE(popUp().activeSelf());
    EXPECT_FALSE(pause().isInvoking());
    // One tick a second from 1.5 s after the first press: 1.5 and 2.5, nothing more by 3 s.
    game->wait(2.45f);
    EXPECT_EQ(board()->seconds, 116);
    game->wait(1.0f);
    EXPECT_EQ(board()->seconds, 115);
}

TEST_F(PauseScreenTest, NextLevelClosesLikeTheCloseButton) {
    play();
    pauseAt(118);
    pause().NextLevel();
    game->wait(0.55f);
    EXPECT_FALSE(popUp().activeSelf());
    EXPECT_EQ(GameController::Instance->GetLevelNo(), 2);
    game->wait(1.0f);
    EXPECT_EQ(board()->seconds, 117);
}

TEST_F(PauseScreenTest, RestartStartsTheLevelAgainInTheSamePlaySceneWithAFreshCountdown) {
    play(Screen{1536, 2048, {}, false});
    ASSERT_EQ(game->world().activeSceneName(), "GamePlay_Ipad");
    pauseAt(117);
    game->takeLines();
    pause().RestartLevel();
    game->frames(2);
    EXPECT_TRUE(game->saw("scene GamePlay_Ipad"));
    EXPECT_EQ(game->world().activeSceneName(), "GamePlay_Ipad");
    EXPECT_EQ(GameController::Instance->GetLevelNo(), 2);
    EXPECT_EQ(board()->seconds, 120);
    EXPECT_FALSE(board()->pausePrefab->activeSelf());
    game->wait(1.0f);
    EXPECT_EQ(board()->seconds, 119);
}

TEST_F(PauseScreenTest, MenuGoesBackToTheLevelSelectWithTheProgressUnchanged) {
    play();
    pauseAt(117);
    game->takeLines();
    pause().MainMenu();
    EXPECT_TRUE(game->saw("audio start btnSound \"SoundManager\""));
    EXPECT_FALSE(pause().isInvoking());
    game->frames(2);
    EXPECT_EQ(game->world().activeSceneName(), "MainMenu");
    EXPECT_EQ(game->prefs().getInt("level", 0), 3);
    EXPECT_EQ(GameController::Instance->GetLevelNo(), 2);
}

}  // namespace
}  // namespace sd::test
