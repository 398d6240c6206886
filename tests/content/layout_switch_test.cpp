// A desktop window resized across the square: the screen on view keeps its layout, and the next
// scene loaded takes the layout of the new shape - the play scene the menu picks and the level
// select's own.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/scene/world.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

Screen whole(int width, int height) {
    return {width, height, {0, 0, static_cast<float>(width), static_cast<float>(height)}, false};
}

struct Resize {
    const char* name;
    Screen from, to;
    const char* playScene;  // the one the menu opens on the new shape
    Vec2 menuReference;     // the level select's reference size on the new shape
};

void PrintTo(const Resize& c, std::ostream* out) { *out << c.name; }

class LayoutSwitch : public ::testing::TestWithParam<Resize> {};

TEST_P(LayoutSwitch, TheNextSceneLoadedTakesTheNewShapesLayout) {
    const Resize& c = GetParam();
    TestGame game(SPOTDIFF_CONTENT_DIR, c.from);
    ASSERT_TRUE(game.start());
    game.wait(3.5f);
    Vec2 before = game.find("Canvas")->get<CanvasScaler>()->referenceResolution;
    game.resize(c.to);
    game.frames(2);
    EXPECT_EQ(game.find("Canvas")->get<CanvasScaler>()->referenceResolution, before)
        << "the level select on view keeps its layout";
    game.tapObject(*game.find("Level1"));
    game.wait(1);
    EXPECT_EQ(game.world().activeSceneName(), c.playScene);
    game.tapObject(*game.find("TopPanel/Pause"));
    game.wait(1.2f);
    game.tapObject(*game.find("PausePanel/BG/Menu"));
    game.wait(1);
    ASSERT_EQ(game.world().activeSceneName(), "MainMenu");
    EXPECT_EQ(game.find("Canvas")->get<CanvasScaler>()->referenceResolution, c.menuReference);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, LayoutSwitch,
    ::testing::Values(
        Resize{"UprightToWide", whole(1080, 1920), whole(1920, 1080), "GamePlay_Landscape", {2160, 1280}},
        Resize{"WideToUpright", whole(1920, 1080), whole(1080, 1920), "GamePlay", {1080, 1920}}),
    [](const ::testing::TestParamInfo<Resize>& info) { return info.param.name; });

}  // namespace
}  // namespace sd::test
