#include "platform/store/file_storage.h"

#include "tests/platform/store/store_test_support.h"

namespace sd {
namespace {

namespace fs = std::filesystem;

class FileStorageTest : public test::ScratchDirectory {};

TEST_F(FileStorageTest, NothingStoredYetIsNotAnError) {
    FileStorage storage(pathOf("prefs.txt"));
    EXPECT_EQ(storage.read(), std::nullopt);
    EXPECT_EQ(storage.lastError(), "");
    EXPECT_EQ(storage.describe(), pathOf("prefs.txt"));
}

TEST_F(FileStorageTest, WriteReplacesTheFileAndLeavesNoTemporary) {
    FileStorage storage(pathOf("prefs.txt"));
    ASSERT_TRUE(storage.write("first\n"));
    ASSERT_TRUE(storage.write("second\n"));
    EXPECT_EQ(storage.read(), "second\n");
    EXPECT_FALSE(fs::exists(pathOf("prefs.txt.tmp")));
}

TEST_F(FileStorageTest, WriteCreatesMissingDirectories) {
    std::string path = pathOf("a/b/c/prefs.txt");
    FileStorage storage(path);
    ASSERT_TRUE(storage.write("x\n")) << storage.lastError();
    EXPECT_EQ(readFile(path), "x\n");
}

// Running as root, no directory is read-only to us: a directory standing where the temporary file
// must go makes the write fail before the old file could be touched.
TEST_F(FileStorageTest, FailedWriteLeavesTheOldFileIntact) {
    std::string path = pathOf("prefs.txt");
    writeFile(path, "old\n");
    fs::create_directory(path + ".tmp");
    FileStorage storage(path);
    EXPECT_FALSE(storage.write("new\n"));
    EXPECT_EQ(storage.lastError(), "cannot create " + path + ".tmp: Is a directory");
    EXPECT_EQ(readFile(path), "old\n");
}

TEST_F(FileStorageTest, FailsWhenTheDirectoryPathIsAFile) {
    writeFile(pathOf("blocker"), "");
    FileStorage storage(pathOf("blocker/prefs.txt"));
    EXPECT_EQ(storage.read(), std::nullopt);
    EXPECT_EQ(storage.lastError(), "");
    EXPECT_FALSE(storage.write("new\n"));
    EXPECT_NE(storage.lastError().find("cannot create the directory " + pathOf("blocker")), std::string::npos)
        << storage.lastError();
}

TEST_F(FileStorageTest, ADirectoryInThePlaceOfTheFileCannotBeRead) {
    fs::create_directory(pathOf("prefs.txt"));
    FileStorage storage(pathOf("prefs.txt"));
    EXPECT_EQ(storage.read(), std::nullopt);
    EXPECT_EQ(storage.lastError(), "cannot read it: Is a directory");
}

TEST_F(FileStorageTest, KeepAsideKeepsTheBytesAndReplacesAnOlderCopy) {
    std::string path = pathOf("prefs.txt");
    std::string bytes("\x00\x01garbage\xff", 10);
    writeFile(path + ".corrupt", "older\n");
    writeFile(path, bytes);
    FileStorage storage(path);
    EXPECT_EQ(storage.keepAside(), path + ".corrupt");
    EXPECT_EQ(readFile(path + ".corrupt"), bytes);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(storage.read(), std::nullopt);
}

TEST_F(FileStorageTest, KeepAsideOfNothingSaysWhy) {
    FileStorage storage(pathOf("prefs.txt"));
    EXPECT_EQ(storage.keepAside(), "");
    EXPECT_EQ(storage.lastError(),
              "cannot rename it to " + pathOf("prefs.txt") + ".corrupt: No such file or directory");
}

}  // namespace
}  // namespace sd
