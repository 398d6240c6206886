// How a level ends - the level-complete screen two seconds after the fifth find, the level-failed
// screen's stars and count a second after it opens - the pop-ups' navigation, and the pause.
#include "audio/sound_manager.h"
#include "gameplay/game_play.h"
#include "menus/main_menu.h"
#include "menus/pause_screen.h"
#include "menus/pop_up.h"
#include "platform/anim/animator.h"
#include "platform/anim/particle_system.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/scene/world.h"
#include "progress/game_controller.h"
#include "progress/level_catalogue.h"

namespace sd {

namespace {
constexpr float kLevelCompleteAnimDelay = 1;
constexpr float kFailedFadeSeconds = 1.25f;
constexpr const char* kStarTriggers[] = {"Star1", "Star2", "Star3", "Star4"};

void clickSound() {
    if (SoundManager::Instance) SoundManager::Instance->PlayClickSound();
}

// With reduced motion the blast of confetti becomes a few pieces that appear round its place,
// barely drift and fade.
constexpr int kStillConfettiPieces = 12;
void stillConfetti(SceneObject& confetti) {
    auto* blast = confetti.get<ParticleSystem>();
    if (!blast) return;
    blast->burstCount = kStillConfettiPieces;
    blast->emissionRate = 0;
    blast->shapeRadius = 360;
    blast->speed = {0, 20};
    blast->gravity = 0;
    blast->spin = 0;
    blast->fadeOut = true;
}
}  // namespace

// Stars measure a race against the clock: a board played the relaxed way, without one, earns none,
// and one that needed more time than the clock gave earns one.
int GamePlay::starsEarned() const {
    if (relaxed_) return 0;
    if (moreTimeUsed_) return 1;
    if (seconds >= threeStarSeconds) return 3;
    return seconds >= twoStarSeconds ? 2 : 1;
}

// The last level closes the game with a pop-up of its own.
SceneObject* GamePlay::completedPanel() const {
    int level = GameController::Instance ? GameController::Instance->GetLevelNo() : 0;
    if (level == levels::kCount && !dailyLevel() && GameCompletedPanel) return GameCompletedPanel.get();
    return LevelCompletedPanel.get();
}

// The stars and the time are saved with the level reached, in one save. The trophy and the stars
// come with the pop-up; the confetti a second later.
void GamePlay::ShowLevelCompletedScreen() {
    int stars = starsEarned();
    if (GameController* controller = GameController::Instance) {
        if (dailyLevel()) {
            controller->RecordDaily(stars);
        } else {
            controller->RecordStars(controller->GetLevelNo(), stars);
            controller->IncrementLevel();
        }
    }
    levelEnded_ = true;
    world().platform().announce(stars > 0 ? "Level complete, " + std::to_string(stars) +
                                                (stars == 1 ? " star" : " stars")
                                          : std::string("Level complete"));
    showWholePictures();
    SceneObject* panel = completedPanel();
    if (!panel) return;
    popup::open(*panel);
    showResults(*panel, stars);
    invoke(kStartLevelCompleteAnim, kLevelCompleteAnimDelay);
}

void GamePlay::showResults(SceneObject& panel, int stars) {
    if (SceneObject* celebration = panel.find("BG/LevelCompletedAnim")) {
        if (auto* animator = celebration->get<Animator>()) {
            animator->setEnabled(true);
            animator->setTrigger("LevelCompletedAnim");
        }
    }
    if (SceneObject* row = panel.find("BG/Stars"))
        if (auto* animator = row->get<Animator>(); animator && stars >= 1 && stars <= 3)
            animator->setTrigger(kStarTriggers[stars - 1]);
    auto say = [&](const char* path, const std::string& what) {
        if (SceneObject* o = panel.find(path))
            if (auto* text = o->get<Text>()) text->text = what;
    };
    if (dailyLevel()) say("BG/Ribbon/Title", "Daily Complete!");
    if (SceneObject* row = panel.find("BG/Stars")) row->setActive(stars > 0);
    if (stars > 0) say("BG/LevelCompletedAnim/WellDone", "Found with " + formatTime(seconds) + " left");
    GameController* controller = GameController::Instance;
    if (!controller) return;
    int perfect = 0;
    for (int k = 1; k <= levels::kCount; ++k)
        perfect += controller->GetBestStars(k) == GameController::kMostStars;
    say("BG/BestStars", std::to_string(controller->TotalBestStars()) + " of " +
                            std::to_string(levels::kCount * GameController::kMostStars) + " stars");
    say("BG/Perfect", std::to_string(perfect) + (perfect == 1 ? " level" : " levels") + " with three stars");
}

void GamePlay::StartLevelCompleteAnim() {
    SceneObject* panel = completedPanel();
    if (SoundManager::Instance) SoundManager::Instance->PlayConfettiBlastSound();
    if (SceneObject* confetti = panel ? panel->findChild("ConfettiBlastRainbow") : nullptr) {
        if (world().platform().reducedMotion()) stillConfetti(*confetti);
        confetti->setActive(true);
    }
    countLevelEnd();
}

void GamePlay::StartLevelFailedAnim() {
    failedShown_ = true;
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
    world().loadScene(sd::MainMenu::replaySceneFor(world().activeSceneName(), world().screen()));
}

// After the last level there is none to go on to: the menu, not the same level again. Nor after the
// puzzle of the day: the level select is where tomorrow's will be.
void GamePlay::NextLevel() {
    clickSound();
    countLevelEnd();
    if (dailyLevel()) {
        world().loadScene("MainMenu");
        return;
    }
    GameController* controller = GameController::Instance;
    int level = controller ? controller->GetLevelNo() : 0;
    if (controller) controller->SetCurrentLevelClicked(controller->getNextLevel());
    bool wentOn = controller && controller->GetLevelNo() != level;
    world().loadScene(wentOn ? sd::MainMenu::replaySceneFor(world().activeSceneName(), world().screen())
                             : std::string("MainMenu"));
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
