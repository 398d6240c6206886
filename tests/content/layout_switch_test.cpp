// A desktop window resized across the square: the screen on view takes the layout of the new shape
// at the next frame, and so does every scene loaded after - the play scene the menu picks and the
// level select's own.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_transform.h"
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
    const char* playBack;   // the play scene of the first shape
};

void PrintTo(const Resize& c, std::ostream* out) { *out << c.name; }

class LayoutSwitch : public ::testing::TestWithParam<Resize> {};

TEST_P(LayoutSwitch, TheSceneOnViewAndEveryOneAfterTakeTheNewShapesLayout) {
    const Resize& c = GetParam();
    TestGame game(SPOTDIFF_CONTENT_DIR, c.from);
    ASSERT_TRUE(game.start());
    game.wait(3.5f);
    game.resize(c.to);
    game.frames(1);
    EXPECT_EQ(game.find("Canvas")->get<CanvasScaler>()->referenceResolution, c.menuReference)
        << "the level select on view takes the new layout";
    game.tapObject(*game.find("Level1"));
    game.wait(1);
    EXPECT_EQ(game.world().activeSceneName(), c.playScene);
    game.resize(c.from);
    game.frames(1);
    EXPECT_EQ(game.world().activeSceneName(), c.playBack)
        << "the level on view takes the first shape's layout";
    game.tapObject(*game.find("TopPanel/Pause"));
    game.wait(1.2f);
    game.tapObject(*game.find("PausePanel/BG/Restart"));
    game.wait(1);
    EXPECT_EQ(game.world().activeSceneName(), c.playBack) << "a restart keeps the layout of the shape";
    game.resize(c.to);
    game.frames(1);
    game.tapObject(*game.find("TopPanel/Pause"));
    game.wait(1.2f);
    game.tapObject(*game.find("PausePanel/BG/Menu"));
    game.wait(1);
    ASSERT_EQ(game.world().activeSceneName(), "MainMenu");
    EXPECT_EQ(game.find("Canvas")->get<CanvasScaler>()->referenceResolution, c.menuReference);
}

INSTANTIATE_TEST_SUITE_P(Windows, LayoutSwitch,
                         ::testing::Values(Resize{"UprightToWide",
                                                  whole(1080, 1920),
                                                  whole(1920, 1080),
                                                  "GamePlay_Landscape",
                                                  {2160, 1280},
                                                  "GamePlay"},
                                           Resize{"WideToUpright",
                                                  whole(1920, 1080),
                                                  whole(1080, 1920),
                                                  "GamePlay",
                                                  {1080, 1920},
                                                  "GamePlay_Landscape"}),
                         [](const ::testing::TestParamInfo<Resize>& info) { return info.param.name; });

// Every object with a rectangle by its path (the n-th of a name among its siblings marked "#n"), with
// where it stands on the screen.
std::map<std::string, Rect> placesOnScreen(World& world) {
    std::map<std::string, Rect> places;
    std::function<void(const SceneObject&, const std::string&)> walk = [&](const SceneObject& o,
                                                                           const std::string& path) {
        if (o.rect() && o.activeInHierarchy()) places[path] = o.rect()->screenRect();
        std::map<std::string, int> seen;
        for (auto& child : o.children())
            walk(*child, path + "/" + child->name() + "#" + std::to_string(seen[child->name()]++));
    };
    for (auto& root : world.activeScene()->roots()) walk(*root, root->name());
    return places;
}

struct Turn {
    const char* name;
    Screen from, to;
    const char* scene;  // "MainMenu", or a play scene the level select opens
};

void PrintTo(const Turn& c, std::ostream* out) { *out << c.name; }

class TurnedScreen : public ::testing::TestWithParam<Turn> {
protected:
    // The menu, or level 1 a second in, on `screen`.
    static std::unique_ptr<TestGame> reach(const Turn& c, Screen screen) {
        auto game = std::make_unique<TestGame>(SPOTDIFF_CONTENT_DIR, screen);
        if (!game->start()) return nullptr;
        game->wait(3.5f);
        if (std::string(c.scene) != "MainMenu") {
            game->tapObject(*game->find("Level1"));
            game->wait(1);
        }
        return game;
    }
};

// A screen turned shows just what the same screen shows when loaded on the new shape.
TEST_P(TurnedScreen, LooksAsIfLoadedOnTheNewShape) {
    const Turn& c = GetParam();
    std::unique_ptr<TestGame> turned = reach(c, c.from), fresh = reach(c, c.to);
    ASSERT_TRUE(turned && fresh);
    turned->resize(c.to);
    turned->frames(1);
    ASSERT_EQ(turned->world().activeSceneName(), fresh->world().activeSceneName());
    std::map<std::string, Rect> want = placesOnScreen(fresh->world()), got = placesOnScreen(turned->world());
    for (auto& [path, r] : want) {
        auto it = got.find(path);
        if (it == got.end()) {
            ADD_FAILURE() << path << " is not on view turned";
            continue;
        }
        const Rect& g = it->second;
        EXPECT_TRUE(std::abs(g.x - r.x) < 0.5f && std::abs(g.y - r.y) < 0.5f &&
                    std::abs(g.width - r.width) < 0.5f && std::abs(g.height - r.height) < 0.5f)
            << path << " at (" << g.x << ", " << g.y << ", " << g.width << ", " << g.height
            << "), loaded there at (" << r.x << ", " << r.y << ", " << r.width << ", " << r.height << ")";
    }
}

Screen phone(int width, int height) { return whole(width, height); }

INSTANTIATE_TEST_SUITE_P(
    Phones, TurnedScreen,
    ::testing::Values(Turn{"MenuTurned", phone(390, 844), phone(844, 390), "MainMenu"},
                      Turn{"MenuUpright", phone(844, 390), phone(390, 844), "MainMenu"},
                      Turn{"PlayTurned", phone(390, 844), phone(844, 390), "GamePlay"},
                      Turn{"PlayUpright", phone(844, 390), phone(390, 844), "GamePlay"},
                      Turn{"PlayWindowNarrowed", phone(1080, 1920), phone(1080, 2340), "GamePlay"},
                      Turn{"PlaySquatWindowWidened", phone(1080, 1920), phone(1536, 2048), "GamePlay"}),
    [](const ::testing::TestParamInfo<Turn>& info) { return info.param.name; });

}  // namespace
}  // namespace sd::test
