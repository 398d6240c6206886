// The desktop backend: the game in a window a person plays, with SDL2.
//
// What it does, around the same App as the headless runner:
//   - a portrait, resizable, high-density-aware window; the game's screen is the window's drawable
//     size in pixels, read every frame, so a resize changes the shape the next level is laid out for;
//   - the draw list through SDL's renderer (the GPU when there is one, software otherwise);
//   - the first mouse button and the first finger as the game's pointer;
//   - the frame clock (vsync-paced, clamped after stalls), paused with the game while the window is
//     minimised or hidden;
//   - sound from the world's mixer on the default audio device, or silence with one line saying why;
//   - the player's preferences in a file in their data directory;
//   - web addresses opened in the system's browser (the world lets through plain http(s) ones only);
//   - Escape (pause, close a pop-up) and F11 (full screen).
// It has no on-screen advertisements: the simulated provider's shows are log lines.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/jobs/jobs.h"

namespace sd {

class ComponentRegistry;

struct DesktopGame {
    std::function<void(ComponentRegistry&)> registerGame;
    // Makes the editor stand in the safe area of the notched phone of that name; false for a name
    // it does not know.
    std::function<bool(const std::string&)> simulatePhone;
    // The game's work of some seconds, by name (the puzzle of the day), done on a thread of its own.
    std::map<std::string, JobWork> works;
};

// Runs the game with the command-line arguments (see --help); returns the exit status: 0, 1 when the
// game cannot start (no window, no content), 2 for a bad option.
int runDesktop(const std::vector<std::string>& args, const DesktopGame& game);

}  // namespace sd
