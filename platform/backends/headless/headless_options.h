// The headless runner's command line. Every value is read strictly (see number_text.h) and checked
// against the others once all are read: a bad one stops the run with a usage line and status 2.
#pragma once

#include <string>
#include <vector>

#include "platform/services/screen.h"

namespace sd {

struct HeadlessOptions {
    std::string script = "-";  // '-' for standard input
    std::string content;       // the content folder
    std::string dataDir;       // where the preferences are kept
    Screen screen;             // its safe area the whole screen unless --safe-area names one
    int fps = 60;
    std::string date;  // "2027-01-31": the player's date, for the puzzle of the day; empty: the device's
    bool reducedMotion = false;  // --reduced-motion
};

// The most frames a second.
inline constexpr int kMostFramesASecond = 1000;

// Reads the options over the defaults in `options`; returns an exit status to stop with (0 after
// --help or --version, 2 after a bad option, with its line and the usage printed), or -1 to go on.
int parseHeadlessOptions(const std::vector<std::string>& args, HeadlessOptions& options);

}  // namespace sd
