// The real game in the headless runner, as it runs on a player's machine: the built content and
// the preferences in a data directory of the test's choosing.
#pragma once

#include <string>
#include <vector>

namespace sd::test {

struct GameRun {
    std::vector<std::string> lines;  // what the runner printed, standard error too, without the times
    int status = -1;                 // the exit status, -1 when it did not exit by itself

    int count(const std::string& piece) const;  // lines that hold `piece`
    bool saw(const std::string& piece) const { return count(piece) > 0; }
    std::string text() const;  // every line, for failure messages
};

// A script of tests/robustness/scripts by its file name.
std::string robustnessScript(const std::string& name);

// `addressSpaceMb`, when not 0, holds the game to that much memory (its address space).
GameRun runGame(const std::string& scriptFile, const std::string& dataDir,
                const std::string& contentDir = SPOTDIFF_CONTENT_DIR, int addressSpaceMb = 0);

// The game with the command line `arguments` after --headless, then a --data-dir of `dataDir`;
// stopped after `seconds`, when it has not ended by itself by then (its status then -1).
GameRun runGameWith(const std::string& arguments, const std::string& dataDir, int seconds);

}  // namespace sd::test
