// Finds and wrong taps: a difference marked on both pictures with its sound and its trail to the
// next check box, the fifth find ending the level, and the time a tap on nothing costs.
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/scene/world.h"
#include "tests/gameplay/play_fixture.h"

namespace sd::test {
namespace {

// Skips children marked as removed, which may still be listed under their parent.
int countChildren(SceneObject* parent, const std::string& name) {
    int n = 0;
    for (auto& child : parent->children()) n += child->name() == name && !child->isRemoved();
    return n;
}

// Refers to the animator's own list, so do not keep it beyond the life of the area.
const std::vector<std::string>& triggers(SceneObject* area) { return area->get<Animator>()->triggersFired(); }

class Taps : public ::testing::Test {
protected:
    // Clears what loading the scene logged, so the counts in each test cover only its own taps.
    void SetUp() override {
        fixture.play(1);
        fixture.game().clearLines();
    }
    GamePlay& board() { return fixture.board(); }
    SceneObject* canvas() { return fixture.find("Canvas"); }
    // Finds these differences, clearing the lines between.
    void findAll(std::initializer_list<int> differences) {
        // Taps the top areas in the order given. The lines these taps produce stay collected, so a
        // test that counts later ones calls clearLines() after this.
        for (int k : differences) fixture.tapDifference(k);
    }
    PlayFixture fixture;
};

TEST_F(Taps, AFindMarksBothPicturesPlaysTheCorrectSoundAndDropsAHint) {
    // Switches the hint on in both pictures by hand; the single tap on the bottom picture must
    // then turn off both.
    fixture.area(2, true)->findChild("Hint")->setActive(true);
    fixture.area(2, false)->findChild("Hint")->setActive(true);
    fixture.tapDifference(2, false);
    EXPECT_EQ(board().markCounter, 1);
    EXPECT_EQ(board().found, 1);
    for (bool top : {true, false}) {
        SceneObject* area = fixture.area(2, top);
        EXPECT_TRUE(area->get<Animator>()->enabled());
        // The whole list is compared, so a second "enter" on either area would fail as well.
        EXPECT_EQ(triggers(area), std::vector<std::string>{"enter"});
        EXPECT_FALSE(area->findChild("Hint")->activeSelf());
    }
    EXPECT_EQ(fixture.game().count("audio start correctSound \"one shot audio\""), 1);
}

// The trail flies to where the box stands in the canvas, then stays on the box as its tick.
TEST_F(Taps, TheTrailFliesFromTheAreaToTheFirstCheckBoxInSixTenthsOfASecond) {
    fixture.tapDifference(1);
    // Level 1's second point is (-100, 0), so the trail starts at (-100, 450) and ends on Box0 at
    // (-300, 860).
    Vec2 p = levelPositions(1)[1];
    Vec3 start{p.x, PlayFixture::kTopY + p.y, -10};
    Vec3 end{-2 * PlayFixture::kBoxSpacing, PlayFixture::kCanvasTopPanelY, -10};
    EXPECT_TRUE(fixture.game().saw("info Check Box position = (-300.00, 860.00, -10.00)"));
    SceneObject* trail = canvas()->findChild("Trail");
    ASSERT_NE(trail, nullptr);
    // The reference can be tested after the object is gone, which a plain pointer cannot; the
    // trail changes parent during this test and might have been removed.
    ObjectRef flying = trail->ref();
    // The tap's release frame placed it at its start and has run one step of the move.
    Vec3 now = trail->localPosition();
    // One frame is 1/36 of the 0.6 seconds, so x has moved 200 / 36, about 5.56, from -100 to
    // about -105.56.
    EXPECT_NEAR(now.x, start.x + (end.x - start.x) * (1 / 60.0f) / 0.6f, 1e-3);
    fixture.game().wait(0.55f);
    // Still short of 0.6 seconds, so the trail has not arrived and remains a child of the canvas.
    // The 0.05 seconds waited below carry it past the end.
    EXPECT_NE(trail->localPosition(), end);
    EXPECT_EQ(trail->parent(), canvas());
    fixture.game().wait(0.05f);
    SceneObject* box = fixture.game().find("TopPanel/CorrectDetection/Box0");
    ASSERT_TRUE(flying);
    EXPECT_EQ(flying->parent(), box);
    // The position is now relative to the box: centred on it, with the z of -10 kept.
    EXPECT_EQ(flying->localPosition(), (Vec3{0, 0, -10}));
    fixture.game().wait(1);
    EXPECT_EQ(flying->parent(), box);  // it stays there
    EXPECT_EQ(flying->localPosition(), (Vec3{0, 0, -10}));
}

TEST_F(Taps, ASecondClickOnAFoundDifferenceChangesNothing) {
    fixture.tapDifference(0);
    fixture.game().clearLines();
    // Calls the buttons directly. A real tap would land on the mark that now covers the area and
    // would never reach them.
    for (bool top : {true, false}) fixture.area(0, top)->get<Button>()->click();
    fixture.game().frames(1);
    EXPECT_EQ(board().markCounter, 1);
    // The first trail is still flying under the canvas at this point, so a count of one means that
    // the clicks started no other.
    EXPECT_EQ(countChildren(canvas(), "Trail"), 1);
    EXPECT_TRUE(fixture.linesStarting("audio start").empty());
    EXPECT_TRUE(fixture.linesStarting("info Check Box").empty());
}

TEST_F(Taps, ATapOnAFoundDifferenceLandsOnItsMarkAndCostsNothing) {
    fixture.tapDifference(0);
    // Compared with the value after the first find, so only the second tap is judged.
    int before = board().seconds;
    fixture.tapDifference(0);
    EXPECT_EQ(board().seconds, before);
    EXPECT_EQ(board().markCounter, 1);
}

TEST_F(Taps, TheCheckBoxFollowsTheOrderOfFindingNotTheDifference) {
    // These two finds take Box0 and Box1. Difference 2 then goes to Box2 at x = 0, and difference
    // 3 to Box3 at x = 150, whatever their own numbers.
    findAll({4, 0});
    fixture.game().clearLines();
    fixture.tapDifference(2);
    EXPECT_TRUE(fixture.game().saw("info Check Box position = (0.00, 860.00, -10.00)"));
    fixture.tapDifference(3);
    EXPECT_TRUE(fixture.game().saw("info Check Box position = (150.00, 860.00, -10.00)"));
}

TEST_F(Taps, TheFifthFindStopsTheClockAndOpensTheCompletedScreenTwoSecondsLater) {
    findAll({0, 1, 2, 3});
    // Four finds leave the countdown running; only the fifth may stop it.
    EXPECT_TRUE(board().isInvoking(GamePlay::kCountDown));
    fixture.game().clearLines();
    fixture.tapDifference(4);
    EXPECT_EQ(fixture.game().count("audio start LevelComplete \"one shot audio\""), 1);
    EXPECT_FALSE(board().isInvoking(GamePlay::kCountDown));
    EXPECT_TRUE(board().isInvoking(GamePlay::kShowLevelCompletedScreen));
    // Kept to show that the clock stands still during the two seconds before the panel opens.
    int shown = board().seconds;
    SceneObject* panel = fixture.find("Canvas/LevelCompletedPanel");
    fixture.game().wait(1.98f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(board().seconds, shown);
    fixture.game().wait(0.02f);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(Taps, TheMarksPulsePairByPairAfterTheFifthFind) {
    findAll({0, 1, 2, 3, 4});
    // Counts the pulses of both pictures' areas together, so a complete pair gives 2 and half a
    // pair gives 1.
    auto pulses = [&](int k) {
        int n = 0;
        for (bool top : {true, false})
            for (const std::string& t : triggers(fixture.area(k, top))) n += t == "ScaleUpDown";
        return n;
    };
    // Pair k pulses 0.6 + 0.15 k seconds after the find (frame 36 + 9 k), both of its areas together.
    for (int k = 0; k < 5; ++k) {
        // Stops one frame before the pulse is due, so one that comes early fails. The first takes
        // 35 + 1 frames and each later one 8 + 1, which puts pair 4 at frame 72, or 1.2 seconds.
        fixture.game().frames(k == 0 ? 35 : 8);
        EXPECT_EQ(pulses(k), 0) << k;
        fixture.game().frames(1);
        EXPECT_EQ(pulses(k), 2) << k;
    }
}

struct WrongTapCase {
    int before;
    int after;
    // The cases at 30 and 29 seconds left fix the limit: 30 is still silent and 29 starts the fast
    // timer sound.
    bool fastSound;
    const char* shown;  // at once, not at the next tick
};

class WrongTaps : public Taps, public ::testing::WithParamInterface<WrongTapCase> {};

TEST_P(WrongTaps, CostFifteenSecondsWithTheWrongSoundAndASign) {
    WrongTapCase c = GetParam();
    // Sets the clock directly, so each case begins at its exact value without waiting for it to
    // run down.
    board().seconds = c.before;
    fixture.tapNothing();
    EXPECT_EQ(board().seconds, c.after);
    EXPECT_EQ(fixture.game().count("audio start wrongSound \"one shot audio\""), 1);
    EXPECT_EQ(fixture.game().count("audio start timerFast \"one shot audio\""), c.fastSound ? 1 : 0);
    SceneObject* sign = canvas()->findChild("Wrong");
    ASSERT_NE(sign, nullptr);
    // The sign stands at the tapped canvas point, (-450, 100), with a z of -2.
    EXPECT_EQ(sign->localPosition(), (Vec3{-450, PlayFixture::kTopY - 350, -2}));
    EXPECT_EQ(fixture.find("Canvas/TopPanel/Timer")->get<Text>()->text, c.shown);
    // By the clock, what the tap cost, for a moment.
    SceneObject* penalty = fixture.find("Canvas/TopPanel/Penalty");
    EXPECT_TRUE(penalty->activeSelf());
    // The text begins with the minus sign U+2212, not the hyphen of the keyboard, so a comparison
    // with "-15" would fail.
    EXPECT_EQ(penalty->get<Text>()->text, "\u221215");
    fixture.game().wait(1.25f);
    EXPECT_FALSE(penalty->activeSelf());
    // Back at its place in the layout, so any movement while it was shown leaves no offset for the
    // next wrong tap.
    EXPECT_EQ(penalty->localPosition(), (Vec3{200, -60, 0}));
    // Together with the 1.25 seconds above this makes 1.95, when the sign is still there; the next
    // 0.05 seconds bring it to 2, when it is gone.
    fixture.game().wait(0.7f);
    EXPECT_NE(canvas()->findChild("Wrong"), nullptr);
    fixture.game().wait(0.05f);
    EXPECT_EQ(canvas()->findChild("Wrong"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Taps, WrongTaps,
                         ::testing::Values(WrongTapCase{20, 5, true, "00:05"},
                                           WrongTapCase{45, 30, false, "00:30"},
                                           WrongTapCase{44, 29, true, "00:29"},
                                           WrongTapCase{120, 105, false, "01:45"}),
                         [](const auto& info) {
                             return "From" + std::to_string(info.param.before) + "To" +
                                    std::to_string(info.param.after) + "Seconds";
                         });

// One game at a time: the two singletons are class-wide.
TEST(WrongTap, OneThatUsesUpTheTimeFailsTheLevelAtOnceWithoutASign) {
    // One case uses up the time exactly (15 - 15 = 0) and one goes past it (3 - 15 = -12). The
    // stored seconds may fall below zero, but the timer shows "00:00" in both.
    for (int left : {15, 3}) {
        // Declared inside the loop, so the first game is destroyed before the second starts.
        PlayFixture fresh;
        fresh.play(1);
        fresh.board().seconds = left;
        fresh.game().clearLines();
        fresh.tapNothing();
        EXPECT_EQ(fresh.board().seconds, left - 15);
        EXPECT_EQ(fresh.game().count("audio start wrongSound \"one shot audio\""), 1);
        EXPECT_EQ(fresh.find("Canvas")->findChild("Wrong"), nullptr);
        EXPECT_EQ(fresh.find("Canvas/TopPanel/Timer")->get<Text>()->text, "00:00");
        EXPECT_TRUE(fresh.find("Canvas/LevelFailedPanel")->activeSelf());
        EXPECT_FALSE(fresh.board().isInvoking(GamePlay::kCountDown));
        // The panel opens at once, but the time-up sound is delayed, so it is counted only after
        // half a second.
        fresh.game().wait(0.5f);
        EXPECT_EQ(fresh.game().count("audio start timeUp \"audio with delay\""), 1);
    }
}

TEST_F(Taps, AfterTheFifthFindAWrongTapIsNotCharged) {
    findAll({0, 1, 2, 3, 4});
    // Less than the cost of a wrong tap: if the tap were charged, the clock would reach -5 and the
    // level would fail, which the checks below would show.
    board().seconds = 10;
    fixture.game().clearLines();
    fixture.tapNothing();
    EXPECT_EQ(board().seconds, 10);
    EXPECT_EQ(canvas()->findChild("Wrong"), nullptr);
    EXPECT_TRUE(fixture.linesStarting("audio start").empty());
    EXPECT_FALSE(fixture.find("Canvas/LevelFailedPanel")->activeSelf());
    // The completion already under way must still open its panel after the ignored tap.
    fixture.game().wait(2);
    EXPECT_TRUE(fixture.find("Canvas/LevelCompletedPanel")->activeSelf());
}

struct QuickTapCase {
    const char* name;
    bool top;
    bool oneFrame;  // press and release in the same frame
};
// Lets the test framework print the case's name in its messages in place of the raw bytes of the
// struct.
void PrintTo(const QuickTapCase& c, std::ostream* out) { *out << c.name; }

class TapsOnADifference : public Taps, public ::testing::WithParamInterface<QuickTapCase> {};

// However short the tap, a press on a difference is a find and never also a miss.
TEST_P(TapsOnADifference, FindItAndCostNothing) {
    QuickTapCase c = GetParam();
    SceneObject* area = fixture.area(3, c.top);
    // The game's marks grow in from nothing, so in the frame of the find nothing covers the area.
    for (bool top : {true, false}) fixture.area(3, top)->find("Mark")->get<Image>()->raycastTarget = false;
    Rect r = area->rect()->screenRect();
    // screenRect() starts at the lower left and pointer positions count from there too, so no
    // turning over of y is needed.
    Vec2 middle{r.x + r.width / 2, r.y + r.height / 2};
    if (c.oneFrame) {
        // Press and release arrive together in one frame; the other branch lets tapObject() make
        // the tap.
        fixture.game().pointerFrame({false, true, true, middle});
    } else {
        fixture.game().tapObject(*area);
    }
    fixture.game().frames(1);
    EXPECT_EQ(board().markCounter, 1);
    EXPECT_EQ(board().seconds, 120);
    EXPECT_EQ(fixture.game().count("audio start wrongSound \"one shot audio\""), 0);
    // A sign would mean that the same press was also taken as a wrong tap.
    EXPECT_EQ(canvas()->findChild("Wrong"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Taps, TapsOnADifference,
                         ::testing::Values(QuickTapCase{"TopInOneFrame", true, true},
                                           QuickTapCase{"BottomInOneFrame", false, true},
                                           QuickTapCase{"TopOverTwoFrames", true, false},
                                           QuickTapCase{"BottomOverTwoFrames", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OffThePicturesCase {
    const char* name;
    Vec2 at;  // a canvas point
};
void PrintTo(const OffThePicturesCase& c, std::ostream* out) { *out << c.name; }

class TapsOffThePictures : public Taps, public ::testing::WithParamInterface<OffThePicturesCase> {};

TEST_P(TapsOffThePictures, AreNoGuessAndCostNothing) {
    // Both kinds of tap run in the same game, so the clock must still read 120 after the second
    // one too.
    for (bool oneFrame : {false, true}) {
        Vec2 at = GetParam().at;
        // For (0, 900) this is pixel (540, 1860), whereas tapCanvas() reaches the same spot as
        // (540, 60) from the top.
        Vec2 pixel{540 + at.x, 960 + at.y};  // pointer positions count from the bottom
        if (oneFrame) {
            fixture.game().pointerFrame({false, true, true, pixel});
        } else {
            fixture.tapCanvas(at);
        }
        fixture.game().frames(1);
        EXPECT_EQ(board().seconds, 120) << oneFrame;
        EXPECT_EQ(canvas()->findChild("Wrong"), nullptr) << oneFrame;
        EXPECT_TRUE(fixture.linesStarting("audio start").empty()) << oneFrame;
    }
}

// The fixture's pictures span x -500 to 500 and y 50 to 850 (top), -850 to -50 (bottom).
INSTANTIATE_TEST_SUITE_P(Taps, TapsOffThePictures,
                         ::testing::Values(OffThePicturesCase{"AboveTheTopPicture", {0, 900}},
                                           OffThePicturesCase{"BetweenThePictures", {0, 0}},
                                           OffThePicturesCase{"BelowTheBottomPicture", {-200, -900}},
                                           OffThePicturesCase{"BesideThePictures", {520, 400}},
                                           OffThePicturesCase{"JustOffTheTopPicturesEdge", {-200, 49}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Taps, ATapJustInsideAPicturesEdgeThatFindsNothingIsAWrongTap) {
    // Each point is one unit inside an edge: y = 51 over the top picture's lower edge at 50, and x
    // = -499 beside the bottom picture's left edge at -500. The case at y = 49 above shows the
    // other side of the same edge.
    for (Vec2 at : {Vec2{-200, 51}, Vec2{-499, -300}}) {
        // Read again for each tap, since the first has already cost its 15 seconds.
        int before = board().seconds;
        fixture.tapCanvas(at);
        EXPECT_EQ(board().seconds, before - 15) << at.x << ", " << at.y;
    }
}

TEST_F(Taps, ATapOnTheTopBarIsNoWrongTap) {
    // The middle of the Pause button is at y = 860, only 10 units above the top picture's edge at
    // 850, so this also checks that a tap this near the picture is not taken as a guess.
    fixture.game().tapObject(*fixture.find("Canvas/TopPanel/Pause"));
    EXPECT_EQ(board().seconds, 120);
    EXPECT_EQ(fixture.game().count("audio start wrongSound \"one shot audio\""), 0);
}

}  // namespace
}  // namespace sd::test
