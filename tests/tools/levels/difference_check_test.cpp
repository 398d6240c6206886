#include "levels/difference_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace sd::assets {
namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 400;

struct Rgb {
    std::uint8_t r, g, b;
};

void paintDisc(Bitmap& picture, float cx, float cy, float radius, Rgb colour)
{
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if ((x + 0.5f - cx) * (x + 0.5f - cx) + (y + 0.5f - cy) * (y + 0.5f - cy) <= radius * radius) {
                std::uint8_t* p = picture.pixel(x, y);
                p[0] = colour.r;
                p[1] = colour.g;
                p[2] = colour.b;
            }
        }
    }
}

// A hand-made pair: a grey picture with five mid-grey discs, and a copy in which each disc is
// black, so that every area holds a bold change; the tests then spoil one thing at a time.
class DifferenceCheck : public testing::Test {
protected:
    void SetUp() override
    {
        top = {kWidth, kHeight, 3, std::vector<std::uint8_t>(kWidth * kHeight * 3, 200)};
        for (const DifferenceArea& a : areas) {
            paintDisc(top, a.x, a.y, 22, {128, 128, 128});
        }
        bottom = top;
        for (const DifferenceArea& a : areas) {
            paintDisc(bottom, a.x, a.y, 22, {20, 20, 20});
        }
    }

    bool mentions(const std::vector<std::string>& problems, const std::string& text) const
    {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    }

    std::vector<DifferenceArea> areas = {{100, 100, 150, 150}, {300, 100, 150, 150}, {500, 100, 150, 150},
                                         {100, 300, 150, 150}, {300, 300, 150, 150}};
    Bitmap top;
    Bitmap bottom;
};

TEST_F(DifferenceCheck, PassesAPairWithFiveClearDifferences)
{
    EXPECT_TRUE(checkDifferences(top, bottom, areas).empty());
}

TEST_F(DifferenceCheck, CatchesAStrayPixelOutsideTheAreas)
{
    bottom.pixel(500, 300)[1] += 1;
    std::vector<std::string> problems = checkDifferences(top, bottom, areas);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "1 differing pixels lie outside every area, the first at (500, 300)");
}

TEST_F(DifferenceCheck, CatchesAnAreaWithTooFaintAChange)
{
    paintDisc(bottom, areas[2].x, areas[2].y, 22, {138, 128, 128});
    std::vector<std::string> problems = checkDifferences(top, bottom, areas);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_TRUE(mentions(problems, "area 2 at (500, 100) 150 x 150: only 0 pixels differ clearly"));
    EXPECT_TRUE(mentions(problems, "area 2 at (500, 100) 150 x 150: only 0 pixels differ in greyscale"));
}

TEST_F(DifferenceCheck, CatchesARecolourThatGreyscaleHides)
{
    // Reddish with the grey's own lightness: plain in colour, invisible without it.
    paintDisc(bottom, areas[3].x, areas[3].y, 22, {200, 100, 83});
    std::vector<std::string> problems = checkDifferences(top, bottom, areas);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(mentions(problems, "area 3 at (100, 300) 150 x 150: only 0 pixels differ in greyscale"));
}

TEST_F(DifferenceCheck, CountsOnlyDifferencesInsideTheirArea)
{
    // Area 0 placed where nothing changed: its disc is stray, and the area itself is empty.
    areas[0] = {500, 300, 150, 150};
    std::vector<std::string> problems = checkDifferences(top, bottom, areas);
    EXPECT_TRUE(mentions(problems, "differing pixels lie outside every area, the first at (95, 78)"));
    EXPECT_TRUE(mentions(problems, "area 0 at (500, 300) 150 x 150: only 0 pixels differ clearly"));
}

struct PlacementCase {
    const char* name;
    std::function<void(std::vector<DifferenceArea>&)> spoil;
    const char* problem;
};

class AreaPlacement : public DifferenceCheck, public testing::WithParamInterface<PlacementCase> {};

TEST_P(AreaPlacement, IsReported)
{
    GetParam().spoil(areas);
    EXPECT_TRUE(mentions(checkDifferences(top, bottom, areas), GetParam().problem));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, AreaPlacement,
    testing::Values(
        PlacementCase{"too_narrow_for_a_finger", [](auto& a) { a[1].width = 140; },
                      "area 1 at (300, 100) 140 x 150: smaller than the 150 px"},
        PlacementCase{"too_low_for_a_finger", [](auto& a) { a[4].height = 149; },
                      "area 4 at (300, 300) 150 x 149: smaller than the 150 px"},
        PlacementCase{"outside_the_picture", [](auto& a) { a[0].x = 70; },
                      "area 0 at (70, 100) 150 x 150: reaches outside"},
        PlacementCase{"overlapping_sideways", [](auto& a) { a[1].x = 240; },
                      "area 0 at (100, 100) 150 x 150: overlaps area 1"},
        PlacementCase{"overlapping_at_a_corner", [](auto& a) { a[4] = {230, 230, 150, 150}; },
                      "area 0 at (100, 100) 150 x 150: overlaps area 4"},
        PlacementCase{"missing", [](auto& a) { a.pop_back(); }, "4 difference areas instead of 5"}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST(DifferenceCheckFormats, RefusesPicturesOfDifferentSizes)
{
    Bitmap small{10, 10, 3, std::vector<std::uint8_t>(300, 0)};
    Bitmap large{20, 10, 3, std::vector<std::uint8_t>(600, 0)};
    EXPECT_EQ(checkDifferences(small, large, {}), std::vector<std::string>{"the two pictures differ in size or format"});
}

} // namespace
} // namespace sd::assets
