// The game's flows played through the headless runner, one script each in scripts/. A script's
// comment lines say what it expects:
//   #size WxH      the screen in pixels (1080x1920 when absent)
//   #args ARGS     more options for the runner (a fixed date: --date 2027-03-14)
//   #expect TEXT   a line of the runner's output holding TEXT, after the line of the previous #expect;
//                  " ... " in TEXT stands for anything, so one line can be checked in several places
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(SPOTDIFF_TEST_DATA_DIR) / "scripts";

struct Expectations {
    std::string size = "1080x1920";
    std::string args;
    std::vector<std::string> lines;
};

Expectations readExpectations(const fs::path& script) {
    Expectations e;
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("#size ", 0) == 0) e.size = line.substr(6);
        if (line.rfind("#args ", 0) == 0) e.args = line.substr(6);
        if (line.rfind("#expect ", 0) == 0) e.lines.push_back(line.substr(8));
    }
    return e;
}

struct RunResult {
    std::vector<std::string> lines;
    int status = -1;
};

// Runs a script with its own preferences in `data` (kept: the caller removes it).
RunResult runScriptIn(const fs::path& script, const std::string& size, const fs::path& data,
                      const std::string& args = "") {
    std::string command = std::string(SPOTDIFF_BINARY) + " --headless --size " + size + " --data-dir " +
                          data.string() + " --script " + script.string() + " " + args + " 2>&1";
    RunResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[8192];
    std::string pending;
    while (std::fgets(buffer, sizeof buffer, pipe)) {
        pending += buffer;
        if (!pending.empty() && pending.back() == '\n') {
            pending.pop_back();
            run.lines.push_back(pending);
            pending.clear();
        }
    }
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

RunResult runScript(const fs::path& script, const std::string& size, const std::string& args) {
    fs::path data = fs::temp_directory_path() /
                    ("spotdiff-flow-" + std::to_string(::getpid()) + "-" + script.stem().string());
    fs::remove_all(data);
    RunResult run = runScriptIn(script, size, data, args);
    fs::remove_all(data);
    return run;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (auto& line : lines) all += line + "\n";
    return all;
}

// Whether `line` holds the pieces of `want` (split at " ... ") in their order.
bool matches(const std::string& line, const std::string& want) {
    static const std::string kGap = " ... ";
    std::size_t from = 0, at = 0;
    while (true) {
        std::size_t gap = want.find(kGap, from);
        std::string piece = want.substr(from, gap == std::string::npos ? std::string::npos : gap - from);
        at = line.find(piece, at);
        if (at == std::string::npos) return false;
        at += piece.size();
        if (gap == std::string::npos) return true;
        from = gap + kGap.size();
    }
}

// The sound and music switches are the player's too: switched off in one run, they stay off in the
// next.
TEST(Settings, OutliveTheRun) {
    fs::path dir = fs::temp_directory_path() / ("spotdiff-settings-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "first.txt") << "start\nwait 3.5\ntap-object SettingsButton\nwait 1.2\n"
                                        "tap-object SettingsPanel/BG/Music\nwait 0.2\n";
    std::ofstream(dir / "second.txt") << "prefs-dump\nstart\nwait 0.5\n";
    RunResult first = runScriptIn(dir / "first.txt", "1080x1920", dir / "data");
    ASSERT_EQ(first.status, 0) << joined(first.lines);
    RunResult second = runScriptIn(dir / "second.txt", "1080x1920", dir / "data");
    fs::remove_all(dir);
    ASSERT_EQ(second.status, 0) << joined(second.lines);
    ASSERT_FALSE(second.lines.empty());
    EXPECT_NE(second.lines.front().find("\"_music_\":0"), std::string::npos) << joined(second.lines);
    for (const std::string& line : second.lines)
        EXPECT_EQ(line.find("audio start introMusic"), std::string::npos) << line;
}

class SceneFlow : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneFlow, PrintsTheExpectedLinesInOrder) {
    fs::path script = kScripts / GetParam();
    Expectations expected = readExpectations(script);
    ASSERT_FALSE(expected.lines.empty()) << script << " expects nothing";
    RunResult run = runScript(script, expected.size, expected.args);
    ASSERT_EQ(run.status, 0) << joined(run.lines);
    std::size_t next = 0;
    for (const std::string& want : expected.lines) {
        while (next < run.lines.size() && !matches(run.lines[next], want)) ++next;
        ASSERT_LT(next, run.lines.size()) << "missing, in order: " << want << "\n" << joined(run.lines);
        ++next;
    }
    for (const std::string& line : run.lines) EXPECT_EQ(line.find("] error "), std::string::npos) << line;
}

std::vector<std::string> scripts() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kScripts))
        if (entry.path().extension() == ".txt") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

INSTANTIATE_TEST_SUITE_P(Scripts, SceneFlow, ::testing::ValuesIn(scripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return fs::path(info.param).stem().string();
                         });

}  // namespace
