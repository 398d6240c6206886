// The headless backend: the real game on a virtual screen with a fixed frame time, no window and no
// sound device, driven by a script (see script.h) and reporting what happens, one line each:
//   [12.350] info TEXT | error TEXT | audio start CLIP "PLAYER" | scene NAME | ads interstitial | ...
// The time in brackets is the runner's own clock: the sum of the frames' elapsed times.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/jobs/jobs.h"

namespace sd {

class ComponentRegistry;

// Runs with the command-line arguments that follow --headless; returns the exit status (0; 2 for a
// bad option, an unreadable script or a bad script line, a path that finds nothing or a screenshot
// that cannot be written; 1 when the game cannot start).
// `works`: the game's work of some seconds by name (the puzzle of the day), done at once when
// asked for, so that a script's next line finds it done.
int runHeadless(const std::vector<std::string>& args,
                const std::function<void(ComponentRegistry&)>& registerGame,
                std::map<std::string, JobWork> works = {});

}  // namespace sd
