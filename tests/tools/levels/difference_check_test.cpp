/*
 * Exercises the rules that judge a pair of spot-the-difference pictures, the size of a single
 * change, and the way difficulty runs over thirty levels. The picture tests share a fixture that
 * paints a pair passing every rule; each repaints or moves one thing and compares the reported
 * problems, by their exact number where the spoilt part should trip known rules and no others.
 * Repainting has to clear the old disc in both pictures first, or leftovers count as differences.
 * The amount and progression tests need no pictures and feed numbers straight to their checks.
 */
#include "levels/checks/difference_check.h"
#include "levels/checks/phone_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace sd::assets {
namespace {

// Room for three by two areas of 150 pixels, 200 apart. Five places are used; the sixth, centred
// at (500, 300), stays unchanged grey for tests that need an empty spot.
constexpr int kWidth = 600;
constexpr int kHeight = 400;

struct Rgb {
    std::uint8_t r, g, b;
};

// Tests pixel centres, hence the added half: a disc of radius 22 at (100, 100) covers columns 78
// to 121, 44 pixels across. Alpha is left alone, and whatever falls outside the picture is simply
// not painted.
void paintDisc(Canvas8& picture, float cx, float cy, float radius, Rgb colour) {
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
    void SetUp() override {
        top = filledCanvas(kWidth, kHeight, 0xffc8c8c8u);  // opaque grey 200
        for (const DifferenceArea& a : areas) paintDisc(top, a.x, a.y, 22, {128, 128, 128});
        // Copying after the mid-grey discs are painted makes the pair equal everywhere else. The
        // dark discs then cover exactly the same pixels, so the differences are five discs, each
        // going from 128 to 20.
        bottom = top;
        for (const DifferenceArea& a : areas) paintDisc(bottom, a.x, a.y, 22, {20, 20, 20});
    }

    // Looks for part of a message, so a test can leave out figures that it does not fix.
    bool mentions(const std::vector<std::string>& problems, const std::string& text) const {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    }

    // Each entry is a centre followed by width and height: the first area spans 25 to 175 both
    // ways, which leaves 50 pixels to its neighbours. Tests may change the list freely, since each
    // one gets a new fixture.
    std::vector<DifferenceArea> areas = {{100, 100, 150, 150},
                                         {300, 100, 150, 150},
                                         {500, 100, 150, 150},
                                         {100, 300, 150, 150},
                                         {300, 300, 150, 150}};
    Canvas8 top;
    Canvas8 bottom;
};

TEST_F(DifferenceCheck, PassesAPairWithFiveClearDifferences) {
    EXPECT_TRUE(checkDifferences(top, bottom, areas).empty());
}

TEST_F(DifferenceCheck, CatchesAStrayPixelOutsideTheAreas) {
    // One step in one channel, 200 to 201, is enough: outside the areas the pictures must be
    // identical, whereas inside them a change counts only once it is clear.
    bottom.pixel(500, 300)[1] += 1;
    std::vector<std::string> problems = checkDifferences(top, bottom, areas);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], "1 differing pixels lie outside every area, the first at (500, 300)");
}

TEST_F(DifferenceCheck, CatchesAnAreaWithTooFaintAChange) {
    // Over the dark disc this leaves 138 against 128 in red and nothing in the other channels: a
    // difference, but not a clear one.
    paintDisc(bottom, areas[2].x, areas[2].y, 22, {138, 128, 128});
    std::vector<std::string> problems = checkDifferences(top, bottom, areas);
    // One faint disc fails eight rules: clear pixels, three kinds of colour vision, greyscale, the
    // phone's pixel count and its extent, and the comparison with the plainest area.
    ASSERT_EQ(problems.size(), 8u) << testing::PrintToString(problems);
    EXPECT_TRUE(mentions(problems, "area 2 at (500, 100) 150 x 150: only 0 pixels differ clearly"));
    EXPECT_TRUE(mentions(problems,
                         "area 2 at (500, 100) 150 x 150: on the phone its largest visible change holds 0"));
    for (const char* vision : {"protanopia", "deuteranopia", "tritanopia"}) {
        EXPECT_TRUE(mentions(problems, std::string("only 0 pixels differ clearly with ") + vision)) << vision;
    }
    EXPECT_TRUE(mentions(problems, "area 2 at (500, 100) 150 x 150: only 0 pixels differ in greyscale"));
    EXPECT_TRUE(mentions(problems,
                         "area 2 at (500, 100) 150 x 150: on the phone its largest visible change is 0 x 0"));
    EXPECT_TRUE(mentions(problems, "area 2 at (500, 100) 150 x 150 only 0: more than 4 times as plain"));
}

TEST_F(DifferenceCheck, CatchesARecolourOfHueOnlyThatGreyscaleHides) {
    // Reddish with the grey's own lightness: plain in colour, invisible without it, on the phone too,
    // and to a player without green cones.
    paintDisc(bottom, areas[3].x, areas[3].y, 22, {200, 100, 83});
    std::vector<std::string> problems = checkDifferences(top, bottom, areas);
    // Protanopia, tritanopia and normal colour vision are missing from the five because the change
    // stays clear there. The phone figures do fall to zero, so they follow lightness, not hue:
    // weighted 0.299, 0.587 and 0.114, this colour comes to about 128, the grey it replaces.
    ASSERT_EQ(problems.size(), 5u) << testing::PrintToString(problems);
    EXPECT_TRUE(
        mentions(problems, "area 3 at (100, 300) 150 x 150: only 0 pixels differ clearly with deuteranopia"));
    EXPECT_TRUE(mentions(problems,
                         "area 3 at (100, 300) 150 x 150: on the phone its largest visible change holds 0"));
    EXPECT_TRUE(mentions(problems, "area 3 at (100, 300) 150 x 150: only 0 pixels differ in greyscale"));
    EXPECT_TRUE(mentions(problems,
                         "area 3 at (100, 300) 150 x 150: on the phone its largest visible change is 0 x 0"));
    EXPECT_TRUE(mentions(problems, "area 3 at (100, 300) 150 x 150 only 0: more than 4 times as plain"));
}

TEST_F(DifferenceCheck, CatchesAChangeThatProtanopiaHides) {
    // Light grey to a sea green: plain in colour and in greyscale, nearly alike without red cones.
    paintDisc(top, areas[1].x, areas[1].y, 23, {200, 200, 200});
    paintDisc(bottom, areas[1].x, areas[1].y, 23, {0, 195, 180});
    std::vector<std::string> problems = checkDifferences(top, bottom, areas);
    ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
    EXPECT_TRUE(mentions(problems, "pixels differ clearly with protanopia, 200 needed")) << problems[0];
}

TEST_F(DifferenceCheck, CountsOnlyDifferencesInsideTheirArea) {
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

// Joins the painted pair with a parameter, so each case starts from five valid areas and spoils
// them once.
class AreaPlacement : public DifferenceCheck, public testing::WithParamInterface<PlacementCase> {};

TEST_P(AreaPlacement, IsReported) {
    GetParam().spoil(areas);
    // Asks for one message and not for a count, because moving an area can break further rules.
    // With area 1 at x = 240 its right edge is at 315, while its disc reaches 321, so stray pixels
    // are reported besides the overlap.
    EXPECT_TRUE(mentions(checkDifferences(top, bottom, areas), GetParam().problem));
}

// The limits are tried close by: a height of 149 fails where the fixture's 150 passes. At x = 70
// an area 150 wide begins at -5, and at x = 240 it begins at 165, ten pixels inside area 0, which
// ends at 175.
INSTANTIATE_TEST_SUITE_P(
    Rules, AreaPlacement,
    testing::Values(PlacementCase{"too_narrow_for_a_finger", [](auto& a) { a[1].width = 140; },
                                  "area 1 at (300, 100) 140 x 150: smaller than the 150 px"},
                    PlacementCase{"too_low_for_a_finger", [](auto& a) { a[4].height = 149; },
                                  "area 4 at (300, 300) 150 x 149: smaller than the 150 px"},
                    PlacementCase{"outside_the_picture", [](auto& a) { a[0].x = 70; },
                                  "area 0 at (70, 100) 150 x 150: reaches outside"},
                    PlacementCase{"overlapping_sideways", [](auto& a) { a[1].x = 240; },
                                  "area 0 at (100, 100) 150 x 150: overlaps area 1"},
                    PlacementCase{"overlapping_at_a_corner",
                                  [](auto& a) {
                                      // Spans 155 to 305 both ways, so it shares only the square
                                      // from 155 to 175 with area 0. It cuts into areas 1 and 3 as
                                      // well, which the case does not ask about.
                                      a[4] = {230, 230, 150, 150};
                                  },
                                  "area 0 at (100, 100) 150 x 150: overlaps area 4"},
                    PlacementCase{"missing", [](auto& a) { a.pop_back(); },
                                  "4 difference areas instead of 5"}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

// A bar of 90 x 18 pixels centred at (cx, cy), turned by `degrees`.
void paintBar(Canvas8& picture, float cx, float cy, float degrees, Rgb colour) {
    // Cosine and sine turn each pixel's offset into the bar's own directions: the first expression
    // below measures along the bar, up to 45 either way, the second across it, up to 9.
    float turn = degrees * kPi / 180, c = std::cos(turn), s = std::sin(turn);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            if (std::fabs(dx * c + dy * s) <= 45 && std::fabs(-dx * s + dy * c) <= 9) {
                std::uint8_t* p = picture.pixel(x, y);
                p[0] = colour.r;
                p[1] = colour.g;
                p[2] = colour.b;
            }
        }
    }
}

TEST_F(DifferenceCheck, CatchesAMoveTooSmallToSeeOnThePhone) {
    // Area 2 holds the same dark disc in both pictures, three pixels apart.
    paintDisc(top, areas[2].x, areas[2].y, 23, {200, 200, 200});
    // Both old discs are wiped before the new ones are drawn; otherwise the mid-grey disc in the
    // top picture would show around the moved one.
    paintDisc(bottom, areas[2].x, areas[2].y, 23, {200, 200, 200});
    paintDisc(top, areas[2].x, areas[2].y, 22, {20, 20, 20});
    // The discs differ only in thin crescents, at most three pixels wide. On the phone that is
    // about one pixel, since a radius of 22 shrinks to 7.9 there, and nothing visible is left.
    paintDisc(bottom, areas[2].x + 3, areas[2].y, 22, {20, 20, 20});
    std::vector<std::string> problems = checkDifferences(top, bottom, areas);
    EXPECT_TRUE(mentions(problems,
                         "area 2 at (500, 100) 150 x 150: on the phone its largest visible change is 0 x 0"))
        << testing::PrintToString(problems);
}

TEST_F(DifferenceCheck, CatchesATurnTooSmallToSeeOnThePhone) {
    paintDisc(top, areas[1].x, areas[1].y, 23, {200, 200, 200});
    paintDisc(bottom, areas[1].x, areas[1].y, 23, {200, 200, 200});
    paintBar(top, areas[1].x, areas[1].y, 0, {20, 20, 20});
    // A turn of 15 degrees moves the ends of the bar by about 45 x sin 15 = 11.6 pixels, some 4 on
    // the phone. The middle hardly changes, so the difference falls into small pieces. Their size
    // is not fixed here, and the expected text stops before the figures.
    paintBar(bottom, areas[1].x, areas[1].y, 15, {20, 20, 20});
    std::vector<std::string> problems = checkDifferences(top, bottom, areas);
    EXPECT_TRUE(mentions(problems, "area 1 at (300, 100) 150 x 150: on the phone its largest visible change"))
        << testing::PrintToString(problems);
}

TEST_F(DifferenceCheck, CatchesAGiantBesideASpeck) {
    // Area 0 changes a disc of radius 70, the others one of radius 22: ten times the area.
    paintDisc(top, areas[0].x, areas[0].y, 70, {128, 128, 128});
    // Keeps the fixture's contrast and stays inside the area, 30 to 170 within 25 to 175, so that
    // size alone is wrong: (70 / 22) squared is about 10, over the limit of 4.
    paintDisc(bottom, areas[0].x, areas[0].y, 70, {20, 20, 20});
    std::vector<std::string> problems = checkDifferences(top, bottom, areas);
    ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
    EXPECT_TRUE(mentions(problems, "area 0 at (100, 100) 150 x 150 shows ")) << problems[0];
    EXPECT_TRUE(mentions(problems, "more than 4 times as plain")) << problems[0];
}

TEST_F(DifferenceCheck, MeasuresEachDifferenceOnThePhone) {
    // A disc of radius 22 is one of 7.9 phone pixels: about 196 pixels, 16 across.
    for (const PhoneFigures& f : phoneFigures(top, bottom, areas)) {
        // The tolerances leave room for edge pixels that shrinking blends. Core and visibility,
        // though, must match exactly, because a single solid piece contains every visible pixel.
        EXPECT_NEAR(f.visibility, 196, 20);
        EXPECT_NEAR(f.regionWidth, 16, 1);
        EXPECT_NEAR(f.regionHeight, 16, 1);
        EXPECT_EQ(f.core, f.visibility);  // one solid disc
    }
}

TEST_F(DifferenceCheck, CatchesAChangeWhoseSolidCoreIsTooSmall) {
    // Area 4 changes two smaller discs in place of one: more pixels than the others, in two pieces.
    paintDisc(bottom, areas[4].x, areas[4].y, 22, {128, 128, 128});
    for (float dx : {-30.0f, 30.0f}) {
        paintDisc(top, areas[4].x + dx, areas[4].y, 18, {128, 128, 128});
        paintDisc(bottom, areas[4].x + dx, areas[4].y, 18, {20, 20, 20});
    }
    CheckRules rules;
    // On the phone a disc of radius 18 holds about 131 pixels and one of 22 about 196, so 160
    // separates them. Together the small ones reach about 262, which shows that the largest piece
    // is judged and not the sum.
    rules.minPhoneCore = 160;  // more than a small disc's, less than a whole one's
    std::vector<std::string> problems = checkDifferences(top, bottom, areas, rules);
    ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
    EXPECT_TRUE(
        mentions(problems, "area 4 at (300, 300) 150 x 150: on the phone its largest visible change holds "))
        << problems[0];
}

// The unit of `amount` depends on `kind`: a share of the object's size for a move, degrees for a
// turn, a change of lightness for a recolour.
struct AmountCase {
    const char* name;
    const char* kind;
    float amount;
    const char* problem;  // nothing when the change is plain enough
};

class ChangeAmount : public testing::TestWithParam<AmountCase> {};

TEST_P(ChangeAmount, IsJudgedByItsKind) {
    std::optional<std::string> problem = slightChange(GetParam().kind, GetParam().amount);
    if (GetParam().problem == nullptr) {
        EXPECT_FALSE(problem) << *problem;
    } else {
        // Stops the test here when there is no problem, because the next line reads the optional's
        // value.
        ASSERT_TRUE(problem);
        EXPECT_EQ(*problem, GetParam().problem);
    }
}

// The move is 3 / 44 = 0.068, reported as 0.07. A turn of -90 passes, so direction does not
// matter, only its size against 45. A removal passes with an amount of 0, as it has no degree to
// measure.
INSTANTIATE_TEST_SUITE_P(Rules, ChangeAmount,
                         testing::Values(AmountCase{"a_move_of_3_pixels_of_44", "moved", 3.0f / 44,
                                                    "moved by 0.07 of its size, 0.33 needed"},
                                         AmountCase{"a_move_of_half_its_size", "moved", 0.5f, nullptr},
                                         AmountCase{"a_turn_of_15_degrees", "turned", 15,
                                                    "turned by 15 degrees, 45 needed"},
                                         AmountCase{"a_turn_back_by_90_degrees", "turned", -90, nullptr},
                                         AmountCase{"a_change_of_hue_only", "recolour", 0.02f,
                                                    "recoloured with a lightness change of 0.02, 0.2 needed"},
                                         AmountCase{"a_darker_colour", "recolour", 0.3f, nullptr},
                                         AmountCase{"a_removal", "removed", 0, nullptr}),
                         [](const testing::TestParamInfo<AmountCase>& info) { return info.param.name; });

struct ProgressionCase {
    const char* name;
    std::function<float(int)> visibility;  // of level 1 to 30
    const char* problem;                   // nothing when the levels grow harder as they should
};

class Progression : public testing::TestWithParam<ProgressionCase> {};

// From 800 phone pixels on level 1 to a third of that on level 30.
float evenlyFalling(int level) { return 800 * std::pow(0.33f, (level - 1) / 29.0f); }

TEST_P(Progression, IsJudgedOverTheThirtyLevels) {
    std::vector<std::vector<int>> levels;
    for (int n = 1; n <= 30; ++n) {
        int v = static_cast<int>(GetParam().visibility(n));
        // Five differences spread evenly around v, so their median is v itself: level 1 of the
        // falling curve gives 780, 790, 800, 810 and 820.
        levels.push_back({v - 20, v - 10, v, v + 10, v + 20});
    }
    std::vector<std::string> problems = checkProgression(levels);
    if (GetParam().problem == nullptr) {
        EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
    } else {
        // Exactly one problem, even when a level is harder than all those after it and every later
        // one could be held against it.
        ASSERT_EQ(problems.size(), 1u) << testing::PrintToString(problems);
        EXPECT_NE(problems[0].find(GetParam().problem), std::string::npos) << problems[0];
    }
}

// The even curve gives about 468 on level 15 and 450 on level 16. The last two cases start level
// 16 from level 15's value instead, so the factor is the whole step: 515 is still accepted, 585 is
// not. A level 15 of 200 lies below even level 30, which has 264.
INSTANTIATE_TEST_SUITE_P(
    Rules, Progression,
    testing::Values(
        ProgressionCase{"falling_evenly", [](int n) { return evenlyFalling(n); }, nullptr},
        ProgressionCase{"flat", [](int) { return 500.0f; },
                        "the last ten levels show their differences with a median of 500 px, not clearly"},
        ProgressionCase{"a_hard_level_before_an_easy_one",
                        [](int n) { return n == 15 ? 200.0f : evenlyFalling(n); },
                        "is easier than level 15 (161."},
        ProgressionCase{"a_level_a_tenth_plainer_than_the_one_before",
                        [](int n) { return evenlyFalling(n == 16 ? 15 : n) * (n == 16 ? 1.1f : 1); },
                        nullptr},
        ProgressionCase{"a_level_a_quarter_plainer_than_the_one_before",
                        [](int n) { return evenlyFalling(n == 16 ? 15 : n) * (n == 16 ? 1.25f : 1); },
                        "level 16 (difficulty score"}),
    [](const testing::TestParamInfo<ProgressionCase>& info) { return info.param.name; });

// Only the widths differ, 10 against 20. The list of areas is empty, which would otherwise be
// reported as well, so the single message shows that the size check comes first and ends the work
// before pixels are compared.
TEST(DifferenceCheckFormats, RefusesPicturesOfDifferentSizes) {
    Canvas8 small = filledCanvas(10, 10, 0xff000000u);
    Canvas8 large = filledCanvas(20, 10, 0xff000000u);
    EXPECT_EQ(checkDifferences(small, large, {}),
              std::vector<std::string>{"the two pictures differ in size"});
}

}  // namespace
}  // namespace sd::assets
