// The player's progress when the saving process dies at any moment: the store saver
// (store_saver.cpp) saves in a loop and is killed with SIGKILL at a random point of it, a few
// hundred times over - alone, and beside a second saver on the same file, as two copies of the game
// would be. After every kill the file must hold each saver's keys from one save whole - the last
// one that saver had finished, or the one it was writing - and "level" at the higher of the two,
// never a torn, mixed or empty file; a reader polling the file while both save never finds it
// otherwise. On a full disk and on a read-only directory no save can succeed: the file must keep
// the save it had, and each run of a saver says once that it cannot save. The real game on those
// disks plays a whole session on, says once that it cannot save, and keeps the progress it had.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <functional>
#include <random>

#include "platform/store/file_storage.h"
#include "platform/store/preference_store.h"
#include "tests/platform/store/store_test_support.h"
#include "tests/robustness/child_process.h"
#include "tests/robustness/game_run.h"
#include "tests/robustness/save_generation.h"
#include "tests/robustness/scratch_mount.h"

namespace sd::test {
namespace {

namespace fs = std::filesystem;

constexpr int kLongestRunMicros = 30000;
constexpr int kGenerationBefore = 7;
const std::vector<std::string> kSavers{"first", "second"};

struct Kill {
    std::optional<int> acknowledged;  // the last save the saver reported finished
    std::string errors;               // what the saver wrote to standard error
};

std::optional<int> lastNumber(const std::string& output) {
    std::size_t end = output.rfind('\n');
    if (end == std::string::npos) return std::nullopt;
    std::size_t start = output.rfind('\n', end - 1);
    start = start == std::string::npos ? 0 : start + 1;
    return std::stoi(output.substr(start, end - start));
}

int countLines(const std::string& text, const std::string& piece) {
    int count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++count;
    return count;
}

class CrashSafety : public ScratchDirectory {
protected:
    // Starts `savers` savers on `prefs` at once, and kills each after a random time.
    std::vector<Kill> runAndKill(const std::string& prefs, int savers) {
        std::vector<std::unique_ptr<ChildProcess>> running;
        for (int k = 0; k < savers; ++k) {
            fs::remove(errorFile(k));
            running.push_back(std::make_unique<ChildProcess>(
                std::vector<std::string>{STORE_SAVER, prefs, kSavers[k]}, errorFile(k)));
            EXPECT_TRUE(running.back()->started());
        }
        std::vector<Kill> kills;
        for (int k = 0; k < savers; ++k) {
            ::usleep(static_cast<useconds_t>(randomMicros() / savers));
            running[k]->kill();
            kills.push_back({lastNumber(running[k]->output()), ""});
        }
        running.clear();
        for (int k = 0; k < savers; ++k) kills[k].errors = readFile(errorFile(k));
        return kills;
    }

    std::string errorFile(int saver) { return pathOf("saver-errors-" + std::to_string(saver) + ".txt"); }

    // A killed save leaves its temporary file beside the store.
    static bool aSaveWasUnderWay(const std::string& prefs) {
        std::string temporary = fs::path(prefs).filename().string() + ".tmp";
        for (const auto& entry : fs::directory_iterator(fs::path(prefs).parent_path())) {
            if (entry.path().filename().string().starts_with(temporary)) return true;
        }
        return false;
    }

    // The saves the file holds whole, one a saver, or nullopt (with the reason as a test failure).
    static std::optional<std::vector<int>> storedGenerations(const std::string& prefs, int savers) {
        ParsedPreferences parsed = parsePreferences(readFile(prefs));
        EXPECT_TRUE(parsed.ok()) << "line " << parsed.problem.line << ": " << parsed.problem.message;
        std::vector<int> generations;
        for (int k = 0; k < savers; ++k) {
            std::optional<int> generation = generationOf(parsed.values, kSavers[k]);
            EXPECT_TRUE(generation) << "the file mixes two saves of " << kSavers[k] << " or misses keys";
            if (!generation) return std::nullopt;
            generations.push_back(*generation);
        }
        int highest = *std::max_element(generations.begin(), generations.end());
        EXPECT_EQ(parsed.values["level"], highest) << "the level went down";
        return generations;
    }

    int randomMicros() { return std::uniform_int_distribution<int>(0, kLongestRunMicros)(random); }

    std::mt19937 random{std::random_device{}()};
};

class KilledSavers : public CrashSafety, public ::testing::WithParamInterface<int> {};

TEST_P(KilledSavers, LeaveTheLastFinishedSaveOrTheNewOneWholeOfEach) {
    constexpr int kKills = 300;
    const int savers = GetParam();
    std::string prefs = pathOf("prefs.txt");
    std::vector<int> stored(savers, 0);
    int killsDuringWrite = 0;
    int savesFinished = 0;
    for (int i = 0; i < kKills && !HasFailure(); ++i) {
        std::vector<Kill> kills = runAndKill(prefs, savers);
        killsDuringWrite += aSaveWasUnderWay(prefs) ? 1 : 0;
        if (!fs::exists(prefs)) {
            for (const Kill& kill : kills) {
                EXPECT_FALSE(kill.acknowledged) << "kill " << i << ": a finished save is gone";
            }
            continue;
        }
        std::optional<std::vector<int>> now = storedGenerations(prefs, savers);
        if (!now) break;
        for (int k = 0; k < savers; ++k) {
            EXPECT_EQ(kills[k].errors, "") << "kill " << i;
            int acknowledged = kills[k].acknowledged.value_or(stored[k]);
            EXPECT_GE((*now)[k], acknowledged) << "kill " << i << ": a finished save was lost";
            EXPECT_LE((*now)[k], acknowledged + 1) << "kill " << i << ": the file holds a save never begun";
            savesFinished += kills[k].acknowledged ? *kills[k].acknowledged - stored[k] : 0;
        }
        stored = *now;
    }
    int level = *std::max_element(stored.begin(), stored.end());
    std::printf("%d kills of %d savers, %d of them during a write, %d saves finished, the level at %d\n",
                kKills, savers, killsDuringWrite, savesFinished, level);
    EXPECT_GT(killsDuringWrite, 0) << "no kill struck during a write: the test did not test";
    RecordingLog log;
    PreferenceStore store(std::make_unique<FileStorage>(prefs), log);
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(store.getInt("level", 0), level);
}

INSTANTIATE_TEST_SUITE_P(Savers, KilledSavers, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "One" : "Two"; });

TEST_F(CrashSafety, AReaderPollingWhileTwoSaveNeverFindsTheFileEmptyOrTorn) {
    std::string prefs = pathOf("prefs.txt");
    std::vector<std::unique_ptr<ChildProcess>> savers;
    for (int k = 0; k < 2; ++k) {
        savers.push_back(std::make_unique<ChildProcess>(
            std::vector<std::string>{STORE_SAVER, prefs, kSavers[k]}, errorFile(k)));
    }
    int reads = 0;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(700);
    while (std::chrono::steady_clock::now() < end && !HasFailure()) {
        if (!fs::exists(prefs)) continue;
        storedGenerations(prefs, 2);
        ++reads;
    }
    savers.clear();
    std::printf("%d reads, each of one whole save of each saver\n", reads);
    EXPECT_GT(reads, 0);
}

struct HostileDisk {
    const char* name;
    // A scratch directory holding `prefs` (a file name in it) with `contents`, after which no
    // save can succeed there.
    std::function<std::unique_ptr<ScratchMount>(const std::string& prefs, const std::string& contents,
                                                std::string& whyNot)>
        make;
};

void writeInto(const std::string& dir, const std::string& name, const std::string& contents) {
    std::ofstream(dir + "/" + name, std::ios::binary) << contents;
}

std::unique_ptr<ScratchMount> fullDisk(const std::string& prefs, const std::string& contents,
                                       std::string& whyNot) {
    auto disk = ScratchMount::smallDisk(64 * 1024, whyNot);
    if (!disk) return nullptr;
    writeInto(disk->dir(), prefs, contents);
    disk->fillUp();
    return disk;
}

std::unique_ptr<ScratchMount> readOnlyDirectory(const std::string& prefs, const std::string& contents,
                                                std::string& whyNot) {
    return ScratchMount::readOnly([&](const std::string& dir) { writeInto(dir, prefs, contents); }, whyNot);
}

class UnwritableDisk : public CrashSafety, public ::testing::WithParamInterface<HostileDisk> {};

TEST_P(UnwritableDisk, KilledSaversLeaveTheLastGoodFileAndSayOnceEachThatTheyCannotSave) {
    constexpr int kKills = 60;
    std::string before = formatPreferences(generationValues(kSavers[0], kGenerationBefore));
    std::string whyNot;
    std::unique_ptr<ScratchMount> disk = GetParam().make("prefs.txt", before, whyNot);
    if (!disk) GTEST_SKIP() << whyNot;
    std::string prefs = disk->dir() + "/prefs.txt";
    int runsThatSaved = 0;
    for (int i = 0; i < kKills && !HasFailure(); ++i) {
        for (const Kill& kill : runAndKill(prefs, 1 + i % 2)) {
            int saidSo = countLines(kill.errors, "error Cannot save preferences to " + prefs + ": ");
            // A kill may strike between a failed save's line and the saver's report of it.
            EXPECT_LE(saidSo, 1) << "kill " << i << ":\n" << kill.errors;
            if (kill.acknowledged) {
                EXPECT_EQ(saidSo, 1) << "kill " << i << ":\n" << kill.errors;
            }
            EXPECT_EQ(countLines(kill.errors, "error "), saidSo) << kill.errors;
            runsThatSaved += kill.acknowledged ? 1 : 0;
        }
        EXPECT_EQ(readFile(prefs), before) << "kill " << i;
    }
    std::printf("%d kills, %d savers' runs after saves that failed\n", kKills, runsThatSaved);
    EXPECT_GT(runsThatSaved, 0);
}

TEST_P(UnwritableDisk, TheGamePlaysOnSaysOnceThatItCannotSaveAndKeepsItsProgress) {
    const std::string before = "# spotdiff preferences 1\n_music_=0\nlevel=4\n";
    std::string whyNot;
    std::unique_ptr<ScratchMount> disk = GetParam().make("prefs.txt", before, whyNot);
    if (!disk) GTEST_SKIP() << whyNot;
    GameRun run = runGame(robustnessScript("full_session.txt"), disk->dir());
    EXPECT_EQ(run.status, 0) << run.text();
    EXPECT_EQ(run.count("error Cannot save preferences to " + disk->dir() + "/prefs.txt: "), 1) << run.text();
    EXPECT_EQ(run.count("error "), 1) << run.text();
    EXPECT_EQ(run.count("scene GamePlay"), 2) << run.text();
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.back(), R"(prefs {"_music_":0,"_sound_":0,"_zoom_tip_":1,"level":4,"stars_1":3})");
    EXPECT_EQ(readFile(disk->dir() + "/prefs.txt"), before);
}

INSTANTIATE_TEST_SUITE_P(Disks, UnwritableDisk,
                         ::testing::Values(HostileDisk{"FullDisk", fullDisk},
                                           HostileDisk{"ReadOnlyDirectory", readOnlyDirectory}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrashSafety, OnceTheDiskHasRoomAgainTheNextSaveLands) {
    std::string whyNot;
    std::unique_ptr<ScratchMount> disk =
        fullDisk("prefs.txt", formatPreferences(generationValues(kSavers[0], kGenerationBefore)), whyNot);
    if (!disk) GTEST_SKIP() << whyNot;
    std::string prefs = disk->dir() + "/prefs.txt";
    RecordingLog log;
    PreferenceStore store(std::make_unique<FileStorage>(prefs), log);
    store.setInt("level", kGenerationBefore + 1);
    store.save();
    ASSERT_EQ(log.errors().size(), 1u);
    fs::remove(disk->dir() + "/filler");
    store.save();
    EXPECT_EQ(log.errors().size(), 1u);
    RecordingLog nextRun;
    EXPECT_EQ(PreferenceStore(std::make_unique<FileStorage>(prefs), nextRun).getInt("level", 0),
              kGenerationBefore + 1);
}

}  // namespace
}  // namespace sd::test
