#include "platform/draw/png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace sd {
namespace {

class PngTest : public testing::Test {
protected:
    // A file in the temporary folder, named after the running test so that tests never share one.
    std::string pathOf(const std::string& name) const {
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '_');
        return (std::filesystem::path(testing::TempDir()) / (test + "_" + name)).string();
    }

    static Canvas8 sampleImage() {
        Canvas8 image{5, 3, {}};
        for (int i = 0; i < 15; ++i) {
            image.rgba.insert(image.rgba.end(), {std::uint8_t(17 * i), std::uint8_t(255 - 9 * i),
                                                 std::uint8_t(i), std::uint8_t(i * 18)});
        }
        return image;
    }

    static std::vector<char> bytesOf(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    static void writeBytes(const std::string& path, const std::vector<char>& bytes) {
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(PngTest, WrittenImageReadsBackUnchanged) {
    const Canvas8 image = sampleImage();
    const std::string path = pathOf("round_trip.png");
    ASSERT_TRUE(writePng(path, image));
    std::string error;
    const std::optional<Canvas8> back = readPng(path, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->width, image.width);
    EXPECT_EQ(back->height, image.height);
    EXPECT_EQ(back->rgba, image.rgba);
}

TEST_F(PngTest, WritingAnEmptyInconsistentOrUnreachableImageFails) {
    Canvas8 inconsistent = sampleImage();
    inconsistent.rgba.pop_back();
    EXPECT_FALSE(writePng(pathOf("empty.png"), Canvas8{}));
    EXPECT_FALSE(writePng(pathOf("inconsistent.png"), inconsistent));
    EXPECT_FALSE(writePng(pathOf("no_such_folder/image.png"), sampleImage()));
}

struct BadFile {
    const char* name;
    std::vector<char> (*contents)(const std::vector<char>& validPng);  // nullptr: no file at all
    const char* complaint;
};

class PngErrorTest : public PngTest, public testing::WithParamInterface<BadFile> {};

TEST_P(PngErrorTest, ReadingSaysWhatIsWrongWithTheFile) {
    const BadFile& bad = GetParam();
    const std::string valid = pathOf("valid.png"), path = pathOf("bad.png");
    ASSERT_TRUE(writePng(valid, sampleImage()));
    std::remove(path.c_str());
    if (bad.contents) writeBytes(path, bad.contents(bytesOf(valid)));
    std::string error;
    EXPECT_FALSE(readPng(path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(bad.complaint), std::string::npos) << error;
    EXPECT_FALSE(readPng(path, nullptr));
}

INSTANTIATE_TEST_SUITE_P(
    Png, PngErrorTest,
    testing::Values(
        BadFile{"Missing", nullptr, "missing"},
        BadFile{"Text",
                [](const std::vector<char>&) {
                    return std::vector<char>{'h', 'e', 'l', 'l', 'o'};
                },
                "not a PNG"},
        BadFile{"Empty", [](const std::vector<char>&) { return std::vector<char>{}; }, "not a PNG"},
        BadFile{"CutInHalf",
                [](const std::vector<char>& png) {
                    return std::vector<char>(png.begin(), png.begin() + png.size() / 2);
                },
                "truncated"},
        BadFile{"LastByteMissing",
                [](const std::vector<char>& png) { return std::vector<char>(png.begin(), png.end() - 1); },
                "truncated"},
        BadFile{"SignatureOnly",
                [](const std::vector<char>& png) { return std::vector<char>(png.begin(), png.begin() + 8); },
                "truncated"},
        BadFile{"BadColourType",
                [](const std::vector<char>& png) {
                    std::vector<char> damaged = png;
                    damaged[25] = 7;  // the IHDR colour type, after signature, length, type, size and depth
                    return damaged;
                },
                "corrupt"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sd
