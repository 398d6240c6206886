// The second chance: when the time runs out, the level-failed pop-up offers "+60 seconds" for a
// rewarded video, once a level, from the moment it shows what was found and only while a video is
// ready; a video watched to its end takes the pop-up away and the level goes on with a minute and
// its finds, to a completion worth one star; a skipped one changes nothing. Seen the missed
// differences, the offer is gone.
#include <gtest/gtest.h>

#include "gameplay/missed_differences.h"
#include "platform/ads/simulated_advertising.h"
#include "platform/scene/object.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "tests/gameplay/play_fixture.h"

namespace sd::test {
namespace {

class SecondChance : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.play(1);
        fixture.tapDifference(0);
        fixture.tapDifference(1);
        ads().overrideReady(true);
    }
    GamePlay& board() { return fixture.board(); }
    SimulatedAdvertising& ads() { return *fixture.game().app().simulatedAds(); }
    SceneObject* failed() { return fixture.find("Canvas/LevelFailedPanel"); }
    SceneObject* offer() { return fixture.find("Canvas/LevelFailedPanel/BG/MoreTime"); }
    std::string shown() { return fixture.find("Canvas/TopPanel/Timer")->get<Text>()->text; }
    // The time runs out, and the pop-up has shown its stars and count.
    void runOut() {
        board().seconds = 1;
        while (!failed()->activeSelf()) fixture.game().frames(1);
        fixture.game().wait(1.2f);
    }
    // The offer taken, the video ending with `result`.
    void take(ShowResult result) {
        ads().decideNextResult(result);
        offer()->get<Button>()->click();
        fixture.game().frames(2);
    }
    PlayFixture fixture;
};

TEST_F(SecondChance, IsOfferedOnceTheFailedPopUpShowsItsCountAndOnlyWhileAVideoIsReady) {
    board().seconds = 1;
    while (!failed()->activeSelf()) fixture.game().frames(1);
    fixture.game().frames(1);
    EXPECT_FALSE(offer()->activeSelf()) << "offered before the pop-up shows what was found";
    fixture.game().wait(1.2f);
    EXPECT_TRUE(offer()->activeSelf());
    ads().overrideReady(false);
    fixture.game().frames(1);
    EXPECT_FALSE(offer()->activeSelf());
    ads().overrideReady(true);
    fixture.game().frames(1);
    EXPECT_TRUE(offer()->activeSelf());
}

TEST_F(SecondChance, AVideoWatchedToItsEndResumesTheLevelWithAMinuteAndItsFinds) {
    runOut();
    take(ShowResult::Finished);
    EXPECT_EQ(board().seconds, GamePlay::kMoreTimeSeconds);
    EXPECT_EQ(shown(), "01:00");
    EXPECT_EQ(board().markCounter, 2);
    fixture.game().wait(0.6f);
    EXPECT_FALSE(failed()->activeSelf()) << "the pop-up has gone";
    fixture.game().wait(1);
    EXPECT_EQ(shown(), "00:59") << "the clock runs again";
    fixture.tapNothing();
    EXPECT_EQ(board().seconds, 59 - GamePlay::kWrongTapPenalty) << "wrong taps cost time again";
    for (int k = 2; k < 5; ++k) fixture.tapDifference(k);
    EXPECT_TRUE(board().levelCompleted());
    EXPECT_EQ(board().starsEarned(), 1);
    fixture.game().wait(2.1f);
    EXPECT_TRUE(fixture.find("Canvas/LevelCompletedPanel")->activeSelf());
    EXPECT_EQ(fixture.game().prefs().getInt("level", 0), 2);
    EXPECT_EQ(fixture.game().prefs().getInt("stars_1", 0), 1);
}

TEST_F(SecondChance, IsOfferedOnceALevel) {
    runOut();
    take(ShowResult::Finished);
    fixture.game().wait(1);
    runOut();
    EXPECT_TRUE(failed()->activeSelf());
    EXPECT_FALSE(offer()->activeSelf());
    board().MoreTime();
    fixture.game().frames(2);
    EXPECT_TRUE(fixture.linesStarting("ads rewarded").size() == 1u) << "no second video was asked for";
    EXPECT_LE(board().seconds, 0);
}

TEST_F(SecondChance, ASkippedOrFailedVideoLeavesTheLevelLost) {
    runOut();
    for (ShowResult result : {ShowResult::Skipped, ShowResult::Failed}) {
        take(result);
        EXPECT_LE(board().seconds, 0);
        EXPECT_TRUE(failed()->activeSelf());
        EXPECT_TRUE(offer()->activeSelf()) << "the offer stands while a video is ready";
    }
}

TEST_F(SecondChance, IsGoneOnceTheMissedDifferencesWereShown) {
    runOut();
    failed()->get<MissedDifferences>()->ShowMissed();
    fixture.game().frames(1);
    fixture.tapCanvas({0, 0});  // brings the pop-up back
    fixture.game().frames(1);
    EXPECT_TRUE(failed()->findChild("BG")->activeSelf());
    EXPECT_FALSE(offer()->activeSelf());
    board().MoreTime();
    fixture.game().frames(2);
    EXPECT_TRUE(fixture.linesStarting("ads rewarded").empty());
}

}  // namespace
}  // namespace sd::test
