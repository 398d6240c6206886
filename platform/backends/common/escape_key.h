// The Escape key does what the button the player would reach for does: it closes the settings
// pop-up or the pause pop-up when one is open, and in a level still under way it opens the pause
// pop-up. Once a level has ended (its complete or failed pop-up is up) it does nothing, as the pause
// button is then covered. The backend knows the game's behaviours only by their type names and
// calls their operations by name, as the scenes' buttons do.
#pragma once

namespace sd {

class World;

// Returns whether Escape did anything.
bool pressEscape(World& world);

}  // namespace sd
