// Where a backend on a computer finds the game's content and keeps the player's preferences.
#pragma once

#include <string>

namespace sd {

// Next to the binary (or in ../share/spotdiff once installed), else the build's own content folder.
std::string defaultContentDir();
// Where the player's progress and settings are kept when no --data-dir says: $XDG_DATA_HOME/spotdiff,
// else $HOME/.local/share/spotdiff. A relative XDG_DATA_HOME is ignored, as the XDG rules say, and a
// HOME that is unset, empty or relative is no home: then there is no such folder (never the current
// one, where progress would seem lost once the game is started from elsewhere), and `why` says so.
struct DataDir {
    std::string path;  // empty when there is none
    std::string why;
};
DataDir dataDirFrom(const char* xdgDataHome, const char* home);  // the variables' values, null if unset
DataDir defaultDataDir();
// The folder given, else the default one; false, after one line on stderr asking for --data-dir,
// when there is none.
bool chooseDataDir(std::string& dataDir);

}  // namespace sd
