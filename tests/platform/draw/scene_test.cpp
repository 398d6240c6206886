// A small frame drawn end to end - shapes, a texture and text - compared pixel by pixel with the
// picture the rules of drawing predict, computed here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/draw/font.h"
#include "platform/draw/rasterizer.h"
#include "tests/platform/draw/draw_test_helpers.h"

namespace sd {
namespace {

using test::addRect;
using test::Pixel;
using test::pixelAt;
using test::rgba;

// A half-open rectangle in canvas units: the left and top edges are inside, the right and bottom
// edges outside, so boxes that share an edge never both claim a pixel. The centre of a pixel
// decides: for an x range of 4 to 28, pixel 4 (centre 4.5) and pixel 27 (27.5) are in and pixel 28
// is out, which makes 24 columns.
struct Box {
    float x0, y0, x1, y1;
    bool holdsCentreOf(int x, int y) const {
        return x + 0.5f >= x0 && x + 0.5f < x1 && y + 0.5f >= y0 && y + 0.5f < y1;
    }
};

const Pixel kBackground = {30, 40, 60, 255};
const Pixel kOrange = {250, 140, 20, 255};
const Box kOrangeBox = {4, 4, 28, 20};
// Overlaps the orange box in columns 16 to 27 and rows 12 to 19, so the veil is blended over two
// different colours in one frame.
const Box kVeilBox = {16, 12, 40, 30};  // half-transparent white
const Box kCheckerBox = {44, 4, 60, 20};
const std::array<Pixel, 4> kChecker = {Pixel{255, 0, 0, 255}, Pixel{0, 255, 0, 255}, Pixel{0, 0, 255, 255},
                                       Pixel{255, 255, 255, 255}};

// Blends in floating point and rounds once per channel. White at 128/255 over the orange gives
// 253, 198, 138, and over the background 143, 148, 158. Alpha stays 255 because what lies under is
// opaque.
Pixel over(const Pixel& source, float alpha, const Pixel& under) {
    Pixel out;
    for (int i = 0; i < 3; ++i) out[i] = int(std::lround(source[i] * alpha + under[i] * (1 - alpha)));
    out[3] = 255;
    return out;
}

// The 2x2 checker stretched over its box, filtered bilinearly with its edges clamped.
Pixel checkerAt(int x, int y) {
    // Maps a pixel centre to a scale where the two texel centres lie at 0 and 1. Pixel 44 gives
    // 0.5 / 16 * 2 - 0.5 = -0.4375, clamped to 0, and pixel 48 gives 0.0625. So columns 44 to 47
    // show the left texels pure, 56 to 59 the right ones, and those between are mixed.
    const auto texelCoordinate = [](float pixel, float from, float to) {
        return std::clamp((pixel + 0.5f - from) / (to - from) * 2 - 0.5f, 0.0f, 1.0f);
    };
    const float s = texelCoordinate(float(x), kCheckerBox.x0, kCheckerBox.x1);
    const float t = texelCoordinate(float(y), kCheckerBox.y0, kCheckerBox.y1);
    Pixel out;
    for (int i = 0; i < 4; ++i) {
        // The texels are stored row by row from the top: 0 and 1 make the upper row, 2 and 3 the
        // lower.
        const float top = kChecker[0][i] * (1 - s) + kChecker[1][i] * s;
        const float bottom = kChecker[2][i] * (1 - s) + kChecker[3][i] * s;
        out[i] = int(std::lround(top * (1 - t) + bottom * t));
    }
    return out;
}

Pixel expectedWithoutText(int x, int y) {
    Pixel p = kBackground;
    // These steps must follow the order in which the test adds its rectangles, since the veil is
    // blended with whatever has been painted before it.
    if (kOrangeBox.holdsCentreOf(x, y)) p = kOrange;
    if (kVeilBox.holdsCentreOf(x, y)) p = over({255, 255, 255, 255}, 128 / 255.0f, p);
    if (kCheckerBox.holdsCentreOf(x, y)) p = checkerAt(x, y);
    return p;
}

// How far `p` is from every blend of `under` and white; text pixels are such blends.
int distanceFromBlendsWithWhite(const Pixel& p, const Pixel& under) {
    int best = 255;
    for (int coverage = 0; coverage <= 255; ++coverage) {
        const Pixel blend = over({255, 255, 255, 255}, coverage / 255.0f, under);
        // The worst channel counts, so a single coverage has to explain all the channels together;
        // a tinted pixel cannot pass by matching a different coverage in each.
        int worst = 0;
        for (int i = 0; i < 4; ++i) worst = std::max(worst, std::abs(p[i] - blend[i]));
        best = std::min(best, worst);
    }
    return best;
}

TEST(DrawScene, FrameMatchesThePredictedPicture) {
    TextureStore textures;
    std::string error;
    std::unique_ptr<Font> font =
        Font::load("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", textures, &error);
    ASSERT_TRUE(font) << error;
    Texture checker{2, 2, {}};
    for (const Pixel& texel : kChecker) {
        for (int channel : texel) checker.rgba.push_back(static_cast<std::uint8_t>(channel));
    }
    const int checkerId = textures.add(std::move(checker));

    DrawList list;
    const PackedColor orange = rgba(kOrange[0], kOrange[1], kOrange[2], 255);
    addRect(list, TextureStore::kWhite, kOrangeBox.x0, kOrangeBox.y0, kOrangeBox.x1, kOrangeBox.y1, orange);
    addRect(list, TextureStore::kWhite, kVeilBox.x0, kVeilBox.y0, kVeilBox.x1, kVeilBox.y1,
            rgba(255, 255, 255, 128));
    addRect(list, checkerId, kCheckerBox.x0, kCheckerBox.y0, kCheckerBox.x1, kCheckerBox.y1,
            rgba(255, 255, 255, 255));
    // Marks where the vertices of the text begin, so that its bounds are measured without the
    // rectangles added before.
    const std::size_t firstTextVertex = list.vertices.size();
    font->addText(list, "Hi", 18, {4, 30, 56, 18}, TextAlign::MiddleCenter, rgba(255, 255, 255, 255));
    // Starts inside out, so the first vertex replaces all four sides. If no vertex was added, x1
    // stays below x0 and the assertion after the loop stops the test.
    Box text{1e9f, 1e9f, -1e9f, -1e9f};
    for (std::size_t i = firstTextVertex; i < list.vertices.size(); ++i) {
        text = {std::min(text.x0, list.vertices[i].x), std::min(text.y0, list.vertices[i].y),
                std::max(text.x1, list.vertices[i].x), std::max(text.y1, list.vertices[i].y)};
    }
    ASSERT_GT(text.x1, text.x0);

    Canvas8 canvas = filledCanvas(64, 48, rgba(kBackground[0], kBackground[1], kBackground[2], 255));
    rasterize(list, textures, canvas);

    int inkedPixels = 0;
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const Pixel actual = pixelAt(canvas, x, y), expected = expectedWithoutText(x, y);
            // Glyph shapes are not predicted here, so inside the bounds of the text a pixel only
            // has to be some blend of white with the picture below. Outside them it must match the
            // prediction to within 1 per channel.
            if (text.holdsCentreOf(x, y)) {
                ASSERT_LE(distanceFromBlendsWithWhite(actual, expected), 2) << "text at " << x << ", " << y;
                // Over the background, whose red is 30, a red above 250 takes a coverage of about
                // 98 percent.
                if (actual[0] > 250) ++inkedPixels;
            } else {
                ASSERT_TRUE(test::near(actual, expected, 1))
                    << "at " << x << ", " << y << ": " << test::describe(actual) << " instead of "
                    << test::describe(expected);
            }
        }
    }
    // Needed because a coverage of zero is also a valid blend: a frame with its text missing would
    // pass each comparison above.
    EXPECT_GT(inkedPixels, 30) << "the letters are drawn solid";
}

}  // namespace
}  // namespace sd
