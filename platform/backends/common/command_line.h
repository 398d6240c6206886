// The game's two command lines, the desktop game's and the headless runner's, read from one table of
// options: each option's name, the value it takes, what it does, and where each command line keeps
// it. Both --help texts are written from the same table. Every value is read strictly (see
// number_text.h); a bad one stops the run with a line that quotes it, the usage and status 2.
#pragma once

#include <string>
#include <vector>

#include "platform/services/screen.h"

namespace sd {

struct WindowSize {
    int width = 0;
    int height = 0;
    friend bool operator==(WindowSize a, WindowSize b) { return a.width == b.width && a.height == b.height; }
};

struct DesktopOptions {
    WindowSize shape{1080, 1920};  // the screen shape asked for, in pixels (--size or --device)
    bool displayShape = false;     // --landscape: the shape of the display's free area instead
    bool fullscreen = false;
    bool mute = false;
    bool reducedMotion = false;
    std::string content;  // empty: the content folder found beside the binary
    std::string dataDir;  // empty: the player's data directory
    bool resetProgress = false;
    bool editor = false;
    std::string sim;           // the notched phone the editor stands in, empty for none
    int benchmarkSeconds = 0;  // 0: play until the window closes
    std::string date;          // "2027-01-31": the player's date, for the puzzle of the day; empty: today
};

struct HeadlessOptions {
    std::string script = "-";  // '-' for standard input
    std::string content;       // the content folder
    std::string dataDir;       // where the preferences are kept
    Screen screen;             // its safe area the whole screen unless --safe-area names one
    int fps = 60;
    std::string date;  // "2027-01-31": the player's date, for the puzzle of the day; empty: the device's
    bool reducedMotion = false;  // --reduced-motion
    std::string safeAreaGiven;   // --safe-area as given, checked against the screen once all is read
};

// The most frames a second the headless runner takes.
inline constexpr int kMostFramesASecond = 1000;

// Reads the options over the defaults in `options`; returns an exit status to stop with (0 after
// --help or --version, 2 after a bad option, with its line and the usage printed), or -1 to go on.
int parseDesktopOptions(const std::vector<std::string>& args, DesktopOptions& options);
// The same for the headless runner, which then checks the safe area against the screen's size.
int parseHeadlessOptions(const std::vector<std::string>& args, HeadlessOptions& options);

// The named phone and tablet shapes of --device, in pixels; an empty size for a name it does not know.
WindowSize deviceShape(const std::string& name);
// The names --device takes, for the usage text and error lines.
std::string deviceNames();

}  // namespace sd
