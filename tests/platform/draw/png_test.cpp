/*
 * Exercises writing, encoding and reading PNG pictures through real files in the temporary folder.
 * A shared fixture supplies file paths, a small sample picture and raw byte access, and the
 * parameterised fixtures build on it with tables of cases. Good pictures go out through writePng
 * and come back through readPng for comparison, while the failure cases check the exact message or
 * a telling part of it. Damaged files are made by first writing a valid picture and then altering
 * its bytes, so those tests depend on the writer working.
 */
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
        // A parameterised test's name holds a slash, as in "FailsSayingWhy/Empty". Left in, it
        // would turn the front of the file name into a folder that does not exist.
        std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '_');
        return (std::filesystem::path(testing::TempDir()) / (test + "_" + name)).string();
    }

    // Fifteen pixels whose channels all vary without wrapping: at i = 14 they are 238, 129, 14 and
    // 252. Alpha starts at 0 and never reaches 255, so a lost alpha channel shows in every pixel,
    // and the first pixel shows whether colour survives under full transparency.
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
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file can be read straight afterwards.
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

struct WriteForm {
    const char* name;
    PngOptions options;
    std::uint8_t colourType;  // of the file's header: 6 for RGBA, 2 for RGB
};

// The parameter comes from WithParamInterface because PngTest is already a testing::Test;
// TestWithParam would bring in a second Test base.
class PngFormTest : public PngTest, public testing::WithParamInterface<WriteForm> {};

// The colours come back in every form; only RGBA keeps the alpha, RGB reads back opaque.
TEST_P(PngFormTest, ImageReadsBackInTheFormItWasWritten) {
    const WriteForm& form = GetParam();
    const Canvas8 image = sampleImage();
    const std::string path = pathOf("form.png");
    ASSERT_TRUE(writePng(path, image, nullptr, form.options));
    const std::vector<char> file = bytesOf(path);
    // Guards the index below: 8 bytes of signature, 4 of length, 4 of type, 8 of width and height
    // and 1 of depth put the colour type at offset 25.
    ASSERT_GT(file.size(), 25u);
    EXPECT_EQ(static_cast<std::uint8_t>(file[25]), form.colourType);  // after signature, IHDR, size, depth
    // The file must hold exactly the bytes encodePng gives for the same options, which also
    // requires encoding to be repeatable.
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.end()), encodePng(image, form.options));

    std::string error;
    const std::optional<Canvas8> back = readPng(path, &error);
    ASSERT_TRUE(back) << error;
    Canvas8 expected = image;
    if (!form.options.alpha) {
        // Alpha is the fourth byte of a pixel, hence the start at 3 and the step of 4.
        for (std::size_t i = 3; i < expected.rgba.size(); i += 4) expected.rgba[i] = 255;
    }
    EXPECT_EQ(back->width, image.width);
    EXPECT_EQ(back->height, image.height);
    EXPECT_EQ(back->rgba, expected.rgba);
}

// The first option keeps the alpha and the second asks for the strongest compression. The colour
// type must follow the first alone.
INSTANTIATE_TEST_SUITE_P(Png, PngFormTest,
                         testing::Values(WriteForm{"Rgba", {true, false}, 6},
                                         WriteForm{"RgbaBestCompression", {true, true}, 6},
                                         WriteForm{"Rgb", {false, false}, 2},
                                         WriteForm{"RgbBestCompression", {false, true}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A picture with some structure, as the level pictures have, which the strongest level packs tighter.
TEST_F(PngTest, BestCompressionIsSmaller) {
    Canvas8 image{96, 64, {}};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Multiplication binds tighter than ^, so red is (x * 3) ^ y. Values past 255 wrap in
            // the cast: at (95, 63) green is 18 * 20 = 360, stored as 104.
            image.rgba.insert(image.rgba.end(), {std::uint8_t(x * 3 ^ y), std::uint8_t((x / 8 + y / 8) * 20),
                                                 std::uint8_t(x * y), 255});
        }
    }
    const std::vector<std::uint8_t> quick = encodePng(image), best = encodePng(image, {true, true});
    ASSERT_FALSE(quick.empty());
    // A failed encoding gives no bytes, and an empty result would pass the size comparison below,
    // so both must be ruled out first.
    ASSERT_FALSE(best.empty());
    EXPECT_LT(best.size(), quick.size());
}

struct BadWrite {
    const char* name;
    Canvas8 image;
    std::string path;  // in the temporary folder unless it starts with '/'
    std::string problem;
    PngOptions options = {};
};

class PngWriteTest : public PngTest, public testing::WithParamInterface<BadWrite> {};

TEST_P(PngWriteTest, FailsSayingWhy) {
    const BadWrite& bad = GetParam();
    std::string error;
    // An absolute path is used as it stands. It names a device that exists before and after the
    // write, so neither the removal nor the check for leftovers below applies to it.
    if (bad.path[0] == '/') {
        EXPECT_FALSE(writePng(bad.path, bad.image, &error, bad.options));
        EXPECT_EQ(error, bad.problem);
        return;
    }
    const std::string path = pathOf(bad.path);
    // Clears a file left by an earlier run, so that the existence check at the end speaks about
    // this write alone.
    std::remove(path.c_str());
    EXPECT_FALSE(writePng(path, bad.image, &error, bad.options));
    EXPECT_EQ(error, bad.problem);
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing is left behind";
}

// One byte short: 2 x 2 pixels of four bytes need 16.
Canvas8 inconsistentImage() { return Canvas8{2, 2, std::vector<std::uint8_t>(15, 0)}; }
constexpr const char* kBadSize = "the image is empty or its pixels do not fill its size";

// Bad pictures are tried with and without alpha and must give the same message. In the missing
// folder cases pathOf puts the test's name before "no_such_folder", and that folder is never
// created. On Linux /dev/full can be opened but refuses the data, so the failure comes from
// writing, not from opening.
INSTANTIATE_TEST_SUITE_P(
    Png, PngWriteTest,
    testing::Values(
        BadWrite{"Empty", Canvas8{}, "empty.png", kBadSize},
        BadWrite{"Inconsistent", inconsistentImage(), "inconsistent.png", kBadSize},
        BadWrite{"InconsistentRgb", inconsistentImage(), "inconsistent_rgb.png", kBadSize, {false}},
        BadWrite{"NegativeWidth", Canvas8{-1, 4, {0, 0, 0, 255}}, "negative.png", kBadSize},
        BadWrite{"NoRows", Canvas8{4, 0, {}}, "no_rows.png", kBadSize, {false, true}},
        BadWrite{"NoSuchFolder", Canvas8{1, 1, {0, 0, 0, 255}}, "no_such_folder/image.png",
                 "No such file or directory"},
        BadWrite{"NoSuchFolderRgb",
                 Canvas8{1, 1, {0, 0, 0, 255}},
                 "no_such_folder/image.png",
                 "No such file or directory",
                 {false, true}},
        BadWrite{"FullDisk", Canvas8{1, 1, {0, 0, 0, 255}}, "/dev/full", "No space left on device"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PngTest, EncodingABadImageGivesNoBytesAndSaysWhy) {
    std::string error;
    EXPECT_TRUE(encodePng(inconsistentImage(), {false, true}, &error).empty());
    EXPECT_EQ(error, kBadSize);
}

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
    // The cast comes first so that the byte count is computed in std::size_t rather than int.
    Canvas8 image{size.width, size.height,
                  std::vector<std::uint8_t>(static_cast<std::size_t>(size.width) * size.height * 4, 200)};
    // The side limit belongs to reading: the writer must accept even the oversized pictures, or
    // there would be no file to refuse.
    ASSERT_TRUE(writePng(path, image));
    std::string error;
    std::optional<Canvas8> back = readPng(path, &error);
    EXPECT_EQ(back.has_value(), size.readable) << error;
    if (!size.readable) {
        EXPECT_EQ(error, path + ": picture too large: " + std::to_string(size.width) + " x " +
                             std::to_string(size.height) + " pixels, the most is 8192 x 8192");
    }
}

// Both sides of the limit are tried in each direction. The too tall picture is 2 wide, not square,
// so a message with width and height swapped would fail.
INSTANTIATE_TEST_SUITE_P(Png, PngSizeTest,
                         testing::Values(PictureSize{"AsWideAsAllowed", 8192, 1, true},
                                         PictureSize{"AsTallAsAllowed", 1, 8192, true},
                                         PictureSize{"OneTooWide", 8193, 1, false},
                                         PictureSize{"OneTooTall", 2, 8193, false},
                                         PictureSize{"TwentyThousandWide", 20000, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadFile {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing; they get the
    // bytes of a valid file and return the damaged ones.
    std::vector<char> (*contents)(const std::vector<char>& validPng);  // nullptr: no file at all
    const char* complaint;
};

class PngErrorTest : public PngTest, public testing::WithParamInterface<BadFile> {};

TEST_P(PngErrorTest, ReadingSaysWhatIsWrongWithTheFile) {
    const BadFile& bad = GetParam();
    const std::string valid = pathOf("valid.png"), path = pathOf("bad.png");
    ASSERT_TRUE(writePng(valid, sampleImage()));
    // Without this, a file from an earlier run could stand in for the one that should be missing.
    std::remove(path.c_str());
    if (bad.contents) writeBytes(path, bad.contents(bytesOf(valid)));
    std::string error;
    EXPECT_FALSE(readPng(path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(bad.complaint), std::string::npos) << error;
    // The error pointer is optional: the same failure must be reported by the result alone.
    EXPECT_FALSE(readPng(path, nullptr));
}

// The cuts fall at different depths: after the 8 signature bytes, halfway, and one byte before the
// end, which only shortens the checksum of the closing chunk. All must be called truncated,
// whereas an empty file has no signature and is not a PNG at all.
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
                    // PNG defines no colour type 7, and the chunk's checksum no longer matches its
                    // data either.
                    damaged[25] = 7;  // the IHDR colour type, after signature, length, type, size and depth
                    return damaged;
                },
                "corrupt"}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sd
