#include "platform/file_bytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace sd {
namespace {

std::string tempPath(const std::string& name) {
    return (std::filesystem::path(testing::TempDir()) / ("file_bytes_" + name)).string();
}

TEST(FileBytes, WrittenBytesReadBackWhole) {
    const std::string path = tempPath("round_trip");
    std::vector<std::uint8_t> bytes(40000);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
    std::string error;
    ASSERT_TRUE(writeFileBytes(path, bytes, &error)) << error;
    const std::optional<std::string> back = readFileBytes(path, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(std::vector<std::uint8_t>(back->begin(), back->end()), bytes);
}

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
    EXPECT_EQ(error, bad.problem);
    if (inTemp) {
        EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is left behind";
    }
    EXPECT_FALSE(writeFileBytes(path, bad.bytes, nullptr));
}

INSTANTIATE_TEST_SUITE_P(
    FileBytes, FileBytesWrite,
    testing::Values(BadFileWrite{"NothingToWrite", "nothing", {}, "there is nothing to write"},
                    BadFileWrite{
                        "NoSuchFolder", "no_such_folder/file", {1, 2, 3}, "No such file or directory"},
                    BadFileWrite{"FullDisk", "/dev/full", {1, 2, 3}, "No space left on device"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sd
