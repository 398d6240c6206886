// How a level ends - the level-complete screen two seconds after the fifth find, the level-failed
// screen's stars and count a second after it opens - the pop-ups' navigation, and the pause.
#include "audio/sound_manager.h"
#include "gameplay/game_play.h"
#include "menus/pause_screen.h"
#include "menus/pop_up.h"
#include "platform/anim/animator.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world.h"
#include "progress/game_controller.h"

namespace sd {

namespace {
constexpr float kLevelCompleteAnimDelay = 1;
constexpr float kFailedFadeSeconds = 1.25f;
constexpr const char* kStarTriggers[] = {"Star1", "Star2", "Star3", "Star4"};

void clickSound() {
    if (SoundManager::Instance) SoundManager::Instance->PlayClickSound();
}
}  // namespace

void GamePlay::ShowLevelCompletedScreen() {
    if (GameController::Instance) GameController::Instance->IncrementLevel();
    levelEnded_ = true;
    if (!LevelCompletedPanel) return;
    popup::open(*LevelCompletedPanel);
    invoke(kStartLevelCompleteAnim, kLevelCompleteAnimDelay);
}

void GamePlay::StartLevelCompleteAnim() {
    SceneObject* celebration =
        LevelCompletedPanel ? LevelCompletedPanel->find("BG/LevelCompletedAnim") : nullptr;
    if (auto* animator = celebration ? celebration->get<Animator>() : nullptr) {
        animator->setEnabled(true);
        animator->setTrigger("LevelCompletedAnim");
    }
    if (SoundManager::Instance) SoundManager::Instance->PlayConfettiBlastSound();
    if (SceneObject* confetti =
            LevelCompletedPanel ? LevelCompletedPanel->findChild("ConfettiBlastRainbow") : nullptr)
        confetti->setActive(true);
    countLevelEnd();
}

void GamePlay::StartLevelFailedAnim() {
    if (LevelFailedPanel) {
        if (SceneObject* stars = LevelFailedPanel->find("BG/StarAnim")) {
            stars->setActive(true);
            auto* animator = stars->get<Animator>();
            if (animator && found >= 1 && found <= 4) animator->setTrigger(kStarTriggers[found - 1]);
        }
        if (SceneObject* failed = LevelFailedPanel->find("BG/Failed"))
            startRoutine(FadeInFailedImage(failed->ref(), kFailedFadeSeconds));
        if (SceneObject* count = LevelFailedPanel->find("BG/Found"))
            if (auto* text = count->get<Text>()) text->text = "Found " + std::to_string(found) + "/5";
    }
    countLevelEnd();
}

// Every level end feeds the advertisement pacing exactly once: with its celebration or its stars,
// or, when the player leaves its pop-up before they come, on the way out.
void GamePlay::countLevelEnd() {
    if (!levelEnded_ || levelEndCounted_) return;
    levelEndCounted_ = true;
    if (GameController::Instance) GameController::Instance->ShowNormalAd();
}

// From transparent to opaque on the game clock.
Routine GamePlay::FadeInFailedImage(ObjectRef failed, float duration) {
    float elapsedTime = 0;
    while (failed && elapsedTime < duration) {
        elapsedTime += deltaTime();
        if (auto* image = failed->get<Image>()) image->color.a = lerp(0.0f, 1.0f, elapsedTime / duration);
        co_await nextFrame();
    }
}

void GamePlay::Replay() {
    clickSound();
    countLevelEnd();
    world().loadScene(world().activeSceneName());
}

void GamePlay::NextLevel() {
    clickSound();
    countLevelEnd();
    if (GameController::Instance)
        GameController::Instance->SetCurrentLevelClicked(GameController::Instance->getNextLevel());
    world().loadScene(world().activeSceneName());
}

void GamePlay::MainMenu() {
    clickSound();
    countLevelEnd();
    world().loadScene("MainMenu");
}

// Sets up the board of level 1 on this same object, whatever level is being played, keeping the
// counts and lists of the board so far. No button of the game calls it: the pause pop-up's
// restart reloads the scene instead.
void GamePlay::RestartLevel() {
    clickSound();
    countLevelEnd();
    InitGamePlay(1);
    levelEnded_ = false;
    levelEndCounted_ = false;
    if (LevelCompletedPanel) LevelCompletedPanel->setActive(false);
    if (LevelFailedPanel) LevelFailedPanel->setActive(false);
}

// Once the fifth difference is found the pause stays shut: opening it would cancel the
// level-complete screen on its way. Nor does it open over an end pop-up.
void GamePlay::ShowPauseMenu() {
    if (levelCompleted() || levelEnded_ || !pausePrefab) return;
    clickSound();
    popup::open(*pausePrefab);
    if (auto* pause = pausePrefab->get<PauseScreen>()) pause->StartEnableTouch();
}

}  // namespace sd
