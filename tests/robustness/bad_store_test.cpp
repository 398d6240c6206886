// The real game started on a damaged or strange preference file: a file it cannot read is kept
// aside for a person to look at, with one error line naming it and what is wrong, and the game
// starts from the defaults; a file it can read - unknown keys, levels out of any range the game
// writes - starts the game without complaint. Either way a whole session plays and the next run
// finds that session's progress.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/store/preference_file.h"
#include "tests/robustness/error_lines.h"
#include "tests/robustness/game_run.h"

namespace sd::test {
namespace {

namespace fs = std::filesystem;

const std::string kHeader = "# spotdiff preferences 1\n";

struct StoredFile {
    const char* name;
    std::string bytes;
    std::vector<std::string> errors;  // see sameErrors; "$" stands for the data directory
    PreferenceValues after;           // what the file holds after the session
};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string corrupt(const std::string& problem) {
    return "Preferences file $/prefs.txt is corrupt" + problem +
           "; starting from defaults (kept as $/prefs.txt.corrupt)";
}

// What the session saves on a fresh store: level 1 won, the sound switched off.
const PreferenceValues kFreshSession{{"_sound_", 0}, {"level", 2}};

class StoreFile : public ::testing::TestWithParam<StoredFile> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sd-store-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        std::ofstream(dir / "prefs.txt", std::ios::binary) << GetParam().bytes;
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

TEST_P(StoreFile, TheGameSaysWhatItCannotReadKeepsItAsideAndPlaysAWholeSession) {
    const StoredFile& stored = GetParam();
    GameRun run = runGame(robustnessScript("full_session.txt"), dir.string());
    EXPECT_EQ(run.status, 0) << run.text();
    EXPECT_TRUE(sameErrors(errorLines(run.lines, dir.string()), stored.errors));
    bool keptAside = !stored.errors.empty();
    EXPECT_EQ(fs::exists(dir / "prefs.txt.corrupt"), keptAside);
    if (keptAside) {
        EXPECT_EQ(readFile(dir / "prefs.txt.corrupt"), stored.bytes);
    }
    EXPECT_EQ(readFile(dir / "prefs.txt"), formatPreferences(stored.after));
}

INSTANTIATE_TEST_SUITE_P(
    Files, StoreFile,
    ::testing::Values(
        StoredFile{"CutShort",
                   kHeader + "_music_=0\nlevel=7\n_sou",
                   {corrupt(" at line 4: '_sou' is not key=value")},
                   kFreshSession},
        StoredFile{"Empty", "", {corrupt(": the file is empty")}, kFreshSession},
        StoredFile{"NulBytesOfAnUnfinishedWrite",
                   kHeader + "level=3\n" + std::string(6, '\0'),
                   {corrupt(" at line 3: '\\x00\\x00\\x00\\x00\\x00\\x00' is not key=value")},
                   kFreshSession},
        StoredFile{"APicture",
                   std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                   {corrupt(" at line 1: '\\x89PNG\\x0d' is not the header '# spotdiff preferences 1'")},
                   kFreshSession},
        StoredFile{"ANumberBeyondThirtyTwoBits",
                   kHeader + "level=99999999999\n",
                   {corrupt(" at line 2: the value '99999999999' of 'level' is out of the 32-bit range")},
                   kFreshSession},
        StoredFile{"AKeyTwice",
                   kHeader + "level=3\nlevel=4\n",
                   {corrupt(" at line 3: the key 'level' appears twice")},
                   kFreshSession},
        StoredFile{"UnknownKeys",
                   kHeader + "bonus=5\nlevel=3\nzz top=1\n",
                   {},
                   {{"_sound_", 0}, {"bonus", 5}, {"level", 3}, {"zz top", 1}}},
        StoredFile{"LevelBelowOne", kHeader + "level=-5\n", {}, kFreshSession},
        StoredFile{"LevelZero", kHeader + "level=0\n", {}, kFreshSession},
        StoredFile{
            "TheSmallestLevel", kHeader + "level=" + std::to_string(INT_MIN) + "\n", {}, kFreshSession},
        StoredFile{"LevelFarBeyondTheLast", kHeader + "level=9999\n", {}, {{"_sound_", 0}, {"level", 9999}}},
        StoredFile{"TheLargestLevel",
                   kHeader + "level=" + std::to_string(INT_MAX) + "\n",
                   {},
                   {{"_sound_", 0}, {"level", INT_MAX}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sd::test
