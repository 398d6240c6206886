/*
 * Checks painting, measuring and clipping through Painter, and alpha storage in Image. A painter
 * built over an image changes its pixels, while one built from a width and height is asked only
 * for the bounds it touched. Both run the same drawSample, so the two results can be compared
 * directly.
 */
#include "raster/painter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sd::assets {
namespace {

const Color kRed = Color::hex(0xFF0000);
const Color kBlue = Color::hex(0x0000FF);

// The box of the pixels that are not fully transparent.
Bounds paintedBox(const Image& image) {
    Bounds box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.at(x, y).a > 0) {
                // Adds both corners of the pixel, so the box spans whole pixels: one painted pixel
                // at (3, 5) gives 3 to 4 by 5 to 6.
                box.add(Vec2{float(x), float(y)});
                box.add(Vec2{float(x + 1), float(y + 1)});
            }
        }
    }
    return box;
}

void drawSample(Painter& painter) {
    // The negative x scale mirrors the sample, so the bar runs left from the circle's centre, from
    // x = 40 to 40 - 20 * 1.5 = 10.
    painter.setTransform(Affine::translate({40, 30}) * Affine::scale(-1.5f, 1.5f));
    Path shape = Path::circle({0, 0}, 12);
    shape.add(Path::rect(0, -4, 20, 8));
    painter.outlined(shape, kRed, kBlue, 4);
    painter.stroke({{-10, 14}, {10, 16}}, kBlue, 3);
}

TEST(Painter, MeasuringTouchesWhereDrawingPaints) {
    Image image(100, 80);
    Painter drawing(image);
    drawSample(drawing);
    Painter measuring(100, 80);
    drawSample(measuring);
    Bounds painted = paintedBox(image);
    Bounds measured = measuring.touched();
    // Every painted pixel lies on the pixels the measured outline reaches into.
    EXPECT_LE(std::floor(measured.minX), painted.minX);
    EXPECT_LE(std::floor(measured.minY), painted.minY);
    EXPECT_GE(std::ceil(measured.maxX), painted.maxX);
    EXPECT_GE(std::ceil(measured.maxY), painted.maxY);
    // The checks above would also accept bounds that are far too large; these two limit the
    // excess.
    EXPECT_NEAR(measured.width(), painted.width(), 2.0f);
    EXPECT_NEAR(measured.height(), painted.height(), 2.0f);
}

TEST(Painter, OutlineSurroundsTheFillWithoutSeams) {
    Image image(100, 80);
    Painter painter(image);
    drawSample(painter);
    // The centre of the circle and of the joined bar are fill; just outside the circle is outline.
    EXPECT_FLOAT_EQ(image.at(40, 30).r, 1.0f);
    EXPECT_FLOAT_EQ(image.at(30, 30).r, 1.0f);
    // The radius of 12 becomes 18 pixels after scaling, so this point lies 2 pixels outside the
    // circle's edge.
    EXPECT_FLOAT_EQ(image.at(40, 30 - 18 - 2).b, 1.0f);
}

TEST(Painter, ClipKeepsPaintInside) {
    Image image(40, 40);
    Painter painter(image);
    painter.setClip(Path::rect(0, 0, 20, 40));
    painter.fill(Path::rect(0, 0, 40, 40), kRed);
    painter.clearClip();
    EXPECT_FLOAT_EQ(image.at(10, 10).a, 1.0f);
    EXPECT_FLOAT_EQ(image.at(30, 10).a, 0.0f);
    // The same fill area now reaches the right half, which shows that the clip stays on the
    // painter until it is cleared.
    painter.fill(Path::rect(0, 0, 40, 40), kBlue);
    EXPECT_FLOAT_EQ(image.at(30, 10).b, 1.0f);
}

TEST(Image, StoresStraightAlphaAndClearsEmptyPixels) {
    Image image(2, 1);
    image.blend(0, 0, Color::hex(0xFFFFFF), 0.5f);
    std::vector<std::uint8_t> bytes = image.canvas().rgba;
    // Half-covered white keeps its full colour of 255 instead of being multiplied by alpha, and
    // 0.5 * 255 = 127.5 is stored as 128.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{255, 255, 255, 128, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace sd::assets
