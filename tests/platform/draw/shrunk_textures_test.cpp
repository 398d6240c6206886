/*
 * Checks when a texture shown smaller than it is gets drawn from a shrunk copy, and at what size.
 * Each frame is one update with the frame's draw list, after which pick returns either the copy or
 * the store's own texture. Sizes follow from how many pixels the quads spread the texels over, so
 * the tests build quads with chosen corners and texture rectangles. Later tests run several frames
 * on one object, since its copies and its notion of being settled carry over from frame to frame.
 */
#include "platform/draw/shrunk_textures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace sd {
namespace {

// Every byte is 200, alpha included, so averaging texels cannot change the value and a copy's
// content is easy to predict.
Texture grey(int width, int height, bool changing = false) {
    Texture t{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 200), 3};
    t.changing = changing;
    return t;
}

// A quad with its corners on screen (top-left, top-right, bottom-right, bottom-left) showing the
// texture's rectangle [u0, u1] x [v0, v1].
DrawList quad(int texture, std::array<Vec2, 4> corners, float u0 = 0, float v0 = 0, float u1 = 1,
              float v1 = 1) {
    DrawList list;
    const PackedColor white = 0xffffffffu;
    // Texture corners are paired with the points in the order given, so a caller turns the picture
    // by listing the same points from another corner.
    list.addQuad(texture, {{corners[0].x, corners[0].y, u0, v0, white},
                           {corners[1].x, corners[1].y, u1, v0, white},
                           {corners[2].x, corners[2].y, u1, v1, white},
                           {corners[3].x, corners[3].y, u0, v1, white}});
    return list;
}

DrawList rect(int texture, float x, float y, float width, float height) {
    return quad(texture, {Vec2{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
}

// The list is a plain function pointer, so the lambdas in the cases cannot capture anything; the
// texture's id comes in as the argument.
struct SizeCase {
    const char* name;
    int textureWidth, textureHeight;
    DrawList (*list)(int texture);
    int copyWidth, copyHeight;  // 0 x 0: drawn from the texture itself
};

class ShownSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(ShownSizeTest, ACopyIsMadeAtTheSizeShown) {
    const SizeCase& c = GetParam();
    TextureStore textures;
    const int id = textures.add(grey(c.textureWidth, c.textureHeight));
    ShrunkTextures shrunk;
    shrunk.update(c.list(id), textures);
    const Texture& drawn = shrunk.pick(id, textures);
    if (c.copyWidth == 0) {
        // Compares addresses: the store's own texture must come back, not an equal copy.
        EXPECT_EQ(&drawn, &textures.get(id));
        return;
    }
    EXPECT_EQ(drawn.width, c.copyWidth);
    EXPECT_EQ(drawn.height, c.copyHeight);
    // The copy carries its source's version, by which it can be told from a stale one.
    EXPECT_EQ(drawn.version, textures.get(id).version);
    EXPECT_EQ(drawn.rgba.size(), std::size_t(c.copyWidth) * c.copyHeight * 4);
}

INSTANTIATE_TEST_SUITE_P(
    ShrunkTextures, ShownSizeTest,
    testing::Values(
        SizeCase{"APictureAtTheSmallestWindow", 1000, 780,
                 [](int t) { return rect(t, 18, 137.25f, 450, 351); }, 450, 351},
        SizeCase{"AtItsOwnSize", 100, 80, [](int t) { return rect(t, 10.5f, 3, 100, 80); }, 0, 0},
        SizeCase{"Enlarged", 100, 80, [](int t) { return rect(t, 0, 0, 300, 240); }, 0, 0},
        SizeCase{"NearlyItsOwnSize", 100, 100, [](int t) { return rect(t, 0, 0, 99, 99); }, 0, 0},
        SizeCase{"NarrowedAlongOneAxis", 100, 100, [](int t) { return rect(t, 0, 0, 40, 100); }, 40, 100},
        SizeCase{"TurnedAQuarter", 100, 50,
                 [](int t) {
                     // The texture's width runs down the screen from (50, 0) to (50, 50), 50
                     // pixels for 100 texels, and its height runs across 25. The copy is therefore
                     // 50 x 25, although the quad covers 25 x 50 on screen.
                     return quad(t, {Vec2{50, 0}, {50, 50}, {25, 50}, {25, 0}});
                 },
                 50, 25},
        // A square of side 50 standing on a corner.
        SizeCase{"TurnedAnEighth", 100, 100,
                 [](int t) {
                     // h is about 35.4, so each side is h times the root of 2, or 50. Measuring
                     // the box around the quad instead would give about 70.7.
                     const float h = 25 * std::sqrt(2.0f);
                     return quad(t, {Vec2{h, 0}, {2 * h, h}, {h, 2 * h}, {0, h}});
                 },
                 50, 50},
        // Half the texture's width on 25 pixels: two texels a pixel.
        SizeCase{"PartOfTheTexture", 100, 100,
                 [](int t) {
                     // u stops at 0.5, so 50 texels fall on 25 pixels and the whole width of 100
                     // shrinks to 50. The height shows 100 texels on 100 pixels and stays.
                     return quad(t, {Vec2{0, 0}, {25, 0}, {25, 100}, {0, 100}}, 0, 0, 0.5f, 1);
                 },
                 50, 100},
        SizeCase{"ASingleTexelStretched", 100, 100,
                 [](int t) {
                     // All corners share one texture point, so the quad spans no texels and yields
                     // no ratio to shrink by.
                     return quad(t, {Vec2{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 0.5f, 0.5f, 0.5f, 0.5f);
                 },
                 0, 0}),
    [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

TEST(ShrunkTextures, TheLargestShowingInAFrameSetsTheSize) {
    TextureStore textures;
    const int id = textures.add(grey(200, 200));
    DrawList list = rect(id, 0, 0, 50, 50);
    // The same texture at 80 pixels, after the 50 above: a copy of 50 would have to be enlarged
    // here.
    list.addQuad(id, {{100, 0, 0, 0}, {180, 0, 1, 0}, {180, 80, 1, 1}, {100, 80, 0, 1}});
    ShrunkTextures shrunk;
    shrunk.update(list, textures);
    EXPECT_EQ(shrunk.pick(id, textures).width, 80);
}

TEST(ShrunkTextures, TexturesWhosePixelsChangeAreDrawnAsTheyAre) {
    TextureStore textures;
    const int atlas = textures.add(grey(1024, 256, true));
    ShrunkTextures shrunk;
    // Half size in both directions, which would call for a copy of 512 x 128 if the texture were
    // not marked as changing.
    shrunk.update(rect(atlas, 0, 0, 512, 128), textures);
    EXPECT_EQ(&shrunk.pick(atlas, textures), &textures.get(atlas));
}

// A pop-up growing: a copy for its first frame, none while it grows, and one once it has stopped.
TEST(ShrunkTextures, ASizeThatKeepsChangingIsDrawnFromTheTextureUntilItSettles) {
    TextureStore textures;
    const int id = textures.add(grey(400, 400));
    ShrunkTextures shrunk;
    // Runs one frame and returns the width drawn from, where 400 means the texture itself.
    const auto frame = [&](float size) {
        shrunk.update(rect(id, 0, 0, size, size), textures);
        return shrunk.pick(id, textures).width;
    };
    EXPECT_EQ(frame(40), 40);
    EXPECT_TRUE(shrunk.settled());
    // Each new size differs from the frame before, so no copy is made at 80, 160 or the first 200.
    // The second 200 repeats the size and gets its copy.
    EXPECT_EQ(frame(80), 400);
    EXPECT_EQ(frame(160), 400);
    EXPECT_EQ(frame(200), 400);
    EXPECT_FALSE(shrunk.settled()) << "the frame after wants drawing, though it may look the same";
    EXPECT_EQ(frame(200), 200);
    EXPECT_TRUE(shrunk.settled());
    // Bobbing by a few pixels keeps the copy it has.
    EXPECT_EQ(frame(204), 200);
    EXPECT_EQ(frame(197), 200);
    EXPECT_TRUE(shrunk.settled());
}

// A picture hidden for a while (under a cover) keeps its copy; one released lets it go.
TEST(ShrunkTextures, ACopyIsKeptWhileHiddenAndLetGoWhenItsTextureGoesOrChanges) {
    TextureStore textures;
    const int id = textures.add(grey(400, 400));
    const int other = textures.add(grey(10, 10));
    const int released = textures.add(grey(400, 400));
    ShrunkTextures shrunk;
    shrunk.update(rect(id, 0, 0, 100, 100), textures);
    ASSERT_EQ(shrunk.pick(id, textures).width, 100);
    shrunk.forgetCopyPixels(id);  // as a GPU backend does: a copy made again would have pixels
    // A frame without the picture, which must not cost it its copy.
    shrunk.update(rect(other, 0, 0, 10, 10), textures);
    shrunk.update(rect(id, 0, 0, 100, 100), textures);
    EXPECT_EQ(shrunk.pick(id, textures).width, 100);
    EXPECT_TRUE(shrunk.pick(id, textures).rgba.empty()) << "shrunk again";
    EXPECT_TRUE(shrunk.settled());

    shrunk.update(rect(released, 0, 0, 100, 100), textures);
    ASSERT_EQ(shrunk.pick(released, textures).width, 100);
    textures.release(released);
    shrunk.update(rect(other, 0, 0, 10, 10), textures);
    // Only the address is compared, so the test does not depend on what the store holds for a
    // released id.
    EXPECT_EQ(&shrunk.pick(released, textures), &textures.get(released));

    shrunk.update(rect(id, 0, 0, 100, 100), textures);
    // The size shown stays at 100, so only the texture's new version can cause the copy to be made
    // again. Its first byte tells which pixels it was made from: 10 for the new, 200 for the old.
    textures.edit(id).rgba.assign(std::size_t(400) * 400 * 4, 10);
    shrunk.update(rect(id, 0, 0, 100, 100), textures);
    const Texture& copy = shrunk.pick(id, textures);
    EXPECT_EQ(copy.version, textures.get(id).version);
    EXPECT_EQ(copy.rgba[0], 10);
}

TEST(ShrunkTextures, ACopyHeldOnTheGpuKeepsOnlyItsSize) {
    TextureStore textures;
    const int id = textures.add(grey(400, 400));
    ShrunkTextures shrunk;
    shrunk.update(rect(id, 0, 0, 100, 100), textures);
    shrunk.forgetCopyPixels(id);
    // The size and version are unchanged, so this update must not take the empty pixels as a
    // reason to shrink again.
    shrunk.update(rect(id, 0, 0, 100, 100), textures);
    const Texture& copy = shrunk.pick(id, textures);
    EXPECT_EQ(copy.width, 100);
    EXPECT_EQ(copy.version, textures.get(id).version);
    EXPECT_TRUE(copy.rgba.empty());
}

}  // namespace
}  // namespace sd
