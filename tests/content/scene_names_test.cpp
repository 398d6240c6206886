// Every scene of the build, on every checked screen: it loads without an error, carries the objects
// the game looks up by name and type, and its buttons call what they say.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "audio/sound_manager.h"
#include "effects/coroutine_utility.h"
#include "gameplay/game_play.h"
#include "menus/main_menu.h"
#include "menus/pause_screen.h"
#include "menus/scroll_panel.h"
#include "menus/settings.h"
#include "menus/splash.h"
#include "platform/anim/animator.h"
#include "platform/content/animator_controller.h"
#include "platform/anim/particle_system.h"
#include "platform/scene/audio_source.h"
#include "platform/scene/object.h"
#include "platform/content/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/scene/world.h"
#include "progress/game_controller.h"
#include "screen/safe_area_new.h"
#include "tests/content/shown_scene.h"

namespace sd::test {
namespace {

using SceneOnScreen = std::tuple<std::string, ScreenSize>;

// An empty reference comes back as "(none)" instead of being dereferenced, so a sprite missing
// from a scene fails as a readable path mismatch.
std::string spritePath(const SpriteRef& sprite) { return sprite ? sprite->path : "(none)"; }

// The object at a runner path, with a failure naming the path when it is missing.
SceneObject* need(TestGame& game, const std::string& path) {
    SceneObject* object = game.find(path);
    // The check is non-fatal because gtest's ASSERT macros only work in functions returning void.
    // A null therefore goes back to the caller, which has to test the pointer before using it.
    EXPECT_NE(object, nullptr) << "no object at " << path;
    return object;
}

// A button at `path` whose click calls `component.operation(argument)` on the object at `target`.
void expectBound(TestGame& game, const std::string& path, const std::string& target,
                 const std::string& component, const std::string& operation, int argument = 0) {
    SceneObject* object = need(game, path);
    // A missing object and an object without a Button both end up as a null button, so one
    // assertion stops both. The ASSERT leaves only this helper; the calling check carries on with
    // its next line.
    Button* button = object ? object->get<Button>() : nullptr;
    ASSERT_NE(button, nullptr) << path << " has no Button";
    // Exactly one binding is required: an empty list would make front() undefined, and a second
    // binding would make one click do two things.
    ASSERT_EQ(button->onClick.size(), 1u) << path;
    const ButtonBinding& binding = button->onClick.front();
    // The target is compared as a pointer, so another object with the same name does not pass.
    // Component and operation are joined so that a mismatch prints both halves, for instance
    // "MainMenu.ChangeScene".
    EXPECT_EQ(binding.target.get(), game.find(target)) << path;
    EXPECT_EQ(binding.component + "." + binding.operation, component + "." + operation) << path;
    EXPECT_EQ(binding.argument, argument) << path;
}

// Takes a null object as well and reports it as "(missing)", so callers can pass the result of a
// lookup straight in. A trigger passes when the animator's controller has a clip for it; nothing
// is played here.
void expectTriggers(SceneObject* object, std::initializer_list<const char*> triggers) {
    Animator* animator = object ? object->get<Animator>() : nullptr;
    ASSERT_TRUE(animator && animator->controller)
        << (object ? object->name() : "(missing)") << " needs an Animator";
    for (const char* trigger : triggers)
        EXPECT_NE(animator->controller->clipForTrigger(trigger), nullptr)
            << object->name() << " lacks " << trigger;
}

// With no size delta and no offset the rect adds nothing of its own to the span its anchors give
// it. The ASSERT comes first because both checks below go through the rect.
void expectFullScreenPanel(SceneObject* panel) {
    ASSERT_TRUE(panel && panel->rect());
    EXPECT_EQ(panel->rect()->sizeDelta, (Vec2{0, 0})) << panel->name();
    EXPECT_EQ(panel->anchoredPosition(), (Vec3{0, 0, 0})) << panel->name();
}

// The fixture loads one scene at one screen size for each test, and the tests inspect it as it
// stands after loading. The check functions are split by scene and return void so that they can
// use ASSERT. checkMenu ends by calling checkSettings; checkPlay calls checkDifferenceArea for the
// areas in both pictures and ends with checkPopUps.
class ContentScene : public ::testing::TestWithParam<SceneOnScreen> {
protected:
    void SetUp() override {
        // gtest skips the test body after a fatal failure in SetUp, which is why the tests
        // dereference `game` without testing it again.
        game = showScene(scene(), std::get<1>(GetParam()));
        ASSERT_NE(game, nullptr) << "the scene " << scene() << " did not load";
    }
    // The reference points into the test's parameter, which gtest keeps alive while the test runs.
    const std::string& scene() const { return std::get<0>(GetParam()); }

    void checkSplash();
    void checkMenu();
    void checkSettings();
    void checkPlay();
    void checkDifferenceArea(SceneObject* area);
    void checkPopUps();

    // Owned by the fixture, and gtest builds a new fixture for each test, so nothing a test does
    // to its game carries over to the next one.
    std::unique_ptr<TestGame> game;
};

// A play scene loaded on a screen another play scene is made for takes that one's layout at once.
TEST_P(ContentScene, LoadsWithoutAnError) {
    EXPECT_EQ(errorLines(*game), "");
    ScreenSize size = std::get<1>(GetParam());
    // For a play scene the expected name comes from the screen size alone, not from the scene that
    // was asked for; the other scenes must keep their own name.
    EXPECT_EQ(game->world().activeSceneName(), isPlayScene(scene()) ? playSceneFor(size) : scene());
}

// GameController and SoundManager are reached through their static Instance pointers, so this also
// checks that loading a scene on its own sets both, without having passed through another scene
// first.
TEST_P(ContentScene, CarriesThePersistentObjectsAndACamera) {
    SceneObject* camera = need(*game, "Main Camera");
    EXPECT_TRUE(camera && camera->get<Camera>());
    ASSERT_NE(GameController::Instance, nullptr);
    EXPECT_EQ(GameController::Instance->object().name(), "GameController");
    SoundManager* sound = SoundManager::Instance;
    ASSERT_NE(sound, nullptr);
    // Both players are components of the same type on one object, so the component list is walked
    // instead of asking for a single AudioSource. Their order on the object matters: the first is
    // taken as the music player, the second as the sound player.
    std::vector<AudioSource*> players;
    for (auto& c : sound->object().components())
        if (auto* player = dynamic_cast<AudioSource*>(c.get())) players.push_back(player);
    // Fatal, because the checks below index players[0] and players[1].
    ASSERT_EQ(players.size(), 2u) << "the SoundManager needs a music player and a sound player";
    EXPECT_TRUE(players[0]->loop);
    EXPECT_LT(players[0]->volume, players[1]->volume) << "the music sits under the sounds";
    for (const ClipRef* clip :
         {&sound->btnSound, &sound->GameOver, &sound->LevelComplete, &sound->correctSound, &sound->wrongSound,
          &sound->StartTimer, &sound->timerFast, &sound->timeUp, &sound->confettiBlast, &sound->introMusic})
        EXPECT_TRUE(*clip) << "a SoundManager clip is missing";
}

TEST_P(ContentScene, HasTheObjectsItsBehavioursLookUp) {
    // Any scene other than these two is checked as a play scene. A fatal failure inside a check
    // function returns only from that function, so nothing that relies on its success should be
    // added after these calls.
    if (scene() == "Splash") checkSplash();
    else if (scene() == "MainMenu") checkMenu();
    else checkPlay();
}

void ContentScene::checkSplash() {
    auto* splash = game->behaviour<Splash>();
    ASSERT_NE(splash, nullptr);
    // A missing fillImage is turned into a null Image, so the ASSERT below covers both cases and
    // the later lines can use fillImage freely.
    Image* fill = splash->fillImage ? splash->fillImage->get<Image>() : nullptr;
    ASSERT_NE(fill, nullptr) << "Splash.fillImage needs an Image";
    EXPECT_EQ(splash->fillImage->name(), "Fill");
    EXPECT_EQ(fill->type, Image::Type::Filled);
    EXPECT_EQ(fill->fillMethod, Image::FillMethod::Horizontal);
    EXPECT_EQ(spritePath(fill->sprite), "UI/progress_fill");
    // The background is reached as the direct parent of the fill, so putting another object
    // between the two would break this check.
    SceneObject* bar = splash->fillImage->parent();
    ASSERT_TRUE(bar && bar->get<Image>());
    EXPECT_EQ(spritePath(bar->get<Image>()->sprite), "UI/progress_bg");
    SceneObject* title = need(*game, "Canvas/Title");
    EXPECT_TRUE(title && spritePath(title->get<Image>()->sprite) == "UI/title");
    SceneObject* name = need(*game, "Canvas/Title/Name");
    EXPECT_TRUE(name && name->get<Text>() && name->get<Text>()->text == "spot diff");
}

void ContentScene::checkMenu() {
    SceneObject* canvas = need(*game, "Canvas");
    ASSERT_TRUE(canvas && canvas->get<CanvasScaler>());
    // Taken from the canvas object itself, not searched for in the whole scene, so a MainMenu
    // placed on another object fails here.
    auto* menu = canvas->get<MainMenu>();
    ASSERT_NE(menu, nullptr) << "MainMenu sits on the canvas with its scaler";
    EXPECT_EQ(spritePath(menu->lockSprite), "UI/lock");
    // Fatal, since the loop below indexes the list up to 29.
    ASSERT_EQ(menu->allLevels.size(), 30u);
    for (int level = 1; level <= 30; ++level) {
        std::string name = "Level" + std::to_string(level);
        // Levels count from 1 and the list from 0: Level1 must be at index 0 and Level30 at index
        // 29. The order matters as well as the names, so two swapped entries fail.
        SceneObject* button = menu->allLevels[static_cast<std::size_t>(level - 1)].get();
        ASSERT_TRUE(button && button->name() == name) << "allLevels lists " << name << " at " << level - 1;
        // The binding's argument carries the level number, so a click on Level7 must call
        // ChangeScene(7) on the canvas.
        expectBound(*game, name, "Canvas", "MainMenu", "ChangeScene", level);
        Text* number = button->getInChildren<Text>();
        EXPECT_TRUE(number && number->text == std::to_string(level)) << name;
        EXPECT_EQ(spritePath(button->get<Button>()->spriteState.pressedSprite), "UI/level_button_pressed");
    }
    auto* scroll = game->behaviour<ScrollPanel>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->canvas.get(), canvas);
    // ScrollPanel keeps its pages and dots in separate fields. Gathering them in arrays lets one
    // loop check them, with page 1 at index 0 and page 5 at index 4.
    ObjectRef panels[] = {scroll->panel1, scroll->panel2, scroll->panel3, scroll->panel4, scroll->panel5};
    ObjectRef dots[] = {scroll->dot1, scroll->dot2, scroll->dot3, scroll->dot4, scroll->dot5};
    for (int page = 1; page <= 5; ++page) {
        const ObjectRef& panel = panels[page - 1];
        // Fatal, because the pointer is used right below. Page 1 is checked first, so panels[0] is
        // known to be set before later pages are compared with its parent.
        ASSERT_TRUE(panel && panel->name() == "Panel" + std::to_string(page));
        EXPECT_EQ(panel->parent(), panels[0]->parent()) << "the pages share one parent";
        const ObjectRef& dot = dots[page - 1];
        EXPECT_TRUE(dot && dot->name() == "Dot" + std::to_string(page) && dot->get<Image>());
    }
    // Anchors from (0, 0) to (1, 1) with a zero size delta make the rect exactly as large as its
    // own parent, so the three checks belong together.
    EXPECT_EQ(panels[0]->parent()->rect()->sizeDelta, (Vec2{0, 0})) << "the pages' parent covers the screen";
    EXPECT_EQ(panels[0]->parent()->rect()->anchorMin, (Vec2{0, 0}));
    EXPECT_EQ(panels[0]->parent()->rect()->anchorMax, (Vec2{1, 1}));
    EXPECT_EQ(panels[0]->localPosition().x, 0) << "a fresh player opens on page 1";
    EXPECT_EQ(spritePath(scroll->selectedDot), "UI/dot_on");
    EXPECT_EQ(spritePath(scroll->unSelectedDot), "UI/dot_off");
    // The page to the right comes with the right-pointing arrow, the page to the left with the other.
    expectBound(*game, "NextPage", "Canvas//Pages", "ScrollPanel", "LeftArrow");
    expectBound(*game, "PreviousPage", "Canvas//Pages", "ScrollPanel", "RightArrow");
    expectBound(*game, "SettingsButton", "Canvas", "MainMenu", "OpenSettings");
    expectBound(*game, "MoreApps", "Canvas", "MainMenu", "OpenMoreApps");
    EXPECT_NE(game->behaviour<CoroutineUtility>(), nullptr);
    SceneObject* safeArea = need(*game, "Canvas/SafeArea");
    ASSERT_TRUE(safeArea && safeArea->get<SafeAreaNew>());
    expectFullScreenPanel(safeArea);
    // Comes last, so a fatal failure earlier in this function leaves the settings pop-up unchecked
    // in that run.
    checkSettings();
}

void ContentScene::checkSettings() {
    auto* menu = game->behaviour<MainMenu>();
    // The pop-up is switched off at this point, so this lookup and those of its children depend on
    // paths also reaching inactive objects.
    SceneObject* panel = need(*game, "SettingsPanel");
    ASSERT_TRUE(panel && menu);
    EXPECT_EQ(menu->settingPanel.get(), panel);
    EXPECT_FALSE(panel->activeSelf());
    ASSERT_TRUE(panel->get<Image>());
    EXPECT_FALSE(panel->get<Image>()->raycastTarget) << "the closed pop-up takes no touches";
    auto* settings = panel->get<Settings>();
    ASSERT_NE(settings, nullptr);
    need(*game, "SettingsPanel/BG");
    EXPECT_EQ(settings->soundObj.get(), game->find("SettingsPanel/BG/Sound"));
    EXPECT_EQ(settings->musicObj.get(), game->find("SettingsPanel/BG/Music"));
    EXPECT_EQ(settings->relaxedObj.get(), game->find("SettingsPanel/BG/Relaxed"));
    // Joins the paths with a space after each, which is why the expected strings end in a space.
    // One comparison then covers the number of sprites, their order and empty slots, which show up
    // as "(none)".
    auto paths = [](const std::vector<SpriteRef>& sprites) {
        std::string all;
        for (auto& s : sprites) all += spritePath(s) + " ";
        return all;
    };
    // The "on" sprite stands at index 0 and the "off" sprite at index 1, in the normal and pressed
    // lists alike.
    EXPECT_EQ(paths(settings->soundNormal), "UI/sound_on UI/sound_off ");
    EXPECT_EQ(paths(settings->soundPressed), "UI/sound_on_pressed UI/sound_off_pressed ");
    EXPECT_EQ(paths(settings->musicNormal), "UI/music_on UI/music_off ");
    EXPECT_EQ(paths(settings->musicPressed), "UI/music_on_pressed UI/music_off_pressed ");
    EXPECT_EQ(paths(settings->relaxedNormal), "UI/relaxed_on UI/relaxed_off ");
    EXPECT_EQ(paths(settings->relaxedPressed), "UI/relaxed_on_pressed UI/relaxed_off_pressed ");
    expectBound(*game, "SettingsPanel/BG/Sound", "SettingsPanel", "Settings", "ToggleSound");
    expectBound(*game, "SettingsPanel/BG/Music", "SettingsPanel", "Settings", "ToggleMusic");
    expectBound(*game, "SettingsPanel/BG/Relaxed", "SettingsPanel", "Settings", "ToggleRelaxed");
    expectBound(*game, "SettingsPanel/BG/Close", "SettingsPanel", "Settings", "Menu");
    // The pressed sprites checked above go with a sprite-swap transition, so the three toggles
    // must use that one.
    for (const char* toggle :
         {"SettingsPanel/BG/Sound", "SettingsPanel/BG/Music", "SettingsPanel/BG/Relaxed"})
        EXPECT_EQ(game->find(toggle)->get<Button>()->transition, Button::Transition::SpriteSwap) << toggle;
}

void ContentScene::checkPlay() {
    auto* play = game->behaviour<GamePlay>();
    ASSERT_NE(play, nullptr);
    // The button bindings checked below name their target by the path "GamePlay", so the behaviour
    // has to sit on that very object.
    EXPECT_EQ(&play->object(), game->find("GamePlay"));
    SceneObject* canvas = need(*game, "Canvas");
    ASSERT_TRUE(canvas && canvas->get<Canvas>() && canvas->get<CanvasScaler>());
    // Despite its name, this field must hold the SafeArea child and not the root Canvas object.
    EXPECT_EQ(play->canvas.get(), game->find("Canvas/SafeArea")) << "taps and trails keep clear of notches";
    EXPECT_EQ(play->topPanel.get(), game->find("Canvas/SafeArea/TopPanel"));
    SceneObject* timer = need(*game, "TopPanel/Timer");
    EXPECT_EQ(play->timerText.get(), timer);
    ASSERT_TRUE(timer && timer->get<Text>());
    // The text is read straight after loading; this test runs no frames of its own, so the
    // countdown must still show its full two minutes.
    EXPECT_EQ(timer->get<Text>()->text, "02:00");
    ASSERT_TRUE(play->trailParticle && play->wrongAnim);
    ParticleSystem* trail = play->trailParticle->get<ParticleSystem>();
    ASSERT_NE(trail, nullptr);
    // In world space, particles already emitted stay where they are while the emitter moves on,
    // and that is what leaves a trail.
    EXPECT_EQ(trail->simulationSpace, ParticleSystem::Space::World);
    SceneObject* tick = play->trailParticle->findChild("Tick");
    EXPECT_TRUE(tick && spritePath(tick->get<Image>()->sprite) == "UI/check");
    EXPECT_NE(play->wrongAnim->getInChildren<Image>(), nullptr);
    for (const char* picture : {"Top", "Bottom"}) {
        SceneObject* pictureObject = need(*game, std::string("GamePlay/") + picture);
        ASSERT_TRUE(pictureObject && pictureObject->get<Image>());
        EXPECT_FALSE(pictureObject->get<Image>()->raycastTarget) << picture << " is no hit-test target";
        EXPECT_EQ(pictureObject->rect()->size(), (Vec2{1000, 780}));
        // Fatal, because the loop takes children 0 to 4. The count includes every direct child, so
        // adding a decoration under a picture fails here too; with two pictures, ten areas are
        // checked.
        ASSERT_EQ(pictureObject->childCount(), 5) << picture << " holds the five difference areas";
        for (int k = 0; k < 5; ++k) checkDifferenceArea(pictureObject->child(k));
    }
    SceneObject* row = need(*game, "TopPanel/CorrectDetection");
    ASSERT_TRUE(row);
    // One checkbox for each of the five differences, all still showing the plain box because
    // nothing has been found yet.
    ASSERT_EQ(row->childCount(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(spritePath(row->child(i)->get<Image>()->sprite), "UI/checkbox");
    expectBound(*game, "TopPanel/Hint", "GamePlay", "GamePlay", "Hint");
    expectBound(*game, "TopPanel/Pause", "GamePlay", "GamePlay", "ShowPauseMenu");
    EXPECT_NE(game->behaviour<CoroutineUtility>(), nullptr);
    SceneObject* safeArea = need(*game, "Canvas/SafeArea");
    ASSERT_TRUE(safeArea && safeArea->get<SafeAreaNew>());
    expectFullScreenPanel(safeArea);
    checkPopUps();
}

// An area is an invisible button with three named children, Hint, Mark and Missed, which must be
// present but switched off in a freshly loaded level.
void ContentScene::checkDifferenceArea(SceneObject* area) {
    ASSERT_NE(area, nullptr);
    Image* image = area->get<Image>();
    ASSERT_TRUE(image && area->get<Button>());
    EXPECT_TRUE(image->raycastTarget) << area->name() << " takes the taps on its difference";
    // Zero alpha goes together with the raycast target above: the area cannot be seen, yet it
    // still receives taps.
    EXPECT_EQ(image->color.a, 0) << area->name() << " is invisible";
    expectTriggers(area, {"enter", "ScaleUpDown"});
    SceneObject* hint = area->findChild("Hint");
    ASSERT_TRUE(hint && hint->get<ParticleSystem>());
    EXPECT_FALSE(hint->activeSelf());
    // With playOnAwake off, switching the Hint object on does not by itself start the glow; it has
    // to be played explicitly.
    EXPECT_FALSE(hint->get<ParticleSystem>()->playOnAwake);
    EXPECT_EQ(spritePath(hint->get<ParticleSystem>()->sprite), "UI/glow");
    SceneObject* mark = area->findChild("Mark");
    ASSERT_TRUE(mark && mark->get<Image>());
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_EQ(spritePath(mark->get<Image>()->sprite), "UI/mark");
    EXPECT_TRUE(mark->get<Image>()->raycastTarget) << "a tap on a found difference costs nothing";
    SceneObject* missed = area->findChild("Missed");
    ASSERT_TRUE(missed && missed->get<Image>());
    EXPECT_FALSE(missed->activeSelf());
    EXPECT_EQ(spritePath(missed->get<Image>()->sprite), "UI/missed");
}

// Must run after checkPlay has asserted that the GamePlay behaviour exists, since `play` is used
// here without another test.
void ContentScene::checkPopUps() {
    auto* play = game->behaviour<GamePlay>();
    SceneObject* completed = need(*game, "LevelCompletedPanel");
    SceneObject* failed = need(*game, "LevelFailedPanel");
    SceneObject* pause = need(*game, "PausePanel");
    ASSERT_TRUE(completed && failed && pause);
    EXPECT_EQ(play->LevelCompletedPanel.get(), completed);
    EXPECT_EQ(play->LevelFailedPanel.get(), failed);
    EXPECT_EQ(play->pausePrefab.get(), pause);
    // What the three pop-ups share is checked in one loop: closed at load, placed directly under
    // the safe area, and built on a BG child that carries the panel picture.
    for (SceneObject* popUp : {completed, failed, pause}) {
        EXPECT_FALSE(popUp->activeSelf()) << popUp->name();
        EXPECT_EQ(popUp->parent(), game->find("Canvas/SafeArea"))
            << popUp->name() << " stays clear of notches";
        ASSERT_TRUE(popUp->get<Image>() && popUp->findChild("BG"));
        EXPECT_EQ(spritePath(popUp->findChild("BG")->get<Image>()->sprite), "UI/panel");
    }
    // The level-end pop-ups keep their raycast target on even while closed, being inactive then.
    // The pause and settings pop-ups differ: theirs must be off until they open.
    EXPECT_TRUE(completed->get<Image>()->raycastTarget) << "the board under a level-end pop-up takes no taps";
    EXPECT_TRUE(failed->get<Image>()->raycastTarget);
    expectTriggers(game->find("LevelCompletedPanel/BG/LevelCompletedAnim"), {"LevelCompletedAnim"});
    // The confetti sits directly under the pop-up, beside BG and not inside it, and must start
    // switched off so that it does not show as soon as the pop-up does.
    SceneObject* confetti = need(*game, "LevelCompletedPanel/ConfettiBlastRainbow");
    EXPECT_TRUE(confetti && confetti->get<ParticleSystem>() && !confetti->activeSelf());
    expectBound(*game, "LevelCompletedPanel/BG/Next", "GamePlay", "GamePlay", "NextLevel");
    expectBound(*game, "LevelCompletedPanel/BG/Replay", "GamePlay", "GamePlay", "Replay");
    expectBound(*game, "LevelCompletedPanel/BG/Menu", "GamePlay", "GamePlay", "MainMenu");
    expectTriggers(game->find("LevelFailedPanel/BG/StarAnim"), {"Star1", "Star2", "Star3", "Star4"});
    SceneObject* failedPicture = need(*game, "LevelFailedPanel/BG/Failed");
    EXPECT_TRUE(failedPicture && spritePath(failedPicture->get<Image>()->sprite) == "UI/failed");
    SceneObject* found = need(*game, "LevelFailedPanel/BG/Found");
    EXPECT_TRUE(found && found->get<Text>());
    expectBound(*game, "LevelFailedPanel/BG/Replay", "GamePlay", "GamePlay", "Replay");
    expectBound(*game, "LevelFailedPanel/BG/Menu", "GamePlay", "GamePlay", "MainMenu");
    // Unlike Replay and Menu, which call GamePlay, this button calls a component on the failed
    // pop-up itself. The pause buttons below likewise go to PauseScreen on their own panel.
    expectBound(*game, "LevelFailedPanel/BG/Show", "LevelFailedPanel", "MissedDifferences", "ShowMissed");
    EXPECT_NE(pause->get<PauseScreen>(), nullptr);
    EXPECT_FALSE(pause->get<Image>()->raycastTarget) << "the closed pause pop-up takes no touches";
    expectBound(*game, "PausePanel/BG/Resume", "PausePanel", "PauseScreen", "ClosePopUp");
    expectBound(*game, "PausePanel/BG/Restart", "PausePanel", "PauseScreen", "RestartLevel");
    expectBound(*game, "PausePanel/BG/Menu", "PausePanel", "PauseScreen", "MainMenu");
}

// Fingers and eyes: every button at least 130 canvas units on its short side, every text at least
// 40 units high, the countdown at least 70.
TEST_P(ContentScene, ButtonsAndTextsAreBigEnoughForAPhone) {
    // The checks inside the walk are non-fatal, so a single run can name several objects that are
    // too small.
    game->world().forEachObject([&](SceneObject& object) {
        if (auto* text = object.get<Text>()) {
            EXPECT_GE(text->fontSize, 40) << object.name();
        }
        Button* button = object.get<Button>();
        // Objects without a button leave here once their text has been checked, as does a button
        // without a rect, which has no size to measure.
        if (!button || !object.rect()) return false;
        Vec2 size = object.rect()->size();
        // The shorter side decides: a button of 400 by 120 fails on its 120, while one of 130 by
        // 130 just passes.
        EXPECT_GE(std::min(size.x, size.y), 130) << object.name();
        for (auto& binding : button->onClick) {
            // The component is part of the condition, so the pause pop-up's Restart button passes:
            // it calls RestartLevel on PauseScreen, not on GamePlay.
            EXPECT_FALSE(binding.component == "GamePlay" && binding.operation == "RestartLevel")
                << object.name() << " would restart on the board of level 1";
        }
        return false;
    });
    // The walk above already holds the countdown to 40; this raises the limit to 70 in the scenes
    // that have one.
    if (isPlayScene(scene())) {
        EXPECT_GE(game->find("TopPanel/Timer")->get<Text>()->fontSize, 70);
    }
}

// Pairs each scene with each size, so a scene or size added to either list is covered without
// touching the tests; two scenes on three sizes would give six cases for each test.
std::vector<SceneOnScreen> everySceneOnEveryScreen() {
    std::vector<SceneOnScreen> cases;
    for (const std::string& scene : buildScenes())
        for (ScreenSize size : checkedSizes()) cases.emplace_back(scene, size);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Build, ContentScene, ::testing::ValuesIn(everySceneOnEveryScreen()),
                         [](const ::testing::TestParamInfo<SceneOnScreen>& info) {
                             // gtest needs parameter names that are unique and made of letters,
                             // digits and underscores. The scene name alone would repeat for each
                             // size, so the size is appended; both parts must keep to those
                             // characters.
                             return std::get<0>(info.param) + "_" + toString(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace sd::test
