// The simulated advertising provider as the game meets it: readiness over time, the interstitial
// card with its delayed close, the rewarded video's three results, and the game standing still
// under a card.
#include <gtest/gtest.h>

#include <optional>

#include "platform/ads/simulated_advertising.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

class AdsTest : public ::testing::Test {
protected:
    TestGame game;
    SimulatedAdvertising& ads() { return *game.app().simulatedAds(); }
    std::optional<ShowResult> result;
    ShowOptions options() {
        return {[this](ShowResult r) { result = r; }};
    }
    SceneObject* onCard(const std::string& name) {
        World* card = ads().cardWorld();
        return card ? card->forEachObject([&](SceneObject& o) { return o.name() == name; }) : nullptr;
    }
};

TEST_F(AdsTest, ARewardedVideoIsReadyAfterItsWaitAndAgainAfterEachShow) {
    EXPECT_FALSE(ads().isReady("rewardedVideo"));  // not initialised
    ads().initialize("1234567", false);
    EXPECT_FALSE(ads().isReady("rewardedVideo"));
    game.wait(4.1f);  // the content's settings give 4 seconds
    EXPECT_TRUE(ads().isReady("rewardedVideo"));
    EXPECT_FALSE(ads().isReady("somethingElse"));
    ads().decideNextResult(ShowResult::Finished);
    ads().show("rewardedVideo", options());
    game.frames(1);
    EXPECT_FALSE(ads().isReady("rewardedVideo"));
    ads().overrideReady(true);
    EXPECT_TRUE(ads().isReady("rewardedVideo"));
}

TEST_F(AdsTest, TheInterstitialClosesOnlyAfterItsWaitAndTheGameStandsStillMeanwhile) {
    ads().initialize("1234567", false);
    ads().show();
    EXPECT_TRUE(game.saw("ads interstitial"));
    EXPECT_TRUE(ads().showing());
    double gameTime = game.world().time();
    game.frames(30);
    EXPECT_EQ(game.world().time(), gameTime);  // no game frame ran under the card
    SceneObject* close = onCard("AdClose");
    ASSERT_NE(close, nullptr);
    EXPECT_FALSE(close->get<Button>()->interactable);
    game.tapObject(*close);
    EXPECT_TRUE(ads().showing());
    game.frames(3 * 60);
    EXPECT_TRUE(close->get<Button>()->interactable);
    game.tapObject(*close);
    EXPECT_FALSE(ads().showing());
    game.frames(1);
    EXPECT_GT(game.world().time(), gameTime);
}

TEST_F(AdsTest, ARewardedVideoWatchedToItsEndFinishesAndASkippedOneIsSkipped) {
    ads().initialize("1234567", false);
    ads().show("rewardedVideo", options());
    ASSERT_TRUE(ads().showing());
    // The game's clock stands still under the card: count frames, not game time.
    game.frames(294);
    EXPECT_FALSE(result);
    game.frames(12);
    EXPECT_EQ(result, ShowResult::Finished);
    EXPECT_TRUE(game.saw("ads rewarded rewardedVideo finished"));
    EXPECT_FALSE(ads().showing());

    result.reset();
    ads().show("rewardedVideo", options());
    game.frames(10);
    game.tapObject(*onCard("AdSkip"));
    game.frames(1);
    EXPECT_EQ(result, ShowResult::Skipped);
}

TEST_F(AdsTest, AResultDecidedAheadArrivesInTheNextFrameWithoutACard) {
    ads().initialize("1234567", false);
    ads().decideNextResult(ShowResult::Failed);
    ads().show("rewardedVideo", options());
    EXPECT_FALSE(ads().showing());
    EXPECT_FALSE(result);  // never inside the call that asked for it
    game.frames(1);
    EXPECT_EQ(result, ShowResult::Failed);
}

TEST_F(AdsTest, AProviderThatCannotShowFails) {
    ads().show("rewardedVideo", options());  // never initialised
    game.frames(1);
    EXPECT_EQ(result, ShowResult::Failed);
    EXPECT_TRUE(game.saw("ads rewarded rewardedVideo failed"));
}

}  // namespace
}  // namespace sd::test
