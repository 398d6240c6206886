// The play screens on every checked screen: the behaviours compute trails and taps from local
// positions, so the scenes' layout has to agree with them - pictures whole and under the top bar,
// areas big enough for a finger, the check boxes where the trails end.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>
#include <string>
#include <tuple>

#include "gameplay/game_play.h"
#include "gameplay/missed_differences.h"
#include "platform/scene/object.h"
#include "platform/content/resources.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/scene/world.h"
#include "tests/content/shown_scene.h"

namespace sd::test {
namespace {

using PlayOnScreen = std::tuple<std::string, ScreenSize>;

// Half a pixel of slack for layout that lands between pixels: an edge at -0.3 still counts as on
// screen, one at -0.6 does not.
constexpr float kPixel = 0.5f;

// Where the top bar draws anything, in screen pixels (shown now or later, like the hint button).
std::vector<Rect> barRects(const SceneObject& topPanel) {
    std::vector<Rect> rects;
    std::function<void(const SceneObject&)> walk = [&](const SceneObject& o) {
        if (o.get<Graphic>() && o.rect()) rects.push_back(o.rect()->screenRect());
        for (auto& child : o.children()) walk(*child);
    };
    walk(topPanel);
    return rects;
}

bool overlap(const Rect& a, const Rect& b, float by) {
    return a.x + by < b.x + b.width && b.x + by < a.x + a.width && a.y + by < b.y + b.height &&
           b.y + by < a.y + a.height;
}

Vec2 centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

// Each case loads one play scene at one screen size. A failed assertion in SetUp keeps gtest from
// running the test body, so the tests may use game and play without checking them again.
class PlayLayout : public ::testing::TestWithParam<PlayOnScreen> {
protected:
    void SetUp() override {
        game = showScene(scene(), size());
        ASSERT_NE(game, nullptr);
        play = game->behaviour<GamePlay>();
        ASSERT_NE(play, nullptr);
    }
    const std::string& scene() const { return std::get<0>(GetParam()); }
    ScreenSize size() const { return std::get<1>(GetParam()); }
    // Difference areas are reached by child order, 0 to 4, under "Top" or "Bottom". The picture
    // and the child must exist, since both lookups are dereferenced directly.
    SceneObject& area(const char* picture, int k) {
        return *game->find(std::string("GamePlay/") + picture)->child(k);
    }

    std::unique_ptr<TestGame> game;
    GamePlay* play = nullptr;
};

// Upright the bar lies above the pictures; side by side it stands beside them.
TEST_P(PlayLayout, BothPicturesAreWhollyOnScreenAndClearOfTheTopBar) {
    std::vector<Rect> bar = barRects(*game->find("TopPanel"));
    Rect top = game->find("GamePlay/Top")->rect()->screenRect();
    Rect bottom = game->find("GamePlay/Bottom")->rect()->screenRect();
    for (const Rect& r : {top, bottom}) {
        EXPECT_GE(r.x, -kPixel);
        EXPECT_GE(r.y, -kPixel);
        EXPECT_LE(r.x + r.width, static_cast<float>(size().width) + kPixel);
        EXPECT_LE(r.y + r.height, static_cast<float>(size().height) + kPixel);
        for (const Rect& b : bar)
            EXPECT_FALSE(overlap(r, b, kPixel)) << "a picture reaches under the top bar";
    }
    bool stacked = bottom.y + bottom.height <= top.y + kPixel;
    bool sideBySide = top.x + top.width <= bottom.x + kPixel;
    EXPECT_TRUE(stacked || sideBySide) << "the pictures overlap";
}

// The clock stands still while the game is paused: the pictures must not be there to study.
TEST_P(PlayLayout, ThePauseHidesBothPictures) {
    play->ShowPauseMenu();
    SceneObject* pause = game->find("PausePanel");
    ASSERT_TRUE(pause && pause->activeSelf());
    Rect cover = pause->rect()->screenRect();
    EXPECT_EQ(pause->get<Image>()->color.a, 1.0f);
    for (const char* picture : {"GamePlay/Top", "GamePlay/Bottom"}) {
        Rect r = game->find(picture)->rect()->screenRect();
        EXPECT_TRUE(cover.contains({r.x, r.y}) && cover.contains({r.x + r.width, r.y + r.height}))
            << picture << " shows beside the pause";
    }
}

TEST_P(PlayLayout, DifferenceAreasAreBigEnoughToTap) {
    for (const char* picture : {"Top", "Bottom"})
        for (int k = 0; k < 5; ++k) {
            // Measured in canvas units, not pixels, so one limit serves all the checked screens.
            // The shorter side decides: 110 by 300 passes, 109 by 300 fails.
            Rect r = canvasUnits(area(picture, k));
            EXPECT_GE(std::min(r.width, r.height), 110) << picture << " area " << k;
        }
}

// Upright, the boxes stand on one row, at topPanelYPos in the canvas's own coordinates; in the bar
// beside the pictures, one above the other in finding order.
TEST_P(PlayLayout, CheckBoxesSitOnTheRowOrInTheColumnOfTheBar) {
    SceneObject* canvas = play->canvas.get();
    SceneObject* row = game->find("TopPanel/CorrectDetection");
    const std::string& shown = game->world().activeSceneName();
    if (shown == "GamePlay_Landscape") {
        for (int i = 1; i < row->childCount(); ++i) {
            Rect above = row->child(i - 1)->rect()->screenRect(), box = row->child(i)->rect()->screenRect();
            EXPECT_NEAR(centre(box).x, centre(above).x, 0.01f) << "box " << i;
            EXPECT_LE(box.y + box.height, above.y + kPixel) << "box " << i << " is not below the one before";
        }
        return;
    }
    bool lowerRow = shown == "GamePlay_iPhoneX" || shown == "GamePlay_Ipad";
    float offset = lowerRow ? -90.0f : -130.0f;
    float rowY = canvas->rect()->size().y / 2 + offset;
    for (int i = 0; i < row->childCount(); ++i) {
        SceneObject* box = row->child(i);
        Vec2 at = canvas->rect()->screenPointToLocalPoint(centre(box->rect()->screenRect()));
        EXPECT_NEAR(at.x, box->localPosition().x, 0.01f) << "box " << i;
        EXPECT_NEAR(at.y, rowY, 0.01f) << "box " << i;
    }
    EXPECT_NEAR(play->topPanelYPos, rowY, 0.01f);
}

// The play scene the menu opens for each screen, played.
class PlayOnItsScreen : public PlayLayout {};

// "Tap to continue", while the missed differences show, lies in free space: over neither picture,
// where the rings are.
TEST_P(PlayOnItsScreen, TheShowViewsLineCoversNeitherPicture) {
    play->TimeCompletedPopUp();
    game->wait(1.2f);
    SceneObject* failed = game->find("LevelFailedPanel");
    failed->get<MissedDifferences>()->ShowMissed();
    game->frames(1);
    SceneObject* line = failed->findChild(MissedDifferences::kTapToContinue);
    ASSERT_TRUE(line && line->activeSelf());
    Rect label = line->rect()->screenRect();
    for (const char* picture : {"GamePlay/Top", "GamePlay/Bottom"}) {
        Rect r = game->find(picture)->rect()->screenRect();
        bool overlaps = label.x < r.x + r.width - kPixel && r.x < label.x + label.width - kPixel &&
                        label.y < r.y + r.height - kPixel && r.y < label.y + label.height - kPixel;
        EXPECT_FALSE(overlaps) << "the line lies over " << picture;
    }
    EXPECT_GE(label.y, -kPixel);
    EXPECT_LE(label.y + label.height, float(size().height) + kPixel);
}

TEST_P(PlayOnItsScreen, AFoundDifferenceMarksBothPicturesAndTicksTheFirstBox) {
    game->tapObject(area("Top", 2));
    game->wait(1);
    for (const char* picture : {"Top", "Bottom"}) {
        SceneObject& found = area(picture, 2);
        EXPECT_TRUE(found.findChild("Mark")->activeSelf()) << picture;
        EXPECT_FALSE(found.get<Image>()->raycastTarget) << "a found area stays out of the hint's way";
    }
    SceneObject* firstBox = game->find("TopPanel/CorrectDetection")->child(0);
    SceneObject* trail = firstBox->findChild("Trail");
    ASSERT_TRUE(trail && trail->findChild("Tick")) << "the trail stays on its box";
    Rect tick = trail->findChild("Tick")->rect()->screenRect();
    Rect box = firstBox->rect()->screenRect();
    EXPECT_NEAR(centre(tick).x, centre(box).x, kPixel);
    EXPECT_NEAR(centre(tick).y, centre(box).y, kPixel);
    EXPECT_NEAR(tick.width, box.width, kPixel) << "the tick fills its box";
    // The mark takes the next tap on the same spot: no penalty.
    game->tapObject(area("Top", 2));
    EXPECT_EQ(play->seconds, 119);
    EXPECT_EQ(play->markCounter, 1);
}

// Level 1 leaves the top picture's upper left corner free of differences.
TEST_P(PlayOnItsScreen, ATapOnThePictureOutsideTheAreasIsAWrongTap) {
    Rect top = game->find("GamePlay/Top")->rect()->screenRect();
    float x = top.x + 12, yFromTop = static_cast<float>(size().height) - (top.y + top.height) + 12;
    game->tap(x, yFromTop);
    game->wait(static_cast<float>(GamePlay::kDoubleTapSeconds));  // no double tap can follow now
    EXPECT_EQ(play->seconds, 105);
    EXPECT_NE(game->find("SafeArea/WrongSign"), nullptr) << "the wrong-tap sign shows where the finger was";
}

std::vector<PlayOnScreen> everyPlaySceneOnEveryScreen() {
    std::vector<PlayOnScreen> cases;
    for (const std::string& scene : buildScenes())
        if (isPlayScene(scene))
            for (ScreenSize size : checkedSizes()) cases.emplace_back(scene, size);
    return cases;
}

std::vector<PlayOnScreen> eachScreenWithItsPlayScene() {
    std::vector<PlayOnScreen> cases;
    for (ScreenSize size : checkedSizes()) cases.emplace_back(playSceneFor(size), size);
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<PlayOnScreen>& info) {
    return std::get<0>(info.param) + "_" + toString(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Build, PlayLayout, ::testing::ValuesIn(everyPlaySceneOnEveryScreen()), caseName);
// A suite of its own, so the tests that play run just on matching pairs of scene and screen; the
// PlayLayout tests are not repeated for it.
INSTANTIATE_TEST_SUITE_P(Build, PlayOnItsScreen, ::testing::ValuesIn(eachScreenWithItsPlayScene()), caseName);

// Every level of the table: its pictures load and its five areas lie inside both pictures.
TEST(PlayLevels, EveryLevelShowsItsPicturesWithItsAreasInside) {
    // One game is carried through all the levels by NextLevel, so the rounds depend on each other
    // and on starting at level 1.
    auto game = showScene("GamePlay", {1080, 1920});
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->behaviour<GamePlay>()->markPositions.size(), 30u);
    for (int level = 1; level <= 30; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Fetched anew in each round rather than kept across NextLevel, which may leave an earlier
        // pointer stale.
        auto* play = game->behaviour<GamePlay>();
        ASSERT_NE(play, nullptr);
        const std::vector<Vec2>& positions =
            play->markPositions[static_cast<std::size_t>(level - 1)].Positions;
        ASSERT_GE(positions.size(), 5u);
        for (const char* picture : {"Top", "Bottom"}) {
            SceneObject* pictureObject = game->find(std::string("GamePlay/") + picture);
            Image* image = pictureObject->get<Image>();
            ASSERT_TRUE(image->sprite);
            // For level 7 the paths are "Top/Level_top_7" and "Bottom/Level_bottom_7".
            EXPECT_EQ(image->sprite->path, std::string(picture) + "/Level_" +
                                               (picture[0] == 'T' ? "top_" : "bottom_") +
                                               std::to_string(level));
            Vec2 half = pictureObject->rect()->size() * 0.5f;
            for (int k = 0; k < 5; ++k) {
                SceneObject* area = pictureObject->child(k);
                Vec3 at = area->localPosition();
                Vec2 reach = area->rect()->size() * 0.5f;
                EXPECT_EQ((Vec2{at.x, at.y}), positions[static_cast<std::size_t>(k)]);
                // Positions count from the picture's middle, so distance plus half the area's size
                // must stay within half the picture. In a picture 1000 wide, an area 120 wide fits
                // at x 440 (440 + 60 = 500) but not at 441.
                EXPECT_LE(std::abs(at.x) + reach.x, half.x)
                    << picture << " area " << k << " leaves the picture";
                EXPECT_LE(std::abs(at.y) + reach.y, half.y)
                    << picture << " area " << k << " leaves the picture";
            }
        }
        EXPECT_EQ(errorLines(*game), "");
        // No step follows the last level. The two frames let the next level come up before it is
        // examined.
        if (level < 30) {
            play->NextLevel();
            game->frames(2);
        }
    }
}

}  // namespace
}  // namespace sd::test
