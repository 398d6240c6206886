// spotdiff in a browser: the game's entry point for the web build. The page's first download holds
// everything but the level pictures; a level's two pictures are fetched when it is chosen, and the
// one the player will likely play next while the menu or a level is up.
#include <string>
#include <vector>

#include "game_components.h"
#include "platform/backends/web/web_runner.h"
#include "progress/game_controller.h"
#include "progress/level_catalogue.h"

namespace {

using sd::levels::pictureFiles;

bool isPlayScene(const std::string& scene) { return scene.rfind("GamePlay", 0) == 0; }

// A play scene sets up the level the controller says.
std::vector<std::string> neededBy(const std::string& scene) {
    sd::GameController* controller = sd::GameController::Instance;
    if (!isPlayScene(scene) || !controller) return {};
    return pictureFiles(controller->GetLevelNo());
}

// On the menu, the highest unlocked level is the likely pick; in a level, the next one.
std::vector<std::string> likelyAfter(const std::string& scene) {
    sd::GameController* controller = sd::GameController::Instance;
    if (!controller) return {};
    if (scene == "MainMenu") return pictureFiles(controller->GetLevelUnlocked());
    if (isPlayScene(scene)) return pictureFiles(controller->GetLevelNo() + 1);
    return {};
}

}  // namespace

int main() { return sd::runWeb({sd::registerGameComponents, neededBy, likelyAfter, "MainMenu"}); }
