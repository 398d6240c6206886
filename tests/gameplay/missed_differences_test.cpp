// The level-failed pop-up's "Show": the differences the player missed, ringed on both pictures
// until the next tap, which brings the pop-up back as it was. It only shows.
#include <gtest/gtest.h>

#include "gameplay/missed_differences.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "progress/game_controller.h"
#include "tests/gameplay/play_fixture.h"

namespace sd::test {
namespace {

// Checks the view that rings the missed differences after a failed level. The set-up finds 1 and 3
// and lets the clock run out, so 0, 2 and 4 are the missed ones throughout. Pressing "Show" hides
// the pop-up's BG, clears the panel's dimming and lights the "Missed" object of those areas on
// both pictures. The next tap undoes all of this, and the tests compare the state before and after
// to show that nothing else has moved.
class MissedView : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.play(1);
        fixture.tapDifference(1);
        fixture.tapDifference(3);
        fixture.board().seconds = 1;
        fixture.game().wait(3);  // the failed pop-up is open and its stars are shown
        // Stops the test here if the pop-up has not opened, since none of the checks would mean
        // anything without it.
        ASSERT_TRUE(panel()->activeSelf());
        fixture.game().clearLines();
    }
    SceneObject* panel() { return fixture.find("Canvas/LevelFailedPanel"); }
    // Reads one picture only, so a test has to ask for both to know that they agree.
    std::vector<int> ringed(bool top) {
        std::vector<int> shown;
        for (int k = 0; k < 5; ++k)
            if (fixture.area(k, top)->findChild("Missed")->activeSelf()) shown.push_back(k);
        return shown;
    }
    void pressShow() { fixture.game().tapObject(*fixture.find("Canvas/LevelFailedPanel/BG/Show")); }
    PlayFixture fixture;
};

TEST_F(MissedView, RingsTheMissedDifferencesOnBothPicturesWithThePanelAside) {
    Color dim = panel()->get<Image>()->color;
    pressShow();
    EXPECT_EQ(ringed(true), (std::vector<int>{0, 2, 4}));
    EXPECT_EQ(ringed(false), (std::vector<int>{0, 2, 4}));
    EXPECT_FALSE(panel()->findChild("BG")->activeSelf());
    EXPECT_EQ(panel()->get<Image>()->color.a, 0);
    EXPECT_EQ(fixture.game().takeLines(), std::vector<std::string>{"audio start btnSound \"SoundManager\""});
    // Guards the check above: had the panel been clear from the start, an alpha of 0 would prove
    // nothing.
    EXPECT_NE(dim.a, 0);
}

// The press of a tap that presses and releases in one frame opened the view: it does not close it.
TEST_F(MissedView, AQuickTapOnShowShowsTheLineAndDimsTheTopBarUntilTheNextTap) {
    Rect show = fixture.find("Canvas/LevelFailedPanel/BG/Show")->rect()->screenRect();
    fixture.game().pointerFrame({false, true, true, {show.x + show.width / 2, show.y + show.height / 2}});
    // One more frame after the quick tap, in which the view would close if it took the opening
    // press for the next one.
    fixture.game().frames(1);
    SceneObject* line = panel()->findChild(MissedDifferences::kTapToContinue);
    Button* pause = fixture.find("Canvas/TopPanel/Pause")->get<Button>();
    EXPECT_EQ(ringed(true), (std::vector<int>{0, 2, 4}));
    EXPECT_TRUE(line->activeSelf());
    EXPECT_FALSE(pause->interactable);
    // The tap falls on the dimmed Pause button on purpose. It counts as the tap that closes the
    // view, but must not open the pause as well.
    fixture.game().tapObject(*fixture.find("Canvas/TopPanel/Pause"));
    EXPECT_TRUE(ringed(true).empty());
    EXPECT_FALSE(line->activeSelf());
    EXPECT_TRUE(pause->interactable);
    EXPECT_FALSE(fixture.find("Canvas/PausePanel")->activeSelf());
    EXPECT_TRUE(panel()->findChild("BG")->activeSelf());
}

TEST_F(MissedView, TheNextTapAnywhereBringsThePopUpBackAsItWas) {
    Color dim = panel()->get<Image>()->color;
    pressShow();
    fixture.game().wait(1);
    fixture.tapCanvas({300, -700});
    EXPECT_TRUE(ringed(true).empty());
    EXPECT_TRUE(ringed(false).empty());
    EXPECT_TRUE(panel()->findChild("BG")->activeSelf());
    // Back at full size, so the pop-up does not start again from the small scale it opens with.
    EXPECT_EQ(panel()->findChild("BG")->localScale(), Vec3::all(1));
    EXPECT_EQ(panel()->get<Image>()->color, dim);
    // The panel must catch taps again, as it did before "Show" was pressed.
    EXPECT_TRUE(panel()->get<Image>()->raycastTarget);
    EXPECT_FALSE(panel()->get<MissedDifferences>()->showing());
}

TEST_F(MissedView, ChangesNothingElseEvenWhenTheTapLandsOnAMissedDifference) {
    int adsBefore = GameController::Instance->adsCounter;
    int secondsBefore = fixture.board().seconds;
    pressShow();
    // Clears the click of the "Show" button, so that the silence checked below covers the closing
    // tap and the wait.
    fixture.game().clearLines();
    fixture.tapDifference(2);
    fixture.game().wait(2);
    // Still the two finds of the set-up: the tap on 2 closed the view and was not taken as a find.
    EXPECT_EQ(fixture.board().markCounter, 2);
    EXPECT_EQ(fixture.board().seconds, secondsBefore);
    EXPECT_EQ(GameController::Instance->adsCounter, adsBefore);
    // 0 is the default given here, so no level has been stored.
    EXPECT_EQ(fixture.game().prefs().getInt("level", 0), 0);
    for (const char* kind : {"audio start", "info", "error", "ads", "scene"})
        EXPECT_TRUE(fixture.linesStarting(kind).empty()) << kind;
    // And the pop-up's own buttons work again.
    pressShow();
    // 2 is ringed again, which also shows that the tap on it left it missed.
    EXPECT_EQ(ringed(true), (std::vector<int>{0, 2, 4}));
}

}  // namespace
}  // namespace sd::test
