// The run-long controller: the stored level progress, the level being played, the carousel page,
// the one instance across scene loads, and the advertising it paces.
#include <gtest/gtest.h>

#include <limits>

#include "platform/scene/object.h"
#include "platform/store/preference_store.h"
#include "progress/game_controller.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

// Both scenes of the fixture use this text, so loading the second one brings in another
// GameController while the first is alive.
const char* kControllerScene =
    R"({"objects": [{"name": "GameController", "components": [{"type": "GameController"}]}]})";

class Controller : public ::testing::Test {
protected:
    // Writes the content, then starts the game in Boot. Stored values must be passed in here to be
    // there before the controller exists.
    void start(std::map<std::string, int> prefs = {}) {
        content.file("build.json", R"({"scenes": ["Boot", "Later"]})")
            .file("settings.json", R"({"advertisingGameId": "7654321"})")
            .file("scenes/Boot.json", kControllerScene)
            .file("scenes/Later.json", kControllerScene);
        game = std::make_unique<TestGame>(content.dir(), Screen{}, std::move(prefs));
        ASSERT_TRUE(game->load("Boot"));
        controller = GameController::Instance;
        ASSERT_NE(controller, nullptr);
    }
    // Declared before game and so destroyed after it: the game never outlives the content it was
    // given.
    TempContent content;
    std::unique_ptr<TestGame> game;
    GameController* controller = nullptr;
};

TEST_F(Controller, AFirstRunHasLevelOneUnlockedOnPageOne) {
    start();
    EXPECT_EQ(controller->GetLevelUnlocked(), 1);
    EXPECT_EQ(controller->GetPageNo(), 1);
    EXPECT_EQ(controller->GetLevelNo(), 0);
}

TEST_F(Controller, ThePageIsTheOneOfTheHighestUnlockedLevelSixLevelsAPage) {
    start();
    struct Case {
        int level, page;
    };
    // The page is (level - 1) / 6 + 1 in whole numbers: 6 gives 1 and 7 gives 2. Level 31, stored
    // once level 30 is complete, would give 6 and is held to page 5.
    for (Case c : {Case{1, 1}, Case{6, 1}, Case{7, 2}, Case{12, 2}, Case{13, 3}, Case{18, 3}, Case{19, 4},
                   Case{24, 4}, Case{25, 5}, Case{30, 5}, Case{31, 5}}) {
        // Only the stored value changes between cases, so GetPageNo has to read it afresh on each
        // call.
        game->prefs().setInt("level", c.level);
        EXPECT_EQ(controller->GetPageNo(), c.page) << "level " << c.level;
    }
}

// The cap applies to the value returned, not to the field: 31 records that level 30 is done, while
// no level 31 can be offered.
TEST_F(Controller, TheUnlockedLevelIsReadCappedAtThirtyButHeldAsStored) {
    start({{"level", 31}});
    EXPECT_EQ(controller->GetLevelUnlocked(), 30);
    EXPECT_EQ(controller->levelUnlocked, 31);
}

TEST_F(Controller, CompletingTheHighestLevelUnlocksTheNextAndStoresIt) {
    start({{"level", 5}});
    controller->GetLevelUnlocked();
    controller->SetCurrentLevelClicked(5);
    controller->IncrementLevel();
    EXPECT_EQ(game->prefs().getInt("level", 0), 6);
    // An earlier level rewrites the same value.
    controller->SetCurrentLevelClicked(3);
    // Level 3 lies below the highest unlocked level, so completing it must neither raise the 6 nor
    // lower it to 4.
    controller->IncrementLevel();
    EXPECT_EQ(game->prefs().getInt("level", 0), 6);
    EXPECT_EQ(controller->levelUnlocked, 6);
}

TEST_F(Controller, CompletingLevelThirtyStoresThirtyOne) {
    start({{"level", 30}});
    controller->GetLevelUnlocked();
    controller->SetCurrentLevelClicked(30);
    controller->IncrementLevel();
    EXPECT_EQ(game->prefs().getInt("level", 0), 31);
    EXPECT_EQ(controller->GetLevelUnlocked(), 30);
    EXPECT_EQ(controller->GetPageNo(), 5);
}

// One more than the largest int would overflow, which is undefined for signed numbers, so the
// stored level has to stay put.
TEST_F(Controller, CompletingALevelAtTheLargestStoredLevelKeepsItThere) {
    start({{"level", std::numeric_limits<int>::max()}});
    controller->GetLevelUnlocked();
    controller->SetCurrentLevelClicked(std::numeric_limits<int>::max());
    controller->IncrementLevel();
    EXPECT_EQ(game->prefs().getInt("level", 0), std::numeric_limits<int>::max());
    EXPECT_EQ(controller->GetLevelUnlocked(), 30);
}

TEST_F(Controller, TheNextLevelStopsAtThirty) {
    start();
    for (auto [from, to] : {std::pair{1, 2}, std::pair{29, 30}, std::pair{30, 30}}) {
        controller->SetCurrentLevelClicked(from);
        // Asking for the next level also moves to it: GetLevelNo gives the new number straight
        // after.
        EXPECT_EQ(controller->getNextLevel(), to);
        EXPECT_EQ(controller->GetLevelNo(), to);
    }
}

TEST_F(Controller, ThePageMovedToIsStoredButNeverReadBack) {
    start({{"level", 8}});
    controller->SetPageNo(4);
    EXPECT_EQ(game->prefs().getInt("CurrentPage", 0), 4);
    // The page still comes from the unlocked level: (8 - 1) / 6 + 1 is 2, whatever was stored
    // under CurrentPage.
    EXPECT_EQ(controller->GetPageNo(), 2);
}

TEST_F(Controller, ALaterControllerRemovesItselfAndTheFirstKeepsItsState) {
    start();
    // Level 12 and one counted level end are state that a fresh controller would not have, so
    // finding them after the load shows that the first one survived.
    controller->SetCurrentLevelClicked(12);
    controller->ShowNormalAd();
    ASSERT_TRUE(game->load("Later"));
    EXPECT_EQ(GameController::Instance, controller);
    EXPECT_EQ(controller->GetLevelNo(), 12);
    EXPECT_EQ(controller->adsCounter, 1);
    int controllers = 0;
    game->world().forEachObject([&](SceneObject& o) {
        // The comparison adds 1 for an object with a controller and 0 for any other.
        controllers += o.get<GameController>() != nullptr;
        return false;
    });
    EXPECT_EQ(controllers, 1);
}

TEST_F(Controller, InitialisesTheAdvertisingWithTheGamesIdentifierBeforeItsFirstFrame) {
    start();
    EXPECT_TRUE(game->app().simulatedAds()->initialized());
    EXPECT_EQ(game->app().simulatedAds()->gameId(), "7654321");
}

TEST_F(Controller, EveryThirdLevelEndOfTheRunShowsAnInterstitial) {
    start();
    std::vector<int> shown;
    for (int end = 1; end <= 7; ++end) {
        controller->ShowNormalAd();
        // Gives the game a frame after each level end before the interstitials are counted.
        game->frames(1);
        shown.push_back(game->count("ads interstitial"));
    }
    // Running totals after ends 1 to 7: they rise at the third and the sixth end only.
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 1, 1, 2, 2}));
}

TEST_F(Controller, TheRewardedVideoIsReadyWhenTheServiceSaysSo) {
    start();
    game->app().simulatedAds()->overrideReady(true);
    EXPECT_TRUE(controller->CheckForReWardedAd());
    // Turning readiness off again shows that the controller asks the service each time and keeps
    // no earlier answer.
    game->app().simulatedAds()->overrideReady(false);
    EXPECT_FALSE(controller->CheckForReWardedAd());
}

TEST_F(Controller, AFinishedVideoWithoutAPlayScreenOnlyLogs) {
    start();
    // Drops what starting the game logged, so that the comparison below can demand exactly one
    // line.
    game->clearLines();
    controller->HandleShowResult(ShowResult::Finished);
    EXPECT_EQ(game->takeLines(), std::vector<std::string>{"info The ad was successfully shown."});
}

}  // namespace
}  // namespace sd::test
