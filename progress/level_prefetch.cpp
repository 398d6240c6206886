/*
 * Answers which level numbers and which scene to have ready, from the current scene's name and the
 * live controller's progress. The functions keep no state, so answers follow the controller from
 * call to call.
 */
#include "progress/level_prefetch.h"

#include "progress/game_controller.h"

namespace sd {

namespace {
// Searching from position 0 only makes this a prefix test, so every scene whose name begins with
// "GamePlay" counts.
bool isPlayScene(const std::string& scene) { return scene.rfind("GamePlay", 0) == 0; }
}  // namespace

std::vector<int> levelsNeededBy(const std::string& scene) {
    const GameController* controller = GameController::Instance;
    if (!isPlayScene(scene) || !controller) return {};
    return {controller->GetLevelNo()};
}

std::vector<int> levelsLikelyAfter(const std::string& scene) {
    GameController* controller = GameController::Instance;
    if (!controller) return {};
    if (scene == "Splash" || scene == "MainMenu") return {controller->GetLevelUnlocked()};
    if (isPlayScene(scene)) return {controller->GetLevelNo() + 1};
    return {};
}

std::vector<int> levelsKeptOffline(const std::string& scene) {
    GameController* controller = GameController::Instance;
    if (scene != "MainMenu" || !controller) return {};
    return {controller->GetLevelUnlocked(), controller->GetLevelUnlocked() + 1};
}

std::string sceneFollowing(const std::string& scene) { return scene == "Splash" ? "MainMenu" : ""; }

}  // namespace sd
