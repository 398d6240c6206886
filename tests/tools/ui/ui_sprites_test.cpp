// The interface sprites of this build: every sprite the game asks for, at its size, with the
// 9-slice borders of the stretchable ones, and transparent where the game draws through them.
#include "platform/draw/png.h"
#include "platform/base/file_bytes.h"
#include "platform/json/json_parser.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>

namespace sd::assets {
namespace {

// SPOTDIFF_CONTENT_DIR has to expand to the content folder's path. The tests read the finished
// files from there, so the content must be built before they run.
const std::string kUi = std::string(SPOTDIFF_CONTENT_DIR) + "/sprites/UI/";

// An empty `border` is a claim too: the sprite must then have no JSON file beside it. `name`
// serves both as the file's name and as the test's, so it keeps to letters, digits and
// underscores.
struct ExpectedSprite {
    const char* name;
    int width;
    int height;
    std::optional<std::array<int, 4>> border;  // left, bottom, right, top
};

// A border pair may use up a whole side: progress_bg is 64 high with 32 + 32 of border, which
// leaves no middle row, while its width keeps 720 - 64 = 656 pixels between the borders. The panel
// keeps 160 - 112 = 48 each way.
const ExpectedSprite kSprites[] = {
    {"bg_play", 64, 512, {}},
    {"bg_menu", 64, 512, {}},
    {"bg_splash", 64, 512, {}},
    {"ad_card", 64, 512, {}},
    {"panel", 160, 160, std::array{56, 56, 56, 56}},
    {"button", 320, 140, std::array{60, 60, 60, 60}},
    {"button_pressed", 320, 140, std::array{60, 60, 60, 60}},
    {"picture_frame", 200, 200, std::array{40, 40, 40, 40}},
    {"timer_bg", 300, 110, std::array{50, 50, 50, 50}},
    {"ribbon", 760, 200, std::array{90, 40, 90, 40}},
    {"progress_bg", 720, 64, std::array{32, 32, 32, 32}},
    {"progress_fill", 720, 64, {}},
    {"checkbox", 110, 110, {}},
    {"check", 110, 110, {}},
    {"btn_hint", 150, 150, {}},
    {"btn_pause", 150, 150, {}},
    {"mark", 160, 160, {}},
    {"missed", 160, 160, {}},
    {"wrong", 128, 128, {}},
    {"sparkle", 64, 64, {}},
    {"glow", 128, 128, {}},
    {"confetti", 24, 16, {}},
    {"dot_particle", 32, 32, {}},
    {"level_button", 280, 280, {}},
    {"level_button_pressed", 280, 280, {}},
    {"lock", 280, 280, {}},
    {"dot_on", 48, 48, {}},
    {"dot_off", 48, 48, {}},
    {"arrow_left", 150, 150, {}},
    {"arrow_right", 150, 150, {}},
    {"btn_settings", 150, 150, {}},
    {"btn_more_apps", 150, 150, {}},
    {"btn_close", 120, 120, {}},
    {"sound_on", 220, 220, {}},
    {"sound_on_pressed", 220, 220, {}},
    {"sound_off", 220, 220, {}},
    {"sound_off_pressed", 220, 220, {}},
    {"music_on", 220, 220, {}},
    {"music_on_pressed", 220, 220, {}},
    {"music_off", 220, 220, {}},
    {"music_off_pressed", 220, 220, {}},
    {"relaxed_on", 220, 220, {}},
    {"relaxed_on_pressed", 220, 220, {}},
    {"relaxed_off", 220, 220, {}},
    {"relaxed_off_pressed", 220, 220, {}},
    {"star_on", 170, 170, {}},
    {"star_off", 170, 170, {}},
    {"failed", 420, 300, {}},
    {"complete", 520, 300, {}},
    {"title", 900, 560, {}},
    {"ad_logo", 300, 300, {}},
    {"icon", 512, 512, {}},
};

// The reason for a failed read is dropped here, so callers assert that there is an image before
// they use it and name the sprite themselves.
std::optional<Canvas8> sprite(const std::string& name) { return readPng(kUi + name + ".png", nullptr); }

// Pixels are four bytes in the order red, green, blue, alpha, so offset 3 is the alpha.
int alphaAt(const Canvas8& image, int x, int y) { return image.pixel(x, y)[3]; }

class UiSprite : public testing::TestWithParam<ExpectedSprite> {};

TEST_P(UiSprite, HasItsSizeAndItsBorders) {
    const ExpectedSprite& expected = GetParam();
    std::optional<Canvas8> image = sprite(expected.name);
    ASSERT_TRUE(image) << kUi << expected.name << ".png";
    EXPECT_EQ(image->width, expected.width);
    EXPECT_EQ(image->height, expected.height);
    std::optional<std::string> sidecar = readFileBytes(kUi + expected.name + ".json");
    // This fails both ways: when a stretchable sprite lacks its sidecar, and when a sprite listed
    // without a border has one.
    ASSERT_EQ(sidecar.has_value(), expected.border.has_value());
    if (expected.border) {
        JsonValue border = JsonParser::parse(*sidecar, 4).value["border"];
        // The size is checked first because the next statement reads four entries. They must come
        // in the order left, bottom, right, top, so the ribbon's file has to give 90, 40, 90, 40.
        ASSERT_EQ(border.size(), 4u) << *sidecar;
        EXPECT_EQ((std::array{border[0].asInt(), border[1].asInt(), border[2].asInt(), border[3].asInt()}),
                  *expected.border);
    }
}

INSTANTIATE_TEST_SUITE_P(All, UiSprite, testing::ValuesIn(kSprites),
                         [](const testing::TestParamInfo<ExpectedSprite>& info) { return info.param.name; });

TEST(UiSprites, BackgroundsAreOpaque) {
    for (const char* name : {"bg_play", "bg_menu", "bg_splash", "ad_card"}) {
        std::optional<Canvas8> image = sprite(name);
        ASSERT_TRUE(image) << name;
        // Starting at 3 and stepping by 4 visits the alpha bytes alone. ASSERT ends the test at
        // the first pixel that isn't opaque, where EXPECT could report each of a background's 64 x
        // 512 pixels.
        for (std::size_t i = 3; i < image->rgba.size(); i += 4) ASSERT_EQ(image->rgba[i], 255) << name;
    }
}

TEST(UiSprites, RingsAndTheFrameLeaveTheirCentreClear) {
    for (const char* name : {"mark", "missed", "picture_frame"}) {
        std::optional<Canvas8> image = sprite(name);
        ASSERT_TRUE(image) << name;
        // The centre comes from the image's own size, as the sprites differ: (80, 80) for the
        // marks and (100, 100) for the frame.
        EXPECT_EQ(alphaAt(*image, image->width / 2, image->height / 2), 0) << name;
        EXPECT_EQ(alphaAt(*image, 0, 0), 0) << name;
    }
    // An entirely empty image would pass the checks above, so this one asks for a solid pixel on
    // the ring itself, 62 pixels above the mark's centre.
    std::optional<Canvas8> mark = sprite("mark");
    ASSERT_TRUE(mark);
    EXPECT_EQ(alphaAt(*mark, 80, 80 - 62), 255);
}

TEST(UiSprites, SoftParticlesFadeOutToTheirEdges) {
    for (const char* name : {"glow", "dot_particle", "sparkle"}) {
        std::optional<Canvas8> image = sprite(name);
        ASSERT_TRUE(image) << name;
        EXPECT_GT(alphaAt(*image, image->width / 2, image->height / 2), 240) << name;
        EXPECT_EQ(alphaAt(*image, 0, 0), 0) << name;
        // The corner alone isn't enough: a round glow cut off by the side of its image would still
        // have clear corners. The middle of the right-hand edge, (127, 64) for the glow, shows
        // such a cut.
        EXPECT_EQ(alphaAt(*image, image->width - 1, image->height / 2), 0) << name;
    }
}

TEST(UiSprites, FoundAndMissedMarksLookDifferent) {
    std::optional<Canvas8> found = sprite("mark");
    std::optional<Canvas8> missed = sprite("missed");
    ASSERT_TRUE(found && missed);
    // Round the ring, the found mark is solid while the missed one has gaps between its dashes.
    int foundGaps = 0, missedGaps = 0;
    // The 72 samples lie 5 degrees apart on a circle of radius 60 round (80, 80), the centre of
    // both 160-pixel sprites. That is about 5 pixels between samples, so a gap much narrower than
    // that can slip through.
    for (int i = 0; i < 72; ++i) {
        float angle = 2 * 3.14159265f * i / 72;
        // The cast drops the fraction towards zero before 80 is added, so points are pulled
        // slightly towards the centre and never pushed outwards.
        int x = 80 + static_cast<int>(60 * std::cos(angle)), y = 80 + static_cast<int>(60 * std::sin(angle));
        // A sample counts as a gap when it is less than about half opaque, so the soft edge of a
        // dash isn't taken for a gap until it has mostly faded.
        foundGaps += alphaAt(*found, x, y) < 128 ? 1 : 0;
        missedGaps += alphaAt(*missed, x, y) < 128 ? 1 : 0;
    }
    EXPECT_EQ(foundGaps, 0);
    // 12 of 72 samples means that gaps take up at least a sixth of the ring.
    EXPECT_GE(missedGaps, 12);
    // Only the three colour bytes at the top of the ring are compared, without the alpha, so the
    // marks must differ in colour as well as in their gaps.
    EXPECT_NE(std::vector<std::uint8_t>(found->pixel(80, 18), found->pixel(80, 18) + 3),
              std::vector<std::uint8_t>(missed->pixel(80, 18), missed->pixel(80, 18) + 3));
}

TEST(UiSprites, TheApplicationIconIsAlsoAtTheContentRoot) {
    std::optional<Canvas8> root = readPng(std::string(SPOTDIFF_CONTENT_DIR) + "/icon.png", nullptr);
    std::optional<Canvas8> ui = sprite("icon");
    ASSERT_TRUE(root && ui);
    // The decoded pixels are compared, not the files' bytes, so the two PNGs may be compressed
    // differently.
    EXPECT_EQ(root->rgba, ui->rgba);
}

}  // namespace
}  // namespace sd::assets
