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

struct BadWrite {
    const char* name;
    Canvas8 image;
    std::string path;  // in the temporary folder unless it starts with '/'
    std::string problem;
};

class PngWriteTest : public PngTest, public testing::WithParamInterface<BadWrite> {};

TEST_P(PngWriteTest, FailsSayingWhy) {
    const BadWrite& bad = GetParam();
    std::string error;
    EXPECT_FALSE(writePng(bad.path[0] == '/' ? bad.path : pathOf(bad.path), bad.image, &error));
    EXPECT_EQ(error, bad.problem);
}

Canvas8 inconsistentImage() { return Canvas8{2, 2, std::vector<std::uint8_t>(15, 0)}; }

INSTANTIATE_TEST_SUITE_P(Png, PngWriteTest,
                         testing::Values(BadWrite{"Empty", Canvas8{}, "empty.png",
                                                  "the image is empty or its pixels do not fill its size"},
                                         BadWrite{"Inconsistent", inconsistentImage(), "inconsistent.png",
                                                  "the image is empty or its pixels do not fill its size"},
                                         BadWrite{"NoSuchFolder", Canvas8{1, 1, {0, 0, 0, 255}},
                                                  "no_such_folder/image.png", "No such file or directory"},
                                         BadWrite{"FullDisk", Canvas8{1, 1, {0, 0, 0, 255}}, "/dev/full",
                                                  "No space left on device"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PictureSize {
    const char* name;
    int width, height;
    bool readable;
};

class PngSizeTest : public PngTest, public testing::WithParamInterface<PictureSize> {};

// A picture past the largest side is refused before it is decoded, saying its size and the limit.
TEST_P(PngSizeTest, APictureIsReadUpToTheLargestSide) {
    const PictureSize& size = GetParam();
    const std::string path = pathOf("wide.png");
    Canvas8 image{size.width, size.height,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * 4, 200)};
    ASSERT_TRUE(writePng(path, image));
    std::string error;
    std::optional<Canvas8> back = readPng(path, &error);
    EXPECT_EQ(back.has_value(), size.readable) << error;
    if (!size.readable) {
        EXPECT_EQ(error, path + ": picture too large: " + std::to_string(size.width) + " x " +
                             std::to_string(size.height) + " pixels, the most is 8192 x 8192");
    }
}

INSTANTIATE_TEST_SUITE_P(Png, PngSizeTest,
                         testing::Values(PictureSize{"AsWideAsAllowed", 8192, 1, true},
                                         PictureSize{"AsTallAsAllowed", 1, 8192, true},
                                         PictureSize{"OneTooWide", 8193, 1, false},
                                         PictureSize{"OneTooTall", 2, 8193, false},
                                         PictureSize{"TwentyThousandWide", 20000, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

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
