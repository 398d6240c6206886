/*
 * Feeds headless scripts to parseScript as text and checks what comes back: either a list of
 * commands or one error with its line and message. parseOrFail and errorOf each unwrap the side a
 * test expects and record a failure if the other turns up. Two tables drive the one-line cases,
 * comparing good lines field by field and bad ones by line number and whole message. The tests
 * after them cover line counting, line endings, empty scripts and random text.
 */
#include "platform/backends/headless/script.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/support/case_name.h"

namespace sd {
namespace {

using Kind = ScriptCommand::Kind;

// A parse error is recorded with ADD_FAILURE, which marks the test failed but lets it run on with
// an empty list. Callers that index into the result must therefore check its size with ASSERT
// first.
std::vector<ScriptCommand> parseOrFail(std::string_view text) {
    auto parsed = parseScript(text);
    if (auto* error = std::get_if<ScriptError>(&parsed)) {
        ADD_FAILURE() << "line " << error->line << ": " << error->message;
        return {};
    }
    return std::get<std::vector<ScriptCommand>>(parsed);
}

// The mirror of parseOrFail: here a script that parses is the failure, and the default-made
// ScriptError only lets the caller finish.
ScriptError errorOf(std::string_view text) {
    auto parsed = parseScript(text);
    if (auto* error = std::get_if<ScriptError>(&parsed)) return *error;
    ADD_FAILURE() << "parsed without an error: " << text;
    return {};
}

// One script line and the command it must become. Fields the command does not use are listed as
// empty, so a stray number or word fails the case.
struct GoodLine {
    const char* line;
    Kind kind;
    std::vector<double> numbers;
    std::string text;
};

class GoodScriptLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(GoodScriptLine, ParsesIntoItsCommand) {
    std::vector<ScriptCommand> commands = parseOrFail(GetParam().line);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].kind, GetParam().kind);
    EXPECT_EQ(commands[0].line, 1);
    // The doubles are compared exactly: 0.016666 narrowed to a float on the way would no longer
    // equal the literal in the table.
    EXPECT_EQ(commands[0].numbers, GetParam().numbers);
    EXPECT_EQ(commands[0].text, GetParam().text);
}

// Both ends of the ranges are accepted, such as 0 and 3600 for wait, 0.001 and 1 for dt, and the
// limits of a 32-bit int for prefs. Optional numbers left out are not filled in: 'drag 0 0 1 1'
// gives four. Outside quotes a # opens a comment only at the start of a word, so 'Canvas/Timer #3'
// loses its tail while 'Canvas/#3' stays whole. Case names are built from the line itself, and
// gtest needs them to differ within the suite.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodScriptLine,
    ::testing::Values(
        GoodLine{"start", Kind::Start, {}, ""}, GoodLine{"wait 2.5", Kind::Wait, {2.5}, ""},
        GoodLine{"wait 0", Kind::Wait, {0}, ""}, GoodLine{"wait .25", Kind::Wait, {0.25}, ""},
        GoodLine{"wait 1e1", Kind::Wait, {10}, ""}, GoodLine{"frames 0", Kind::Frames, {0}, ""},
        GoodLine{"frames 1000000", Kind::Frames, {1000000}, ""},
        GoodLine{"wait 3600", Kind::Wait, {3600}, ""}, GoodLine{"dt 0.016666", Kind::Dt, {0.016666}, ""},
        GoodLine{"dt 0.001", Kind::Dt, {0.001}, ""}, GoodLine{"dt 1", Kind::Dt, {1}, ""},
        GoodLine{"tap -1000000 1e6", Kind::Tap, {-1000000, 1000000}, ""},
        GoodLine{"load MainMenu", Kind::Load, {}, "MainMenu"},
        GoodLine{"tap 540 960", Kind::Tap, {540, 960}, ""},
        GoodLine{"tap -10.5 3.", Kind::Tap, {-10.5, 3}, ""}, GoodLine{"press 1 2", Kind::Press, {1, 2}, ""},
        GoodLine{"release 3 4", Kind::Release, {3, 4}, ""},
        GoodLine{"resize 844 390", Kind::Resize, {844, 390}, ""},
        GoodLine{"resize 1 16384", Kind::Resize, {1, 16384}, ""},
        GoodLine{"drag 10 20 300 400 0.5", Kind::Drag, {10, 20, 300, 400, 0.5}, ""},
        GoodLine{"drag 0 0 1 1 3600", Kind::Drag, {0, 0, 1, 1, 3600}, ""},
        GoodLine{"drag 0 0 1 1", Kind::Drag, {0, 0, 1, 1}, ""},
        GoodLine{"pinch 195 300 2.5", Kind::Pinch, {195, 300, 2.5}, ""},
        GoodLine{"pinch 195 300 0.1 2", Kind::Pinch, {195, 300, 0.1, 2}, ""},
        GoodLine{"wheel 100 200 -3", Kind::Wheel, {100, 200, -3}, ""},
        GoodLine{"wheel 100 200 0.5", Kind::Wheel, {100, 200, 0.5}, ""},
        GoodLine{"tap-object Canvas/Play/Button", Kind::TapObject, {}, "Canvas/Play/Button"},
        GoodLine{"call GameController.IncrementLevel", Kind::Call, {}, "GameController.IncrementLevel"},
        GoodLine{"call GameController.SetPageNo -3", Kind::Call, {-3}, "GameController.SetPageNo"},
        GoodLine{"ads ready on", Kind::AdsReady, {}, "on"},
        GoodLine{"ads ready off", Kind::AdsReady, {}, "off"},
        GoodLine{"ads next finished", Kind::AdsNext, {}, "finished"},
        GoodLine{"ads next skipped", Kind::AdsNext, {}, "skipped"},
        GoodLine{"ads next failed", Kind::AdsNext, {}, "failed"},
        GoodLine{"prefs level 2147483647", Kind::Prefs, {2147483647}, "level"},
        GoodLine{"prefs _sound_ -2147483648", Kind::Prefs, {-2147483648.0}, "_sound_"},
        GoodLine{"prefs-dump", Kind::PrefsDump, {}, ""},
        GoodLine{"print Canvas/Timer", Kind::Print, {}, "Canvas/Timer"},
        GoodLine{"inspect SoundManager", Kind::Inspect, {}, "SoundManager"},
        GoodLine{"screenshot out/level1.png", Kind::Screenshot, {}, "out/level1.png"},
        GoodLine{"quit", Kind::Quit, {}, ""}, GoodLine{"  \ttap\t 1   2 \t", Kind::Tap, {1, 2}, ""},
        GoodLine{"tap 1 2 # the cat's ear", Kind::Tap, {1, 2}, ""},
        GoodLine{"print Canvas/Timer #3", Kind::Print, {}, "Canvas/Timer"},
        GoodLine{"print Canvas/#3", Kind::Print, {}, "Canvas/#3"}, GoodLine{"quit\r", Kind::Quit, {}, ""},
        GoodLine{
            "screenshot \"/tmp/my shots/level 1.png\"", Kind::Screenshot, {}, "/tmp/my shots/level 1.png"},
        GoodLine{"screenshot \"/tmp/shot #1.png\" # the first", Kind::Screenshot, {}, "/tmp/shot #1.png"},
        GoodLine{"print \"Canvas/Play Button\"", Kind::Print, {}, "Canvas/Play Button"},
        GoodLine{"tap-object\t\"Canvas/Play\"", Kind::TapObject, {}, "Canvas/Play"}),
    [](const auto& info) { return sd::test::caseName(info.param.line); });

struct BadLine {
    // Goes to gtest as it stands, so it may hold only letters, digits and underscores and must not
    // repeat.
    const char* name;
    // A std::string rather than a C string, so that a script can contain a zero byte: the NulByte
    // case passes a length of 8 to keep the byte after the 7 characters of 'tap 1 2'.
    std::string script;
    // Counted from 1, blank and comment lines included: NotANumber has its bad wait after a
    // command, a blank line and a comment, hence 4.
    int line;
    std::string message;
};

class BadScriptLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadScriptLine, ReportsTheLineAndItsProblem) {
    ScriptError error = errorOf(GetParam().script);
    EXPECT_EQ(error.line, GetParam().line);
    // Matched in full, so a change to the parser's wording or to a limit it quotes must be made in
    // this file as well.
    EXPECT_EQ(error.message, GetParam().message);
}

// These openings stop at 'got ' and each case adds what the parser saw: the arguments in single
// quotes, or the bare word nothing when there were none.
const std::string kSeconds = "wait needs one number of seconds from 0 to 3600, got ";
const std::string kPixels = "tap needs two numbers X Y in pixels, from -1000000 to 1000000, got ";
const std::string kFrames = "frames needs one whole number of frames from 0 to 1000000, got ";
const std::string kFrameTime = "dt needs one number of seconds from 0.001 to 1, got ";
const std::string kResize = "resize needs two whole numbers W H of pixels, each from 1 to 16384, got ";
// The time has an open lower end: an explicit 0 is refused, while leaving the fifth number out is
// fine.
const std::string kDrag =
    "drag needs X1 Y1 X2 Y2 in pixels and an optional number of seconds above 0, at most 3600, got ";
const std::string kPinch =
    "pinch needs X Y in pixels, a scale from 0.1 to 10 and an optional number of "
    "seconds above 0, at most 3600, got ";
const std::string kWheel = "wheel needs X Y in pixels and a number of steps from -100 to 100, got ";

// Numbers follow a narrower grammar than strtod, which would take nan, inf, 0x10 and +1. A
// well-formed value out of range, such as 1e39, gets the same message as a malformed one.
// Arguments are reported without their double quotes, and an empty quoted word shows as '' rather
// than nothing. Long ones are cut: 100 nines come back as 40, with the closing quote before the
// dots. A carriage return inside a line is refused, and a vertical tab does not count as a blank.
INSTANTIATE_TEST_SUITE_P(
    Table, BadScriptLine,
    ::testing::Values(
        BadLine{"Unknown", "start\njump 3\n", 2, "unknown command 'jump 3'"},
        BadLine{"CaseMatters", "Start", 1, "unknown command 'Start'"},
        BadLine{"NotANumber", "start\n\n# c\nwait abc\n", 4, kSeconds + "'abc'"},
        BadLine{"MissingArgument", "wait", 1, kSeconds + "nothing"},
        BadLine{"ExtraArgument", "wait 1 2", 1, kSeconds + "'1 2'"},
        BadLine{"NegativeWait", "wait -1", 1, kSeconds + "'-1'"},
        BadLine{"Nan", "wait nan", 1, kSeconds + "'nan'"},
        BadLine{"Infinity", "wait inf", 1, kSeconds + "'inf'"},
        BadLine{"OverflowToInfinity", "wait 1e39", 1, kSeconds + "'1e39'"},
        BadLine{"Hex", "wait 0x10", 1, kSeconds + "'0x10'"},
        BadLine{"TrailingJunk", "wait 1s", 1, kSeconds + "'1s'"},
        BadLine{"LoneDot", "wait .", 1, kSeconds + "'.'"},
        BadLine{"BareExponent", "wait 1e", 1, kSeconds + "'1e'"},
        BadLine{"PlusSign", "tap +1 2", 1, kPixels + "'+1 2'"},
        BadLine{"OneCoordinate", "tap 1", 1, kPixels + "'1'"},
        BadLine{"FractionalFrames", "frames 1.5", 1, kFrames + "'1.5'"},
        BadLine{"NegativeFrames", "frames -1", 1, kFrames + "'-1'"},
        BadLine{"FramesOutOfRange", "frames 2147483648", 1, kFrames + "'2147483648'"},
        BadLine{"FramesPastTheMost", "frames 1000001", 1, kFrames + "'1000001'"},
        BadLine{"WaitPastAnHour", "wait 3600.5", 1, kSeconds + "'3600.5'"},
        BadLine{"WaitOfAges", "wait 1e30", 1, kSeconds + "'1e30'"},
        BadLine{"ZeroDt", "dt 0", 1, kFrameTime + "'0'"},
        BadLine{"DtTooSmallForAFloat", "dt 1e-50", 1, kFrameTime + "'1e-50'"},
        BadLine{"DtThatWouldNeverEndAWait", "dt 1e-20", 1, kFrameTime + "'1e-20'"},
        BadLine{"DtPastASecond", "dt 3e38", 1, kFrameTime + "'3e38'"},
        BadLine{"ResizeToNothing", "resize 0 390", 1, kResize + "'0 390'"},
        BadLine{"ResizePastTheLargestScreen", "resize 16385 390", 1, kResize + "'16385 390'"},
        BadLine{"ResizeByHalfAPixel", "resize 844.5 390", 1, kResize + "'844.5 390'"},
        BadLine{"ResizeOneSide", "resize 844", 1, kResize + "'844'"},
        BadLine{"ZeroDragTime", "drag 1 2 3 4 0", 1, kDrag + "'1 2 3 4 0'"},
        BadLine{"DragOfAges", "drag 1 2 3 4 3e38", 1, kDrag + "'1 2 3 4 3e38'"},
        BadLine{"DragWithoutItsEnd", "drag 1 2 3", 1, kDrag + "'1 2 3'"},
        BadLine{"PinchToNothing", "pinch 1 2 0", 1, kPinch + "'1 2 0'"},
        BadLine{"PinchPastTenfold", "pinch 1 2 11", 1, kPinch + "'1 2 11'"},
        BadLine{"PinchWithoutScale", "pinch 1 2", 1, kPinch + "'1 2'"},
        BadLine{"WheelSpunTooFar", "wheel 1 2 101", 1, kWheel + "'1 2 101'"},
        BadLine{"WheelWithoutSteps", "wheel 1 2", 1, kWheel + "'1 2'"},
        BadLine{"TapFarOffTheScreen", "tap 3e38 1", 1, kPixels + "'3e38 1'"},
        BadLine{"LoadWithoutScene", "load", 1, "load needs one scene name, got nothing"},
        BadLine{"PathWithSpace", "print Canvas/Play Button", 1,
                "print needs one object path, got 'Canvas/Play Button'"},
        BadLine{"CallWithoutDot", "call GameController", 1,
                "call needs TYPE.OPERATION and an optional whole number, got 'GameController'"},
        BadLine{"CallTwoDots", "call a.b.c", 1,
                "call needs TYPE.OPERATION and an optional whole number, got 'a.b.c'"},
        BadLine{"CallBadNumber", "call A.b 1.5", 1,
                "call needs TYPE.OPERATION and an optional whole number, got 'A.b 1.5'"},
        BadLine{"CallTooBig", "call A.b 99999999999", 1,
                "call needs TYPE.OPERATION and an optional whole number, got 'A.b 99999999999'"},
        BadLine{"InspectNotAType", "inspect 3D", 1, "inspect needs one behaviour type name, got '3D'"},
        BadLine{"AdsAlone", "ads", 1,
                "ads needs 'ready on|off' or 'next finished|skipped|failed', got nothing"},
        BadLine{"AdsUnknown", "ads show", 1,
                "ads needs 'ready on|off' or 'next finished|skipped|failed', got 'show'"},
        BadLine{"AdsReadyYes", "ads ready yes", 1, "ads ready needs 'on' or 'off', got 'yes'"},
        BadLine{"AdsNextBlank", "ads next", 1,
                "ads next needs 'finished', 'skipped' or 'failed', got nothing"},
        BadLine{"PrefsOutOfRange", "prefs level -2147483649", 1,
                "prefs needs a key and a whole number, got 'level -2147483649'"},
        BadLine{"QuitWithArgument", "quit now", 1, "quit needs no arguments, got 'now'"},
        BadLine{"ControlCharacter", "start\nwait\x0b 1\n", 2, "unexpected control character 0x0b"},
        BadLine{"NulByte", std::string("tap 1 2\0", 8), 1, "unexpected control character 0x00"},
        BadLine{"LoneCarriageReturn", "start\rquit\n", 1, "unexpected control character 0x0d"},
        BadLine{"QuoteLeftOpen", "start\nscreenshot \"/tmp/my shots/level 1.png\n", 2,
                "a quote (\") is left open"},
        BadLine{"EmptyQuotedPath", "screenshot \"\"", 1, "screenshot needs one file name, got ''"},
        BadLine{"QuotedPathAndMore", "print \"Canvas/Play Button\" now", 1,
                "print needs one object path, got 'Canvas/Play Button now'"},
        BadLine{"LongArgumentsAreShortened", "wait " + std::string(100, '9'), 1,
                kSeconds + "'" + std::string(40, '9') + "'..."}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return info.param.name; });

TEST(Script, SkipsCommentsAndBlankLinesAndCountsEveryLine) {
    std::vector<ScriptCommand> commands = parseOrFail(
        "# a level, start to end\n"
        "\n"
        "start\n"
        "   \t \n"
        "  # indented comment\n"
        "wait 3 # let the splash finish\n"
        "quit");
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].line, 3);
    EXPECT_EQ(commands[1].line, 6);
    EXPECT_EQ(commands[1].numbers, std::vector<double>{3});
    EXPECT_EQ(commands[2].line, 7);
}

TEST(Script, ReadsCrlfLineEndings) {
    std::vector<ScriptCommand> commands =
        parseOrFail("start\r\n# note\r\n\r\nload MainMenu\r\nprefs level 4\r\n");
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[1].text, "MainMenu");
    EXPECT_EQ(commands[1].line, 4);
    EXPECT_EQ(commands[2].text, "level");
    EXPECT_EQ(commands[2].numbers, std::vector<double>{4});
}

// parseOrFail also returns an empty list on an error, but records a failure then, so these checks
// pass only for scripts that parsed.
TEST(Script, AnEmptyScriptHasNoCommands) {
    EXPECT_TRUE(parseOrFail("").empty());
    EXPECT_TRUE(parseOrFail("\n\n# nothing\n").empty());
}

TEST(Script, StopsAtTheFirstBadLine) {
    ScriptError error = errorOf("start\nwait x\nfly\n");
    EXPECT_EQ(error.line, 2);
}

// The parser is fuzzed; random lines built from the script's own alphabet and a few hostile bytes
// must each give commands or an error on a line that exists.
TEST(Script, RandomInputGivesCommandsOrAnErrorOnAnExistingLine) {
    // The letters can spell commands such as start, wait, tap and load, so a random line may get
    // beyond the command name. The last two are a control character and a byte that never occurs
    // in valid UTF-8.
    const std::string alphabet = "adeiklnoprstwxy-.#0123456789 \t\r\n\x01\xff";
    // The fixed seed gives the same scripts in every run. The C++ standard sets mt19937's sequence
    // but not the results of its distributions, so plain % keeps the scripts the same across
    // libraries.
    std::mt19937 random(20240611);
    for (int round = 0; round < 2000; ++round) {
        std::string script(random() % 200, ' ');
        for (char& c : script) c = alphabet[random() % alphabet.size()];
        // Text after the last newline counts as a line even when empty, so this is an upper bound:
        // 'tap' and a newline give 2, an empty script gives 1.
        int lines = 1 + static_cast<int>(std::count(script.begin(), script.end(), '\n'));
        auto parsed = parseScript(script);
        if (auto* error = std::get_if<ScriptError>(&parsed)) {
            EXPECT_GE(error->line, 1) << script;
            EXPECT_LE(error->line, lines) << script;
            EXPECT_FALSE(error->message.empty()) << script;
        } else {
            for (const ScriptCommand& command : std::get<std::vector<ScriptCommand>>(parsed)) {
                EXPECT_GE(command.line, 1);
                EXPECT_LE(command.line, lines);
            }
        }
    }
}

}  // namespace
}  // namespace sd
