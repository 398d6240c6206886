// Setting up the board: the level's pictures and positions, the areas' state and handlers, the
// check boxes, the clock, and the check-box row's height by screen shape.
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/scene/object.h"
#include "platform/content/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "tests/gameplay/play_fixture.h"

namespace sd::test {
namespace {

// A fresh fixture is built for each level, so nothing set up for level 1 can make level 3 pass.
// The k-th position of the level's table goes to area k of both pictures, as a position local to
// the area's own picture, so the two areas of a difference share the same numbers.
TEST(BoardSetUp, LoadsTheLevelsPicturesByPathAndPlacesBothPicturesAreasAtItsPositions) {
    for (int level : {1, 3}) {
        PlayFixture fixture;
        fixture.play(level);
        const SpriteRef& top = fixture.find("Canvas/Play/Top")->get<Image>()->sprite;
        const SpriteRef& bottom = fixture.find("Canvas/Play/Bottom")->get<Image>()->sprite;
        // Stops the test here if either sprite is missing, because the next lines read through
        // both references.
        ASSERT_TRUE(top && bottom);
        EXPECT_EQ(top->path, "Top/Level_top_" + std::to_string(level));
        EXPECT_EQ(bottom->path, "Bottom/Level_bottom_" + std::to_string(level));
        std::vector<Vec2> positions = levelPositions(level);
        for (int k = 0; k < 5; ++k) {
            Vec2 p = positions[static_cast<std::size_t>(k)];
            EXPECT_EQ(fixture.area(k, true)->localPosition(), (Vec3{p.x, p.y, 0}))
                << "level " << level << " area " << k;
            EXPECT_EQ(fixture.area(k, false)->localPosition(), (Vec3{p.x, p.y, 0}));
        }
    }
}

TEST(BoardSetUp, StartsEveryAreaUnfoundWithoutHintWhateverTheSceneSaid) {
    PlayFixture fixture;
    fixture.play(2);
    GamePlay& board = fixture.board();
    // The sizes are asserted before the loop indexes the lists; a short list ends the test instead
    // of being read out of range.
    ASSERT_EQ(board.topMarks.size(), 5u);
    ASSERT_EQ(board.bottomMarks.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        for (bool top : {true, false}) {
            SceneObject* area = fixture.area(k, top);
            // List order matters: entry k has to be the very object of area k, not just one with
            // equal state.
            EXPECT_EQ((top ? board.topMarks : board.bottomMarks)[static_cast<std::size_t>(k)].get(), area);
            EXPECT_FALSE(area->get<Animator>()->enabled());
            EXPECT_FALSE(area->findChild("Hint")->activeSelf());
            EXPECT_EQ(area->get<Button>()->listenerCount(), 1u);
        }
    }
    EXPECT_EQ(board.topObjectPositionY, PlayFixture::kTopY);
    EXPECT_EQ(board.bottomObjectPositionY, PlayFixture::kBottomY);
    EXPECT_EQ(board.seconds, 120);
    EXPECT_EQ(board.markCounter, 0);
    EXPECT_EQ(board.found, 0);
}

TEST(BoardSetUp, CollectsTheCheckBoxesInChildOrder) {
    PlayFixture fixture;
    fixture.play(1);
    GamePlay& board = fixture.board();
    ASSERT_EQ(board.checkBoxes.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(board.checkBoxes[static_cast<std::size_t>(i)].get(),
                  fixture.find("Canvas/TopPanel/CorrectDetection/Box" + std::to_string(i)));
}

// Area 3 is neither the first nor the last, so handlers that all shared one index, such as 0 or 4,
// would fail here. The click lands on the bottom picture while the loop checks the top one, which
// shows that a find marks the difference in both.
TEST(BoardSetUp, EachHandlerFindsItsOwnDifferenceFromItsOwnPicture) {
    PlayFixture fixture;
    fixture.play(1);
    fixture.area(3, false)->get<Button>()->click();
    for (int k = 0; k < 5; ++k) EXPECT_EQ(fixture.area(k, true)->get<Animator>()->enabled(), k == 3) << k;
    // The trail starts on the bottom picture's area 3.
    Vec2 p = levelPositions(1)[3];
    // No frame runs between the click and this check, so the trail is still at its starting point.
    // It is a child of the canvas, hence the picture's own height is added to the area's local y.
    SceneObject* trail = fixture.find("Canvas/Trail");
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->localPosition(), (Vec3{p.x, PlayFixture::kBottomY + p.y, -10}));
}

// Set-up runs again on each activation and does not empty the lists: 5 entries become 10, with
// entry 5 the same object as entry 0, and each button checked gains a second handler.
TEST(BoardSetUp, ASecondActivationAppendsToTheListsAddsHandlersAndResetsTheClock) {
    PlayFixture fixture;
    fixture.play(1);
    // Lets the clock fall below 120 first; without this wait the last check would hold even if
    // nothing were reset.
    fixture.game().wait(10);
    SceneObject* play = fixture.find("Canvas/Play");
    play->setActive(false);
    play->setActive(true);
    GamePlay& board = fixture.board();
    EXPECT_EQ(board.topMarks.size(), 10u);
    EXPECT_EQ(board.bottomMarks.size(), 10u);
    EXPECT_EQ(board.checkBoxes.size(), 10u);
    EXPECT_EQ(board.topMarks[5].get(), board.topMarks[0].get());
    EXPECT_EQ(fixture.area(0)->get<Button>()->listenerCount(), 2u);
    EXPECT_EQ(board.seconds, 120);
}

TEST(BoardSetUp, LogsTheSafeAreaOnActivationAndTheCanvasHeightBeforeTheFirstFrame) {
    PlayFixture fixture;
    fixture.play(1);
    EXPECT_TRUE(fixture.game().saw("info (x:0.00, y:0.00, width:1080.00, height:1920.00)"));
    EXPECT_TRUE(fixture.game().saw("info 1920"));
}

// The offset is added to half the canvas height, so -90 lies nearer the top than -130. The choice
// does not simply follow the ratio: 1.2, 1.33, 1.5, 1.94 and 2.17 give -90, while 1.19, 1.6 and
// 1.78 give -130.
TEST(CheckBoxRow, SpecialScreensUseTheLowerRow) {
    struct Case {
        int width, height;
        float offset;
    };
    // Ratios 2.17, 1.78, 1.33, exactly 1.2, 1.5 and 1.94, 1.6 and 1.19.
    for (Case c :
         {Case{1080, 2340, -90}, Case{1080, 1920, -130}, Case{1536, 2048, -90}, Case{1000, 1200, -90},
          Case{1000, 1500, -90}, Case{1000, 1940, -90}, Case{1000, 1600, -130}, Case{1000, 1190, -130}}) {
        // Both sides are converted before dividing, since whole-number division would turn 1500 /
        // 1000 into 1.
        float ratio = static_cast<float>(c.height) / static_cast<float>(c.width);
        EXPECT_EQ(GamePlay::checkBoxRowOffset(ratio), c.offset) << c.width << " x " << c.height;
    }
}

// Half of 1920 is 960, and the standard offset of -130 leaves 830.
TEST(CheckBoxRow, ACanvas1920HighOnAStandardScreenPutsTheRowAt830) {
    PlayFixture fixture;
    fixture.play(1);
    EXPECT_EQ(fixture.board().topPanelYPos, 830);
}

TEST(CheckBoxRow, ATallScreenPutsTheRowNinetyBelowTheTop) {
    // 1080 x 2340 with the canvas matched by width: 2340 units high.
    PlayFixture fixture(Screen{1080, 2340});
    fixture.play(1);
    EXPECT_EQ(fixture.board().topPanelYPos, 2340 * 0.5f - 90);
}

TEST(BoardSetUp, ACompleteLevelSetsUpWithoutAnError) {
    PlayFixture fixture;
    fixture.play(2);
    // The message after the assertion is evaluated only when it fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(fixture.linesStarting("error").empty()) << fixture.linesStarting("error").front();
}

// The fixture's table has levels 1 to 30, by default each with a position for every area.
struct RefusedLevel {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    int level;
    int positions;  // how many positions each level of the table has
    // The whole logged line, including its leading "error".
    const char* error;
};

class RefusedLevels : public ::testing::TestWithParam<RefusedLevel> {};

TEST_P(RefusedLevels, AreNotStartedButSaySoAndGoBackToTheMenu) {
    const RefusedLevel& refused = GetParam();
    PlayFixture fixture({}, {}, refused.positions);
    fixture.play(refused.level);
    EXPECT_EQ(fixture.game().world().activeSceneName(), "MainMenu");
    // Comparing the full list also proves that the refusal is logged once and that no other error
    // follows it.
    EXPECT_EQ(fixture.linesStarting("error"), std::vector<std::string>{refused.error});
}

// The cases sit just outside what is accepted: 31 is one past the last level, 0 is one before the
// first, and 4 positions are one short of the 5 areas.
INSTANTIATE_TEST_SUITE_P(
    BoardSetUp, RefusedLevels,
    ::testing::Values(RefusedLevel{"MissingFromTheTable", 31, 5,
                                   "error GamePlay: level 31 cannot be started: markPositions has no entry "
                                   "for it (30 entries); back to the main menu"},
                      RefusedLevel{"LevelZero", 0, 5,
                                   "error GamePlay: level 0 cannot be started: markPositions has no entry "
                                   "for it (30 entries); back to the main menu"},
                      RefusedLevel{"FewerPositionsThanAreas", 1, 4,
                                   "error GamePlay: level 1 cannot be started: it has 4 positions for 5 "
                                   "difference areas; back to the main menu"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardSetUp, MorePositionsThanAreasIsAPlayableLevel) {
    PlayFixture fixture({}, {}, 7);
    fixture.play(1);
    EXPECT_TRUE(fixture.linesStarting("error").empty());
    // A quiet log alone would not show that the level began; the pending tick does.
    EXPECT_TRUE(fixture.board().isInvoking(GamePlay::kCountDown));
}

}  // namespace
}  // namespace sd::test
