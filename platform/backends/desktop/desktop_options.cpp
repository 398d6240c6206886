/*
 * Turns the command line into DesktopOptions and works out the window size for a screen shape.
 * parseDesktopOptions goes through the arguments once, filling the options or returning an exit
 * status, and takes named shapes from the same device table that the usage text lists. fitWindow
 * is separate arithmetic on two sizes and touches no display itself.
 */
#include "platform/backends/desktop/desktop_options.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>

#include "platform/backends/common/command_line.h"
#include "platform/backends/common/number_text.h"
#include "platform/time/calendar_date.h"

#ifndef SPOTDIFF_VERSION
// Used only when the build defines no version; it has to be a string literal, because --version
// joins it to its neighbours at compile time.
#define SPOTDIFF_VERSION "0.0.0"
#endif

namespace sd {

namespace {

struct Device {
    const char* name;
    WindowSize shape;
};

// Phones and tablets whose screens the play scenes are laid out for: standard, tall and squat.
constexpr Device kDevices[] = {
    {"phone", {1080, 1920}}, {"iphonex", {1125, 2436}}, {"tall", {1080, 2340}},
    {"ipad", {1536, 2048}},  {"tablet", {1600, 1920}},  {"squat", {1280, 1920}},
};

// A printf format: its one %s receives the device names, so any other percent sign added here must
// be doubled.
const char* kUsage =
    "usage: spotdiff [options]         (spotdiff --headless --help: the scripted runner)\n"
    "  --size WxH          the screen's shape in pixels (default 1080x1920), shrunk to fit the display\n"
    "  --device NAME       a device's screen shape: %s\n"
    "  --landscape         the shape of the display's free area, as a monitor in landscape\n"
    "  --fullscreen        start in full screen (F11 switches)\n"
    "  --mute              play without sound\n"
    "  --reduced-motion    still the motion that only decorates\n"
    "  --data-dir DIR      where the player's progress and settings are kept\n"
    "  --date YYYY-MM-DD   the player's date, for the puzzle of the day (default: today's)\n"
    "  --reset-progress    remove the stored progress and settings, then play from the start\n"
    "  --content DIR       the content folder (default: the one installed with the game)\n"
    "  --editor            run as in the development editor\n"
    "  --sim DEVICE        with --editor: stand in the safe area of iPhoneX or iPhoneXsMax\n"
    "  --benchmark-seconds N  play N seconds from the first frame, printing frame figures, then quit\n"
    "  --help, --version\n"
    "keys: Escape pauses the level or closes the pop-up, F11 switches full screen\n";

// On text that is not a size it returns false and leaves size as it was.
bool parseSize(const std::string& text, WindowSize& size) {
    auto sides = readScreenSize(text);
    if (sides) size = {(*sides)[0], (*sides)[1]};
    return sides.has_value();
}

void printUsage(std::FILE* to) { std::fprintf(to, kUsage, deviceNames().c_str()); }

}  // namespace

// The match is exact, case included. An unknown name gives a width of 0, which is how
// parseDesktopOptions recognises it.
WindowSize deviceShape(const std::string& name) {
    for (const Device& d : kDevices)
        if (name == d.name) return d.shape;
    return {};
}

std::string deviceNames() {
    std::string names;
    for (const Device& d : kDevices) names += (names.empty() ? "" : ", ") + std::string(d.name);
    return names;
}

// Options take effect in the order given, so the later of --size and --device decides the shape.
// --help, --version or a bad option ends the reading at once, and whatever follows it is not
// looked at.
int parseDesktopOptions(const std::vector<std::string>& args, DesktopOptions& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        // Each branch calls this only after its option name has matched, so a flag such as --mute
        // never asks for a value. When the value is missing or refused, no later branch has that
        // name and the chain ends in the error at the bottom.
        auto value = [&] { return takeValue(args, i, v); };
        if (a == "--help") {
            printUsage(stdout);
            return 0;
        } else if (a == "--version") {
            std::printf("spotdiff " SPOTDIFF_VERSION "\n");
            return 0;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--mute") {
            o.mute = true;
        } else if (a == "--reduced-motion") {
            o.reducedMotion = true;
        } else if (a == "--reset-progress") {
            o.resetProgress = true;
        } else if (a == "--landscape") {
            o.displayShape = true;
        } else if (a == "--editor") {
            o.editor = true;
        } else if (a == "--size" && value() && parseSize(v, o.shape)) {
        } else if (a == "--device" && value() && deviceShape(v).width > 0) {
            o.shape = deviceShape(v);
        } else if (a == "--data-dir" && value() && !v.empty()) {
            o.dataDir = v;
        } else if (a == "--date" && value() && parseDate(v)) {
            o.date = v;
        } else if (a == "--content" && value() && !v.empty()) {
            o.content = v;
        } else if (a == "--sim" && value() && !v.empty()) {
            o.sim = v;
        } else if (a == "--benchmark-seconds" && value() &&
                   readInto(readWholeNumber(v, 1, std::numeric_limits<int>::max()), o.benchmarkSeconds)) {
        } else {
            std::fprintf(stderr, "%s\n", badOptionLine(a, v).c_str());
            printUsage(stderr);
            return 2;
        }
    }
    return -1;
}

// An example: 1080x1920 on a 1920x1080 display has bounds of 1824x918. The sides' greatest common
// divisor is 120, so one step is 9x16; 57 steps fit the height, giving 513x912.
WindowSize fitWindow(WindowSize shape, WindowSize display) {
    // Multiplies before dividing, since 95 / 100 alone is 0 in whole numbers.
    WindowSize bounds{display.width * 95 / 100, display.height * 85 / 100};
    if (shape.width <= bounds.width && shape.height <= bounds.height) return shape;
    int unit = std::gcd(shape.width, shape.height);
    WindowSize step{shape.width / unit, shape.height / unit};
    // Whole steps keep the proportions exact, and the tighter side sets how many fit.
    int steps = std::min(bounds.width / step.width, bounds.height / step.height);
    if (steps >= 1) return {step.width * steps, step.height * steps};
    // Reached when not even one step fits: 1081x1921 has no common divisor above 1, so within
    // 1824x918 it is scaled by its height and rounded to 517x918.
    double scale = std::min(static_cast<double>(bounds.width) / shape.width,
                            static_cast<double>(bounds.height) / shape.height);
    // Rounding could take the short side of a very thin shape to 0, so each side is kept at 1 or
    // more.
    return {std::max(1, static_cast<int>(std::lround(shape.width * scale))),
            std::max(1, static_cast<int>(std::lround(shape.height * scale)))};
}

}  // namespace sd
