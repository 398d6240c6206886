// The real game run with the command lines and script lines that once hung it, crashed it or were
// taken for what they are not: each ends at once, before the game starts, with status 2 and a line
// that says what is refused. Under the sanitizers (make test-sanitized) the same runs show that
// nothing on the way overflows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/robustness/game_run.h"

namespace sd::test {
namespace {

struct BadRun {
    const char* name;
    std::string arguments;  // after the test's own --script, so a --script here replaces it
    std::string script;
    std::string line;  // the first line printed
};

class BadRuns : public ::testing::TestWithParam<BadRun> {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("spotdiff-bad-run-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "script.txt") << GetParam().script;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    GameRun run(const std::string& arguments) {
        constexpr int kSeconds = 20;  // each should end at once; a run still going then has hung
        return runGameWith("--script '" + (dir / "script.txt").string() + "' " + arguments,
                           (dir / "data").string(), kSeconds);
    }

    std::filesystem::path dir;
};

TEST_P(BadRuns, EndAtOnceWithStatusTwoSayingWhatIsRefused) {
    GameRun result = run(GetParam().arguments);
    EXPECT_EQ(result.status, 2) << result.text();
    ASSERT_FALSE(result.lines.empty());
    EXPECT_EQ(result.lines[0], GetParam().line) << result.text();
    EXPECT_FALSE(result.saw("scene ")) << result.text();
}

const std::string kStart = "start\n";

INSTANTIATE_TEST_SUITE_P(
    CommandLines, BadRuns,
    ::testing::Values(
        BadRun{"SizeThatWrapsAround", "--size 4294967297x5", kStart,
               "spotdiff: bad option '--size 4294967297x5'"},
        BadRun{"SizeWithJunk", "--size 100x100junk", kStart, "spotdiff: bad option '--size 100x100junk'"},
        BadRun{"SizeOfThreeSides", "--size 1080x1920x7", kStart, "spotdiff: bad option '--size 1080x1920x7'"},
        BadRun{"FpsThatWrapsAround", "--fps 4294967356", kStart, "spotdiff: bad option '--fps 4294967356'"},
        BadRun{"SafeAreaOfNan", "--safe-area nan,nan,nan,nan", kStart,
               "spotdiff: bad option '--safe-area nan,nan,nan,nan'"},
        BadRun{"SafeAreaOfInfinity", "--safe-area inf,inf,inf,inf", kStart,
               "spotdiff: bad option '--safe-area inf,inf,inf,inf'"},
        BadRun{"SafeAreaPastTheScreen", "--safe-area 0,0,1e38,1e38", kStart,
               "spotdiff: bad option '--safe-area 0,0,1e38,1e38'"},
        BadRun{"EmptyDataDir", "--data-dir ''", kStart, "spotdiff: bad option '--data-dir'"},
        BadRun{"ScriptThatIsADirectory", "--script /", kStart,
               "spotdiff: cannot read the script /: Is a directory"},
        BadRun{"ScriptThatNeverEnds", "--script /dev/zero", kStart,
               "spotdiff: cannot read the script /dev/zero: more than 1048576 bytes"}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    ScriptLines, BadRuns,
    ::testing::Values(
        BadRun{"FrameTimeThatNeverEndsAWait", "", "start\ndt 1e-20\nwait 0.5\n",
               "spotdiff: script line 2: dt needs one number of seconds from 0.001 to 1, got '1e-20'"},
        BadRun{"WaitOfAges", "", "start\nwait 1e30\n",
               "spotdiff: script line 2: wait needs one number of seconds from 0 to 3600, got '1e30'"},
        BadRun{"FrameTimePastTheInts", "", "start\ndt 3e38\nwait 1\n",
               "spotdiff: script line 2: dt needs one number of seconds from 0.001 to 1, got '3e38'"},
        BadRun{"DragOfAges", "", "start\ndrag 10 10 20 20 3e38\n",
               "spotdiff: script line 2: drag needs X1 Y1 X2 Y2 in pixels and an optional number of seconds "
               "above 0, at most 3600, got '10 10 20 20 3e38'"},
        BadRun{"FramesPastTheMost", "", "start\nframes 2147483647\n",
               "spotdiff: script line 2: frames needs one whole number of frames from 0 to 1000000, got "
               "'2147483647'"}),
    [](const auto& info) { return std::string(info.param.name); });

// The store says the largest int, and that level is completed: the level stays where it is.
TEST(BadRun, ALevelCompletedAtTheLargestStoredLevelStaysThere) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("spotdiff-level-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "script.txt") << "prefs level 2147483647\nstart\nwait 3.5\n"
                                         "call GameController.SetCurrentLevelClicked 2147483647\n"
                                         "call GameController.IncrementLevel\nprefs-dump\n";
    GameRun result =
        runGameWith("--script '" + (dir / "script.txt").string() + "'", (dir / "data").string(), 60);
    std::filesystem::remove_all(dir);
    EXPECT_EQ(result.status, 0) << result.text();
    EXPECT_TRUE(result.saw("prefs {\"level\":2147483647}")) << result.text();
}

}  // namespace
}  // namespace sd::test
