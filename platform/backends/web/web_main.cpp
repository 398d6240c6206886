// spotdiff in a browser: the game's entry point for the web build. The page's packages hold everything
// but the level pictures; a level's two pictures are fetched when it is chosen, and those of the level
// the player will likely play next while the splash, the menu or a level is up.
#include <string>
#include <vector>

#include "game_components.h"
#include "platform/backends/web/web_runner.h"
#include "progress/game_controller.h"
#include "progress/level_catalogue.h"

namespace {

// A level's two pictures: the bottom one ships as a patch over the top one.
std::vector<sd::WebPicture> picturesOf(int level) {
    if (level < 1 || level > sd::levels::kCount) return {};
    std::string top = sd::levels::topPicture(level);
    return {{top, ""}, {sd::levels::bottomPicture(level), top}};
}

bool isPlayScene(const std::string& scene) { return scene.rfind("GamePlay", 0) == 0; }

// A play scene sets up the level the controller says.
std::vector<sd::WebPicture> neededBy(const std::string& scene) {
    sd::GameController* controller = sd::GameController::Instance;
    if (!isPlayScene(scene) || !controller) return {};
    return picturesOf(controller->GetLevelNo());
}

// On the splash and the menu, the highest unlocked level is the likely pick; in a level, the next one.
std::vector<sd::WebPicture> likelyAfter(const std::string& scene) {
    sd::GameController* controller = sd::GameController::Instance;
    if (!controller) return {};
    if (scene == "Splash" || scene == "MainMenu") return picturesOf(controller->GetLevelUnlocked());
    if (isPlayScene(scene)) return picturesOf(controller->GetLevelNo() + 1);
    return {};
}

// From the menu on, the highest unlocked level and the next are kept for offline: an installed game
// plays from its first visit on. A level played is kept with its pictures anyway.
std::vector<sd::WebPicture> keptOffline(const std::string& scene) {
    sd::GameController* controller = sd::GameController::Instance;
    if (scene != "MainMenu" || !controller) return {};
    std::vector<sd::WebPicture> kept = picturesOf(controller->GetLevelUnlocked());
    for (sd::WebPicture& picture : picturesOf(controller->GetLevelUnlocked() + 1)) kept.push_back(picture);
    return kept;
}

// The splash always makes way for the menu.
std::string followedBy(const std::string& scene) { return scene == "Splash" ? "MainMenu" : ""; }

}  // namespace

int main() {
    return sd::runWeb({sd::registerGameComponents, neededBy, likelyAfter, keptOffline, followedBy, "MainMenu"});
}
