/*
 * Checks writing and reading whole files, listing a folder, and the messages given when a write
 * fails, all against the real file system. Paths lie in the test's temporary folder except for one
 * device file, and cases clear what earlier runs left before they start.
 */
#include "platform/base/file_bytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace sd {
namespace {

std::string tempPath(const std::string& name) {
    return (std::filesystem::path(testing::TempDir()) / ("file_bytes_" + name)).string();
}

TEST(FileBytes, WrittenBytesReadBackWhole) {
    const std::string path = tempPath("round_trip");
    std::vector<std::uint8_t> bytes(40000);
    // i * 7 alone would repeat every 256 bytes; adding i / 256 shifts each block by one, so blocks
    // lost or swapped would show. Byte 0 is 0, for example, and byte 256 is 1.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    std::string error;
    ASSERT_TRUE(writeFileBytes(path, bytes, &error)) << error;
    const std::optional<std::string> back = readFileBytes(path, &error);
    ASSERT_TRUE(back) << error;
    // The bytes come back as a string, so they are turned into unsigned values before comparing.
    EXPECT_EQ(std::vector<std::uint8_t>(back->begin(), back->end()), bytes);
}

struct Listing {
    const char* name;
    std::vector<std::string> made;  // below the listed folder; a name ending in '/' is a folder
    std::string listed;             // relative to the folder made
    std::set<std::string> names;
};

class FileBytesListing : public testing::TestWithParam<Listing> {};

TEST_P(FileBytesListing, NamesWhatIsDirectlyInTheFolder) {
    const Listing& listing = GetParam();
    const std::filesystem::path folder = tempPath(std::string("listing_") + listing.name);
    // Leftovers of an earlier run would show up as extra names.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const std::string& made : listing.made) {
        const std::filesystem::path path = folder / made;
        // Looks at the last character, so a name in the list must not be empty.
        if (made.back() == '/') {
            std::filesystem::create_directories(path);
        } else {
            // A file such as sub/deeper.png needs its folder made first, as writing does not
            // create one.
            std::filesystem::create_directories(path.parent_path());
            ASSERT_TRUE(writeFileBytes(path.string(), {1}));
        }
    }
    // Sets ignore the order in which the system lists names. A missing folder and a path to a file
    // both give an empty set, not an error.
    EXPECT_EQ(namesIn((folder / listing.listed).string()), listing.names);
}

INSTANTIATE_TEST_SUITE_P(
    FileBytes, FileBytesListing,
    testing::Values(Listing{"FilesAndFolders",
                            {"a.png", "a.json", "sub/deeper.png", "empty/"},
                            "",
                            {"a.json", "a.png", "empty", "sub"}},
                    Listing{
                        "ASubfolder", {"sub/deeper.png", "sub/more/x.json"}, "sub", {"deeper.png", "more"}},
                    Listing{"AnEmptyFolder", {"empty/"}, "empty", {}},
                    Listing{"AMissingFolder", {"a.png"}, "missing", {}},
                    Listing{"AFileNotAFolder", {"a.png"}, "a.png", {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadFileWrite {
    const char* name;
    std::string path;  // in the temporary folder unless it starts with '/'
    std::vector<std::uint8_t> bytes;
    std::string problem;
};

class FileBytesWrite : public testing::TestWithParam<BadFileWrite> {};

TEST_P(FileBytesWrite, FailsSayingWhy) {
    const BadFileWrite& bad = GetParam();
    const bool inTemp = bad.path[0] != '/';
    const std::string path = inTemp ? tempPath(bad.path) : bad.path;
    if (inTemp) std::remove(path.c_str());
    std::string error;
    EXPECT_FALSE(writeFileBytes(path, bad.bytes, &error));
    // The whole message is compared, so the system's own wording must come through with nothing
    // added.
    EXPECT_EQ(error, bad.problem);
    // The device file exists whatever the write does, so only temporary paths are checked for
    // leftovers.
    if (inTemp) {
        EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is left behind";
    }
    // The error pointer may be null, and the write must still report failure.
    EXPECT_FALSE(writeFileBytes(path, bad.bytes, nullptr));
}

// /dev/full can be opened but refuses every write for lack of space, so it fails later than the
// missing folder does, when the bytes go out.
INSTANTIATE_TEST_SUITE_P(
    FileBytes, FileBytesWrite,
    testing::Values(BadFileWrite{"NothingToWrite", "nothing", {}, "there is nothing to write"},
                    BadFileWrite{
                        "NoSuchFolder", "no_such_folder/file", {1, 2, 3}, "No such file or directory"},
                    BadFileWrite{"FullDisk", "/dev/full", {1, 2, 3}, "No space left on device"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sd
