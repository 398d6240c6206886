// spotdiff: a spot-the-difference puzzle game. `spotdiff --headless` runs the game from a script
// without a window (for tests and automation); otherwise it opens the game's window.
#include <algorithm>
#include <string>
#include <vector>

#include "game_components.h"
#include "platform/backends/headless/headless_runner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto headless = std::find(args.begin(), args.end(), "--headless");
    if (headless != args.end()) args.erase(headless);
    return sd::runHeadless(args, sd::registerGameComponents);
}
