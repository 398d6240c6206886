// spotdiff in a browser: the game's entry point for the web build. The page's packages hold everything
// but the level pictures; a level's two pictures are fetched when it is chosen, and those of the levels
// the player will likely play next while the splash, the menu or a level is up (progress/level_prefetch).
#include <string>
#include <vector>

#include "game_components.h"
#include "platform/backends/web/web_runner.h"
#include "progress/level_catalogue.h"
#include "progress/level_prefetch.h"

namespace {

// The levels' pictures, two a level: the bottom one ships as a patch over the top one.
std::vector<sd::WebPicture> picturesOf(const std::vector<int>& levels) {
    std::vector<sd::WebPicture> pictures;
    for (int level : levels) {
        if (level < 1 || level > sd::levels::kCount) continue;
        std::string top = sd::levels::topPicture(level);
        pictures.push_back({top, ""});
        pictures.push_back({sd::levels::bottomPicture(level), top});
    }
    return pictures;
}

std::vector<sd::WebPicture> neededBy(const std::string& scene) {
    return picturesOf(sd::levelsNeededBy(scene));
}
std::vector<sd::WebPicture> likelyAfter(const std::string& scene) {
    return picturesOf(sd::levelsLikelyAfter(scene));
}
std::vector<sd::WebPicture> keptOffline(const std::string& scene) {
    return picturesOf(sd::levelsKeptOffline(scene));
}

}  // namespace

int main() {
    return sd::runWeb(
        {sd::registerGameComponents, neededBy, likelyAfter, keptOffline, sd::sceneFollowing, "MainMenu"});
}
