/*
 * Runs FileStorage against real files in a scratch directory: reading, writing, keeping a copy
 * aside, following links and locking. An empty result from read means two things, which lastError
 * tells apart: with no error text there is nothing stored yet, with a text the file is there but
 * cannot be read. The tests provoke failures with the means of the system itself, such as a limit
 * on file size, file modes, FIFOs and loops of links, and then look at what is left in the
 * directory.
 */
#include "platform/store/file_storage.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "platform/store/preference_file.h"
#include "tests/platform/store/store_test_support.h"

namespace sd {
namespace {

namespace fs = std::filesystem;

// The fixture shared by the tests below, which use it directly or through a derived class.
class FileStorageTest : public test::ScratchDirectory {
protected:
    std::vector<std::string> namesInDirectory() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(directory)) names.push_back(entry.path().filename());
        // A directory is listed in no particular order, so the names are sorted before they are
        // compared with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(FileStorageTest, NothingStoredYetIsNotAnError) {
    FileStorage storage(pathOf("prefs.txt"));
    EXPECT_EQ(storage.read(), std::nullopt);
    EXPECT_EQ(storage.lastError(), "");
    EXPECT_EQ(storage.describe(), pathOf("prefs.txt"));
}

// The second write meets an existing file and must replace all of it. The listing then shows that
// no temporary file remains beside it.
TEST_F(FileStorageTest, WriteReplacesTheFileAndLeavesNoTemporary) {
    FileStorage storage(pathOf("prefs.txt"));
    ASSERT_TRUE(storage.write("first\n"));
    ASSERT_TRUE(storage.write("second\n"));
    EXPECT_EQ(storage.read(), "second\n");
    EXPECT_EQ(namesInDirectory(), std::vector<std::string>{"prefs.txt"});
}

TEST_F(FileStorageTest, WriteCreatesMissingDirectories) {
    std::string path = pathOf("a/b/c/prefs.txt");
    FileStorage storage(path);
    ASSERT_TRUE(storage.write("x\n")) << storage.lastError();
    EXPECT_EQ(readFile(path), "x\n");
}

// Running as root, no file is out of our reach: a limit on the size of the files this process may
// write makes the write fail where a full disk would.
TEST_F(FileStorageTest, FailedWriteLeavesTheOldFileIntact) {
    std::string path = pathOf("prefs.txt");
    writeFile(path, "old\n");
    FileStorage storage(path);
    {
        // The new contents are 13 bytes long and so cannot fit into 4. The inner block ends the
        // life of the limit before the checks that follow.
        test::FileSizeLimit limit(4);
        EXPECT_FALSE(storage.write("new contents\n"));
    }
    // The temporary's name goes on after ".tmp-" with a part that the test does not fix, so the
    // message is matched at its two ends.
    EXPECT_TRUE(storage.lastError().starts_with("cannot write " + path + ".tmp-")) << storage.lastError();
    EXPECT_TRUE(storage.lastError().ends_with(": File too large")) << storage.lastError();
    EXPECT_EQ(readFile(path), "old\n");
    EXPECT_EQ(namesInDirectory(), std::vector<std::string>{"prefs.txt"});
}

// A path that runs through a regular file cannot hold a store, so read reports nothing stored and
// no error. The write is what fails, when it comes to make the directory.
TEST_F(FileStorageTest, FailsWhenTheDirectoryPathIsAFile) {
    writeFile(pathOf("blocker"), "");
    FileStorage storage(pathOf("blocker/prefs.txt"));
    EXPECT_EQ(storage.read(), std::nullopt);
    EXPECT_EQ(storage.lastError(), "");
    EXPECT_FALSE(storage.write("new\n"));
    EXPECT_NE(storage.lastError().find("cannot create the directory " + pathOf("blocker")), std::string::npos)
        << storage.lastError();
}

// Only a regular file is read, and opening one never waits: a FIFO would hold a blocking open (and
// the game) until something wrote to it.
struct NotAFile {
    const char* name;
    std::function<void(const std::string& path)> make;
};

// Takes its parameter through WithParamInterface because the fixture is a test class already;
// TestWithParam would bring in a second one.
class NotARegularFile : public FileStorageTest, public ::testing::WithParamInterface<NotAFile> {};

TEST_P(NotARegularFile, CannotBeReadAndIsLeftInPlace) {
    std::string path = pathOf("prefs.txt");
    GetParam().make(path);
    FileStorage storage(path);
    EXPECT_EQ(storage.read(), std::nullopt);
    EXPECT_EQ(storage.lastError(), "it is not a regular file");
    EXPECT_TRUE(fs::exists(path));
}

// The link shows that the check looks at what a link leads to: /dev/zero never comes to an end, so
// a read to the end of the file would not return.
INSTANTIATE_TEST_SUITE_P(
    Things, NotARegularFile,
    ::testing::Values(
        NotAFile{"Directory", [](const std::string& path) { fs::create_directory(path); }},
        NotAFile{"Fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
        NotAFile{"LinkToADevice", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileStorageTest, ReadsNoMoreOfAHugeFileThanTellsItIsTooLarge) {
    std::string path = pathOf("prefs.txt");
    writeFile(path, "");
    fs::resize_file(path, 6ull << 30);  // sparse: six gigabytes of nothing
    FileStorage storage(path);
    std::optional<std::string> text = storage.read();
    ASSERT_TRUE(text);
    // One byte over the limit is enough for the parser to see that the text is too large, and the
    // rest of the file never gets into memory.
    EXPECT_EQ(text->size(), kLargestPreferenceFile + 1);
}

TEST_F(FileStorageTest, WithoutPermissionTheFileCannotBeRead) {
    std::string path = pathOf("prefs.txt");
    writeFile(path, "# spotdiff preferences 1\nlevel=7\n");
    // Others may pass through the directory but not open the file, so the refusal comes from the
    // file and not from the way to it. The read runs as another user because file modes do not
    // hold root back.
    fs::permissions(directory, fs::perms::owner_all | fs::perms::others_exec);
    fs::permissions(path, fs::perms::none);
    std::string error = test::asAnotherUser([&] {
        FileStorage storage(path);
        return storage.read() ? std::string("read") : storage.lastError();
    });
    EXPECT_EQ(error, "cannot open it: Permission denied");
}

// The names are tried in the order .corrupt, .corrupt.2, .corrupt.3. The first copy takes
// .corrupt; the second finds that and the directory in the way and takes .corrupt.3. For the third
// copy no name is free, so keepAside returns an empty name and the file stays where it is.
TEST_F(FileStorageTest, KeepAsideNeverOverwritesAnEarlierCopy) {
    std::string path = pathOf("prefs.txt");
    FileStorage storage(path);
    fs::create_directory(path + ".corrupt.2");  // in the way: the next free name is taken instead
    // The first contents are 10 bytes long, with the length given because they begin with a NUL
    // byte; the copy must match them byte for byte.
    const std::vector<std::pair<std::string, std::string>> kept{
        {std::string("\x00\x01garbage\xff", 10), path + ".corrupt"}, {"second\n", path + ".corrupt.3"}};
    for (const auto& [bytes, aside] : kept) {
        writeFile(path, bytes);
        EXPECT_EQ(storage.keepAside(), aside);
        EXPECT_EQ(readFile(aside), bytes);
        EXPECT_FALSE(fs::exists(path));
    }
    writeFile(path, "third\n");
    EXPECT_EQ(storage.keepAside(), "");
    EXPECT_EQ(storage.lastError(), "three copies are kept aside already (" + path + ".corrupt, " + path +
                                       ".corrupt.2, " + path + ".corrupt.3)");
    EXPECT_EQ(readFile(path), "third\n");
    EXPECT_EQ(readFile(path + ".corrupt"), kept[0].first);
}

TEST_F(FileStorageTest, KeepAsideOfNothingSaysWhy) {
    FileStorage storage(pathOf("prefs.txt"));
    EXPECT_EQ(storage.keepAside(), "");
    EXPECT_EQ(storage.lastError(),
              "cannot keep it as " + pathOf("prefs.txt") + ".corrupt: No such file or directory");
}

// The store is the file a link leads to: a save replaces that file and the link stays.
struct Link {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // each link's name and what it holds
    std::string store;                                       // where the last link leads
};

// Builds the links of the parameter before the test body runs. The file they lead to is not made
// here, so that one test can create it first and the other can start with a link that leads
// nowhere.
class StoreThroughALink : public FileStorageTest, public ::testing::WithParamInterface<Link> {
protected:
    void SetUp() override {
        FileStorageTest::SetUp();
        fs::create_directory(pathOf("real"));
        for (const auto& [link, target] : GetParam().links) {
            std::string to = target;
            // "$" stands for the scratch directory, whose path is known only when the test runs:
            // "$/real/mine.txt" becomes an absolute path below it.
            if (to.starts_with("$")) to = directory.string() + to.substr(1);
            fs::create_symlink(to, pathOf(link));
        }
    }
};

TEST_P(StoreThroughALink, IsWrittenInTheFileTheLinkLeadsTo) {
    std::string store = pathOf(GetParam().store);
    writeFile(store, "old\n");
    FileStorage storage(pathOf("prefs.txt"));
    EXPECT_EQ(storage.read(), "old\n");
    ASSERT_TRUE(storage.lock()) << storage.lastError();
    ASSERT_TRUE(storage.write("new\n")) << storage.lastError();
    storage.unlock();
    EXPECT_TRUE(fs::is_symlink(pathOf("prefs.txt")));
    EXPECT_EQ(readFile(store), "new\n");
    // The first of the files named for a path is the store itself, with the links followed.
    EXPECT_EQ(FileStorage::filesOf(pathOf("prefs.txt")).front(), store);

    // The copy is put beside the real file and not beside the link. The link now leads nowhere,
    // which reads as nothing stored and not as an error.
    EXPECT_EQ(storage.keepAside(), store + ".corrupt");
    EXPECT_TRUE(fs::is_symlink(pathOf("prefs.txt")));
    EXPECT_EQ(storage.read(), std::nullopt);
    EXPECT_EQ(storage.lastError(), "");
}

TEST_P(StoreThroughALink, ThatLeadsNowhereYetCreatesItsFile) {
    FileStorage storage(pathOf("prefs.txt"));
    EXPECT_EQ(storage.read(), std::nullopt);
    ASSERT_TRUE(storage.write("new\n")) << storage.lastError();
    EXPECT_TRUE(fs::is_symlink(pathOf("prefs.txt")));
    EXPECT_EQ(readFile(pathOf(GetParam().store)), "new\n");
}

// A relative link counts from the directory it lies in. In the chain, prefs.txt leads to real/hop,
// and the "mine.txt" held there means real/mine.txt.
INSTANTIATE_TEST_SUITE_P(
    Links, StoreThroughALink,
    ::testing::Values(
        Link{"Relative", {{"prefs.txt", "real/mine.txt"}}, "real/mine.txt"},
        Link{"Absolute", {{"prefs.txt", "$/real/mine.txt"}}, "real/mine.txt"},
        Link{"AChainOfTwo", {{"real/hop", "mine.txt"}, {"prefs.txt", "real/hop"}}, "real/mine.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileStorageTest, ALoopOfLinksCannotBeRead) {
    fs::create_symlink("prefs.txt", pathOf("other"));
    fs::create_symlink("other", pathOf("prefs.txt"));
    FileStorage storage(pathOf("prefs.txt"));
    EXPECT_EQ(storage.read(), std::nullopt);
    EXPECT_EQ(storage.lastError(), "cannot open it: Too many levels of symbolic links");
}

// A save writes a temporary file of its own; the lock is held by one save at a time, so the one
// that holds it may remove whatever temporaries killed saves left - a FIFO of that name included.
TEST_F(FileStorageTest, TheLockIsHeldByOneAtATimeAndClearsWhatKilledSavesLeft) {
    std::string path = pathOf("prefs.txt");
    writeFile(path, "kept\n");
    writeFile(path + ".tmp-0badf00d", "half a sa");
    ASSERT_EQ(::mkfifo((path + ".tmp").c_str(), 0644), 0);
    // Has the same ending but belongs to another store, so the clearing must leave it alone.
    writeFile(pathOf("other.txt.tmp-0badf00d"), "not ours");
    EXPECT_EQ(FileStorage::filesOf(path).size(), 6u);

    FileStorage first(path);
    ASSERT_TRUE(first.lock()) << first.lastError();
    EXPECT_EQ(namesInDirectory(),
              (std::vector<std::string>{"other.txt.tmp-0badf00d", "prefs.txt", "prefs.txt.lock"}));
    FileStorage second(path);
    // Both storages live in one process, so the lock has to keep two objects apart and not just
    // two processes.
    EXPECT_FALSE(second.lock());
    EXPECT_EQ(second.lastError(), "another copy of the game holds " + path + ".lock");
    first.unlock();
    EXPECT_TRUE(second.lock()) << second.lastError();
}

}  // namespace
}  // namespace sd
