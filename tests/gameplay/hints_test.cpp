// Hints: the button follows the rewarded video's readiness, and a video watched to its end lights
// the lowest difference not yet found and not yet hinted, on both pictures.
#include <gtest/gtest.h>

#include <functional>

#include "platform/anim/particle_system.h"
#include "platform/scene/object.h"
#include "progress/game_controller.h"
#include "tests/gameplay/play_fixture.h"

namespace sd::test {
namespace {

// Runs the hint button and the hints themselves on a level 1 board, with the log lines of the
// set-up cleared. No real video is shown: a test hands a ShowResult straight to
// GameController::HandleShowResult, as the end of a video would, and then reads the "Hint" object
// under each difference's area. Button tests instead override the simulated ads' readiness and run
// a frame before looking. HintOffer reuses the same set-up for a table of board states, so each
// case starts from its own fresh board.
class Hints : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.play(1);
        fixture.game().clearLines();
    }
    SceneObject* hint(int k, bool top = true) { return fixture.area(k, top)->findChild("Hint"); }
    // Reads the top picture's answer and only expects the bottom one to agree, so a mismatch is
    // reported and the caller still gets a usable result.
    bool hinted(int k) {
        bool top = hint(k, true)->activeSelf();
        EXPECT_EQ(hint(k, false)->activeSelf(), top) << "difference " << k << " hinted on one picture only";
        return top;
    }
    // Lists the lit differences in ascending order, so a test can compare the whole list at once
    // and thereby also prove that no other difference is lit.
    std::vector<int> hintedDifferences() {
        std::vector<int> found;
        for (int k = 0; k < 5; ++k)
            if (hinted(k)) found.push_back(k);
        return found;
    }
    void watchVideo(ShowResult result = ShowResult::Finished) {
        GameController::Instance->HandleShowResult(result);
    }
    PlayFixture fixture;
};

TEST_F(Hints, TheButtonShowsExactlyWhileAVideoIsReady) {
    SceneObject* button = fixture.find("Canvas/TopPanel/Hint");
    fixture.game().app().simulatedAds()->overrideReady(false);
    fixture.game().frames(1);
    EXPECT_FALSE(button->activeSelf());
    fixture.game().app().simulatedAds()->overrideReady(true);
    fixture.game().frames(1);
    EXPECT_TRUE(button->activeSelf());
    // Going back to not ready after the button has shown proves that it follows the readiness both
    // ways, rather than merely starting hidden.
    fixture.game().app().simulatedAds()->overrideReady(false);
    fixture.game().frames(1);
    EXPECT_FALSE(button->activeSelf());
}

struct OfferCase {
    const char* name;
    // Runs after the video is made ready and before the single frame that precedes the check.
    std::function<void(PlayFixture&)> play;  // what happens on the board first
    bool offered;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.name; }

// The lambdas in the case table lie outside the fixture class and cannot call its member of the
// same name. Inside the fixture's own tests the member hides this one.
void watchVideo() { GameController::Instance->HandleShowResult(ShowResult::Finished); }
void find(PlayFixture& fixture, std::initializer_list<int> differences) {
    for (int k : differences) fixture.tapDifference(k);
}

class HintOffer : public Hints, public ::testing::WithParamInterface<OfferCase> {};

// With a video ready, the button is offered only while a video would light a difference.
TEST_P(HintOffer, OnlyWhileAVideoCanLightADifference) {
    fixture.game().app().simulatedAds()->overrideReady(true);
    GetParam().play(fixture);
    // The button is looked at after a frame has run, so that it has had the chance to follow what
    // the case did to the board.
    fixture.game().frames(1);
    EXPECT_EQ(fixture.find("Canvas/TopPanel/Hint")->activeSelf(), GetParam().offered);
}

// The last argument turns each case's name into the suffix of its test, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Hints, HintOffer,
                         ::testing::Values(OfferCase{"OnAFreshBoard", [](PlayFixture&) {}, true},
                                           OfferCase{"WithOneDifferenceLeftUnhinted",
                                                     [](PlayFixture& f) {
                                                         find(f, {0, 1, 2, 3});
                                                     },
                                                     true},
                                           OfferCase{"WithOneDifferenceLeftAndHinted",
                                                     [](PlayFixture& f) {
                                                         // Finding 0 to 3 leaves 4, and the video lights it.
                                                         // Another video would have nothing to light, so the
                                                         // button goes although a difference is still
                                                         // unfound.
                                                         find(f, {0, 1, 2, 3});
                                                         watchVideo();
                                                     },
                                                     false},
                                           OfferCase{"WithEveryUnfoundDifferenceHinted",
                                                     [](PlayFixture& f) {
                                                         // Differences 1 and 3 are left, and the two videos
                                                         // light one each. After a single video the button
                                                         // would still have 3 to offer.
                                                         find(f, {0, 2, 4});
                                                         watchVideo();
                                                         watchVideo();
                                                     },
                                                     false},
                                           OfferCase{"AfterTheFifthFind",
                                                     [](PlayFixture& f) {
                                                         find(f, {0, 1, 2, 3, 4});
                                                     },
                                                     false},
                                           OfferCase{"WhenTheTimeIsUp",
                                                     [](PlayFixture& f) { f.board().TimeCompletedPopUp(); },
                                                     false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Hints, AFinishedVideoLightsTheLowestUnfoundDifferenceWithTheClick) {
    fixture.tapDifference(0);
    fixture.tapDifference(1);
    // The taps come before the clearing, so the single click counted below belongs to the video
    // alone.
    fixture.game().clearLines();
    watchVideo();
    // 0 and 1 are found, so 2 is the lowest left. The comparison fails too if 3 or 4 is lit as
    // well.
    EXPECT_EQ(hintedDifferences(), std::vector<int>{2});
    EXPECT_TRUE(fixture.game().saw("info The ad was successfully shown."));
    EXPECT_EQ(fixture.game().count("audio start btnSound \"SoundManager\""), 1);
    for (bool top : {true, false}) {
        EXPECT_TRUE(hint(2, top)->get<ParticleSystem>()->isPlaying());
        EXPECT_TRUE(hint(2, top)->findChild("Glow")->get<ParticleSystem>()->isPlaying());
    }
}

// Zoomed in where the lit difference lies out of view, the view follows the hint at the same zoom
// until the difference shows whole; a view that shows the lit one whole already stays as it is.
TEST_F(Hints, AZoomedViewFollowsTheHintToALitDifferenceItLeavesOut) {
    Rect frame = fixture.find("Canvas/Play/Top")->rect()->screenRect();
    // Both rectangles are upright, so two opposite corners inside the frame mean that the whole
    // area is inside.
    auto showsWhole = [&](int k) {
        Rect r = fixture.area(k)->rect()->screenRect();
        return frame.contains({r.x, r.y}) && frame.contains({r.x + r.width, r.y + r.height});
    };
    GamePlay& board = fixture.board();
    for (int step = 0; step < 3; ++step) board.ZoomIn();
    // The zoom is read after a second's wait, so that the value compared later is the settled one
    // and not one from the middle of a movement.
    fixture.game().wait(1);
    float zoom = board.view().zoom;
    // A precondition: with difference 0 already in view, the view would have no reason to move and
    // the check after the video would prove nothing.
    ASSERT_FALSE(showsWhole(0));
    watchVideo();
    fixture.game().wait(1);
    ASSERT_TRUE(hinted(0));
    EXPECT_TRUE(showsWhole(0));
    EXPECT_FLOAT_EQ(board.view().zoom, zoom);

    // The second half needs a view that already shows the next hint. Difference 0 is hinted and 1
    // gets found, so the next video lights 2, which must be whole in view at one zoom step.
    board.ZoomReset();
    board.ZoomIn();
    fixture.game().wait(1);
    fixture.tapDifference(1);
    fixture.game().wait(1);
    // Taken after the tap and the wait, so whatever these do to the view is already in it and a
    // later change could come only from the hint.
    PictureView shown = board.view();
    ASSERT_TRUE(showsWhole(2));
    watchVideo();
    fixture.game().wait(1);
    ASSERT_TRUE(hinted(2));
    EXPECT_EQ(board.view(), shown);
}

TEST_F(Hints, TwoVideosInARowLightTheTwoLowestUnfoundDifferences) {
    // Finding 1 first leaves a gap: the second video has to pass over it and light 2.
    fixture.tapDifference(1);
    watchVideo();
    watchVideo();
    EXPECT_EQ(hintedDifferences(), (std::vector<int>{0, 2}));
}

TEST_F(Hints, FindingAHintedDifferenceHidesItsHintOnBothPictures) {
    watchVideo();
    ASSERT_EQ(hintedDifferences(), std::vector<int>{0});
    fixture.tapDifference(0, false);
    EXPECT_TRUE(hintedDifferences().empty());
}

TEST_F(Hints, WithEveryDifferenceFoundOrHintedAVideoChangesNothing) {
    for (int k : {0, 2, 4}) fixture.tapDifference(k);
    watchVideo();
    watchVideo();
    // The first two videos use up 1 and 3. Clearing here leaves only the third video's lines,
    // which must hold no sound.
    fixture.game().clearLines();
    watchVideo();
    EXPECT_EQ(hintedDifferences(), (std::vector<int>{1, 3}));
    EXPECT_TRUE(fixture.linesStarting("audio").empty());
}

TEST_F(Hints, ASkippedOrFailedVideoGivesNoHint) {
    watchVideo(ShowResult::Skipped);
    watchVideo(ShowResult::Failed);
    EXPECT_TRUE(hintedDifferences().empty());
    // Comparing all the lines, in order, also shows that neither result plays the click.
    EXPECT_EQ(fixture.game().takeLines(),
              (std::vector<std::string>{"info The ad was skipped before reaching the end.",
                                        "error The ad failed to be shown."}));
}

TEST_F(Hints, TheHintKeepsTheClockRunning) {
    int before = fixture.board().seconds;
    // Calls the board's hint directly, without a video result. One second later exactly one tick
    // must have gone.
    fixture.board().Hint();
    fixture.game().wait(1);
    EXPECT_EQ(fixture.board().seconds, before - 1);
}

}  // namespace
}  // namespace sd::test
