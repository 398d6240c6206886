/*
 * Walks the arguments in order, looks each one up in a single table and lets the row found there
 * write into an options struct. A row carries its help text and two function pointers, one per
 * command line, where null means that command line refuses the option. The parsing, usage and
 * refusal code is written once as templates, and a CommandLine tells it which of the two pointers
 * to use. The headless run adds a last step for the safe area, which depends on the final screen
 * size.
 */
#include "platform/backends/common/command_line.h"

#include <cstdio>
#include <limits>
#include <optional>
#include <sstream>

#include "platform/backends/common/number_text.h"
#include "platform/base/log.h"
#include "platform/time/calendar_date.h"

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

// Where an option's value goes in one command line's options; false when the value is not one the
// option takes. A switch is handed an empty value.
template <class Options>
using Reader = bool (*)(const std::string& value, Options& options);

struct Option {
    const char* name;
    // Also decides whether parse() takes the next argument as a value, by its first character, so
    // it must not be null.
    const char* value;  // the value's name in the usage; empty for a switch
    std::string help;
    Reader<DesktopOptions> desktop;    // null: the desktop game has no such option
    Reader<HeadlessOptions> headless;  // null: the headless runner has no such option
};

// Takes a pointer to member apart to find the struct it points into, so that text<&H::script>
// becomes a function over HeadlessOptions without naming the struct again. Only the specialization
// has a body, so anything but a pointer to member fails to compile.
template <class Field>
struct MemberOf;
template <class Owner, class Field>
struct MemberOf<Field Owner::*> {
    using Options = Owner;
};
template <auto field>
using OwnerOf = typename MemberOf<decltype(field)>::Options;

template <auto field>
bool on(const std::string&, OwnerOf<field>& options) {
    options.*field = true;
    return true;
}

template <auto field>
bool text(const std::string& value, OwnerOf<field>& options) {
    // An empty value is refused because an empty content, dataDir or sim stands for an option that
    // was not given.
    if (value.empty()) return false;
    options.*field = value;
    return true;
}

template <auto field>
bool date(const std::string& value, OwnerOf<field>& options) {
    if (!parseDate(value)) return false;
    options.*field = value;
    return true;
}

// The bounds are template arguments, so each row gets its own function with the plain Reader
// signature. With 1 to 1000 for --fps, "0" gives no number: the field keeps its 60, and the false
// makes parse() refuse the option.
template <auto field, int least, int most>
bool wholeNumber(const std::string& value, OwnerOf<field>& options) {
    std::optional<int> number = readWholeNumber(value, least, most);
    if (number) options.*field = *number;
    return number.has_value();
}

// Reads "X,Y,W,H" as four decimals from 0 to kLargestScreenSide and leaves the area alone when the
// text does not fit. Whether it lies within the screen is left to parseHeadlessOptions().
bool readSafeArea(const std::string& text, Rect& area) {
    auto values = readDecimals(text, ',', 4, 0, kLargestScreenSide);
    if (values)
        area = {static_cast<float>((*values)[0]), static_cast<float>((*values)[1]),
                static_cast<float>((*values)[2]), static_cast<float>((*values)[3])};
    return values.has_value();
}

const std::vector<Option>& options() {
    using D = DesktopOptions;
    using H = HeadlessOptions;
    // Built on the first call and kept for the rest of the run, so the pointers from optionNamed()
    // stay valid. The order of the rows is the order of the usage.
    static const std::vector<Option> table = {
        {"--script", "FILE", "the script to run ('-' for standard input)", nullptr, text<&H::script>},
        {"--size", "WxH",
         "the screen's shape in pixels, each side 1 to 16384 (default 1080x1920); on the desktop, shrunk "
         "to fit the display",
         [](const std::string& v, D& o) {
             auto sides = readScreenSize(v);
             if (sides) o.shape = {(*sides)[0], (*sides)[1]};
             return sides.has_value();
         },
         [](const std::string& v, H& o) {
             auto sides = readScreenSize(v);
             if (sides) {
                 // Sets the two sides only, so a safe area read earlier on the same command line
                 // survives.
                 o.screen.width = (*sides)[0];
                 o.screen.height = (*sides)[1];
             }
             return sides.has_value();
         }},
        {"--device", "NAME", "a device's screen shape: " + deviceNames(),
         [](const std::string& v, D& o) {
             WindowSize shape = deviceShape(v);
             if (shape.width > 0) o.shape = shape;
             return shape.width > 0;
         },
         nullptr},
        {"--landscape", "", "the shape of the display's free area, as a monitor in landscape",
         on<&D::displayShape>, nullptr},
        {"--fps", "N", "frames a second, 1 to 1000 (default 60)", nullptr,
         wholeNumber<&H::fps, 1, kMostFramesASecond>},
        {"--safe-area", "X,Y,W,H",
         "the safe area in pixels, origin lower left, within the screen (default the whole screen)", nullptr,
         [](const std::string& v, H& o) {
             // Kept as typed: a text here tells parseHeadlessOptions() that the option was given,
             // and a refusal quotes it.
             o.safeAreaGiven = v;
             return readSafeArea(v, o.screen.safeArea);
         }},
        {"--fullscreen", "", "start in full screen (F11 switches)", on<&D::fullscreen>, nullptr},
        {"--mute", "", "play without sound", on<&D::mute>, nullptr},
        {"--reduced-motion", "", "still the motion that only decorates, as a player can ask for",
         on<&D::reducedMotion>, on<&H::reducedMotion>},
        {"--data-dir", "DIR", "where the player's progress and settings are kept", text<&D::dataDir>,
         text<&H::dataDir>},
        {"--date", "YYYY-MM-DD", "the player's date, for the puzzle of the day (default: today's)",
         date<&D::date>, date<&H::date>},
        {"--reset-progress", "", "remove the stored progress and settings, then play from the start",
         on<&D::resetProgress>, nullptr},
        {"--content", "DIR", "the content folder (default: the one beside the game, else the build's own)",
         text<&D::content>, text<&H::content>},
        {"--editor", "", "run as in the development editor", on<&D::editor>,
         [](const std::string&, H& o) {
             o.screen.editor = true;
             return true;
         }},
        {"--sim", "DEVICE", "with --editor: stand in the safe area of iPhoneX or iPhoneXsMax", text<&D::sim>,
         nullptr},
        {"--benchmark-seconds", "N", "play N seconds from the first frame, printing frame figures, then quit",
         wholeNumber<&D::benchmarkSeconds, 1, std::numeric_limits<int>::max()>, nullptr},
    };
    return table;
}

// One command line: what its usage says before and after the options, and its readers in the table.
template <class Options>
struct CommandLine {
    const char* usage;
    const char* after;
    Reader<Options> Option::*reader;
};

const CommandLine<DesktopOptions> kDesktop{
    "usage: spotdiff [options]         (spotdiff --headless --help: the scripted runner)",
    "keys: Escape pauses the level or closes the pop-up, F11 switches full screen\n", &Option::desktop};
const CommandLine<HeadlessOptions> kHeadless{"usage: spotdiff --headless [options]", "", &Option::headless};

// "  NAME VALUE  HELP", the help in one column where the name leaves room for it, its words wrapped
// onto more lines of that column past the usage's width.
std::string usageLine(const std::string& name, const std::string& help) {
    constexpr std::size_t kHelpColumn = 22, kWidth = 100;
    std::string text = "  " + name;
    // Pads the name to column 22: "  --mute" is 8 characters and gets 14 spaces. "
    // --benchmark-seconds N" is 23, already past the column, so its help follows after two spaces.
    text.append(text.size() + 2 > kHelpColumn ? 2 : kHelpColumn - text.size(), ' ');
    std::istringstream words(help);
    std::string word;
    words >> word;
    text += word;
    for (std::size_t lineStart = 0; words >> word;) {
        // The difference is the present line's length and the 1 is the space before the word; a
        // line of exactly 100 characters still fits.
        bool wraps = text.size() - lineStart + 1 + word.size() > kWidth;
        // The index just after the newline about to be added, so the next line's length counts its
        // indent too.
        if (wraps) lineStart = text.size() + 1;
        text += (wraps ? "\n" + std::string(kHelpColumn, ' ') : " ") + word;
    }
    return text + "\n";
}

template <class Options>
std::string usage(const CommandLine<Options>& commandLine) {
    std::string text = std::string(commandLine.usage) + "\n";
    for (const Option& option : options()) {
        if (!(option.*commandLine.reader)) continue;
        std::string value = *option.value ? std::string(" ") + option.value : "";
        text += usageLine(option.name + value, option.help);
    }
    // These two have no row in the table because parse() answers them itself, so their line is
    // added by hand.
    return text + usageLine("--help, --version", "this text, or the game's version") + commandLine.after;
}

// "spotdiff: bad option 'OPTION VALUE'", then ": WHY" when given, and the usage; status 2.
template <class Options>
int refuse(const CommandLine<Options>& commandLine, const std::string& option, const std::string& value,
           const std::string& why = {}) {
    std::string line = printableLine("spotdiff: bad option '" + option + (value.empty() ? "" : " " + value) +
                                     "'" + (why.empty() ? "" : ": " + why));
    std::fprintf(stderr, "%s\n%s", line.c_str(), usage(commandLine).c_str());
    return 2;
}

const Option* optionNamed(const std::string& name) {
    for (const Option& option : options())
        if (name == option.name) return &option;
    return nullptr;
}

// Stops at the first argument that settles the run, so a --help after a bad option is not reached.
// Options read before a refusal have already been written to o, which is therefore complete only
// when -1 comes back. A repeated option overwrites its earlier value.
template <class Options>
int parse(const CommandLine<Options>& commandLine, const std::vector<std::string>& args, Options& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& name = args[i];
        if (name == "--help") {
            std::fputs(usage(commandLine).c_str(), stdout);
            return 0;
        }
        if (name == "--version") {
            std::puts("spotdiff " SPOTDIFF_VERSION);
            return 0;
        }
        const Option* option = optionNamed(name);
        // A row without a reader for this command line counts as an unknown name: --mute is
        // refused with --headless.
        Reader<Options> read = option ? option->*commandLine.reader : nullptr;
        if (!read) return refuse(commandLine, name, "");
        bool takesValue = *option->value;
        if (takesValue && i + 1 >= args.size()) return refuse(commandLine, name, "");
        // The next argument is taken whatever it looks like: in "--size --help" the text "--help"
        // is read as the size, and refused.
        std::string value = takesValue ? args[++i] : "";
        if (!read(value, o)) return refuse(commandLine, name, value);
    }
    return -1;
}

// A safe area is a part of the screen with some room in it.
bool liesWithin(const Rect& area, const Screen& screen) {
    // x and y need no lower bound here, since readSafeArea() accepts nothing below 0. Edges may
    // touch: on a 1080x1920 screen "80,0,1000,1920" fits, as 80 + 1000 = 1080, and
    // "81,0,1000,1920" does not.
    return area.width > 0 && area.height > 0 && area.x + area.width <= static_cast<float>(screen.width) &&
           area.y + area.height <= static_cast<float>(screen.height);
}

}  // namespace

int parseDesktopOptions(const std::vector<std::string>& args, DesktopOptions& options) {
    return parse(kDesktop, args, options);
}

int parseHeadlessOptions(const std::vector<std::string>& args, HeadlessOptions& o) {
    if (int status = parse(kHeadless, args, o); status >= 0) return status;
    // Checked after the whole line is read, so "--safe-area 0,0,1200,1000 --size 1200x1000" is
    // measured against 1200x1000 and passes.
    Screen& s = o.screen;
    if (o.safeAreaGiven.empty())
        s.safeArea = {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    else if (!liesWithin(s.safeArea, s))
        return refuse(kHeadless, "--safe-area", o.safeAreaGiven,
                      "it must have a size and lie within the " + std::to_string(s.width) + "x" +
                          std::to_string(s.height) + " screen");
    return -1;
}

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

}  // namespace sd
