// The level-select screen: which level buttons are locked, which play scene a level starts in for
// each screen shape, the scaler on squat screens, the locked level's refusal and the store page.
#include <gtest/gtest.h>

#include "menus/main_menu.h"
#include "platform/scene/object.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/scene/world.h"
#include "progress/game_controller.h"
#include "tests/menus/menu_fixture.h"

namespace sd::test {
namespace {

const char* kEmpty = R"({"objects": []})";

class MainMenuTest : public ::testing::Test {
protected:
    // Puts a menu with 30 level buttons on a screen of the given shape, with `prefs` as the stored
    // progress. The sprites go to disk before the game is made and the scene loaded. A failed load
    // ends only this function, not the test that called it, because ASSERT_TRUE returns from the
    // function it stands in.
    void open(Screen screen, std::map<std::string, int> prefs) {
        writeMenuSprites(content);
        game = makeGame(content,
                        {{"MainMenu", sceneWithServices(menuCanvas())},
                         {"GamePlay", kEmpty},
                         {"GamePlay_iPhoneX", kEmpty},
                         {"GamePlay_Ipad", kEmpty},
                         {"GamePlay_Landscape", kEmpty}},
                        screen, std::move(prefs));
        ASSERT_TRUE(load(*game, "MainMenu"));
    }
    MainMenu& menu() { return *game->behaviour<MainMenu>(); }
    SceneObject& level(int k) { return *game->find("Canvas/L" + std::to_string(k)); }
    // Reads the lock from the picture and checks it against the button: one showing the lock must
    // refuse presses, and one without it must accept them. A button without a sprite counts as
    // unlocked.
    bool locked(int k) {
        const Image* image = level(k).get<Image>();
        bool showsLock = image->sprite && image->sprite->path == "lock";
        EXPECT_EQ(showsLock, !level(k).get<Button>()->interactable) << "level " << k;
        return showsLock;
    }
    int playable() {
        int n = 0;
        for (int k = 1; k <= 30; ++k) n += locked(k) ? 0 : 1;
        return n;
    }
    // Declared before the game so that it is destroyed after it: members go in reverse order, and
    // the game was made on this directory.
    TempContent content;
    GamePtr game;
};

// `name` becomes part of the test's name, so it may hold only letters, digits and underscores.
struct LockCase {
    const char* name;
    std::map<std::string, int> prefs;
    int playable;
};

class MainMenuLockTest : public MainMenuTest, public ::testing::WithParamInterface<LockCase> {};

// The count alone would also pass if the wrong buttons were open, so the loop checks that the open
// ones are exactly 1 up to the expected number.
TEST_P(MainMenuLockTest, ButtonsAboveTheHighestUnlockedLevelShowTheLockAndIgnorePresses) {
    open(Screen{}, GetParam().prefs);
    EXPECT_EQ(playable(), GetParam().playable);
    for (int k = 1; k <= GetParam().playable; ++k) {
        EXPECT_EQ(level(k).get<Image>()->sprite->path, "level") << "level " << k;
        EXPECT_TRUE(level(k).get<Button>()->interactable) << "level " << k;
    }
}

// An empty store opens level 1 alone. A stored 31 lies one past the last button, so all 30 are
// open and the count stops there.
INSTANTIATE_TEST_SUITE_P(Progress, MainMenuLockTest,
                         ::testing::Values(LockCase{"FirstRun", {}, 1},
                                           LockCase{"PartWay", {{"level", 7}}, 7},
                                           LockCase{"AllDone", {{"level", 31}}, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// A real tap is stopped at the disabled button and never reaches ChangeScene, so not even the
// refusal's sound plays. The level number stays 0, as no level was chosen.
TEST_F(MainMenuTest, ALockedButtonDoesNothingWhenTapped) {
    open(Screen{}, {{"level", 3}});
    game->takeLines();
    game->tapObject(level(4));
    game->frames(2);
    EXPECT_EQ(game->world().activeSceneName(), "MainMenu");
    EXPECT_FALSE(game->saw("audio start wrong \"one shot audio\""));
    EXPECT_FALSE(game->saw("audio start click \"SoundManager\""));
    EXPECT_EQ(GameController::Instance->GetLevelNo(), 0);
}

TEST_F(MainMenuTest, EachVisitLocksByTheStoredProgressNotByWhatTheControllerLastRead) {
    open(Screen{}, {{"level", 3}});
    EXPECT_EQ(playable(), 3);
    // Progress stored meanwhile (a level completed) is what the next visit of the menu shows.
    game->prefs().setInt("level", 7);
    // Visits the menu again within the same game, so the controller has already read 3 once;
    // reading 7 now shows that the progress was taken from the store anew.
    game->world().loadScene("MainMenu");
    game->frames(2);
    EXPECT_EQ(playable(), 7);
    EXPECT_EQ(GameController::Instance->levelUnlocked, 7);
}

TEST_F(MainMenuTest, ALockedLevelPlaysTheWrongSoundAndStaysOnTheMenu) {
    open(Screen{}, {{"level", 3}});
    game->takeLines();
    // Called directly, because a tap on the disabled button would not get this far. This reaches
    // the refusal inside ChangeScene itself.
    menu().ChangeScene(4);
    game->frames(2);
    EXPECT_TRUE(game->saw("audio start wrong \"one shot audio\""));
    EXPECT_FALSE(game->saw("audio start click \"SoundManager\""));
    EXPECT_EQ(game->world().activeSceneName(), "MainMenu");
    EXPECT_EQ(GameController::Instance->GetLevelNo(), 0);
}

TEST_F(MainMenuTest, AnUnlockedLevelIsChosenBeforeItsSceneLoadsWithAClick) {
    open(Screen{}, {{"level", 7}});
    game->takeLines();
    game->tapObject(level(6));
    EXPECT_EQ(GameController::Instance->GetLevelNo(), 6);
    EXPECT_TRUE(game->saw("audio start click \"SoundManager\""));
    EXPECT_TRUE(game->saw("scene GamePlay"));
    EXPECT_EQ(game->world().activeSceneName(), "GamePlay");
    // The play scene here is empty and brings no controller of its own, so the chosen number has
    // to outlive the menu's scene.
    EXPECT_EQ(GameController::Instance->GetLevelNo(), 6);
}

TEST_F(MainMenuTest, TheStartWritesTheHeightOfTheMenusRectangle) {
    // This screen equals the scaler's reference resolution, so the scale is 1 and the canvas is
    // 1920 high in its own units too.
    open(Screen{1080, 1920, {}, false}, {});
    EXPECT_TRUE(game->saw("info 1920"));
}

TEST_F(MainMenuTest, MoreAppsOpensTheStorePageFromTheSettings) {
    open(Screen{}, {});
    menu().OpenMoreApps();
    EXPECT_TRUE(game->saw("url https://example.com/apps"));
}

// `fitsHeight` is the scaler's expected match: true stands for 1, by height, and false for 0, by
// width.
struct ShapeCase {
    int width, height;
    const char* scene;
    bool fitsHeight;
};

class MainMenuShapeTest : public MainMenuTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(MainMenuShapeTest, TheScreenRatioChoosesThePlaySceneAndTheMenusScaler) {
    const ShapeCase& c = GetParam();
    // Stored progress of 31 unlocks level 30, so ChangeScene cannot refuse it and the screen's
    // shape alone decides the scene.
    open(Screen{c.width, c.height, {}, false}, {{"level", 31}});
    EXPECT_EQ(game->find("Canvas")->get<CanvasScaler>()->matchWidthOrHeight, c.fitsHeight ? 1.0f : 0.0f);
    menu().ChangeScene(30);
    game->frames(1);
    EXPECT_EQ(game->world().activeSceneName(), c.scene);
}

// The ratio is height divided by width: 1600 x 1920 gives 1.2 and 1000 x 1199 gives 1.199, which
// falls out of the Ipad band. 1920 x 1080 gives 0.56, below 1, and so is landscape.
INSTANTIATE_TEST_SUITE_P(Screens, MainMenuShapeTest,
                         ::testing::Values(ShapeCase{1080, 1920, "GamePlay", false},          // 1.78
                                           ShapeCase{1125, 2436, "GamePlay_iPhoneX", false},  // 2.17
                                           ShapeCase{1536, 2048, "GamePlay_Ipad", true},      // 1.33
                                           ShapeCase{1600, 1920, "GamePlay_Ipad", true},      // exactly 1.2
                                           ShapeCase{1280, 1920, "GamePlay_Ipad", true},      // exactly 1.5
                                           ShapeCase{1000, 1940, "GamePlay_iPhoneX", false},  // exactly 1.94
                                           ShapeCase{1080, 2040, "GamePlay", false},          // 1.89
                                           ShapeCase{1000, 1199, "GamePlay", false},  // just below 1.2
                                           ShapeCase{1440, 1440, "GamePlay", false},  // square
                                           ShapeCase{1920, 1080, "GamePlay_Landscape", false}),
                         [](const auto& info) {
                             const ShapeCase& c = info.param;
                             return std::to_string(c.width) + "x" + std::to_string(c.height);
                         });

// Asks for the scene by ratio without starting a game, which allows values that whole pixels
// hardly reach. From 1.2 to 1.5 is Ipad, from 1.94 up is iPhoneX, below 1 is Landscape, and the
// gaps between them are plain GamePlay. Each end is tried together with a value about a
// ten-millionth outside it.
TEST(MainMenuRatioTest, TheBandsIncludeTheirEnds) {
    EXPECT_EQ(MainMenu::playSceneFor(1.2f), "GamePlay_Ipad");
    EXPECT_EQ(MainMenu::playSceneFor(1.5f), "GamePlay_Ipad");
    EXPECT_EQ(MainMenu::playSceneFor(1.94f), "GamePlay_iPhoneX");
    EXPECT_EQ(MainMenu::playSceneFor(1.9399999f), "GamePlay");
    EXPECT_EQ(MainMenu::playSceneFor(1.5000001f), "GamePlay");
    EXPECT_EQ(MainMenu::playSceneFor(1.1999999f), "GamePlay");
    EXPECT_EQ(MainMenu::playSceneFor(1.0f), "GamePlay");
    EXPECT_EQ(MainMenu::playSceneFor(0.9999999f), "GamePlay_Landscape");
}

}  // namespace
}  // namespace sd::test
