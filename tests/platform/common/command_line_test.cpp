// Both command lines are read from one table of options: each takes every option its usage lists,
// and refuses those only the other has.
#include "platform/backends/common/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sd {
namespace {

// `args` starts with the option itself, which is also what gets looked up in the usage; a value,
// if it takes one, follows. The two flags say which command line should accept it.
struct Taken {
    const char* name;
    std::vector<std::string> args;
    bool desktop;
    bool headless;
};

// Whether the command line read `args` without a word, and whether its usage lists the option.
template <class Options>
std::pair<bool, bool> readAndListed(int (*parse)(const std::vector<std::string>&, Options&),
                                    const std::vector<std::string>& args) {
    Options options;
    // A return of -1 means the arguments were read and the program may go on. Stderr is captured
    // to hold the parser to its word: it must be silent when it accepts and must say something
    // when it refuses.
    testing::internal::CaptureStderr();
    bool read = parse(args, options) == -1;
    std::string refusal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(refusal.empty(), read) << refusal;
    testing::internal::CaptureStdout();
    parse({"--help"}, options);
    std::string usage = testing::internal::GetCapturedStdout();
    // The line break and indent before the name, and the space after it, match an option at the
    // head of its own usage line, not a mention within a description or the start of a longer
    // name.
    return {read, usage.find("\n  " + args[0] + " ") != std::string::npos};
}

class OneTable : public ::testing::TestWithParam<Taken> {};

// Both halves of the pair are compared with the same flag, so an option that is accepted but not
// listed fails, as does one listed but refused.
TEST_P(OneTable, EachCommandLineTakesWhatItsUsageLists) {
    const Taken& option = GetParam();
    EXPECT_EQ(readAndListed(parseDesktopOptions, option.args), std::pair(option.desktop, option.desktop));
    EXPECT_EQ(readAndListed(parseHeadlessOptions, option.args), std::pair(option.headless, option.headless));
}

// The first six rows belong to both command lines, the next seven to the desktop alone and the
// last three to the headless one alone. A new option needs a row here to be checked.
INSTANTIATE_TEST_SUITE_P(
    Options, OneTable,
    ::testing::Values(
        Taken{"Size", {"--size", "600x800"}, true, true}, Taken{"Content", {"--content", "c"}, true, true},
        Taken{"DataDir", {"--data-dir", "d"}, true, true},
        Taken{"Date", {"--date", "2027-01-31"}, true, true}, Taken{"Editor", {"--editor"}, true, true},
        Taken{"ReducedMotion", {"--reduced-motion"}, true, true},
        Taken{"Device", {"--device", "ipad"}, true, false}, Taken{"Landscape", {"--landscape"}, true, false},
        Taken{"Fullscreen", {"--fullscreen"}, true, false}, Taken{"Mute", {"--mute"}, true, false},
        Taken{"ResetProgress", {"--reset-progress"}, true, false},
        Taken{"Sim", {"--sim", "iPhoneX"}, true, false},
        Taken{"BenchmarkSeconds", {"--benchmark-seconds", "5"}, true, false},
        Taken{"Script", {"--script", "a.txt"}, false, true}, Taken{"Fps", {"--fps", "30"}, false, true},
        Taken{"SafeArea", {"--safe-area", "0,0,10,10"}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sd
