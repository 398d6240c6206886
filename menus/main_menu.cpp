/*
 * Prepares the level select once when it starts, then answers its buttons. The locks are set first
 * and the progress marks second, both from what the controller reads out of the store. A press on
 * an unlocked level hands its number to the controller and loads the play scene that suits the
 * screen's shape. The static functions at the end hold that choice of scene, so that a restart
 * elsewhere can make it again for the screen as it is then.
 */
#include "menus/main_menu.h"

#include "audio/sound_manager.h"
#include "menus/pop_up.h"
#include "menus/settings.h"
#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/content/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/scene/world.h"
#include "progress/game_controller.h"
#include "screen/screen_shape.h"

namespace sd {

void MainMenu::fields(FieldVisitor& v) {
    v.visit("lockSprite", lockSprite);
    v.visit("settingPanel", settingPanel);
    v.visit("title", title);
    v.visit("allLevels", allLevels);
}

const OperationTable& MainMenu::operations() const {
    static const OperationTable table = OperationTable()
                                            .add("ChangeScene", &MainMenu::ChangeScene)
                                            .add("OpenSettings", &MainMenu::OpenSettings)
                                            .add("OpenMoreApps", &MainMenu::OpenMoreApps);
    return table;
}

void MainMenu::start() {
    if (RectTransform* rect = object().rect()) world().log().info(formatFloat(rect->rect().height));
    if (screen_shape::isSquat(screen_shape::ratio(world().screen()))) {
        // At 1 the canvas scales by the screen's height alone, leaving the width out of it.
        if (auto* scaler = object().get<CanvasScaler>()) scaler->matchWidthOrHeight = 1;
    }
    CheckLevelLock();
    ShowProgress();
}

// The title's bob is the menu's one motion; under a pop-up's backdrop it would keep a still
// screen drawing.
void MainMenu::update() {
    // Asked every frame, so the bob goes on by itself once the last pop-up is hidden.
    if (auto* bob = title ? title->get<Animator>() : nullptr) bob->hold(PopUp::anyUp(world()));
}

void MainMenu::CheckLevelLock() {
    GameController* controller = GameController::Instance;
    if (!controller) {
        world().log().error("MainMenu: no GameController to tell which levels are unlocked");
        return;
    }
    for (std::size_t k = 1; k <= allLevels.size(); ++k) {
        SceneObject* level = allLevels[k - 1].get();
        Button* button = level ? level->get<Button>() : nullptr;
        // An empty entry, or one without a Button, is passed over, and the numbering of the others
        // does not shift.
        if (!button) continue;
        int unlocked = controller->GetLevelUnlocked();
        if (static_cast<int>(k) > unlocked) {
            // Only locking changes the sprite; an unlocked button keeps the one the scene gave it.
            if (auto* image = level->get<Image>()) image->sprite = lockSprite;
            button->interactable = false;
        } else {
            button->interactable = true;
        }
    }
}

// Every level below the stored one is completed and shows its tick and its best stars; the stored one is where the
// player goes on, unless all are done. Reads the store, writes nothing.
void MainMenu::ShowProgress() {
    GameController* controller = GameController::Instance;
    // No error line here: start() runs CheckLevelLock() first, which has already logged the
    // missing controller.
    if (!controller) return;
    controller->GetLevelUnlocked();  // reads the store into levelUnlocked, which is not capped at 30
    // The uncapped value is what tells "on level 30" from "all done": at 30, level 30 carries the
    // next mark; at 31, it has its tick and no button has the mark. The capped value would show 30
    // in both cases.
    int reached = controller->levelUnlocked;
    for (std::size_t k = 1; k <= allLevels.size(); ++k) {
        SceneObject* level = allLevels[k - 1].get();
        if (!level) continue;
        int number = static_cast<int>(k);
        if (SceneObject* tick = level->findChild(kCompletedMark)) tick->setActive(number < reached);
        if (SceneObject* next = level->findChild(kNextMark)) next->setActive(number == reached);
        // A level not yet completed passes 0, which hides its row whatever the store holds for it.
        showStars(*level, number < reached ? controller->GetBestStars(number) : 0);
    }
}

// A level completed before it could earn stars keeps its tick alone.
void MainMenu::showStars(SceneObject& level, int stars) {
    SceneObject* row = level.findChild(kStars);
    if (!row) return;
    row->setActive(stars > 0);
    // Each star is set on or off, not just lit, so the scene's own state does not matter: with 2
    // stars, Star1 and Star2 are lit and Star3 is put out.
    for (int k = 1; k <= GameController::kMostStars; ++k)
        if (SceneObject* lit = row->find("Star" + std::to_string(k) + "/On")) lit->setActive(k <= stars);
}

void MainMenu::ChangeScene(int levelClicked) {
    GameController* controller = GameController::Instance;
    if (!controller) {
        world().log().error("MainMenu: no GameController to start level " + std::to_string(levelClicked));
        return;
    }
    SoundManager* sound = SoundManager::Instance;
    // Checked again here, independently of the buttons' interactable flag, so a call for a locked
    // level only plays the wrong sound.
    if (controller->GetLevelUnlocked() >= levelClicked) {
        // Must come before the load: the scene's name tells the screen's shape, not the level, so
        // the number travels through the controller.
        controller->SetCurrentLevelClicked(levelClicked);
        if (sound) sound->PlayClickSound();
        world().loadScene(playSceneFor(world().screen()));
    } else if (sound) {
        sound->PlayWrongSound();
    }
}

void MainMenu::OpenSettings() {
    SceneObject* panel = settingPanel.get();
    if (!panel) {
        world().log().error("MainMenu: no settingPanel to open");
        return;
    }
    if (SoundManager::Instance) SoundManager::Instance->PlayClickSound();
    // popup::open() has already logged what is missing when it returns null; the settings are told
    // to start only once the panel is really opening.
    if (!popup::open(*panel)) return;
    if (auto* settings = panel->get<Settings>()) settings->StartEnableTouch();
}

// The address comes from the resources' settings, so changing it needs no change here.
void MainMenu::OpenMoreApps() { world().openUrl(world().resources().setting("moreAppsUrl")); }

namespace {
// A play scene added here must also join the list in isPlayScene(), or a restart from it would
// reload it as it is instead of choosing again for the screen.
constexpr const char* kTallPlay = "GamePlay_iPhoneX";
constexpr const char* kSquatPlay = "GamePlay_Ipad";
constexpr const char* kLandscapePlay = "GamePlay_Landscape";
constexpr const char* kStandardPlay = "GamePlay";
}  // namespace

// The portrait bands first, as the play scenes were first made for upright screens; a screen wider
// than tall plays the pictures side by side.
std::string MainMenu::playSceneFor(float screenRatio) {
    if (screen_shape::isTall(screenRatio)) return kTallPlay;
    if (screen_shape::isSquat(screenRatio)) return kSquatPlay;
    if (screen_shape::isLandscape(screenRatio)) return kLandscapePlay;
    // Whatever falls in none of the three bands gets the standard layout, so there is a scene for
    // any ratio.
    return kStandardPlay;
}

std::string MainMenu::playSceneFor(const Screen& screen) { return playSceneFor(screen_shape::ratio(screen)); }

// A level begun in "GamePlay" and restarted after the screen has turned to landscape loads
// "GamePlay_Landscape"; a scene outside the table comes back unchanged.
std::string MainMenu::replaySceneFor(const std::string& scene, const Screen& screen) {
    return isPlayScene(scene) ? playSceneFor(screen) : scene;
}

bool MainMenu::isPlayScene(const std::string& scene) {
    for (const char* name : {kTallPlay, kSquatPlay, kLandscapePlay, kStandardPlay})
        if (scene == name) return true;
    return false;
}

}  // namespace sd
