/*
 * Starts the game binary through a shell, collects its output line by line and turns its end into
 * one status number. The two run functions only build the command; runCommand reads and waits.
 * Paths stand in single quotes and so must not contain one, while `arguments` reaches the shell as
 * written, leaving its quoting to the caller.
 */
#include "tests/robustness/game_run.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>

namespace sd::test {

int GameRun::count(const std::string& piece) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(piece) != std::string::npos;
    }));
}

std::string GameRun::text() const {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

std::string robustnessScript(const std::string& name) { return SPOTDIFF_TEST_DATA_DIR "/scripts/" + name; }

namespace {
// "[12.350] info TEXT" without its time.
std::string withoutTime(const std::string& line) {
    std::size_t close = line.find("] ");
    return line.rfind('[', 0) == 0 && close != std::string::npos ? line.substr(close + 2) : line;
}

// The lines a shell command prints, and how it ended; timeout's status 124 (a run it stopped) is -1.
GameRun runCommand(const std::string& command) {
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string line;
    // `c` is an int so that EOF stays distinct from a 0xff byte.
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        run.lines.push_back(withoutTime(line));
        line.clear();
    }
    // Output that stops in mid-line has no final newline; what is left still counts as a line.
    if (!line.empty()) run.lines.push_back(withoutTime(line));
    int status = ::pclose(pipe);
    // WEXITSTATUS has a meaning only when WIFEXITED holds, hence the order of the tests.
    run.status = WIFEXITED(status) && WEXITSTATUS(status) != 124 ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

GameRun runGame(const std::string& scriptFile, const std::string& dataDir, const std::string& contentDir,
                int addressSpaceMb) {
    // ulimit counts in kilobytes, so 512 becomes 524288. It binds the shell popen starts and the
    // game launched from it, not the test process.
    std::string limit = addressSpaceMb ? "ulimit -v " + std::to_string(addressSpaceMb * 1024) + " && " : "";
    return runCommand(limit + SPOTDIFF_BINARY + " --headless --content '" + contentDir + "' --data-dir '" +
                      dataDir + "' --script '" + scriptFile + "' 2>&1");
}

GameRun runGameWith(const std::string& arguments, const std::string& dataDir, int seconds) {
    return runCommand("timeout " + std::to_string(seconds) + " " + SPOTDIFF_BINARY + " --headless " +
                      arguments + " --data-dir '" + dataDir + "' 2>&1");
}

}  // namespace sd::test
