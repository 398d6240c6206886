// What the game asks to have ready before the player gets there, for a build whose level pictures
// arrive on demand (the browser's): the levels a scene cannot be set up without, those the player will
// likely play next, those kept for offline play, and the scene that follows another for certain. Each
// answer is empty (or 0s, none) before the controller is there.
#pragma once

#include <string>
#include <vector>

namespace sd {

// The level whose pictures a scene is built with: a play scene sets up the level the controller says.
std::vector<int> levelsNeededBy(const std::string& scene);

// The level the player will likely pick soon after a scene is up: the highest unlocked one on the splash
// and the menu, the next one in a level.
std::vector<int> levelsLikelyAfter(const std::string& scene);

// From the menu on, the highest unlocked level and the next are kept for offline: an installed game
// plays from its first visit on. A level played is kept with its pictures anyway.
std::vector<int> levelsKeptOffline(const std::string& scene);

// The scene that will follow a scene whatever the player does ("" when none is sure): the splash always
// makes way for the menu.
std::string sceneFollowing(const std::string& scene);

}  // namespace sd
