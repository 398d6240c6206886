/*
 * Runs PreferenceStore on real files in a scratch directory and on in-memory storages. A store
 * reads its storage while it is constructed, setInt changes only memory, and save writes the
 * changes out, so tests open a second store on the same path to see what reached the file. Trouble
 * is reported through the log that a test's stores share, and the number of its lines matters as
 * much as their words. The later tests put two stores on one file, or change the storage behind a
 * store, to check how outside changes are merged.
 */
#include "platform/store/preference_store.h"

#include "platform/store/file_storage.h"
#include "platform/store/memory_storage.h"
#include "tests/platform/store/store_test_support.h"

#include <sys/stat.h>

#include <climits>
#include <functional>

namespace sd {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, int>>;

class PreferenceStoreTest : public test::ScratchDirectory {
protected:
    // Each call builds a fresh storage and store, so it stands for another run or another copy of
    // the game on the same file.
    std::unique_ptr<PreferenceStore> openFile(const std::string& path) {
        return std::make_unique<PreferenceStore>(std::make_unique<FileStorage>(path), log);
    }

    RecordingLog log;
};

TEST_F(PreferenceStoreTest, ValuesSurviveIntoTheNextRun) {
    auto first = openFile(pathOf("prefs.txt"));
    first->setInt("level", 7);
    first->setInt("_sound_", 0);
    first->setInt("low", INT_MIN);
    first->setInt("high", INT_MAX);
    first->save();

    auto second = openFile(pathOf("prefs.txt"));
    // Entries come back sorted by key, not in the order they were set; the underscore sorts before
    // the lower-case letters.
    EXPECT_EQ(second->entries(),
              (Entries{{"_sound_", 0}, {"high", INT_MAX}, {"level", 7}, {"low", INT_MIN}}));
    EXPECT_EQ(second->getInt("level", 1), 7);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(PreferenceStoreTest, AbsentKeysReadAsTheirDefaults) {
    auto store = openFile(pathOf("prefs.txt"));
    EXPECT_EQ(store->getInt("level", 1), 1);
    EXPECT_EQ(store->getInt("HOME_BUTTON", 0), 0);
    EXPECT_FALSE(store->hasKey("level"));
    EXPECT_TRUE(store->entries().empty());
    EXPECT_TRUE(log.errors().empty());
    // A missing file is neither an error nor created by reading, and a default handed to getInt
    // does not become an entry.
    EXPECT_FALSE(fs::exists(pathOf("prefs.txt")));
}

TEST_F(PreferenceStoreTest, ChangesStayInMemoryUntilSaved) {
    auto store = openFile(pathOf("prefs.txt"));
    store->setInt("level", 3);
    EXPECT_TRUE(store->hasKey("level"));
    EXPECT_EQ(store->getInt("level", 1), 3);
    EXPECT_EQ(openFile(pathOf("prefs.txt"))->getInt("level", 1), 1);
    store->save();
    EXPECT_EQ(openFile(pathOf("prefs.txt"))->getInt("level", 1), 3);
}

// The run's end saves too: when the run changed nothing, the file is not touched.
TEST_F(PreferenceStoreTest, ASaveWithNothingChangedLeavesTheFileAlone) {
    std::string path = pathOf("prefs.txt");
    // The reader accepts this, but a save would not produce it: there is no header line, blanks
    // surround the equals sign and the ending is CRLF. A needless rewrite would therefore show in
    // the bytes.
    const std::string mended = "level = 3\r\n";
    writeFile(path, mended);
    auto store = openFile(path);
    store->save();
    EXPECT_EQ(readFile(path), mended);
    store->setInt("level", 4);
    store->save();
    store->save();
    EXPECT_EQ(readFile(path), "# spotdiff preferences 1\nlevel=4\n");
}

TEST_F(PreferenceStoreTest, SavesTheReadableFileFormat) {
    auto storage = std::make_unique<MemoryStorage>();
    // Taken before the storage is moved into the store, which owns it from then on; the reference
    // is good only as long as the store lives.
    MemoryStorage& memory = *storage;
    PreferenceStore store(std::move(storage), log);
    store.setInt("level", 2);
    store.setInt("_music_", 1);
    store.save();
    EXPECT_EQ(memory.contents(), "# spotdiff preferences 1\n_music_=1\nlevel=2\n");
}

TEST_F(PreferenceStoreTest, RejectsKeysTheFileCannotHold) {
    PreferenceStore store(std::make_unique<MemoryStorage>(), log);
    for (std::string key : {"", "a=b", "two\nlines", "tab\there", "caf\xc3\xa9", "#x", " lead", "trail "}) {
        store.setInt(key, 1);
        EXPECT_FALSE(store.hasKey(key)) << key;
    }
    EXPECT_TRUE(store.entries().empty());
    ASSERT_EQ(log.errors().size(), 8u);
    EXPECT_EQ(log.errors()[1],
              "Preference key 'a=b' is invalid (" + std::string(kPreferenceKeyRule) + "); not stored");
    // The newline is written out as \x0a, which keeps the log entry on one line. The 30 characters
    // reach just past the closing quote to the blank after it.
    EXPECT_EQ(log.errors()[2].substr(0, 30), "Preference key 'two\\x0alines' ");
}

TEST_F(PreferenceStoreTest, ACorruptFileIsKeptAsideAndTheGameStartsFromDefaults) {
    std::string path = pathOf("prefs.txt");
    std::string bytes = "# spotdiff preferences 1\nlevel=9\nCurrentPage=x\n";
    writeFile(path, bytes);
    auto store = openFile(path);
    EXPECT_TRUE(store->entries().empty());
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(log.errors()[0],
              "Preferences file " + path +
                  " is corrupt at line 3: the value 'x' of 'CurrentPage' is not a whole number; "
                  "starting from defaults (kept as " +
                  path + ".corrupt)");
    EXPECT_EQ(readFile(path + ".corrupt"), bytes);

    // With the old bytes kept aside, saving works as usual and neither touches the copy nor adds
    // an error.
    store->setInt("level", 1);
    store->save();
    EXPECT_EQ(openFile(path)->getInt("level", 0), 1);
    EXPECT_EQ(readFile(path + ".corrupt"), bytes);
    EXPECT_EQ(log.errors().size(), 1u);
}

// What the store cannot read, or cannot keep aside, it never overwrites: it says so once and the
// run saves nothing.
struct Refused {
    const char* name;
    std::function<void(const std::string& path)> make;
    std::string problem;  // "$" stands for the store's path
};

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RefusedStore : public PreferenceStoreTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedStore, IsLeftAsItIsAndNothingIsSaved) {
    std::string path = pathOf("prefs.txt");
    GetParam().make(path);
    auto before = fs::status(path).type();
    // Opening a FIFO for reading waits for a writer, which would hang the test, so whatever is not
    // a regular file counts as having no bytes.
    auto bytesOf = [&] { return fs::is_regular_file(path) ? readFile(path) : ""; };  // no FIFO opened
    std::string bytes = bytesOf();
    auto store = openFile(path);
    std::string problem = GetParam().problem;
    for (size_t at; (at = problem.find('$')) != std::string::npos;) problem.replace(at, 1, path);
    EXPECT_EQ(log.errors(),
              std::vector<std::string>{"Preferences file " + path + " " + problem +
                                       "; starting from defaults, leaving it as it is and saving nothing"});
    // The store stays usable in memory: the new level can be read back, while save neither writes
    // nor logs a second line.
    store->setInt("level", 2);
    store->save();
    EXPECT_EQ(log.errors().size(), 1u);
    EXPECT_EQ(fs::status(path).type(), before);
    EXPECT_EQ(bytesOf(), bytes);
    EXPECT_EQ(store->getInt("level", 1), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, RefusedStore,
    ::testing::Values(
        Refused{"ADirectory", [](const std::string& path) { fs::create_directory(path); },
                "cannot be read: it is not a regular file"},
        Refused{"AFifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
                "cannot be read: it is not a regular file"},
        Refused{"CorruptWithThreeCopiesKeptAlready",
                [](const std::string& path) {
                    // The empty suffix is the store's own file; the other three use up the names
                    // for kept copies, so this corrupt file has nowhere to go.
                    for (const char* suffix : {"", ".corrupt", ".corrupt.2", ".corrupt.3"})
                        std::ofstream(path + suffix) << "garbage";
                },
                "is corrupt at line 1: 'garbage' is not key=value and cannot be kept aside (three copies "
                "are kept aside already ($.corrupt, $.corrupt.2, $.corrupt.3))"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, AStoreWithoutPermissionToReadIsNoCorruptStore) {
    std::string path = pathOf("prefs.txt");
    const std::string bytes = "# spotdiff preferences 1\nlevel=7\n";
    writeFile(path, bytes);
    // Renaming a file needs write access to its directory, not to the file. With the directory
    // open to all, the store could move the file aside, so its staying put shows that a failed
    // read is not treated as corruption.
    fs::permissions(directory, fs::perms::all);
    fs::permissions(path, fs::perms::none);
    std::string errors = test::asAnotherUser([&] {
        PreferenceStore store(std::make_unique<FileStorage>(path), log);
        store.setInt("level", 2);
        store.save();
        std::string lines;
        for (const std::string& line : log.errors()) lines += line + "\n";
        return lines;
    });
    EXPECT_EQ(errors, "Preferences file " + path + " cannot be read: cannot open it: Permission denied; " +
                          "starting from defaults, leaving it as it is and saving nothing\n");
    EXPECT_EQ(readFile(path), bytes);
    EXPECT_FALSE(fs::exists(path + ".corrupt"));
}

TEST_F(PreferenceStoreTest, CorruptMemoryContentsAreKeptAside) {
    auto storage = std::make_unique<MemoryStorage>("garbage\n");
    MemoryStorage& memory = *storage;
    PreferenceStore store(std::move(storage), log);
    EXPECT_EQ(memory.keptAside(), "garbage\n");
    // nullopt means that nothing is stored at all, which an empty string would not.
    EXPECT_EQ(memory.contents(), std::nullopt);
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("(kept as a copy in memory)"), std::string::npos) << log.errors()[0];
}

TEST_F(PreferenceStoreTest, AFailedSaveKeepsTheOldFileAndTheValuesInMemory) {
    std::string path = pathOf("prefs.txt");
    auto store = openFile(path);
    store->setInt("level", 3);
    store->save();
    std::string saved = readFile(path);

    store->setInt("level", 4);
    {
        // The new contents are as long as the old, 33 bytes, so a limit of 32 leaves the write one
        // byte short. The block ends the limit before the save is tried again.
        test::FileSizeLimit limit(saved.size() - 1);
        store->save();
    }
    EXPECT_EQ(readFile(path), saved);
    EXPECT_EQ(store->getInt("level", 1), 4);
    ASSERT_EQ(log.errors().size(), 1u);
    // The file named here is a temporary one beside the real one, which is why a write that breaks
    // off leaves the saved file whole.
    EXPECT_TRUE(log.errors()[0].starts_with("Cannot save preferences to " + path + ": cannot write " + path +
                                            ".tmp-"))
        << log.errors()[0];
    EXPECT_TRUE(log.errors()[0].ends_with(": File too large")) << log.errors()[0];

    store->save();  // the change is still to be saved
    EXPECT_EQ(openFile(path)->getInt("level", 1), 4);
}

// Fails every write while `failing` is set, as a full disk would.
class FlakyStorage : public MemoryStorage {
public:
    explicit FlakyStorage(bool& failing) : failing_(failing) {}
    std::optional<std::string> read() override {
        error_.clear();
        return MemoryStorage::read();
    }
    // While failing, the base write is not reached, so the earlier contents stay as they were.
    bool write(const std::string& contents) override {
        error_ = failing_ ? "No space left on device" : "";
        return error_.empty() && MemoryStorage::write(contents);
    }
    std::string lastError() const override { return error_; }
    std::string describe() const override { return "/data/prefs.txt"; }

private:
    // Refers to the test's own flag, so the test can break and mend the storage after the store
    // has taken ownership of it; the flag must outlive the store.
    bool& failing_;
    std::string error_;
};

TEST_F(PreferenceStoreTest, RepeatedFailingSavesLogOneLineUntilASaveSucceeds) {
    bool failing = true;
    PreferenceStore store(std::make_unique<FlakyStorage>(failing), log);
    // value grows with each call, so each save has a real change to write; with nothing pending, a
    // save would not write and so could not fail.
    auto change = [&, value = 0]() mutable {
        store.setInt("level", ++value);
        store.save();
    };
    for (int i = 0; i < 3; ++i) change();
    EXPECT_EQ(log.errors(), std::vector<std::string>{
                                "Cannot save preferences to /data/prefs.txt: No space left on device"});

    // The save that succeeds rearms the log: the next failure adds a second line and the one after
    // it adds none.
    failing = false;
    change();
    failing = true;
    change();
    change();
    EXPECT_EQ(log.errors().size(), 2u);
}

// Two copies of the game on one store, each with the level kept highest as the game keeps it: a
// save writes only its own run's changes since its last save, into the file as the other left it.
struct Step {
    int copy;         // 0 or 1
    std::string key;  // empty: the copy saves
    int value = 0;
};

Step set(int copy, std::string key, int value) { return {copy, std::move(key), value}; }
Step save(int copy) { return {copy, ""}; }

struct TwoCopies {
    const char* name;
    // When this is empty no file is written, so both copies start from a missing one.
    PreferenceValues stored;  // before both start
    std::vector<Step> steps;
    PreferenceValues after;  // in the file
    // What copy 0 holds in memory at the end, which need not match the file if it had nothing to
    // save.
    PreferenceValues seenByTheFirst;
};

class TwoWriters : public PreferenceStoreTest, public ::testing::WithParamInterface<TwoCopies> {};

TEST_P(TwoWriters, KeepEachOthersSaves) {
    std::string path = pathOf("prefs.txt");
    if (!GetParam().stored.empty()) writeFile(path, formatPreferences(GetParam().stored));
    // Both open before the first step, so they start from the same contents, and here a copy
    // learns of the other's saves only when it saves changes of its own.
    std::unique_ptr<PreferenceStore> copies[] = {openFile(path), openFile(path)};
    for (auto& copy : copies) copy->keepHighest("level");
    for (const Step& step : GetParam().steps) {
        if (step.key.empty()) {
            copies[step.copy]->save();
        } else {
            copies[step.copy]->setInt(step.key, step.value);
        }
    }
    EXPECT_EQ(parsePreferences(readFile(path)).values, GetParam().after);
    auto seen = copies[0]->entries();
    EXPECT_EQ(PreferenceValues(seen.begin(), seen.end()), GetParam().seenByTheFirst);
    EXPECT_TRUE(log.errors().empty());
}

// In the first case copy 0 has no change, so its save leaves the file alone and it goes on seeing
// 5. In TheLevelNeverGoesDown it saves 6 over a stored 8: the 8 stands, and copy 0 takes it in.
// For other keys the last save wins, whatever the order of the setInt calls. The last case shows
// that a change is pending only until it is saved: copy 0's later save of level leaves the 1 that
// copy 1 wrote to _music_.
INSTANTIATE_TEST_SUITE_P(
    Saves, TwoWriters,
    ::testing::Values(TwoCopies{"AWindowLeftOnTheMenuKeepsTheOthersLevel",
                                {{"level", 5}},
                                {set(1, "level", 6), save(1), save(0)},
                                {{"level", 6}},
                                {{"level", 5}}},
                      TwoCopies{"EachKeepsTheOthersSetting",
                                {},
                                {set(0, "_music_", 0), save(0), set(1, "level", 2), save(1)},
                                {{"_music_", 0}, {"level", 2}},
                                {{"_music_", 0}}},
                      TwoCopies{"TheLevelNeverGoesDown",
                                {{"level", 5}},
                                {set(1, "level", 8), save(1), set(0, "level", 6), save(0)},
                                {{"level", 8}},
                                {{"level", 8}}},
                      TwoCopies{"TheLaterSaveOfOneSettingWins",
                                {},
                                {set(0, "_sound_", 0), set(1, "_sound_", 1), save(1), save(0)},
                                {{"_sound_", 0}},
                                {{"_sound_", 0}}},
                      TwoCopies{"ASavedChangeIsNotWrittenAgain",
                                {},
                                {set(0, "_music_", 0), save(0), set(1, "_music_", 1), save(1),
                                 set(0, "level", 2), save(0)},
                                {{"_music_", 1}, {"level", 2}},
                                {{"_music_", 1}, {"level", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, AnotherCopysSaveIsTakenInButForThisRunsUnsavedChanges) {
    std::string path = pathOf("prefs.txt");
    auto mine = openFile(path);
    auto other = openFile(path);
    mine->keepHighest("level");
    mine->setInt("_sound_", 0);
    mine->setInt("level", 2);
    other->setInt("_sound_", 1);
    other->setInt("level", 4);
    other->setInt("_music_", 0);
    other->save();
    // Three outcomes in one call: _sound_ keeps this copy's unsaved 0 over the 1 in the file,
    // level becomes the higher of 2 and 4, and _music_ is new here and simply taken over.
    mine->takeInOutsideChanges();
    EXPECT_EQ(mine->entries(), (Entries{{"_music_", 0}, {"_sound_", 0}, {"level", 4}}));
    mine->save();
    EXPECT_EQ(parsePreferences(readFile(path)).values,
              (PreferenceValues{{"_music_", 0}, {"_sound_", 0}, {"level", 4}}));
}

// Tells the store when another copy has written, as the browser's storage event does.
class WatchedStorage : public MemoryStorage {
public:
    explicit WatchedStorage(std::function<void()>& changed) : changed_(changed) {}
    // The store registers its callback while it is constructed; keeping it in the test's variable
    // lets the test call it by hand.
    void watch(std::function<void()> changed) override { changed_ = std::move(changed); }

private:
    std::function<void()>& changed_;
};

TEST_F(PreferenceStoreTest, TakesInWhatTheStorageSaysAnotherCopyWrote) {
    std::function<void()> changed;
    auto storage = std::make_unique<WatchedStorage>(changed);
    WatchedStorage& shared = *storage;
    PreferenceStore store(std::move(storage), log);
    ASSERT_TRUE(changed);
    // Goes straight to the storage, past the store. The write does not run the callback, so the
    // test calls it next.
    shared.write("# spotdiff preferences 1\nlevel=3\n");
    changed();
    EXPECT_EQ(store.getInt("level", 1), 3);
    // Unreadable contents from outside are ignored: the store keeps 3 and logs nothing, unlike at
    // opening, where such bytes are an error.
    shared.write("garbage");
    changed();
    EXPECT_EQ(store.getInt("level", 1), 3);
    EXPECT_TRUE(log.errors().empty());
}

}  // namespace
}  // namespace sd
