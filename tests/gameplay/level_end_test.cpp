// The end of a level: the completed screen saves progress and celebrates, the failed screen shows
// stars and the count found, every third level end asks for an interstitial, the pop-ups' buttons
// lead on, and the pause stops the clock.
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/content/resources.h"
#include "platform/draw/texture_store.h"
#include "platform/scene/object.h"
#include "platform/store/preference_store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progress/game_controller.h"
#include "tests/gameplay/play_fixture.h"

namespace sd::test {
namespace {

// Plays levels to their end and checks what follows. A level ends either by findAll(), which taps
// all five differences, or by the time running out, often forced through TimeCompletedPopUp().
// What comes next hangs on delayed calls of the board, so the tests step frames with untilCalled()
// or wait before they read panels, stored values or log lines. GameController keeps the level
// number and the count of level ends while scenes are reloaded, which lets a test play several
// ends in a row. The last tests cover the pause, which holds back those same delayed calls.
void findAll(PlayFixture& fixture) {
    for (int k = 0; k < 5; ++k) fixture.tapDifference(k);
}

// Frames until the delayed call has run.
void untilCalled(PlayFixture& fixture, const char* operation) {
    while (fixture.board().isInvoking(operation)) fixture.game().frames(1);
}

TEST(LevelComplete, SavesTheUnlockedLevelBeforeThePopUpOpens) {
    struct Case {
        int unlocked, played, stored;
    };
    // Completing the highest unlocked level raises the stored one, as 2 becomes 3. Playing level 1
    // again with 3 unlocked leaves 3 as it is.
    for (Case c : {Case{1, 1, 2}, Case{2, 2, 3}, Case{3, 1, 3}}) {
        PlayFixture fixture({}, {{"level", c.unlocked}});
        fixture.play(c.played);
        findAll(fixture);
        SceneObject* panel = fixture.find("Canvas/LevelCompletedPanel");
        // Checks the old value on each frame before the panel shows. The store is then read with
        // no further frame, so the new value must be there by the frame in which the panel opens.
        while (!panel->activeSelf()) {
            EXPECT_EQ(fixture.game().prefs().getInt("level", 0), c.unlocked);
            fixture.game().frames(1);
        }
        EXPECT_EQ(fixture.game().prefs().getInt("level", 0), c.stored) << "level " << c.played;
    }
}

// A completed level earns its stars by the time left at the fifth find (three from a minute, two
// from half a minute, else one); the store keeps each level's best, under a key of its own, and
// saves it with the level reached.
TEST(LevelComplete, EarnsStarsByTheTimeLeftAndKeepsTheBest) {
    struct Case {
        int secondsLeft, earned, storedBefore, storedAfter;
    };
    // The pairs 60 and 59, and 30 and 29, sit on either side of the star limits. The last two
    // cases set a better result against a stored 2, which becomes 3, and a worse one against a
    // stored 3, which stays.
    for (Case c : {Case{120, 3, 0, 3}, Case{60, 3, 0, 3}, Case{59, 2, 0, 2}, Case{30, 2, 1, 2},
                   Case{29, 1, 0, 1}, Case{1, 1, 0, 1}, Case{100, 3, 2, 3}, Case{10, 1, 3, 3}}) {
        std::map<std::string, int> prefs = {{"level", 2}};
        // A stored value of 0 stands for no key at all, as on the first completion of a level.
        if (c.storedBefore) prefs["stars_1"] = c.storedBefore;
        PlayFixture fixture({}, prefs);
        fixture.play(1);
        for (int k = 0; k < 4; ++k) fixture.tapDifference(k);
        // Set after the fourth find, so that the fifth is made with the case's own time left and
        // not with what the earlier taps used up.
        fixture.board().seconds = c.secondsLeft;
        fixture.tapDifference(4);
        EXPECT_EQ(fixture.board().starsEarned(), c.earned) << c.secondsLeft << " s left";
        // The stars are known at the fifth find, but the store is read only once the delayed call
        // has run.
        untilCalled(fixture, GamePlay::kShowLevelCompletedScreen);
        EXPECT_EQ(fixture.game().prefs().getInt("stars_1", 0), c.storedAfter) << c.secondsLeft << " s left";
        // Level 2 is the one unlocked and level 1 the one played, so a key built from the wrong
        // number would show up here.
        EXPECT_FALSE(fixture.game().prefs().hasKey("stars_2"));
        EXPECT_EQ(GameController::Instance->GetBestStars(1), c.storedAfter);
    }
}

TEST(LevelComplete, OpensOverItsSiblingsWithItsTrophyAndThrowsConfettiOneSecondLater) {
    PlayFixture fixture;
    fixture.play(1);
    findAll(fixture);
    untilCalled(fixture, GamePlay::kShowLevelCompletedScreen);
    SceneObject* panel = fixture.find("Canvas/LevelCompletedPanel");
    // The last child is the one shown over its siblings, so the panel must have moved to the end
    // of its parent's list.
    EXPECT_EQ(panel->parent()->children().back().get(), panel);
    EXPECT_TRUE(panel->findChild("BG")->activeSelf());
    // Still small in the frame it opens: the pop-up has only begun to grow.
    EXPECT_LT(panel->findChild("BG")->localScale().x, 0.2f);
    auto* celebration = panel->find("BG/LevelCompletedAnim")->get<Animator>();
    EXPECT_TRUE(celebration->enabled());
    EXPECT_EQ(celebration->triggersFired(), std::vector<std::string>{"LevelCompletedAnim"});
    fixture.game().clearLines();
    // At 60 frames a second, 59 frames fall just short of one second and the next frame completes
    // it. Checking both sides pins the delay to the frame.
    fixture.game().frames(59);
    EXPECT_FALSE(panel->findChild("ConfettiBlastRainbow")->activeSelf());
    fixture.game().frames(1);
    EXPECT_TRUE(panel->findChild("ConfettiBlastRainbow")->activeSelf());
    EXPECT_EQ(fixture.game().count("audio start confettiBlast \"one shot audio\""), 1);
    EXPECT_EQ(GameController::Instance->adsCounter, 1);
}

TEST(LevelFailed, ShowsTheStarsForTheCountFoundAndFadesInItsPicture) {
    struct Case {
        int found;
        std::vector<std::string> stars;
    };
    // With nothing found no star trigger fires, though the star object is shown all the same. Five
    // is not among the cases, since the fifth find completes the level.
    for (const Case& c : {Case{0, {}}, Case{1, {"Star1"}}, Case{3, {"Star3"}}, Case{4, {"Star4"}}}) {
        PlayFixture fixture;
        fixture.play(1);
        for (int k = 0; k < c.found; ++k) fixture.tapDifference(k);
        fixture.board().TimeCompletedPopUp();
        untilCalled(fixture, GamePlay::kStartLevelFailedAnim);
        SceneObject* bg = fixture.find("Canvas/LevelFailedPanel/BG");
        EXPECT_TRUE(bg->findChild("StarAnim")->activeSelf());
        EXPECT_EQ(bg->findChild("StarAnim")->get<Animator>()->triggersFired(), c.stars) << c.found;
        EXPECT_EQ(bg->findChild("Found")->get<Text>()->text, "Found " + std::to_string(c.found) + "/5");
        Image* failed = bg->findChild("Failed")->get<Image>();
        // The fade takes 1.25 s, and one frame of 1/60 s has passed, so the alpha is about 0.013.
        EXPECT_NEAR(failed->color.a, 1 / 60.0f / 1.25f, 1e-4);
        // About 0.617 s of 1.25 s have now passed, which gives 0.49, within the tolerance around
        // one half.
        fixture.game().wait(0.6f);
        EXPECT_NEAR(failed->color.a, 0.5f, 0.03f);
        // This brings the total to 1.25 s and one frame, just past the end of the fade, so the
        // alpha must be exactly 1.
        fixture.game().wait(0.65f);
        EXPECT_EQ(failed->color.a, 1);
    }
}

TEST(LevelFailed, NeverChangesTheStoredLevel) {
    PlayFixture fixture({}, {{"level", 2}});
    fixture.play(2);
    fixture.tapDifference(0);
    // Here the clock itself runs out instead of the pop-up being called directly, so the way from
    // the last tick to the failed panel is covered too.
    fixture.board().seconds = 1;
    fixture.game().wait(5);
    ASSERT_TRUE(fixture.find("Canvas/LevelFailedPanel")->activeSelf());
    EXPECT_EQ(fixture.game().prefs().getInt("level", 0), 2);
    EXPECT_EQ(GameController::Instance->adsCounter, 1);
}

TEST(LevelEnd, EveryThirdEndOfTheRunCompleteOrFailedAsksForAnInterstitial) {
    PlayFixture fixture;
    fixture.play(1);
    std::vector<int> adsAfter;
    // Completed and failed levels are mixed so that they must share one count. If only completed
    // ones counted, the first interstitial would come at the sixth end instead of the third.
    for (bool complete : {true, false, true, false, false, true, true}) {
        if (complete) {
            findAll(fixture);
        } else {
            fixture.board().TimeCompletedPopUp();
        }
        // Long enough for the delayed steps of either pop-up to run before the level is left.
        fixture.game().wait(3.5f);
        adsAfter.push_back(fixture.game().count("ads interstitial"));
        fixture.board().Replay();
        fixture.game().frames(2);
    }
    // The log is not cleared between ends, so these are running totals: they rise at the third and
    // the sixth end and hold in between.
    EXPECT_EQ(adsAfter, (std::vector<int>{0, 0, 1, 1, 1, 2, 2}));
}

// A player who leaves an end pop-up as soon as its buttons show, by any of them, has that level end
// counted once; so has one who waits for the celebration or the stars.
TEST(LevelEnd, EveryEndIsCountedOnceHoweverSoonThePlayerLeavesItsPopUp) {
    struct Step {
        bool complete;
        float stay;  // seconds from the pop-up's opening to the press
        // A pointer to the board's method, so that one loop can leave by Next, Replay or the menu.
        void (GamePlay::*leave)();
    };
    PlayFixture fixture;
    fixture.play(1);
    int counted = GameController::Instance->adsCounter;
    // A stay of 0 leaves in the very frame the pop-up opened. MainMenu has to come last, because
    // it leaves the Play scene and the loop needs a board for each step.
    for (Step step : {Step{true, 0.5f, &GamePlay::NextLevel}, Step{false, 0.5f, &GamePlay::Replay},
                      Step{true, 0.0f, &GamePlay::Replay}, Step{false, 2.0f, &GamePlay::Replay},
                      Step{true, 2.0f, &GamePlay::NextLevel}, Step{false, 0.2f, &GamePlay::MainMenu}}) {
        if (step.complete) {
            findAll(fixture);
            untilCalled(fixture, GamePlay::kShowLevelCompletedScreen);
        } else {
            fixture.board().TimeCompletedPopUp();
        }
        fixture.game().wait(step.stay);
        (fixture.board().*step.leave)();
        fixture.game().frames(2);
        // The expected count goes up by one per step, so an end that is missed or counted twice
        // fails at its own step.
        EXPECT_EQ(GameController::Instance->adsCounter, ++counted) << step.complete << " " << step.stay;
    }
    EXPECT_EQ(fixture.game().count("ads interstitial"), 2);  // at the third and the sixth end
    EXPECT_EQ(fixture.game().world().activeSceneName(), "MainMenu");
}

TEST(Navigation, ReplayReloadsTheSameLevelAfterACompletedOne) {
    PlayFixture fixture({}, {{"level", 2}});
    fixture.play(2);
    findAll(fixture);
    // Gives the pop-up time to open and grow to full size, so that the tap lands on its Replay
    // button.
    fixture.game().wait(3);
    fixture.game().clearLines();
    fixture.game().tapObject(*fixture.find("Canvas/LevelCompletedPanel/BG/Replay"));
    fixture.game().frames(1);
    EXPECT_EQ(fixture.game().count("audio start btnSound \"SoundManager\""), 1);
    EXPECT_TRUE(fixture.game().saw("scene Play"));
    EXPECT_EQ(GameController::Instance->GetLevelNo(), 2);
    // No marks are left from the five finds, so the level has started afresh.
    EXPECT_EQ(fixture.board().markCounter, 0);
    Vec2 p = levelPositions(2)[0];
    EXPECT_EQ(fixture.area(0)->localPosition(), (Vec3{p.x, p.y, 0}));
}

// A level's pictures are decoded once: a replay takes them as they are, and the level after lets
// them go once its own are in.
TEST(Navigation, AReplayKeepsTheLevelsDecodedPicturesAndTheNextLevelLetsThemGo) {
    PlayFixture fixture;
    fixture.play(1);
    // Looks the picture up anew on each call, so that after a reload it reads the scene now loaded
    // and not an object of the one before.
    auto pictureTexture = [&](const char* picture) {
        return fixture.find(std::string("Canvas/Play/") + picture)->get<Image>()->sprite->texture;
    };
    const int top = pictureTexture("Top"), bottom = pictureTexture("Bottom");
    TextureStore& textures = fixture.game().app().resources().textures();
    // The number of textures before the replay. An unchanged number afterwards shows that the
    // replay made no new ones, even beside the two compared here.
    const int made = textures.count();
    fixture.board().Replay();
    fixture.game().frames(1);
    EXPECT_EQ(pictureTexture("Top"), top);
    EXPECT_EQ(pictureTexture("Bottom"), bottom);
    EXPECT_EQ(textures.count(), made) << "nothing decoded again";
    EXPECT_FALSE(textures.released(top) || textures.released(bottom));

    fixture.board().NextLevel();
    fixture.game().frames(1);
    ASSERT_EQ(GameController::Instance->GetLevelNo(), 2);
    EXPECT_NE(pictureTexture("Top"), top);
    // Checked once level 2 shows its own pictures, as the old ones are let go only then.
    EXPECT_TRUE(textures.released(top) && textures.released(bottom));
}

// After the last level Next leads to the menu: there is no level to go on to.
TEST(Navigation, NextLevelAdvancesButNotBeyondThirty) {
    struct Case {
        int from, to;
        const char* scene;
    };
    // 29 to 30 is the last real step. From 30 the level number stays 30 and the menu is loaded
    // instead of the Play scene.
    for (Case c : {Case{1, 2, "scene Play"}, Case{29, 30, "scene Play"}, Case{30, 30, "scene MainMenu"}}) {
        PlayFixture fixture;
        fixture.play(c.from);
        fixture.game().clearLines();
        fixture.board().NextLevel();
        fixture.game().frames(1);
        EXPECT_EQ(GameController::Instance->GetLevelNo(), c.to);
        EXPECT_TRUE(fixture.game().saw(c.scene)) << "from level " << c.from;
        EXPECT_EQ(fixture.game().count("audio start btnSound \"SoundManager\""), 1);
    }
}

TEST(Navigation, MainMenuLoadsTheMenuScene) {
    PlayFixture fixture;
    fixture.play(1);
    fixture.board().MainMenu();
    fixture.game().frames(1);
    EXPECT_TRUE(fixture.game().saw("scene MainMenu"));
}

TEST(Navigation, RestartLevelSetsUpLevelOneAgainOnTheSameBoard) {
    PlayFixture fixture;
    // Starts from level 3 with a find made and the failed pop-up open, so that the restart has a
    // different level, positions and panel to put right.
    fixture.play(3);
    fixture.tapDifference(0);
    fixture.board().TimeCompletedPopUp();
    fixture.game().clearLines();
    // The reference can be kept because RestartLevel works on this board without loading a scene.
    // No frame runs before the checks, so its effects must be there on return.
    GamePlay& board = fixture.board();
    board.RestartLevel();
    EXPECT_EQ(fixture.game().count("audio start btnSound \"SoundManager\""), 1);
    EXPECT_FALSE(fixture.find("Canvas/LevelFailedPanel")->activeSelf());
    EXPECT_FALSE(fixture.find("Canvas/LevelCompletedPanel")->activeSelf());
    EXPECT_EQ(fixture.find("Canvas/Play/Top")->get<Image>()->sprite->path, "Top/Level_top_1");
    Vec2 p = levelPositions(1)[2];
    EXPECT_EQ(fixture.area(2)->localPosition(), (Vec3{p.x, p.y, 0}));
    EXPECT_EQ(board.topMarks.size(), 10u);
    EXPECT_EQ(board.markCounter, 1);
    EXPECT_EQ(board.seconds, 120);
    EXPECT_TRUE(board.isInvoking(GamePlay::kCountDown));
}

TEST(Pause, OpensWithTheClickStopsTheClockAndResumesItAfterTheClose) {
    PlayFixture fixture;
    fixture.play(1);
    fixture.game().clearLines();
    fixture.game().tapObject(*fixture.find("Canvas/TopPanel/Pause"));
    SceneObject* pause = fixture.find("Canvas/PausePanel");
    EXPECT_TRUE(pause->activeSelf());
    EXPECT_EQ(fixture.game().count("audio start btnSound \"SoundManager\""), 1);
    EXPECT_LT(pause->findChild("BG")->localScale().x, 0.2f);
    // Without a name this asks for any delayed call at all: with none pending, there is no tick
    // left to come.
    EXPECT_FALSE(fixture.board().isInvoking());
    int held = fixture.board().seconds;
    fixture.game().wait(10);
    EXPECT_EQ(fixture.board().seconds, held);
    fixture.game().tapObject(*fixture.find("Canvas/PausePanel/BG/Close"));
    // Half a second of closing, then the next tick a second later.
    fixture.game().wait(1.45f);
    EXPECT_EQ(fixture.board().seconds, held);
    fixture.game().wait(0.1f);
    EXPECT_EQ(fixture.board().seconds, held - 1);
    EXPECT_FALSE(pause->activeSelf());
}

TEST(Pause, AfterTheFifthFindThePauseStaysShutAndTheLevelCompletes) {
    PlayFixture fixture;
    fixture.play(1);
    findAll(fixture);
    fixture.game().clearLines();
    // The completed screen is already waiting as a delayed call, and opening the pause leaves no
    // such call pending. A pause opened now would therefore lose the end of the level.
    fixture.board().ShowPauseMenu();
    EXPECT_FALSE(fixture.find("Canvas/PausePanel")->activeSelf());
    EXPECT_TRUE(fixture.linesStarting("audio").empty());
    EXPECT_TRUE(fixture.board().isInvoking(GamePlay::kShowLevelCompletedScreen));
    fixture.game().wait(2);
    EXPECT_TRUE(fixture.find("Canvas/LevelCompletedPanel")->activeSelf());
}

}  // namespace
}  // namespace sd::test
