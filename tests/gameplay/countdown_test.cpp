// The clock: one tick a second, its display, its sounds, stopping and resuming, and the
// level-failed pop-up when the time is used up.
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/gameplay/play_fixture.h"

namespace sd::test {
namespace {

TEST(TimeDisplay, ShowsMinutesAndSecondsWithLeadingZeros) {
    struct Case {
        int remaining;
        const char* text;
    };
    for (Case c : {Case{119, "01:59"}, Case{65, "01:05"}, Case{60, "01:00"}, Case{59, "00:59"},
                   Case{30, "00:30"}, Case{10, "00:10"}, Case{9, "00:09"}, Case{1, "00:01"}})
        EXPECT_EQ(GamePlay::formatTime(c.remaining), c.text) << c.remaining;
}

class Countdown : public ::testing::Test {
protected:
    void SetUp() override { fixture.play(1); }
    GamePlay& board() { return fixture.board(); }
    std::string shown() { return fixture.find("Canvas/TopPanel/Timer")->get<Text>()->text; }
    int heard(const std::string& clip, const std::string& player = "one shot audio") {
        return fixture.game().count("audio start " + clip + " \"" + player + "\"");
    }
    // Frames until the next tick has just run.
    void nextTick() {
        int before = board().seconds;
        while (board().seconds == before) fixture.game().frames(1);
    }
    PlayFixture fixture;
};

TEST_F(Countdown, TheFirstTickComesOneSecondAfterSetUpWithTheStartSound) {
    // Set-up ran as the scene loaded; the harness has run one frame since.
    EXPECT_EQ(shown(), "02:00");
    fixture.game().frames(58);
    EXPECT_EQ(shown(), "02:00");
    fixture.game().frames(1);
    EXPECT_EQ(shown(), "01:59");
    EXPECT_EQ(board().seconds, 119);
    // The start sound, played with a delay of a second, within a frame of the tick.
    EXPECT_LE(fixture.secondsUntilSeen("audio start StartTimer \"audio with delay\""), 1.5f / 60);
}

TEST_F(Countdown, TheFastTimerSoundPlaysOnlyOnTheTickThatLandsOnThirty) {
    board().seconds = 32;
    nextTick();
    nextTick();
    EXPECT_EQ(shown(), "00:30");
    EXPECT_EQ(heard("timerFast"), 1);
    nextTick();
    EXPECT_EQ(heard("timerFast"), 1);
}

TEST_F(Countdown, AWrongTapOverThirtyLeavesOnlyItsOwnFastSound) {
    board().seconds = 40;
    fixture.tapNothing();
    EXPECT_EQ(heard("timerFast"), 1);
    for (int i = 0; i < 5; ++i) nextTick();
    EXPECT_EQ(board().seconds, 20);
    EXPECT_EQ(heard("timerFast"), 1);
}

TEST_F(Countdown, StoppedItStandsStillTwiceAsMuchAsOnceAndResumesOneSecondLater) {
    board().StopTimer();
    board().StopTimer();
    EXPECT_FALSE(board().isInvoking());
    fixture.game().wait(5);
    EXPECT_EQ(board().seconds, 120);
    board().ResumeTimer();
    fixture.game().frames(59);
    EXPECT_EQ(board().seconds, 120);
    fixture.game().frames(1);
    EXPECT_EQ(board().seconds, 119);
}

TEST_F(Countdown, ResumingWhileATickIsPendingKeepsOneSecondATick) {
    board().ResumeTimer();
    board().ResumeTimer();
    fixture.game().wait(10);
    EXPECT_EQ(board().seconds, 110);
}

TEST_F(Countdown, StopTimerAlsoCancelsAPendingLevelEndScreen) {
    board().invoke(GamePlay::kStartLevelFailedAnim, 0.5f);
    board().StopTimer();
    EXPECT_FALSE(board().isInvoking(GamePlay::kStartLevelFailedAnim));
}

TEST_F(Countdown, TheTickThatReachesZeroShowsItAndOpensTheFailedPopUp) {
    fixture.game().wait(118.99f);
    EXPECT_EQ(shown(), "00:01");
    EXPECT_FALSE(fixture.find("Canvas/LevelFailedPanel")->activeSelf());
    fixture.game().clearLines();
    nextTick();
    EXPECT_EQ(board().seconds, 0);
    EXPECT_EQ(shown(), "00:00");
    EXPECT_TRUE(fixture.find("Canvas/LevelFailedPanel")->activeSelf());
    EXPECT_FALSE(board().isInvoking(GamePlay::kCountDown));
    // The time-up sound half a second later, the game-over sound and the stars a second later.
    EXPECT_NEAR(fixture.secondsUntilSeen("audio start timeUp \"audio with delay\""), 0.5f, 1.5f / 60);
    EXPECT_FALSE(fixture.find("Canvas/LevelFailedPanel/BG/StarAnim")->activeSelf());
    EXPECT_NEAR(fixture.secondsUntilSeen("audio start GameOver \"audio with delay\""), 0.5f, 1.5f / 60);
    EXPECT_TRUE(fixture.find("Canvas/LevelFailedPanel/BG/StarAnim")->activeSelf());
    fixture.game().wait(10);
    EXPECT_EQ(board().seconds, 0);
}

TEST_F(Countdown, TheFailedPopUpOpensOverItsSiblingsFromATenthWithItsStarsHidden) {
    SceneObject* panel = fixture.find("Canvas/LevelFailedPanel");
    fixture.find("Canvas/LevelFailedPanel/BG/StarAnim")->setActive(true);
    fixture.game().clearLines();
    board().TimeCompletedPopUp();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(panel->parent()->children().back().get(), panel);
    EXPECT_FALSE(panel->find("BG/StarAnim")->activeSelf());
    EXPECT_EQ(panel->find("BG/Failed")->get<Image>()->color.a, 0);
    EXPECT_EQ(fixture.game().takeLines(),
              (std::vector<std::string>{"info Scale .... Started", "info Scale ....1"}));
    // The opening's first step has run: a frame's share of the growth from 0.1 to 1.1.
    EXPECT_FLOAT_EQ(panel->findChild("BG")->localScale().x, 0.1f + (1 / 60.0f) / 0.5f);
    EXPECT_TRUE(board().isInvoking(GamePlay::kStartLevelFailedAnim));
    fixture.game().wait(1);
    EXPECT_EQ(panel->findChild("BG")->localScale(), Vec3::all(1));
}

TEST_F(Countdown, TheFailedPopUpRemovesEveryActiveParticleEffectButKeepsTheObjects) {
    fixture.tapDifference(0);
    SceneObject* hint = fixture.area(1)->findChild("Hint");
    hint->setActive(true);
    SceneObject* confetti = fixture.find("Canvas/LevelCompletedPanel/ConfettiBlastRainbow");
    board().TimeCompletedPopUp();
    SceneObject* trail = fixture.find("Canvas")->findChild("Trail");
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->get<ParticleSystem>(), nullptr);
    EXPECT_EQ(hint->get<ParticleSystem>(), nullptr);
    EXPECT_EQ(hint->findChild("Glow")->get<ParticleSystem>(), nullptr);
    // Effects on inactive objects are not found, so they stay.
    EXPECT_NE(fixture.area(2)->findChild("Hint")->get<ParticleSystem>(), nullptr);
    EXPECT_NE(confetti->get<ParticleSystem>(), nullptr);
}

// From 30 seconds left, reached by a tick or by a wrong tap, the display turns the warning colour
// and beats at every change: once a second while the clock runs, and not while it stands still.
TEST(HurriedClock, FromThirtySecondsLeftTheDisplayBeatsWhileTheClockRuns) {
    for (bool byWrongTap : {false, true}) {
        PlayFixture fixture;
        fixture.play(1);
        GamePlay& board = fixture.board();
        SceneObject* display = fixture.find("Canvas/TopPanel/Timer");
        Color calm = display->get<Text>()->color;
        auto tick = [&] {
            int before = board.seconds;
            while (board.seconds == before) fixture.game().frames(1);
        };
        board.seconds = 32;
        tick();
        EXPECT_EQ(board.seconds, 31);
        EXPECT_EQ(display->get<Text>()->color, calm);
        fixture.game().frames(10);
        EXPECT_EQ(display->localScale(), Vec3::all(1));
        if (byWrongTap) {
            board.seconds = 44;
            fixture.tapNothing();
        } else {
            tick();
        }
        EXPECT_NE(display->get<Text>()->color, calm) << byWrongTap;
        fixture.game().frames(10);
        EXPECT_GT(display->localScale().x, 1.1f) << byWrongTap;
        tick();
        fixture.game().wait(0.5f);
        EXPECT_EQ(display->localScale(), Vec3::all(1)) << byWrongTap;  // between two beats
        tick();
        fixture.game().frames(10);
        EXPECT_GT(display->localScale().x, 1.1f) << byWrongTap;
        board.StopTimer();
        fixture.game().wait(0.4f);
        EXPECT_EQ(display->localScale(), Vec3::all(1)) << byWrongTap;
        fixture.game().wait(2);
        EXPECT_EQ(display->localScale(), Vec3::all(1)) << byWrongTap;
        board.ResumeTimer();
        tick();
        fixture.game().frames(10);
        EXPECT_GT(display->localScale().x, 1.1f) << byWrongTap;
    }
}

// Played the relaxed way, the clock never runs - not after set-up, not after the pause - a wrong
// tap shows its sign and sound and takes nothing, and no length of time or number of misses opens
// the failed pop-up; the finds still complete the level.
TEST(RelaxedClock, NeverRunsAndWrongTapsCostNothingButTheirSign) {
    PlayFixture fixture({}, {{"_relaxed_", 1}});
    fixture.play(1);
    GamePlay& board = fixture.board();
    EXPECT_TRUE(board.relaxed());
    SceneObject* clock = fixture.find("Canvas/TopPanel/Timer");
    Text* display = clock->get<Text>();
    EXPECT_EQ(display->text, "--:--");
    fixture.game().wait(130);
    for (int miss = 0; miss < 12; ++miss) {
        fixture.tapNothing();
        fixture.game().frames(2);
    }
    EXPECT_EQ(fixture.game().count("audio start wrongSound \"one shot audio\""), 12);
    EXPECT_EQ(fixture.game().count("audio start timerFast \"one shot audio\""), 0);
    EXPECT_NE(fixture.find("Canvas")->findChild("Wrong"), nullptr);
    board.StopTimer();
    board.ResumeTimer();
    fixture.game().wait(10);
    EXPECT_FALSE(board.isInvoking(GamePlay::kCountDown));
    EXPECT_EQ(board.seconds, GamePlay::kStartSeconds);
    EXPECT_EQ(display->text, "--:--");
    EXPECT_EQ(clock->localScale(), Vec3::all(1));
    EXPECT_FALSE(fixture.find("Canvas/LevelFailedPanel")->activeSelf());
    for (int k = 0; k < GamePlay::TOTAL_MARKS; ++k) fixture.tapDifference(k);
    fixture.game().wait(3);
    EXPECT_TRUE(fixture.find("Canvas/LevelCompletedPanel")->activeSelf());
}

// Only 1 is relaxed: a level with the setting off, absent or strange is played against the clock.
TEST(RelaxedClock, AnyOtherStoredValuePlaysAgainstTheClock) {
    for (int stored : {0, 2, -1}) {
        PlayFixture fixture({}, {{"_relaxed_", stored}});
        fixture.play(1);
        EXPECT_FALSE(fixture.board().relaxed()) << stored;
        fixture.game().wait(1.05f);
        EXPECT_EQ(fixture.board().seconds, GamePlay::kStartSeconds - 1) << stored;
    }
}

}  // namespace
}  // namespace sd::test
