/*
 * Turns the arguments after --headless into HeadlessOptions, or into an exit status that stops the
 * run. parseHeadlessOptions takes the arguments from left to right, hands each value to a small
 * reader, and sends what cannot be read to refuse, which prints the reason and the usage. The safe
 * area is settled only after the last argument, because it depends on the final screen size,
 * whichever of the two options came first.
 */
#include "platform/backends/headless/headless_options.h"

#include <iostream>

#include "platform/backends/common/command_line.h"
#include "platform/backends/common/number_text.h"
#include "platform/time/calendar_date.h"

#ifndef SPOTDIFF_VERSION
// Must stay a string literal: --version joins it to its neighbours at compile time.
#define SPOTDIFF_VERSION "0.0.0"
#endif

namespace sd {

namespace {

const char* kUsage =
    "usage: spotdiff --headless [options]\n"
    "  --script FILE      the script to run ('-' for standard input)\n"
    "  --content DIR      the content folder (default: the build's own)\n"
    "  --size WxH         screen size in pixels, each side 1 to 16384 (default 1080x1920)\n"
    "  --fps N            frames a second, 1 to 1000 (default 60)\n"
    "  --data-dir DIR     where the preferences are kept\n"
    "  --date YYYY-MM-DD  the player's date, for the puzzle of the day (default: today's)\n"
    "  --editor           run as in the development editor\n"
    "  --reduced-motion   still the motion that only decorates, as a player can ask for\n"
    "  --safe-area X,Y,W,H  the safe area in pixels, origin lower left, within the screen (default the\n"
    "                     whole screen)\n"
    "  --help, --version\n";

bool readSize(const std::string& text, Screen& screen) {
    auto sides = readScreenSize(text);
    if (sides) screen.width = (*sides)[0], screen.height = (*sides)[1];
    return sides.has_value();
}

// Four numbers X,Y,W,H; the area is left as it was when they cannot be read.
bool readSafeArea(const std::string& text, Rect& area) {
    auto values = readDecimals(text, ',', 4, 0, kLargestScreenSide);
    if (values)
        area = {static_cast<float>((*values)[0]), static_cast<float>((*values)[1]),
                static_cast<float>((*values)[2]), static_cast<float>((*values)[3])};
    return values.has_value();
}

// A safe area is a part of the screen with some room in it.
bool liesWithin(const Rect& area, const Screen& screen) {
    // Only the far edges are compared with the screen, since readSafeArea asks for values from 0
    // up. On a 1080x1920 screen, 0,100,1080,1820 just fits (100 + 1820 = 1920).
    return area.width > 0 && area.height > 0 && area.x + area.width <= static_cast<float>(screen.width) &&
           area.y + area.height <= static_cast<float>(screen.height);
}

int refuse(const std::string& option, const std::string& value, const std::string& why = "") {
    std::cerr << badOptionLine(option, value, why) << "\n" << kUsage;
    return 2;
}

}  // namespace

int parseHeadlessOptions(const std::vector<std::string>& args, HeadlessOptions& o) {
    bool safeAreaGiven = false;
    std::string safeAreaText;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        // Called behind && once the option's name has matched, so a flag such as --editor takes no
        // value. When a later test in the same condition fails, no other name matches and the last
        // branch refuses the option with what v holds.
        auto value = [&] { return takeValue(args, i, v); };
        if (a == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--version") {
            std::cout << "spotdiff " SPOTDIFF_VERSION "\n";
            return 0;
        } else if (a == "--editor") {
            o.screen.editor = true;
        } else if (a == "--reduced-motion") {
            o.reducedMotion = true;
        } else if (a == "--script" && value() && !v.empty()) {
            o.script = v;
        } else if (a == "--content" && value() && !v.empty()) {
            o.content = v;
        } else if (a == "--data-dir" && value() && !v.empty()) {
            o.dataDir = v;
        } else if (a == "--date" && value() && parseDate(v)) {
            o.date = v;
        } else if (a == "--size" && value() && readSize(v, o.screen)) {
        } else if (a == "--fps" && value() && readInto(readWholeNumber(v, 1, kMostFramesASecond), o.fps)) {
        } else if (a == "--safe-area" && value() && readSafeArea(v, o.screen.safeArea)) {
            safeAreaGiven = true;
            // Kept as it was typed, for the refusal after the loop, when v is gone.
            safeAreaText = v;
        } else {
            return refuse(a, v);
        }
    }
    Screen& s = o.screen;
    if (!safeAreaGiven) s.safeArea = {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    else if (!liesWithin(s.safeArea, s))
        return refuse("--safe-area", safeAreaText,
                      "it must have a size and lie within the " + std::to_string(s.width) + "x" +
                          std::to_string(s.height) + " screen");
    return -1;
}

}  // namespace sd
