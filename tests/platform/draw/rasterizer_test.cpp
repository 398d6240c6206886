/*
 * Checks the software rasterizer pixel by pixel on small canvases. A test fills a canvas with a
 * known colour, records quads or polygons in a draw list, then has rasterize apply the list to the
 * canvas using the textures in a store. Textures are added to the store first, because the id it
 * returns is what the draw list refers to. The cases cover blending, coverage at pixel centres,
 * clipping, texture filtering, vertex colours and drawing order, and end with input that must
 * leave the canvas untouched.
 */
#include "platform/draw/rasterizer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "tests/platform/draw/draw_test_helpers.h"

namespace sd {
namespace {

using test::addRect;
using test::Pixel;
using test::pixelAt;
using test::rgba;

// Alpha sits in the top byte, so this is opaque black and not an empty pixel.
constexpr PackedColor kBlack = 0xff000000u;

struct BlendCase {
    const char* name;
    PackedColor source, destination;
    Pixel expected;
};

class BlendTest : public testing::TestWithParam<BlendCase> {};

TEST_P(BlendTest, QuadOverAColourGivesTheSourceOverValue) {
    const BlendCase& c = GetParam();
    TextureStore textures;
    Canvas8 canvas = filledCanvas(6, 6, c.destination);
    DrawList list;
    addRect(list, TextureStore::kWhite, 1, 1, 5, 5, c.source);
    rasterize(list, textures, canvas);
    // A difference of 1 per channel is allowed for rounding. The quad spans pixels 1 to 4 both
    // ways, so (2, 3) lies inside it and (0, 0), checked next, lies outside and must keep its
    // exact value.
    EXPECT_TRUE(test::near(pixelAt(canvas, 2, 3), c.expected, 1)) << test::describe(pixelAt(canvas, 2, 3));
    EXPECT_EQ(pixelAt(canvas, 0, 0), test::unpacked(c.destination));
}

// Colours are stored without being multiplied by alpha: half red over nothing stays 255 red with
// alpha 128, not 128 red. For half red over opaque blue, the source weighs 128 / 255 = 0.502,
// giving red 128 and blue 255 * 0.498 = 127.
INSTANTIATE_TEST_SUITE_P(
    Rasterizer, BlendTest,
    testing::Values(
        BlendCase{"HalfRedOverBlue", rgba(255, 0, 0, 128), rgba(0, 0, 255, 255), {128, 0, 127, 255}},
        BlendCase{"QuarterWhiteOverBlack", rgba(255, 255, 255, 64), kBlack, {64, 64, 64, 255}},
        BlendCase{"OpaqueReplaces", rgba(0, 255, 0, 255), rgba(255, 0, 0, 255), {0, 255, 0, 255}},
        BlendCase{"InvisibleKeeps", rgba(0, 255, 0, 0), rgba(10, 20, 30, 255), {10, 20, 30, 255}},
        BlendCase{"HalfRedOverNothing", rgba(255, 0, 0, 128), rgba(0, 0, 0, 0), {255, 0, 0, 128}},
        // alpha 0.502 + 0.502 * 0.498 = 0.752; red 0.502 / 0.752, blue 0.25 / 0.752
        BlendCase{"HalfRedOverHalfBlue", rgba(255, 0, 0, 128), rgba(0, 0, 255, 128), {170, 0, 85, 192}}),
    [](const testing::TestParamInfo<BlendCase>& info) { return std::string(info.param.name); });

// Every pixel whose centre is inside the shape is blended exactly once: a half-transparent white
// over black gives 128 there and 0 elsewhere, so a seam (0) or a double blend (191) shows up.
struct CoverageCase {
    const char* name;
    std::vector<std::array<float, 2>> corners;  // a convex polygon, drawn as a fan of triangles
    bool (*inside)(float x, float y);           // at a pixel centre; no centre lies on a boundary
};

class CoverageTest : public testing::TestWithParam<CoverageCase> {};

TEST_P(CoverageTest, PixelCentresInsideAreBlendedOnce) {
    const CoverageCase& c = GetParam();
    TextureStore textures;
    Canvas8 canvas = filledCanvas(16, 16, kBlack);
    DrawList list;
    std::vector<DrawVertex> corners;
    for (auto [x, y] : c.corners) corners.push_back({x, y, 0, 0, rgba(255, 255, 255, 128)});
    // The fan's triangles share inner edges across the shape, and those are where a seam or a
    // double blend would appear.
    list.addConvexPolygon(TextureStore::kWhite, corners.data(), static_cast<int>(corners.size()));
    rasterize(list, textures, canvas);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            // A pixel is sampled at its centre, half a unit in from its top left corner.
            const int expected = c.inside(x + 0.5f, y + 0.5f) ? 128 : 0;
            ASSERT_EQ(pixelAt(canvas, x, y)[0], expected) << "at " << x << ", " << y;
        }
    }
}

// In the first quad the centres 2.5 to 11.5 and 2.5 to 8.5 are inside, so columns 2 to 11 and rows
// 2 to 8 are drawn. The last case lists the same corners in the opposite order and expects the
// same pixels, so triangles must not be dropped for their winding.
INSTANTIATE_TEST_SUITE_P(
    Rasterizer, CoverageTest,
    testing::Values(
        CoverageCase{"FractionalQuad",
                     {{2.3f, 1.7f}, {11.6f, 1.7f}, {11.6f, 9.2f}, {2.3f, 9.2f}},
                     [](float x, float y) { return x > 2.3f && x < 11.6f && y > 1.7f && y < 9.2f; }},
        CoverageCase{"Diamond",
                     {{8.3f, 3.05f}, {13.35f, 8.1f}, {8.3f, 13.15f}, {3.25f, 8.1f}},
                     [](float x, float y) { return std::fabs(x - 8.3f) + std::fabs(y - 8.1f) < 5.05f; }},
        CoverageCase{"CounterClockwiseQuad",
                     {{2.3f, 9.2f}, {11.6f, 9.2f}, {11.6f, 1.7f}, {2.3f, 1.7f}},
                     [](float x, float y) { return x > 2.3f && x < 11.6f && y > 1.7f && y < 9.2f; }}),
    [](const testing::TestParamInfo<CoverageCase>& info) { return std::string(info.param.name); });

TEST(Rasterizer, AdjacentQuadsWithEdgesThroughPixelCentresTileExactly) {
    // A 3x3 grid of quads whose shared edges run through pixel centres: the top-left rule gives each
    // such centre to exactly one quad, so the union [1.5, 10.5) is covered once.
    TextureStore textures;
    Canvas8 canvas = filledCanvas(12, 12, kBlack);
    DrawList list;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Steps of 3 from 1.5 are exact in float, so neighbouring quads share identical edge
            // coordinates at 4.5 and 7.5.
            const float x = 1.5f + 3 * column, y = 1.5f + 3 * row;
            addRect(list, TextureStore::kWhite, x, y, x + 3, y + 3, rgba(255, 255, 255, 128));
        }
    }
    rasterize(list, textures, canvas);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            // Pixel 1 has its centre at 1.5, on the grid's left edge, and is drawn; pixel 10 has
            // its centre at 10.5, on the right edge, and is not. The same holds from top to
            // bottom.
            const bool inside = x >= 1 && x < 10 && y >= 1 && y < 10;
            ASSERT_EQ(pixelAt(canvas, x, y)[0], inside ? 128 : 0) << "at " << x << ", " << y;
        }
    }
}

struct ClipCase {
    const char* name;
    ClipRect clip;
    int x0, y0, x1, y1;  // the pixels expected drawn, half-open
};

class ClipTest : public testing::TestWithParam<ClipCase> {};

TEST_P(ClipTest, OnlyPixelsInsideTheClipAndTheCanvasChange) {
    const ClipCase& c = GetParam();
    TextureStore textures;
    Canvas8 canvas = filledCanvas(8, 8, kBlack);
    DrawList list;
    // Set before the quad is added, since a draw command carries its own clip rectangle.
    list.setClip(c.clip);
    // Reaches far past the canvas on every side, so the result is bounded by the clip and the
    // canvas alone.
    addRect(list, TextureStore::kWhite, -100, -100, 100, 100, rgba(255, 255, 255, 255));
    rasterize(list, textures, canvas);
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            const bool inside = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
            ASSERT_EQ(pixelAt(canvas, x, y)[0], inside ? 255 : 0) << "at " << x << ", " << y;
        }
    }
}

// A clip is given as x, y, width and height, the expected pixels as two corners. In the fractional
// case x runs from 1.6 to 3.6 and holds the centres 2.5 and 3.5, so columns 2 and 3; y runs from
// 1.4 to 4.6 and holds 1.5 to 4.5, so rows 1 to 4.
INSTANTIATE_TEST_SUITE_P(
    Rasterizer, ClipTest,
    testing::Values(ClipCase{"Inside", {2, 3, 4, 2}, 2, 3, 6, 5},
                    ClipCase{"FractionalEdgesByPixelCentres", {1.6f, 1.4f, 2.0f, 3.2f}, 2, 1, 4, 5},
                    ClipCase{"PastTheCanvas", {-5, 5, 100, 100}, 0, 5, 8, 8},
                    ClipCase{"OutsideTheCanvas", {20, 20, 5, 5}, 0, 0, 0, 0},
                    ClipCase{"Empty", {3, 3, 0, 4}, 0, 0, 0, 0}),
    [](const testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

TEST(Rasterizer, TexturedQuadAtTexelSizeCopiesTheTexels) {
    TextureStore textures;
    Texture texture{4, 3, {}};
    for (int i = 0; i < 12; ++i) {
        const std::array<std::uint8_t, 4> texel = {std::uint8_t(20 * i), std::uint8_t(255 - 20 * i),
                                                   std::uint8_t(7 * i), 255};
        texture.rgba.insert(texture.rgba.end(), texel.begin(), texel.end());
    }
    // The texture is moved into the store on the next line, so the expected texels have to be kept
    // apart.
    const Texture copy = texture;
    const int id = textures.add(std::move(texture));
    Canvas8 canvas = filledCanvas(8, 8, kBlack);
    DrawList list;
    // The quad is 4 x 3 pixels at whole coordinates, the same as the texture, so pixel centres
    // fall on texel centres and filtering mixes in no neighbour. The white tint leaves the texels
    // unchanged.
    addRect(list, id, 3, 2, 7, 5, rgba(255, 255, 255, 255));
    rasterize(list, textures, canvas);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const std::uint8_t* texel = &copy.rgba[(y * 4 + x) * 4];
            EXPECT_EQ(pixelAt(canvas, 3 + x, 2 + y), (Pixel{texel[0], texel[1], texel[2], texel[3]}))
                << x << ", " << y;
        }
    }
}

TEST(Rasterizer, MagnifiedTextureIsFilteredBilinearlyAndClampedAtItsEdges) {
    // A black and a white texel stretched over four pixels: the pixel centres fall at texel
    // coordinates -0.25, 0.25, 0.75 and 1.25, the outer two clamped to the edge texels.
    TextureStore textures;
    const int id = textures.add(Texture{2, 1, {0, 0, 0, 255, 255, 255, 255, 255}});
    Canvas8 canvas = filledCanvas(4, 1, rgba(255, 0, 0, 255));
    DrawList list;
    addRect(list, id, 0, 0, 4, 1, rgba(255, 255, 255, 255));
    rasterize(list, textures, canvas);
    EXPECT_EQ(pixelAt(canvas, 0, 0)[1], 0);
    // A quarter of the way from black to white is 255 * 0.25 = 63.75, and three quarters, for the
    // next pixel, is 191.25.
    EXPECT_NEAR(pixelAt(canvas, 1, 0)[1], 64, 1);
    EXPECT_NEAR(pixelAt(canvas, 2, 0)[1], 191, 1);
    EXPECT_EQ(pixelAt(canvas, 3, 0)[1], 255);
}

TEST(Rasterizer, WildTextureCoordinatesClampToTheEdgeTexels) {
    TextureStore textures;
    const int id = textures.add(Texture{2, 1, {10, 20, 30, 255, 200, 210, 220, 255}});
    Canvas8 canvas = filledCanvas(3, 1, kBlack);
    DrawList list;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const PackedColor white = rgba(255, 255, 255, 255);
    // Far too low, far too high and not a number. Converting such floats to an integer is
    // undefined in C++, so a texel index can only be formed after the coordinate has been brought
    // into range.
    const std::array<std::array<float, 2>, 3> uvs = {{{-1e30f, 0}, {1e30f, 5}, {nan, nan}}};
    for (int x = 0; x < 3; ++x) {
        const float u = uvs[x][0], v = uvs[x][1];
        // All four corners share one coordinate, so interpolation gives the same wild value across
        // the whole pixel.
        list.addQuad(id, {{float(x), 0, u, v, white},
                          {x + 1.0f, 0, u, v, white},
                          {x + 1.0f, 1, u, v, white},
                          {float(x), 1, u, v, white}});
    }
    rasterize(list, textures, canvas);
    EXPECT_EQ(pixelAt(canvas, 0, 0), (Pixel{10, 20, 30, 255}));
    EXPECT_EQ(pixelAt(canvas, 1, 0), (Pixel{200, 210, 220, 255}));
    EXPECT_EQ(pixelAt(canvas, 2, 0)[3], 255) << "something opaque from the texture, and no crash";
}

TEST(Rasterizer, TransparentTexelsDoNotDarkenTheFilteredEdge) {
    // Opaque red beside transparent black, magnified over white: the edge fades red into white,
    // never towards the transparent texel's black.
    TextureStore textures;
    const int id = textures.add(Texture{2, 1, {255, 0, 0, 255, 0, 0, 0, 0}});
    Canvas8 canvas = filledCanvas(16, 1, rgba(255, 255, 255, 255));
    DrawList list;
    addRect(list, id, 0, 0, 16, 1, rgba(255, 255, 255, 255));
    rasterize(list, textures, canvas);
    for (int x = 0; x < canvas.width; ++x) {
        const Pixel p = pixelAt(canvas, x, 0);
        // Filtering has to weigh colours by their alpha. A plain average halfway would give red
        // 127.5 at half alpha, and over white that leaves red near 191 instead of 255.
        EXPECT_EQ(p[0], 255) << "at " << x;
        EXPECT_EQ(p[1], p[2]) << "at " << x;
    }
    // The outer pixels fall beyond the texel centres and clamp: the first is pure opaque red, the
    // last fully transparent, so the white canvas shows through.
    EXPECT_EQ(pixelAt(canvas, 0, 0)[1], 0);
    EXPECT_EQ(pixelAt(canvas, 15, 0)[1], 255);
}

TEST(Rasterizer, VertexColoursAreInterpolatedAndMultiplyTheTexture) {
    TextureStore textures;
    const int grey = textures.add(Texture{1, 1, {128, 128, 128, 255}});
    Canvas8 canvas = filledCanvas(9, 1, kBlack);
    DrawList list;
    const PackedColor left = rgba(0, 0, 255, 255), right = rgba(255, 0, 255, 255);
    list.addQuad(grey, {{0, 0, 0, 0, left}, {9, 0, 1, 0, right}, {9, 1, 1, 1, right}, {0, 1, 0, 1, left}});
    rasterize(list, textures, canvas);
    for (int x = 0; x < canvas.width; ++x) {
        // Red at the pixel's centre before the texture is applied. At x = 4 it is 127.5, and the
        // grey texel then scales it by 128 / 255 to 64.
        const float red = 255.0f * (x + 0.5f) / 9.0f;
        EXPECT_NEAR(pixelAt(canvas, x, 0)[0], red * 128 / 255, 1) << "at " << x;
        EXPECT_EQ(pixelAt(canvas, x, 0)[1], 0);
        // Blue is 255 at both ends, so it stays constant and comes out as the grey itself.
        EXPECT_EQ(pixelAt(canvas, x, 0)[2], 128);
    }
}

TEST(Rasterizer, CommandsDrawInOrderAndUnknownTexturesDrawWhite) {
    TextureStore textures;
    Canvas8 canvas = filledCanvas(4, 4, kBlack);
    DrawList list;
    addRect(list, TextureStore::kWhite, 0, 0, 4, 4, rgba(255, 0, 0, 255));
    // No texture was added under the id 99. Treated as white it leaves the vertex colour
    // unchanged, so the left half turns blue over the earlier red.
    addRect(list, 99, 0, 0, 2, 4, rgba(0, 0, 255, 255));
    rasterize(list, textures, canvas);
    EXPECT_EQ(pixelAt(canvas, 1, 1), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(pixelAt(canvas, 3, 1), (Pixel{255, 0, 0, 255}));
}

TEST(Rasterizer, HugeTriangleCoveringTheScreenFillsIt) {
    TextureStore textures;
    Canvas8 canvas = filledCanvas(8, 8, kBlack);
    DrawList list;
    // The sides are 6e5 long, so products of two coordinate differences reach 3.6e11, more than a
    // 32-bit integer can hold. The slanted side lies along x + y = 4e5, far from the canvas.
    const DrawVertex corners[3] = {{-1e5f, -1e5f, 0, 0, rgba(0, 255, 0, 255)},
                                   {5e5f, -1e5f, 0, 0, rgba(0, 255, 0, 255)},
                                   {-1e5f, 5e5f, 0, 0, rgba(0, 255, 0, 255)}};
    list.addConvexPolygon(TextureStore::kWhite, corners, 3);
    rasterize(list, textures, canvas);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) ASSERT_EQ(pixelAt(canvas, x, y)[1], 255) << x << ", " << y;
    }
}

TEST(Rasterizer, OffScreenDegenerateAndBrokenTrianglesLeaveTheCanvasAlone) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    TextureStore textures;
    Canvas8 canvas = filledCanvas(8, 8, kBlack);
    // A full copy, so that the comparison at the end catches a change to any byte.
    const Canvas8 before = canvas;
    DrawList list;
    const PackedColor white = rgba(255, 255, 255, 255);
    addRect(list, TextureStore::kWhite, 20, 20, 30, 30, white);          // past the bottom right
    addRect(list, TextureStore::kWhite, -9, 2, -1, 6, white);            // left of the canvas
    addRect(list, TextureStore::kWhite, 2, 2, 2, 6, white);              // no width
    addRect(list, TextureStore::kWhite, 2.1f, 2.1f, 2.3f, 2.3f, white);  // covers no pixel centre
    // The three points lie on one line that runs through pixel centres, so a triangle without area
    // must be skipped and not drawn as a thin line.
    const DrawVertex line[3] = {{0, 0, 0, 0, white}, {4, 4, 0, 0, white}, {8, 8, 0, 0, white}};
    list.addConvexPolygon(TextureStore::kWhite, line, 3);
    // Mixes a NaN, an infinity and a finite value far outside the integer range, so no usable
    // bounds can be taken from these corners.
    const DrawVertex broken[3] = {{nan, 0, 0, 0, white}, {8, infinity, 0, 0, white}, {1e30f, 8, 0, 0, white}};
    list.addConvexPolygon(TextureStore::kWhite, broken, 3);
    list.indices.insert(list.indices.end(), {0, 1, 9999});  // an index past the vertices
    // The command is built by hand, starting at the three indices just appended, and its count of
    // 300 runs far past the end of the index list. Both that range and the index 9999 have to be
    // checked before any vertex is read.
    list.commands.push_back(
        {TextureStore::kWhite, {0, 0, 8, 8}, static_cast<std::uint32_t>(list.indices.size() - 3), 300});
    rasterize(list, textures, canvas);
    EXPECT_EQ(canvas.rgba, before.rgba);
}

TEST(Rasterizer, CanvasWithoutPixelsIsLeftAlone) {
    TextureStore textures;
    // Claims 4 x 4 pixels but holds no bytes where 64 are needed. Trusting the size alone would
    // write outside the buffer, so the rasterizer must neither draw nor allocate pixels here.
    Canvas8 canvas{4, 4, {}};
    DrawList list;
    addRect(list, TextureStore::kWhite, 0, 0, 4, 4, rgba(255, 255, 255, 255));
    rasterize(list, textures, canvas);
    EXPECT_TRUE(canvas.rgba.empty());
}

}  // namespace
}  // namespace sd
