// The splash screen: its progress image fills over 2.5 s on the game clock, never past full, and
// the menu takes over 3 s after the splash's first frame.
#include <gtest/gtest.h>

#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "menus/splash.h"
#include "platform/scene/world.h"
#include "tests/menus/menu_fixture.h"

namespace sd::test {
namespace {

std::string splashScene(float startFill) {
    return R"({"objects": [
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "CanvasScaler"}],
   "children": [{"name": "Fill", "components": [{"type": "RectTransform", "size": [600, 40]},
       {"type": "Image", "imageType": "filled", "fillAmount": )" +
           std::to_string(startFill) + R"(}]}]},
  {"name": "Splash", "components": [{"type": "Splash", "fillImage": "Canvas/Fill"}]}]})";
}

class SplashTest : public ::testing::TestWithParam<float> {
protected:
    void open(float startFill) {
        game = makeGame(content, {{"Splash", splashScene(startFill)}, {"MainMenu", R"({"objects": []})"}});
        ASSERT_TRUE(game->world().loadSceneNow("Splash"));
    }
    float fill() { return game->find("Canvas/Fill")->get<Image>()->fillAmount; }
    TempContent content;
    GamePtr game;
};

TEST_P(SplashTest, FillsFromItsStartToFullOverTwoAndAHalfSeconds) {
    const float start = GetParam();
    open(start);
    game->frames(1);
    // The routine's first step runs inside the splash's start, so by the end of the first frame the
    // image has already taken its second step: one frame's worth of the fill.
    EXPECT_NEAR(fill(), start + (1 - start) * (TestGame::kFrame / 2.5f), 1e-6f);
    game->wait(1.25f - TestGame::kFrame);
    EXPECT_NEAR(fill(), start + (1 - start) * 0.5f, 1e-4f);
    // Full from the step at which 2.5 s have added up (the sum of frame times, in single precision).
    game->wait(1.25f + TestGame::kFrame);
    EXPECT_EQ(fill(), 1.0f);
    game->wait(0.3f);
    EXPECT_EQ(fill(), 1.0f);
}

TEST_P(SplashTest, OneLongFrameFillsTheImageExactlyAndNoMore) {
    open(GetParam());
    game->app().frame(3.5f);
    EXPECT_EQ(fill(), 1.0f);
    game->frames(2);
    EXPECT_EQ(fill(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(StartingFills, SplashTest, ::testing::Values(0.0f, 0.5f), [](const auto& info) {
    return "From" + std::to_string(static_cast<int>(info.param * 100)) + "Percent";
});

TEST(SplashFlowTest, TheMenuReplacesTheSplashThreeSecondsAfterItsFirstFrame) {
    TempContent content;
    auto game = makeGame(content, {{"Splash", splashScene(0)}, {"MainMenu", R"({"objects": []})"}});
    ASSERT_TRUE(game->start());
    EXPECT_EQ(game->world().activeSceneName(), "Splash");
    game->wait(2.95f);
    EXPECT_FALSE(game->saw("scene MainMenu"));
    EXPECT_EQ(game->world().activeSceneName(), "Splash");
    game->wait(0.1f);
    EXPECT_TRUE(game->saw("scene MainMenu"));
    EXPECT_EQ(game->world().activeSceneName(), "MainMenu");
}

TEST(SplashFlowTest, WithoutAnImageToFillTheMenuStillFollows) {
    TempContent content;
    auto game = makeGame(
        content, {{"Splash", R"({"objects": [{"name": "Splash", "components": [{"type": "Splash"}]}]})"},
                  {"MainMenu", R"({"objects": []})"}});
    ASSERT_TRUE(game->start());
    EXPECT_TRUE(game->saw("error Splash on Splash: fillImage has no Image to fill"));
    game->wait(3.1f);
    EXPECT_EQ(game->world().activeSceneName(), "MainMenu");
}

// Where the content streams in (the browser), the bar shows what has arrived when that is behind the
// time, and the menu waits for its own content, then follows within a check's interval.
TEST(SplashFlowTest, WithTheMenusContentOnItsWayTheBarShowsTheArrivalsAndTheMenuWaitsForIt) {
    TempContent content;
    auto game = makeGame(content, {{"Splash", splashScene(0)}, {"MainMenu", R"({"objects": []})"}});
    game->setContentArrived(0.4f, {"MainMenu"});
    ASSERT_TRUE(game->start());
    game->wait(2.0f);
    EXPECT_NEAR(game->find("Canvas/Fill")->get<Image>()->fillAmount, 0.4f, 1e-6f);
    game->wait(2.0f);
    EXPECT_EQ(game->world().activeSceneName(), "Splash");
    game->setContentArrived(0.9f, {});
    game->frames(1);
    EXPECT_NEAR(game->find("Canvas/Fill")->get<Image>()->fillAmount, 0.9f, 1e-6f);
    game->wait(Splash::kMenuContentCheck + TestGame::kFrame);
    EXPECT_EQ(game->world().activeSceneName(), "MainMenu");
}

// Content that arrives ahead of the time changes nothing: the bar follows the time.
TEST(SplashFlowTest, ContentAheadOfTheTimeLeavesTheTimingAsItIs) {
    TempContent content;
    auto game = makeGame(content, {{"Splash", splashScene(0)}, {"MainMenu", R"({"objects": []})"}});
    game->setContentArrived(0.8f, {});
    ASSERT_TRUE(game->start());  // the first frame
    game->wait(1.25f - TestGame::kFrame);
    EXPECT_NEAR(game->find("Canvas/Fill")->get<Image>()->fillAmount, 0.5f, 1e-4f);
    game->setContentArrived(1.0f, {});
    game->wait(1.7f);
    EXPECT_EQ(game->world().activeSceneName(), "Splash");
    game->wait(0.1f);
    EXPECT_EQ(game->world().activeSceneName(), "MainMenu");
}

}  // namespace
}  // namespace sd::test
