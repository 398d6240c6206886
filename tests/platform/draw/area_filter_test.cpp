#include "platform/draw/area_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sd {
namespace {

Texture texture(int width, int height, std::vector<std::uint8_t> rgba) {
    return Texture{width, height, std::move(rgba), 7};
}

// A 4 x 4 board of black and white texels, one texel a square.
Texture checkerboard() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t v = (x + y) % 2 ? 255 : 0;
            rgba.insert(rgba.end(), {v, v, v, 255});
        }
    return texture(4, 4, rgba);
}

struct ShrinkCase {
    const char* name;
    Texture source;
    int width, height;
    std::vector<std::uint8_t> expected;
};

class ShrinkTest : public testing::TestWithParam<ShrinkCase> {};

TEST_P(ShrinkTest, EachTexelIsTheMeanOfWhatItCovers) {
    const ShrinkCase& c = GetParam();
    const Texture result = shrinkTexture(c.source, c.width, c.height);
    EXPECT_EQ(result.width, c.width);
    EXPECT_EQ(result.height, c.height);
    EXPECT_EQ(result.version, c.source.version);
    ASSERT_EQ(result.rgba.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(result.rgba[i], c.expected[i], 1) << i;
}

INSTANTIATE_TEST_SUITE_P(
    AreaFilter, ShrinkTest,
    testing::Values(
        ShrinkCase{"CheckerboardHalvedIsEvenGrey",
                   checkerboard(),
                   2,
                   2,
                   {128, 128, 128, 255, 128, 128, 128, 255, 128, 128, 128, 255, 128, 128, 128, 255}},
        // Each result texel covers one and a half source texels: 0 and half of 90; half of 90 and 255.
        ShrinkCase{"PartlyCoveredTexelsCountByTheirShare",
                   texture(3, 1, {0, 0, 0, 255, 90, 90, 90, 255, 255, 255, 255, 255}),
                   2,
                   1,
                   {30, 30, 30, 255, 200, 200, 200, 255}},
        // The transparent texel's blue must not tint the red: it covers half, and lends only its alpha.
        ShrinkCase{"TransparentTexelsLendNoColour",
                   texture(2, 1, {255, 0, 0, 255, 0, 0, 255, 0}),
                   1,
                   1,
                   {255, 0, 0, 128}},
        ShrinkCase{"AllTransparentStaysTransparent",
                   texture(2, 2, std::vector<std::uint8_t>(16, 0)),
                   1,
                   1,
                   {0, 0, 0, 0}},
        ShrinkCase{"AColumnOnlyNarrowsTheRows",
                   texture(2, 2, {0, 0, 0, 255, 200, 200, 200, 255, 100, 100, 100, 255, 100, 100, 100, 255}),
                   1,
                   2,
                   {100, 100, 100, 255, 100, 100, 100, 255}}),
    [](const testing::TestParamInfo<ShrinkCase>& info) { return std::string(info.param.name); });

// A line one texel wide in a picture shrunk by 2.25 is spread over the texels it falls in, but
// keeps all its darkness: none of it is skipped, wherever it lies.
TEST(AreaFilter, AThinLineKeepsItsInkAtEveryPosition) {
    for (int at = 0; at < 9; ++at) {
        std::vector<std::uint8_t> rgba;
        for (int x = 0; x < 9; ++x) {
            const std::uint8_t v = x == at ? 0 : 255;
            rgba.insert(rgba.end(), {v, v, v, 255});
        }
        const Texture result = shrinkTexture(texture(9, 1, rgba), 4, 1);
        ASSERT_EQ(result.width, 4);
        double ink = 0;
        for (int x = 0; x < 4; ++x) ink += 255 - result.rgba[std::size_t(x) * 4];
        EXPECT_NEAR(ink * 9 / 4, 255, 4) << "line at texel " << at;
    }
}

TEST(AreaFilter, SizesStayWithinTheSourceAndBadPixelsGiveNothing) {
    const Texture grown = shrinkTexture(checkerboard(), 9, 0);
    EXPECT_EQ(grown.width, 4);
    EXPECT_EQ(grown.height, 1);
    Texture broken = checkerboard();
    broken.rgba.resize(10);
    const Texture nothing = shrinkTexture(broken, 2, 2);
    EXPECT_EQ(nothing.width, 0);
    EXPECT_TRUE(nothing.rgba.empty());
}

}  // namespace
}  // namespace sd
