// The desktop game's command line, and the window shapes it asks for. Kept apart from SDL so the
// rules (named device shapes, fitting a shape to the display) can be tested without a window.
#pragma once

#include <string>
#include <vector>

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

// The named phone and tablet shapes of --device, in pixels; an empty size for a name it does not know.
WindowSize deviceShape(const std::string& name);
// The names --device takes, for the usage text and error lines.
std::string deviceNames();

// Reads the options; returns an exit status to stop with (0 after --help or --version, 2 after a bad
// option, with its line printed), or -1 to go on and play.
int parseDesktopOptions(const std::vector<std::string>& args, DesktopOptions& options);

// The window for a screen shape on a display whose usable area is `display`: the shape itself when it
// fits in 85% of the display's height and 95% of its width, otherwise the largest window within that
// with exactly the same proportions (so the game picks the same play scene as on the device), or the
// nearest to them when the exact proportions would need less than one unit of the shape's ratio.
WindowSize fitWindow(WindowSize shape, WindowSize display);

}  // namespace sd
