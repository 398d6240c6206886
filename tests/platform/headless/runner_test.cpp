// The headless runner as its users drive it: a script on standard input against a small fixture
// content folder, and the lines it prints.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

namespace {

struct RunResult {
    std::string out;
    // Stays -1 when the runner was ended by a signal, so a crash cannot be taken for one of its
    // own statuses.
    int status = -1;
};

RunResult runScript(const std::string& script, const std::string& extraOptions = "") {
    // The process id keeps test processes running side by side apart. Runs within one process
    // share the name, which works because they follow one another and the folder is removed after
    // each.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("spotdiff-runner-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before the runner opens it.
    std::ofstream(dir / "script.txt") << script;
    // The extra options come last, which lets a second --script replace the one written here.
    // Standard error is merged into the pipe, so messages and normal output can both be searched
    // in out.
    std::string command =
        std::string(SPOTDIFF_BINARY) +
        " --headless --content " SPOTDIFF_TEST_DATA_DIR "/../../fixtures/runner --data-dir " +
        (dir / "data").string() + " --script " + (dir / "script.txt").string() + " " + extraOptions + " 2>&1";
    RunResult run;
    FILE* pipe = popen(command.c_str(), "r");
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.out += buffer;
    // The pipe has been read to its end by now, so the runner cannot be stuck on a full one.
    // pclose waits for it and returns a wait status, which must be unpacked to get the exit code.
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Also removes the data folder, so preferences stored by one script do not reach the next run.
    std::filesystem::remove_all(dir);
    return run;
}

bool has(const RunResult& run, const std::string& text) { return run.out.find(text) != std::string::npos; }

// The time 0.017 is one frame of 1/60 s, taken by start. The label's rectangle is centred on the
// 1080x1920 screen: 290 + 250 is 540 and 910 + 50 is 960.
TEST(Runner, PrintsObjectsAsOneLineOfJson) {
    RunResult run = runScript("start\nprint Panel/Label\nprint Canvas//Hidden\nprint Panel/#0\n");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(has(run,
                    "[0.017] print {\"active\":true,\"activeInHierarchy\":true,\"anchorMax\":[0.5,0.5],"
                    "\"anchorMin\":[0.5,0.5],\"children\":0,\"name\":\"Label\""))
        << run.out;
    // "Panel/#0" is Panel's first child: the label again.
    std::size_t first = run.out.find("\"name\":\"Label\"");
    // Looks past the first match for a second one. If there was no first, npos + 1 wraps to 0 and
    // the search fails again, so the check still holds.
    EXPECT_NE(run.out.find("\"name\":\"Label\"", first + 1), std::string::npos) << run.out;
    EXPECT_TRUE(has(run, "\"text\":\"Hello\"")) << run.out;
    EXPECT_TRUE(has(run, "\"name\":\"Hidden\"")) << run.out;
    EXPECT_TRUE(has(run, "\"screenRect\":[290.0,910.0,500.0,100.0]")) << run.out;
}

// One frame for start, 60 for the wait and one for the tap make 62 frames, or 1.033 s. The
// button's error line proves that the click arrived, and such an error leaves the exit status at
// 0.
TEST(Runner, TapsReachButtonsAndTheGamesLinesCarryTheTime) {
    RunResult run = runScript("start\nwait 1\ntap-object Go\n");
    EXPECT_EQ(run.status, 0) << run.out;
    // One frame after one second, which both presses and releases: the release clicks.
    EXPECT_TRUE(has(run, "[1.033] error Button 'Go' is bound to Nothing.Here, which does not exist"))
        << run.out;
}

// No start is given, so the clock stays at 0.000. The dump lists _sound_ first although level was
// stored first.
TEST(Runner, StoresAndDumpsPreferencesBeforeTheStart) {
    RunResult run = runScript("prefs level 7\nprefs _sound_ 0\nprefs-dump\n");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(has(run, "[0.000] prefs {\"_sound_\":0,\"level\":7}")) << run.out;
}

TEST(Runner, WritesScreenshots) {
    // Kept outside the run's own folder, which runScript deletes before the file can be checked.
    // Any leftover is removed first, since it would let the test pass without a new screenshot.
    std::string file = (std::filesystem::temp_directory_path() / "spotdiff-runner-shot.png").string();
    std::filesystem::remove(file);
    RunResult run = runScript("start\nscreenshot " + file + "\n", "--size 540x960");
    EXPECT_EQ(run.status, 0) << run.out;
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

// Inside the quotes the spaces and the # belong to the path; the # after the closing quote begins
// a comment.
TEST(Runner, AQuotedPathMayHoldSpaces) {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "spotdiff runner shots";
    std::filesystem::create_directories(folder);
    std::filesystem::path file = folder / "level 1 #2.png";
    std::filesystem::remove(file);
    RunResult run = runScript("start\nscreenshot \"" + file.string() + "\" # upright\n", "--size 540x960");
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(std::filesystem::exists(file)) << run.out;
    std::filesystem::remove_all(folder);
}

// Without --data-dir and without a usable HOME the run keeps nothing in the folder it was started in
// (where the progress would seem lost from anywhere else): one line asks for --data-dir.
TEST(Runner, WithoutAUsableHomeItAsksForADataFolderAndKeepsNothingInTheCurrentOne) {
    std::filesystem::path started = std::filesystem::temp_directory_path() / "spotdiff-runner-homeless";
    std::filesystem::remove_all(started);
    std::filesystem::create_directories(started);
    // Three ways to have no usable folder: both variables unset, both holding relative paths, and
    // an empty HOME.
    for (const char* environment : {"env -u HOME -u XDG_DATA_HOME", "env HOME=me XDG_DATA_HOME=rel/dir",
                                    "env -u XDG_DATA_HOME HOME="}) {
        SCOPED_TRACE(environment);
        // The cd makes the empty folder the current one, so anything kept there by mistake would
        // show up in it. The script comes from standard input through "--script -", and the status
        // of a pipeline is that of its last command, here the runner.
        std::string command = "cd " + started.string() + " && echo 'prefs level 3' | " + environment + " " +
                              SPOTDIFF_BINARY " --headless --content " SPOTDIFF_TEST_DATA_DIR
                                              "/../../fixtures/runner --script - 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        std::string out;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        int status = pclose(pipe);
        EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 2) << out;
        // The text between the parentheses is left unchecked, so the message is matched in two
        // pieces around it.
        EXPECT_NE(out.find("spotdiff: no folder to keep the progress in ("), std::string::npos) << out;
        EXPECT_NE(out.find("): give one with --data-dir DIR\n"), std::string::npos) << out;
        EXPECT_TRUE(std::filesystem::is_empty(started));
    }
    std::filesystem::remove_all(started);
}

TEST(Runner, AScreenshotThatCannotBeWrittenStopsTheRunSayingWhy) {
    // On Linux /dev/full can be opened but refuses writes for lack of space, so the failure
    // appears while writing and not on opening. The print after it must not run.
    RunResult run = runScript("start\nscreenshot /dev/full\nprint Panel\n");
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_TRUE(has(run, "script line 2: cannot write the screenshot /dev/full: No space left on device"))
        << run.out;
    EXPECT_FALSE(has(run, "print {")) << run.out;
}

struct BadRun {
    const char* name;
    const char* script;
    const char* message;
};

class RunnerErrors : public ::testing::TestWithParam<BadRun> {};

TEST_P(RunnerErrors, StopWithStatusTwoNamingTheLine) {
    RunResult run = runScript(GetParam().script);
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_TRUE(has(run, GetParam().message)) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerErrors,
    ::testing::Values(BadRun{"badLine", "start\nwait soon\n", "script line 2:"},
                      BadRun{"unknownCommand", "# a comment\n\nstart\njump 3\n", "script line 4:"},
                      BadRun{"pathFindsNothing", "start\nprint Panel/Nowhere\n",
                             "script line 2: no object at 'Panel/Nowhere'"},
                      BadRun{"noBehaviour", "start\ncall Ghost.Walk\n",
                             "script line 2: no active behaviour Ghost"},
                      BadRun{"notStarted", "tap 10 10\n", "script line 1: the game has not been started"}),
    [](const auto& info) { return std::string(info.param.name); });

// A script of `bytes` bytes: a long comment, then quit.
std::string scriptOfBytes(std::size_t bytes) { return std::string(bytes - 6, '#') + "\nquit\n"; }

struct BadScriptFile {
    const char* name;
    std::string script;   // what the test's own script file holds
    std::string options;  // a --script here replaces that file
    const char* message;
};

class UnreadableScript : public ::testing::TestWithParam<BadScriptFile> {};

TEST_P(UnreadableScript, StopsWithStatusTwoSayingWhy) {
    RunResult run = runScript(GetParam().script, GetParam().options);
    EXPECT_EQ(run.status, 2) << run.out;
    EXPECT_TRUE(has(run, GetParam().message)) << run.out;
    // A refused script must not get as far as showing a scene.
    EXPECT_FALSE(has(run, "scene ")) << run.out;
}

// /dev/zero has no end, so the reader has to give up at the limit instead of waiting for the end
// of the file. The script over a megabyte has the 6 bytes of "start\n" on top of 1048576.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableScript,
    ::testing::Values(
        BadScriptFile{"directory", "start\n", "--script /", "cannot read the script /: Is a directory"},
        BadScriptFile{"endlessDevice", "start\n", "--script /dev/zero",
                      "cannot read the script /dev/zero: more than 1048576 bytes"},
        BadScriptFile{"overAMegabyte", "start\n" + scriptOfBytes(1 << 20), "", "more than 1048576 bytes"},
        BadScriptFile{"missing", "start\n", "--script /nonexistent/script.txt",
                      "cannot read the script /nonexistent/script.txt: No such file or directory"}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit itself is allowed: 1048570 characters of comment and the 6 of "\nquit\n" make exactly
// 1048576 bytes. Status 0 also shows that quit works before any start.
TEST(Runner, ReadsAScriptOfAMegabyte) {
    RunResult run = runScript(scriptOfBytes(1 << 20));
    EXPECT_EQ(run.status, 0) << run.out;
}

}  // namespace
