// A picture rebuilt from its base and a patch: the patch's opaque pixels replace the base's, its
// transparent ones keep them, and a patch that does not fit is refused with a line saying why.
#include "platform/draw/picture_patch.h"

#include <gtest/gtest.h>

namespace sd {
namespace {

using Pixel = std::array<std::uint8_t, 4>;

// Flattens the pixels into RGBA bytes, row by row from the top left. The number of pixels is not
// checked against the size, so a caller wanting a whole picture must pass width * height of them.
Canvas8 canvasOf(int width, int height, std::vector<Pixel> pixels) {
    Canvas8 canvas{width, height, {}};
    for (const Pixel& p : pixels) canvas.rgba.insert(canvas.rgba.end(), p.begin(), p.end());
    return canvas;
}

const Pixel kRed{200, 10, 10, 255}, kBlue{10, 10, 200, 255}, kGreen{10, 200, 10, 255};
// The second has colour bytes but an alpha of 0, so it tells apart a patch that looks at alpha
// from one that compares whole pixels with zero.
const Pixel kClear{0, 0, 0, 0}, kClearButColoured{90, 90, 90, 0};

TEST(PicturePatch, OpaquePixelsReplaceTheBaseAndTransparentOnesKeepIt) {
    Canvas8 base = canvasOf(3, 2, {kRed, kRed, kRed, kBlue, kBlue, kBlue});
    // Green at (1, 0) and red at (2, 1) replace the base; the coloured but transparent pixel at
    // (2, 0) must leave red there, not 90, 90, 90.
    Canvas8 patch = canvasOf(3, 2, {kClear, kGreen, kClearButColoured, kClear, kClear, kRed});
    std::string error;
    std::optional<Canvas8> result = applyPatch(base, patch, &error);
    ASSERT_TRUE(result) << error;
    EXPECT_EQ(result->width, 3);
    EXPECT_EQ(result->height, 2);
    EXPECT_EQ(result->rgba, canvasOf(3, 2, {kRed, kGreen, kRed, kBlue, kBlue, kRed}).rgba);
}

struct Misfit {
    const char* name;
    Canvas8 patch;
    std::string error;
};

class PicturePatchRefused : public testing::TestWithParam<Misfit> {};

TEST_P(PicturePatchRefused, SaysWhy) {
    Canvas8 base = canvasOf(2, 2, {kRed, kRed, kRed, kRed});
    std::string error;
    EXPECT_FALSE(applyPatch(base, GetParam().patch, &error));
    EXPECT_EQ(error, GetParam().error);
}

// The base is 2 x 2 throughout. The empty patch differs in size too, yet must be reported as not
// whole, so that complaint takes precedence over the size mismatch. Twelve bytes make three pixels
// where 2 x 2 needs sixteen bytes.
INSTANTIATE_TEST_SUITE_P(
    All, PicturePatchRefused,
    testing::Values(Misfit{"Narrower", canvasOf(1, 2, {kClear, kClear}),
                           "the patch is 1 x 2, its base 2 x 2"},
                    Misfit{"Empty", Canvas8{}, "the patch is not a whole 0 x 0 picture"},
                    Misfit{"ShortOfPixels", Canvas8{2, 2, std::vector<std::uint8_t>(12, 0)},
                           "the patch is not a whole 2 x 2 picture"},
                    Misfit{"HalfTransparent", canvasOf(2, 2, {kClear, kClear, kClear, {1, 2, 3, 128}}),
                           "the patch's pixel (1, 1) is half transparent"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sd
