// The settings pop-up: the toggles' pictures follow the sound manager's settings, a toggle flips and
// stores its setting with the click heard before the flip, and the pop-up's open-and-close timing.
#include <gtest/gtest.h>

#include "menus/main_menu.h"
#include "menus/settings.h"
#include "platform/scene/object.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/scene/world.h"
#include "tests/menus/menu_fixture.h"

namespace sd::test {
namespace {

const char* kClick = "audio start click \"SoundManager\"";

class SettingsTest : public ::testing::Test {
protected:
    void open(std::map<std::string, int> prefs = {}) {
        writeMenuSprites(content);
        game = makeGame(content, {{"MainMenu", sceneWithServices(menuCanvas())}}, Screen{}, std::move(prefs));
        ASSERT_TRUE(load(*game, "MainMenu"));
    }
    // Opens the pop-up as the settings button does and lets it take touches.
    void openSettings() {
        game->behaviour<MainMenu>()->OpenSettings();
        game->wait(1.05f);
        game->takeLines();
    }
    SceneObject& root() { return *game->find("Canvas/Settings"); }
    SceneObject& bg() { return *game->find("Canvas/Settings/BG"); }
    Settings& settings() { return *root().get<Settings>(); }
    void expectToggle(const char* name, const char* normal, const char* held) {
        SceneObject* toggle = game->find(std::string("Canvas/Settings/BG/") + name);
        EXPECT_EQ(toggle->get<Image>()->sprite->path, normal) << name;
        const SpriteState& states = toggle->get<Button>()->spriteState;
        ASSERT_TRUE(states.pressedSprite) << name;
        EXPECT_EQ(states.pressedSprite->path, held) << name;
        EXPECT_FALSE(states.highlightedSprite) << name;
        EXPECT_FALSE(states.disabledSprite) << name;
    }
    bool takesTouches() { return root().get<Image>()->raycastTarget; }
    void expectScale(float scale) {
        Vec3 s = bg().localScale();
        EXPECT_NEAR(s.x, scale, 1e-6f);
        EXPECT_NEAR(s.y, scale, 1e-6f);
        EXPECT_NEAR(s.z, scale, 1e-6f);
    }
    // The opening effect's first step runs within the opening: a frame's share of the grow from 0.1
    // to 1.1 over 0.5 s.
    void expectGrowingFromATenth() { expectScale(0.1f + 1.0f * (TestGame::kFrame / 0.5f)); }

    TempContent content;
    GamePtr game;
};

TEST_F(SettingsTest, WithSoundOnTheToggleShowsTheOnPicturesAndSwitchingOffClicksFirst) {
    open();
    openSettings();
    expectToggle("Sound", "sound_on", "sound_on_held");
    game->tapObject(*game->find("Canvas/Settings/BG/Sound"));
    EXPECT_TRUE(game->saw(kClick));
    EXPECT_EQ(game->prefs().getInt("_sound_", -1), 0);
    expectToggle("Sound", "sound_off", "sound_off_held");
}

TEST_F(SettingsTest, WithSoundOffSwitchingOnIsSilentAndShowsTheOnPicturesAgain) {
    open({{"_sound_", 0}});
    openSettings();
    expectToggle("Sound", "sound_off", "sound_off_held");
    settings().ToggleSound();
    EXPECT_FALSE(game->saw(kClick));
    EXPECT_EQ(game->prefs().getInt("_sound_", -1), 1);
    expectToggle("Sound", "sound_on", "sound_on_held");
}

TEST_F(SettingsTest, SwitchingMusicOffStopsItAtOnce) {
    open();
    openSettings();
    expectToggle("Music", "music_on", "music_on_held");
    settings().ToggleMusic();
    EXPECT_TRUE(game->saw(kClick));
    EXPECT_TRUE(game->saw("audio stop music \"SoundManager\""));
    EXPECT_EQ(game->prefs().getInt("_music_", -1), 0);
    expectToggle("Music", "music_off", "music_off_held");
    settings().ToggleMusic();
    EXPECT_TRUE(game->saw("audio start music \"SoundManager\""));
    expectToggle("Music", "music_on", "music_on_held");
}

// Relaxed is off until the player switches it on; it is kept as 0 or 1, and clicks both ways, since
// it is no sound setting.
TEST_F(SettingsTest, RelaxedStartsOffAndTheToggleStoresItBothWaysWithAClick) {
    open();
    openSettings();
    expectToggle("Relaxed", "relaxed_off", "relaxed_off_held");
    EXPECT_EQ(game->prefs().getInt("_relaxed_", -1), -1);
    game->tapObject(*game->find("Canvas/Settings/BG/Relaxed"));
    EXPECT_TRUE(game->saw(kClick));
    EXPECT_EQ(game->prefs().getInt("_relaxed_", -1), 1);
    expectToggle("Relaxed", "relaxed_on", "relaxed_on_held");
    game->takeLines();
    settings().ToggleRelaxed();
    EXPECT_TRUE(game->saw(kClick));
    EXPECT_EQ(game->prefs().getInt("_relaxed_", -1), 0);
    expectToggle("Relaxed", "relaxed_off", "relaxed_off_held");
}

TEST_F(SettingsTest, ARelaxedPlayerFindsTheToggleOn) {
    open({{"_relaxed_", 1}});
    openSettings();
    expectToggle("Relaxed", "relaxed_on", "relaxed_on_held");
}

TEST_F(SettingsTest, OpeningGrowsThePanelFromATenthAndTakesTouchesAtOnce) {
    open();
    game->behaviour<MainMenu>()->OpenSettings();
    EXPECT_TRUE(game->saw(kClick));
    EXPECT_TRUE(root().activeSelf());
    EXPECT_TRUE(takesTouches());
    expectGrowingFromATenth();
    EXPECT_TRUE(game->saw("info Scale .... Started"));
    game->wait(1.05f);
    EXPECT_TRUE(takesTouches());
    expectScale(1);
}

TEST_F(SettingsTest, TheCloseButtonClicksAndHidesThePopUpHalfASecondLater) {
    open();
    openSettings();
    game->tapObject(*game->find("Canvas/Settings/BG/Close"));
    EXPECT_TRUE(game->saw(kClick));
    game->wait(0.45f);
    EXPECT_TRUE(root().activeSelf());
    EXPECT_TRUE(takesTouches());  // the shrinking pop-up still stands over the menu
    game->wait(0.1f);
    EXPECT_FALSE(root().activeSelf());
    expectScale(0.1f);
}

TEST_F(SettingsTest, CloseSettingsAloneIsSilent) {
    open();
    openSettings();
    settings().CloseSettings();
    game->wait(0.55f);
    EXPECT_FALSE(game->saw(kClick));
    EXPECT_FALSE(root().activeSelf());
}

TEST_F(SettingsTest, AReopenedPopUpStartsAgainAtATenth) {
    open();
    openSettings();
    settings().Menu();
    game->wait(0.55f);
    ASSERT_FALSE(root().activeSelf());
    bg().setLocalScale(Vec3::all(0.5f));  // wherever the panel was left, the opening starts it at 0.1
    game->behaviour<MainMenu>()->OpenSettings();
    EXPECT_TRUE(root().activeSelf());
    expectGrowingFromATenth();
    // The pictures were set before the first opening and after each toggle; they still hold.
    expectToggle("Sound", "sound_on", "sound_on_held");
}

// However soon after a close the pop-up is opened again, it stays open, at its full size.
TEST_F(SettingsTest, OpeningAgainWhileItClosesWithdrawsTheClose) {
    open();
    for (float closing : {0.0f, 0.2f, 0.45f}) {
        openSettings();
        settings().Menu();
        game->wait(closing);
        game->behaviour<MainMenu>()->OpenSettings();
        game->wait(1);
        EXPECT_TRUE(root().activeSelf()) << closing;
        EXPECT_TRUE(takesTouches()) << closing;
        expectScale(1);
        EXPECT_FALSE(settings().isInvoking()) << closing;
    }
}

}  // namespace
}  // namespace sd::test
