// The real game started on a damaged or strange preference file: a file it cannot read is kept
// aside for a person to look at - beside up to two copies kept before, never over one - with one
// error line naming it and what is wrong, and the game starts from the defaults; a file it can read
// - mended by hand in an editor, unknown keys, levels out of any range the game writes - starts the
// game without complaint. Either way a whole session plays and the next run finds that session's
// progress. What stands in the store's place but is no file the game may overwrite - one it cannot
// keep aside, a FIFO - is left as it is, with one line, and the session plays without saving.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cstdint>
#include <functional>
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
    int keptBefore = 0;               // copies kept aside by earlier runs
};

const std::vector<std::string> kAsideNames{"prefs.txt.corrupt", "prefs.txt.corrupt.2", "prefs.txt.corrupt.3"};

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string corrupt(const std::string& problem, const std::string& keptAs = "prefs.txt.corrupt") {
    return "Preferences file $/prefs.txt is corrupt" + problem + "; starting from defaults (kept as $/" +
           keptAs + ")";
}

std::string earlierCopy(int k) { return "kept by run " + std::to_string(k) + "\n"; }

// What the session saves on a fresh store: level 1 won with three stars (its first find done with
// the zoom's tip), the sound switched off.
const PreferenceValues kFreshSession{{"_sound_", 0}, {"_zoom_tip_", 1}, {"level", 2}, {"stars_1", 3}};
// And on a store at level 7 with the music off, mended by hand.
const PreferenceValues kMendedSession{
    {"_music_", 0}, {"_sound_", 0}, {"_zoom_tip_", 1}, {"level", 7}, {"stars_1", 3}};

template <class Case>
class InDataDirectory : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "sd-store-file-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

class StoreFile : public InDataDirectory<StoredFile> {
protected:
    void SetUp() override {
        InDataDirectory::SetUp();
        std::ofstream(dir / "prefs.txt", std::ios::binary) << GetParam().bytes;
        for (int k = 0; k < GetParam().keptBefore; ++k) std::ofstream(dir / kAsideNames[k]) << earlierCopy(k);
    }
};

TEST_P(StoreFile, TheGameSaysWhatItCannotReadKeepsItAsideAndPlaysAWholeSession) {
    const StoredFile& stored = GetParam();
    GameRun run = runGame(robustnessScript("full_session.txt"), dir.string());
    EXPECT_EQ(run.status, 0) << run.text();
    EXPECT_TRUE(sameErrors(errorLines(run.lines, dir.string()), stored.errors));
    bool keptAside = !stored.errors.empty() && stored.keptBefore < 3;
    for (int k = 0; k < 3; ++k) {
        std::string copy = k < stored.keptBefore                 ? earlierCopy(k)
                           : k == stored.keptBefore && keptAside ? stored.bytes
                                                                 : "";
        EXPECT_EQ(readFile(dir / kAsideNames[k]), copy) << kAsideNames[k];
    }
    std::string after = stored.after.empty() ? stored.bytes : formatPreferences(stored.after);
    EXPECT_EQ(readFile(dir / "prefs.txt"), after);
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
                   {corrupt(" at line 1: '\\x89PNG' is not key=value")},
                   kFreshSession},
        StoredFile{"ANumberBeyondThirtyTwoBits",
                   kHeader + "level=99999999999\n",
                   {corrupt(" at line 2: the value '99999999999' of 'level' is out of the 32-bit range")},
                   kFreshSession},
        StoredFile{"AKeyTwice",
                   kHeader + "level=3\nlevel=4\n",
                   {corrupt(" at line 3: the key 'level' appears twice")},
                   kFreshSession},
        StoredFile{"CorruptBesideACopyKeptBefore",
                   kHeader + "level=seven\n",
                   {corrupt(" at line 2: the value 'seven' of 'level' is not a whole number",
                            "prefs.txt.corrupt.2")},
                   kFreshSession,
                   1},
        StoredFile{"CorruptBesideTwoCopiesKeptBefore",
                   "garbage\n",
                   {corrupt(" at line 1: 'garbage' is not key=value", "prefs.txt.corrupt.3")},
                   kFreshSession,
                   2},
        StoredFile{"CorruptWithThreeCopiesKeptBefore",
                   "garbage\n",
                   {"Preferences file $/prefs.txt is corrupt at line 1: 'garbage' is not key=value and "
                    "cannot be kept aside (three copies are kept aside already ($/prefs.txt.corrupt, "
                    "$/prefs.txt.corrupt.2, $/prefs.txt.corrupt.3)); starting from defaults, leaving it "
                    "as it is and saving nothing"},
                   {},
                   3},
        StoredFile{"WindowsLineEnds", kHeader + "_music_=0\r\nlevel=7\r\n", {}, kMendedSession},
        StoredFile{"NoNewlineAtTheEnd", kHeader + "_music_=0\nlevel=7", {}, kMendedSession},
        StoredFile{"ByteOrderMark", "\xef\xbb\xbf" + kHeader + "_music_=0\nlevel=7\n", {}, kMendedSession},
        StoredFile{"BlankLinesAndComments",
                   kHeader + "\n# the music off, please\n_music_=0\n\nlevel=7\n",
                   {},
                   kMendedSession},
        StoredFile{"SpacesAroundTheEqualsSign", kHeader + "_music_ = 0\n level= 7 \n", {}, kMendedSession},
        StoredFile{"NoHeader", "_music_=0\nlevel=7\n", {}, kMendedSession},
        StoredFile{
            "UnknownKeys",
            kHeader + "bonus=5\nlevel=3\nzz top=1\n",
            {},
            {{"_sound_", 0}, {"_zoom_tip_", 1}, {"bonus", 5}, {"level", 3}, {"stars_1", 3}, {"zz top", 1}}},
        StoredFile{"LevelBelowOne", kHeader + "level=-5\n", {}, kFreshSession},
        StoredFile{"LevelZero", kHeader + "level=0\n", {}, kFreshSession},
        StoredFile{
            "TheSmallestLevel", kHeader + "level=" + std::to_string(INT_MIN) + "\n", {}, kFreshSession},
        StoredFile{"LevelFarBeyondTheLast",
                   kHeader + "level=9999\n",
                   {},
                   {{"_sound_", 0}, {"_zoom_tip_", 1}, {"level", 9999}, {"stars_1", 3}}},
        StoredFile{"TheLargestLevel",
                   kHeader + "level=" + std::to_string(INT_MAX) + "\n",
                   {},
                   {{"_sound_", 0}, {"_zoom_tip_", 1}, {"level", INT_MAX}, {"stars_1", 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

// What stands in the store's place, and what is there after a whole session.
struct StorePlace {
    const char* name;
    std::function<void(const fs::path& dir)> make;
    std::vector<std::string> errors;  // as in StoredFile
    std::function<void(const fs::path& dir)> check;
};

class StoreInPlace : public InDataDirectory<StorePlace> {};

TEST_P(StoreInPlace, NeitherHangsTheGameNorIsLost) {
    GetParam().make(dir);
    GameRun run = runGame(robustnessScript("full_session.txt"), dir.string());
    EXPECT_EQ(run.status, 0) << run.text();
    EXPECT_TRUE(sameErrors(errorLines(run.lines, dir.string()), GetParam().errors));
    GetParam().check(dir);
}

const std::string kNotAFile =
    "Preferences file $/prefs.txt cannot be read: it is not a regular file; starting from defaults, "
    "leaving it as it is and saving nothing";
constexpr std::uintmax_t kSixGigabytes = 6ull << 30;

INSTANTIATE_TEST_SUITE_P(
    Places, StoreInPlace,
    ::testing::Values(
        StorePlace{"AFifo",
                   [](const fs::path& dir) { ASSERT_EQ(::mkfifo((dir / "prefs.txt").c_str(), 0644), 0); },
                   {kNotAFile},
                   [](const fs::path& dir) { EXPECT_TRUE(fs::is_fifo(dir / "prefs.txt")); }},
        StorePlace{"AFifoWhereTheOldTemporaryWent",
                   [](const fs::path& dir) {
                       std::ofstream(dir / "prefs.txt") << kHeader + "level=3\n";
                       ASSERT_EQ(::mkfifo((dir / "prefs.txt.tmp").c_str(), 0644), 0);
                   },
                   {},
                   [](const fs::path& dir) {
                       EXPECT_EQ(readFile(dir / "prefs.txt"),
                                 formatPreferences(
                                     {{"_sound_", 0}, {"_zoom_tip_", 1}, {"level", 3}, {"stars_1", 3}}));
                       EXPECT_FALSE(fs::exists(dir / "prefs.txt.tmp"));  // what a killed save left
                   }},
        StorePlace{"ALinkToADevice",
                   [](const fs::path& dir) { fs::create_symlink("/dev/zero", dir / "prefs.txt"); },
                   {kNotAFile},
                   [](const fs::path& dir) { EXPECT_EQ(fs::read_symlink(dir / "prefs.txt"), "/dev/zero"); }},
        StorePlace{"ALinkToTheStore",
                   [](const fs::path& dir) {
                       fs::create_directory(dir / "synced");
                       std::ofstream(dir / "synced/prefs.txt") << kHeader + "level=3\n";
                       fs::create_symlink("synced/prefs.txt", dir / "prefs.txt");
                   },
                   {},
                   [](const fs::path& dir) {
                       EXPECT_TRUE(fs::is_symlink(dir / "prefs.txt"));
                       EXPECT_EQ(readFile(dir / "synced/prefs.txt"),
                                 formatPreferences(
                                     {{"_sound_", 0}, {"_zoom_tip_", 1}, {"level", 3}, {"stars_1", 3}}));
                   }},
        StorePlace{"AHugeSparseFile",
                   [](const fs::path& dir) {
                       std::ofstream(dir / "prefs.txt") << kHeader;
                       fs::resize_file(dir / "prefs.txt", kSixGigabytes);
                   },
                   {corrupt(": the file is larger than 1048576 bytes")},
                   [](const fs::path& dir) {
                       EXPECT_EQ(fs::file_size(dir / "prefs.txt.corrupt"), kSixGigabytes);
                       EXPECT_EQ(readFile(dir / "prefs.txt"), formatPreferences(kFreshSession));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sd::test
