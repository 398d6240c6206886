// Where a backend on a computer finds the game's content and keeps the player's preferences.
#pragma once

#include <string>

namespace sd {

// Next to the binary (or in ../share/spotdiff once installed), else the build's own content folder.
std::string defaultContentDir();
// $XDG_DATA_HOME/spotdiff, else ~/.local/share/spotdiff.
std::string defaultDataDir();

}  // namespace sd
