#include "platform/store/preference_store.h"

#include "platform/store/file_storage.h"
#include "platform/store/memory_storage.h"
#include "tests/platform/store/store_test_support.h"

#include <climits>

namespace sd {
namespace {

namespace fs = std::filesystem;
using Entries = std::vector<std::pair<std::string, int>>;

class PreferenceStoreTest : public test::ScratchDirectory {
protected:
    std::unique_ptr<PreferenceStore> openFile(const std::string& path) {
        return std::make_unique<PreferenceStore>(std::make_unique<FileStorage>(path), log);
    }

    test::RecordingLog log;
};

TEST_F(PreferenceStoreTest, ValuesSurviveIntoTheNextRun) {
    auto first = openFile(pathOf("prefs.txt"));
    first->setInt("level", 7);
    first->setInt("_sound_", 0);
    first->setInt("low", INT_MIN);
    first->setInt("high", INT_MAX);
    first->save();

    auto second = openFile(pathOf("prefs.txt"));
    EXPECT_EQ(second->entries(),
              (Entries{{"_sound_", 0}, {"high", INT_MAX}, {"level", 7}, {"low", INT_MIN}}));
    EXPECT_EQ(second->getInt("level", 1), 7);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(PreferenceStoreTest, AbsentKeysReadAsTheirDefaults) {
    auto store = openFile(pathOf("prefs.txt"));
    EXPECT_EQ(store->getInt("level", 1), 1);
    EXPECT_EQ(store->getInt("HOME_BUTTON", 0), 0);
    EXPECT_FALSE(store->hasKey("level"));
    EXPECT_TRUE(store->entries().empty());
    EXPECT_TRUE(log.errors.empty());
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

TEST_F(PreferenceStoreTest, DeleteAllPersistsOnlyWhenSaved) {
    auto store = openFile(pathOf("prefs.txt"));
    store->setInt("level", 3);
    store->save();
    store->deleteAll();
    EXPECT_FALSE(store->hasKey("level"));
    EXPECT_EQ(openFile(pathOf("prefs.txt"))->getInt("level", 1), 3);
    store->save();
    EXPECT_TRUE(openFile(pathOf("prefs.txt"))->entries().empty());
}

TEST_F(PreferenceStoreTest, SavesTheReadableFileFormat) {
    auto storage = std::make_unique<MemoryStorage>();
    MemoryStorage& memory = *storage;
    PreferenceStore store(std::move(storage), log);
    store.setInt("level", 2);
    store.setInt("_music_", 1);
    store.save();
    EXPECT_EQ(memory.contents(), "# spotdiff preferences 1\n_music_=1\nlevel=2\n");
}

TEST_F(PreferenceStoreTest, RejectsKeysTheFileCannotHold) {
    PreferenceStore store(std::make_unique<MemoryStorage>(), log);
    for (std::string key : {"", "a=b", "two\nlines", "tab\there", "caf\xc3\xa9"}) {
        store.setInt(key, 1);
        EXPECT_FALSE(store.hasKey(key)) << key;
    }
    EXPECT_TRUE(store.entries().empty());
    ASSERT_EQ(log.errors.size(), 5u);
    EXPECT_EQ(log.errors[1],
              "Preference key 'a=b' is invalid (keys are printable ASCII other than '=', at least "
              "one); not stored");
    EXPECT_EQ(log.errors[2].substr(0, 30), "Preference key 'two\\x0alines' ");
}

TEST_F(PreferenceStoreTest, ACorruptFileIsKeptAsideAndTheGameStartsFromDefaults) {
    std::string path = pathOf("prefs.txt");
    std::string bytes = "# spotdiff preferences 1\nlevel=9\nCurrentPage=x\n";
    writeFile(path, bytes);
    auto store = openFile(path);
    EXPECT_TRUE(store->entries().empty());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0],
              "Preferences file " + path +
                  " is corrupt at line 3: the value 'x' of 'CurrentPage' is not a whole number; "
                  "starting from defaults (kept as " +
                  path + ".corrupt)");
    EXPECT_EQ(readFile(path + ".corrupt"), bytes);

    store->setInt("level", 1);
    store->save();
    EXPECT_EQ(openFile(path)->getInt("level", 0), 1);
    EXPECT_EQ(readFile(path + ".corrupt"), bytes);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST_F(PreferenceStoreTest, AnUnreadableFileIsKeptAsideToo) {
    std::string path = pathOf("prefs.txt");
    fs::create_directory(path);
    auto store = openFile(path);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0], "Preferences file " + path +
                                 " cannot be read: cannot read it: Is a directory; " +
                                 "starting from defaults (kept as " + path + ".corrupt)");
    EXPECT_TRUE(fs::is_directory(path + ".corrupt"));
    store->setInt("level", 2);
    store->save();
    EXPECT_EQ(openFile(path)->getInt("level", 0), 2);
}

TEST_F(PreferenceStoreTest, CorruptMemoryContentsAreKeptAside) {
    auto storage = std::make_unique<MemoryStorage>("level=1\n");
    MemoryStorage& memory = *storage;
    PreferenceStore store(std::move(storage), log);
    EXPECT_EQ(memory.keptAside(), "level=1\n");
    EXPECT_EQ(memory.contents(), std::nullopt);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("(kept as a copy in memory)"), std::string::npos) << log.errors[0];
}

TEST_F(PreferenceStoreTest, AFailedSaveKeepsTheOldFileAndTheValuesInMemory) {
    std::string path = pathOf("prefs.txt");
    auto store = openFile(path);
    store->setInt("level", 3);
    store->save();
    std::string saved = readFile(path);

    fs::create_directory(path + ".tmp");
    store->setInt("level", 4);
    store->save();
    EXPECT_EQ(readFile(path), saved);
    EXPECT_EQ(store->getInt("level", 1), 4);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(log.errors[0],
              "Cannot save preferences to " + path + ": cannot create " + path + ".tmp: Is a directory");
}

// Fails every write while `failing` is set, as a full disk would.
class FlakyStorage : public MemoryStorage {
public:
    explicit FlakyStorage(bool& failing) : failing_(failing) {}
    bool write(const std::string& contents) override {
        error_ = failing_ ? "No space left on device" : "";
        return error_.empty() && MemoryStorage::write(contents);
    }
    std::string lastError() const override { return error_; }
    std::string describe() const override { return "/data/prefs.txt"; }

private:
    bool& failing_;
    std::string error_;
};

TEST_F(PreferenceStoreTest, RepeatedFailingSavesLogOneLineUntilASaveSucceeds) {
    bool failing = true;
    PreferenceStore store(std::make_unique<FlakyStorage>(failing), log);
    for (int i = 0; i < 3; ++i) store.save();
    EXPECT_EQ(log.errors, std::vector<std::string>{
                              "Cannot save preferences to /data/prefs.txt: No space left on device"});

    failing = false;
    store.save();
    failing = true;
    store.save();
    store.save();
    EXPECT_EQ(log.errors.size(), 2u);
}

}  // namespace
}  // namespace sd
