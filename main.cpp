// spotdiff: a spot-the-difference puzzle game. `spotdiff --headless` runs the game from a script
// without a window (for tests and automation); otherwise it opens the game's window.
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game_components.h"
#include "levels/daily_level.h"
#include "platform/backends/desktop/desktop_runner.h"
#include "platform/backends/headless/headless_runner.h"
#include "progress/daily_puzzle.h"
#include "screen/safe_area_new.h"

namespace {

bool simulatePhone(const std::string& name) {
    using Sim = sd::SafeAreaNew::SimDevice;
    if (name == "iPhoneX") sd::SafeAreaNew::Sim = Sim::iPhoneX;
    else if (name == "iPhoneXsMax") sd::SafeAreaNew::Sim = Sim::iPhoneXsMax;
    else return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto headless = std::find(args.begin(), args.end(), "--headless");
    std::map<std::string, sd::JobWork> works = {{sd::DailyPuzzle::kWork, sd::assets::makeDailyLevel}};
    if (headless == args.end())
        return sd::runDesktop(args, {sd::registerGameComponents, simulatePhone, works});
    args.erase(headless);
    return sd::runHeadless(args, sd::registerGameComponents, works);
}
