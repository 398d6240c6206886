// The player's progress when the saving process dies at any moment: the store saver
// (store_saver.cpp) saves in a loop and is killed with SIGKILL at a random point of it, a few
// hundred times over. After every kill the file must hold one save whole - the last one the saver
// had finished, or the one it was writing - and never a torn, mixed or empty file. On a full disk
// and on a read-only directory no save can succeed: the file must keep the save it had, and each
// run of the saver says once that it cannot save. The real game on those disks plays a whole
// session on, says once that it cannot save, and keeps the progress it had.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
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

struct Kill {
    std::optional<int> acknowledged;  // the last save the saver reported finished
    bool duringWrite = false;         // a temporary file of an unfinished save was left behind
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
    // Starts a saver on `prefs`, lets it run for `micros` and kills it.
    Kill runAndKill(const std::string& prefs, int micros) {
        std::string errorFile = pathOf("saver-errors.txt");
        fs::remove(errorFile);
        Kill kill;
        {
            ChildProcess saver({STORE_SAVER, prefs}, errorFile);
            EXPECT_TRUE(saver.started());
            ::usleep(static_cast<useconds_t>(micros));
            saver.kill();
            kill.acknowledged = lastNumber(saver.output());
        }
        kill.duringWrite = fs::exists(prefs + ".tmp");
        kill.errors = readFile(errorFile);
        return kill;
    }

    // The save the file holds whole, or nullopt (with the reason as a test failure).
    static std::optional<int> storedGeneration(const std::string& prefs) {
        ParsedPreferences parsed = parsePreferences(readFile(prefs));
        EXPECT_TRUE(parsed.ok()) << "line " << parsed.problem.line << ": " << parsed.problem.message;
        std::optional<int> generation = generationOf(parsed.values);
        EXPECT_TRUE(generation) << "the file mixes two saves or misses keys";
        return generation;
    }

    int randomMicros() { return std::uniform_int_distribution<int>(0, kLongestRunMicros)(random); }

    std::mt19937 random{std::random_device{}()};
};

TEST_F(CrashSafety, AKilledSaveLeavesTheLastFinishedSaveOrTheNewOneWhole) {
    constexpr int kKills = 300;
    std::string prefs = pathOf("prefs.txt");
    int stored = 0;
    int killsDuringWrite = 0;
    int savesFinished = 0;
    for (int i = 0; i < kKills && !HasFailure(); ++i) {
        Kill kill = runAndKill(prefs, randomMicros());
        EXPECT_EQ(kill.errors, "") << "kill " << i;
        if (!fs::exists(prefs)) {
            EXPECT_FALSE(kill.acknowledged) << "kill " << i << ": a finished save is gone";
            continue;
        }
        std::optional<int> now = storedGeneration(prefs);
        if (!now) break;
        int acknowledged = kill.acknowledged.value_or(stored);
        EXPECT_GE(*now, acknowledged) << "kill " << i << ": a finished save was lost";
        EXPECT_LE(*now, acknowledged + 1) << "kill " << i << ": the file holds a save never begun";
        savesFinished += kill.acknowledged ? *kill.acknowledged - stored : 0;
        stored = *now;
        killsDuringWrite += kill.duringWrite ? 1 : 0;
    }
    std::printf("%d kills, %d of them during a write, %d saves finished, the file at save %d\n", kKills,
                killsDuringWrite, savesFinished, stored);
    EXPECT_GT(killsDuringWrite, 0) << "no kill struck during a write: the test did not test";
    RecordingLog log;
    PreferenceStore store(std::make_unique<FileStorage>(prefs), log);
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(store.getInt("level", 0), stored);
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
    std::string before = formatPreferences(generationValues(kGenerationBefore));
    std::string whyNot;
    std::unique_ptr<ScratchMount> disk = GetParam().make("prefs.txt", before, whyNot);
    if (!disk) GTEST_SKIP() << whyNot;
    std::string prefs = disk->dir() + "/prefs.txt";
    int runsThatSaved = 0;
    for (int i = 0; i < kKills && !HasFailure(); ++i) {
        Kill kill = runAndKill(prefs, randomMicros());
        EXPECT_EQ(readFile(prefs), before) << "kill " << i;
        int saidSo = countLines(kill.errors, "error Cannot save preferences to " + prefs + ": ");
        // A kill may strike between a failed save's line and the saver's report of it.
        EXPECT_LE(saidSo, 1) << "kill " << i << ":\n" << kill.errors;
        if (kill.acknowledged) {
            EXPECT_EQ(saidSo, 1) << "kill " << i << ":\n" << kill.errors;
        }
        EXPECT_EQ(countLines(kill.errors, "error "), saidSo) << kill.errors;
        runsThatSaved += kill.acknowledged ? 1 : 0;
    }
    std::printf("%d kills, %d of them after saves that failed\n", kKills, runsThatSaved);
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
    EXPECT_EQ(run.lines.back(), R"(prefs {"_music_":0,"_sound_":0,"level":4})");
    EXPECT_EQ(readFile(disk->dir() + "/prefs.txt"), before);
}

INSTANTIATE_TEST_SUITE_P(Disks, UnwritableDisk,
                         ::testing::Values(HostileDisk{"FullDisk", fullDisk},
                                           HostileDisk{"ReadOnlyDirectory", readOnlyDirectory}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrashSafety, OnceTheDiskHasRoomAgainTheNextSaveLands) {
    std::string whyNot;
    std::unique_ptr<ScratchMount> disk =
        fullDisk("prefs.txt", formatPreferences(generationValues(kGenerationBefore)), whyNot);
    if (!disk) GTEST_SKIP() << whyNot;
    std::string prefs = disk->dir() + "/prefs.txt";
    RecordingLog log;
    PreferenceStore store(std::make_unique<FileStorage>(prefs), log);
    store.setInt("level", kGenerationBefore + 1);
    store.save();
    ASSERT_EQ(log.errors.size(), 1u);
    fs::remove(disk->dir() + "/filler");
    store.save();
    EXPECT_EQ(log.errors.size(), 1u);
    RecordingLog nextRun;
    EXPECT_EQ(PreferenceStore(std::make_unique<FileStorage>(prefs), nextRun).getInt("level", 0),
              kGenerationBefore + 1);
}

}  // namespace
}  // namespace sd::test
