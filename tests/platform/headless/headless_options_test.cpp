// The headless runner's command line: every option read strictly, the safe area checked against
// the screen once every option is read, and anything else refused with a usage line and status 2.
#include "platform/backends/common/command_line.h"

#include <gtest/gtest.h>

namespace sd {
namespace {

// A status of -1 means that parsing succeeded and the run may go on; 0 and 2 are statuses to stop
// with. The safe area is given as x, y, width and height, and fits because 44.5 + 900 is 944.5,
// within the height of 960.
TEST(HeadlessOptions, ReadsEveryOption) {
    HeadlessOptions o;
    testing::internal::CaptureStderr();
    int status = parseHeadlessOptions(
        {"--script", "a.txt", "--content", "c", "--data-dir", "d", "--editor", "--safe-area",
         "0,44.5,540,900", "--size", "540x960", "--fps", "30", "--reduced-motion"},
        o);
    // Nothing may be printed for a good command line. Reading the text also ends the capture,
    // which must happen before another one can begin.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(status, -1);
    EXPECT_EQ(o.script, "a.txt");
    EXPECT_EQ(o.content, "c");
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_TRUE(o.screen.editor);
    EXPECT_TRUE(o.reducedMotion);
    EXPECT_EQ(o.screen.width, 540);
    EXPECT_EQ(o.screen.height, 960);
    EXPECT_EQ(o.fps, 30);
    EXPECT_EQ(o.screen.safeArea.y, 44.5f);
    EXPECT_EQ(o.screen.safeArea.height, 900.0f);
}

// With no --safe-area the area has to follow the size given here, not the default screen of
// 1080x1920.
TEST(HeadlessOptions, TheSafeAreaIsTheWholeScreenUnlessGiven) {
    HeadlessOptions o;
    ASSERT_EQ(parseHeadlessOptions({"--size", "600x800"}, o), -1);
    EXPECT_EQ(o.screen.safeArea.width, 600.0f);
    EXPECT_EQ(o.screen.safeArea.height, 800.0f);
}

struct BadOption {
    const char* name;
    std::vector<std::string> args;
    // Compared in full, so a change in the wording of a message has to be made here too.
    std::string line;  // the first line printed, before the usage
};

class BadHeadlessOption : public ::testing::TestWithParam<BadOption> {};

TEST_P(BadHeadlessOption, StopsWithStatus2AndAUsageLine) {
    HeadlessOptions o;
    testing::internal::CaptureStderr();
    int status = parseHeadlessOptions(GetParam().args, o);
    std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, 2);
    // Cuts the output at its first newline; without one, find gives npos and substr keeps the
    // whole text. The usage line is then looked for anywhere in the output.
    EXPECT_EQ(printed.substr(0, printed.find('\n')), GetParam().line);
    EXPECT_NE(printed.find("usage: spotdiff --headless"), std::string::npos) << printed;
}

// The wrapping values would look valid if cut to 32 bits: 4294967297 is 2^32 + 1 and would become
// 1, and 4294967356 would become 60. Malformed values get the bare message, while a well-formed
// area that does not fit also gets the reason: 100 + 1080 is 1180, past the width of 1080. The
// area given before --size fits the default screen but not 540x960, which shows that the check
// waits for the last option. Bytes that are not UTF-8 are expected back as escapes, written out as
// plain characters.
INSTANTIATE_TEST_SUITE_P(
    Table, BadHeadlessOption,
    ::testing::Values(
        BadOption{
            "SizeThatWrapsAround", {"--size", "4294967297x5"}, "spotdiff: bad option '--size 4294967297x5'"},
        BadOption{"SizeWithJunk", {"--size", "100x100junk"}, "spotdiff: bad option '--size 100x100junk'"},
        BadOption{"SizeOfThreeSides", {"--size", "1080x1920x7"}, "spotdiff: bad option '--size 1080x1920x7'"},
        BadOption{"SizeTooLarge", {"--size", "16385x100"}, "spotdiff: bad option '--size 16385x100'"},
        BadOption{"SizeMissing", {"--size"}, "spotdiff: bad option '--size'"},
        BadOption{"FpsThatWrapsAround", {"--fps", "4294967356"}, "spotdiff: bad option '--fps 4294967356'"},
        BadOption{"FpsWithJunk", {"--fps", "60abc"}, "spotdiff: bad option '--fps 60abc'"},
        BadOption{"FpsZero", {"--fps", "0"}, "spotdiff: bad option '--fps 0'"},
        BadOption{"FpsPastTheMost", {"--fps", "1001"}, "spotdiff: bad option '--fps 1001'"},
        BadOption{"SafeAreaOfNan",
                  {"--safe-area", "nan,nan,nan,nan"},
                  "spotdiff: bad option '--safe-area nan,nan,nan,nan'"},
        BadOption{"SafeAreaOfInfinity",
                  {"--safe-area", "0,0,inf,inf"},
                  "spotdiff: bad option '--safe-area 0,0,inf,inf'"},
        BadOption{"SafeAreaPastTheFloats",
                  {"--safe-area", "0,0,1e38,1e38"},
                  "spotdiff: bad option '--safe-area 0,0,1e38,1e38'"},
        BadOption{"SafeAreaOfThreeNumbers",
                  {"--safe-area", "0,0,1080"},
                  "spotdiff: bad option '--safe-area 0,0,1080'"},
        BadOption{
            "SafeAreaOffTheScreen",
            {"--safe-area", "100,0,1080,1920"},
            "spotdiff: bad option '--safe-area 100,0,1080,1920': it must have a size and lie within the "
            "1080x1920 screen"},
        BadOption{"SafeAreaOffTheSizeGivenAfterIt",
                  {"--safe-area", "0,0,1080,1920", "--size", "540x960"},
                  "spotdiff: bad option '--safe-area 0,0,1080,1920': it must have a size and lie within the "
                  "540x960 screen"},
        BadOption{"SafeAreaWithoutRoom",
                  {"--safe-area", "10,10,0,100"},
                  "spotdiff: bad option '--safe-area 10,10,0,100': it must have a size and lie within the "
                  "1080x1920 screen"},
        BadOption{"EmptyDataDir", {"--data-dir", ""}, "spotdiff: bad option '--data-dir'"},
        BadOption{"EmptyScript", {"--script", ""}, "spotdiff: bad option '--script'"},
        BadOption{"EmptyContent", {"--content", ""}, "spotdiff: bad option '--content'"},
        BadOption{"Unknown", {"--speed", "2"}, "spotdiff: bad option '--speed'"},
        BadOption{"NotUtf8", {"--size", "\xff\xfe"}, "spotdiff: bad option '--size \\xff\\xfe'"}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the text goes to standard output, unlike the messages for bad options, which go to standard
// error. Fresh options are used for both flags so that neither parse sees the other's result.
TEST(HeadlessOptions, HelpAndVersionStopWithStatus0) {
    for (const char* flag : {"--help", "--version"}) {
        HeadlessOptions o;
        testing::internal::CaptureStdout();
        EXPECT_EQ(parseHeadlessOptions({flag}, o), 0) << flag;
        EXPECT_NE(testing::internal::GetCapturedStdout().find("spotdiff"), std::string::npos) << flag;
    }
}

}  // namespace
}  // namespace sd
