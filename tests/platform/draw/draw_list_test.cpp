// The draw list keeps a frame in few commands without changing a pixel of it: what draws nothing
// is left out, and commands of one texture join when nothing drawn between them overlaps.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/draw/draw_list.h"
#include "platform/draw/rasterizer.h"
#include "platform/draw/texture_store.h"
#include "tests/platform/draw/draw_test_helpers.h"

namespace sd::test {
namespace {

constexpr int kWidth = 64, kHeight = 48;
constexpr PackedColor kOpaque = 0xffffffffu;

struct Quad {
    int texture;
    float x0, y0, x1, y1;
    PackedColor color = kOpaque;
    ClipRect clip{0, 0, 1e9f, 1e9f};
};

std::vector<int> texturesOf(const DrawList& list) {
    std::vector<int> textures;
    for (const DrawCommand& command : list.commands) textures.push_back(command.texture);
    return textures;
}

DrawList batchedList(const std::vector<Quad>& quads) {
    DrawList list;
    list.setScreen(kWidth, kHeight);
    for (const Quad& q : quads) {
        list.setClip(q.clip);
        addRect(list, q.texture, q.x0, q.y0, q.x1, q.y1, q.color);
    }
    list.batch();
    return list;
}

struct BatchCase {
    std::string name;
    std::vector<Quad> quads;
    std::vector<int> textures;  // the commands' textures once batched
};

class Batching : public ::testing::TestWithParam<BatchCase> {};

TEST_P(Batching, KeepsTheCommandsThatDrawInTheOrderThatMatters) {
    EXPECT_EQ(texturesOf(batchedList(GetParam().quads)), GetParam().textures);
}

const ClipRect kLeftHalf{0, 0, 32, 48};
const ClipRect kRightHalf{32, 0, 32, 48};

INSTANTIATE_TEST_SUITE_P(
    DrawList, Batching,
    ::testing::Values(
        // Two tiles, each a background and a label on it: the backgrounds join, then the labels.
        BatchCase{"TilesApartJoinByTexture",
                  {{1, 0, 0, 20, 20}, {2, 5, 5, 15, 15}, {1, 30, 0, 50, 20}, {2, 35, 5, 45, 15}},
                  {1, 2}},
        BatchCase{"AnOverlapBetweenKeepsTheOrder",
                  {{1, 0, 0, 20, 20}, {2, 10, 0, 30, 20}, {1, 25, 0, 40, 20}},
                  {1, 2, 1}},
        // Bounds that only come within a pixel of each other are taken to touch.
        BatchCase{"APixelApartIsTakenToTouch",
                  {{1, 0, 0, 10, 10}, {2, 10.5f, 0, 20, 10}, {1, 20.5f, 0, 30, 10}},
                  {1, 2, 1}},
        BatchCase{"AnotherClipStaysApart",
                  {{1, 0, 0, 10, 10, kOpaque, kLeftHalf},
                   {2, 12, 0, 20, 10},
                   {1, 40, 0, 50, 10, kOpaque, kRightHalf}},
                  {1, 2, 1}},
        BatchCase{"TransparentOffScreenAndClippedAwayAreLeftOut",
                  {{1, 0, 0, 10, 10, rgba(255, 255, 255, 0)},
                   {2, 70, 0, 80, 10},
                   {3, 0, -20, 10, -1},
                   {4, 40, 0, 50, 10, kOpaque, kLeftHalf},
                   {5, 30, 0, 34, 10}},
                  {5}},
        BatchCase{"AnOpaqueCoverHidesWhatIsUnder",
                  {{1, 0, 0, 10, 10},
                   {TextureStore::kWhite, -5, -5, 70, 50, rgba(20, 30, 40, 255)},
                   {2, 0, 0, 10, 10}},
                  {TextureStore::kWhite, 2}},
        BatchCase{"ATranslucentCoverHidesNothing",
                  {{1, 0, 0, 10, 10}, {TextureStore::kWhite, 0, 0, 64, 48, rgba(20, 30, 40, 254)}},
                  {1, TextureStore::kWhite}},
        BatchCase{"ACoverShortOfTheScreenOrClippedHidesNothing",
                  {{1, 0, 0, 10, 10},
                   {TextureStore::kWhite, 0, 0, 64, 47},
                   {TextureStore::kWhite, 0, 0, 64, 48, kOpaque, kLeftHalf}},
                  {1, TextureStore::kWhite, TextureStore::kWhite}},
        BatchCase{"ATexturedCoverHidesNothing", {{1, 0, 0, 10, 10}, {2, 0, 0, 64, 48}}, {1, 2}}),
    [](const auto& info) { return info.param.name; });

// A handful of small textures, each with transparent, translucent and opaque texels. They are
// drawn as they are, never from shrunk copies (whose size follows what the list shows).
TextureStore someTextures(std::mt19937& random) {
    TextureStore store;
    for (int t = 0; t < 4; ++t) {
        Texture texture{3, 3, {}, 1, true};
        for (int i = 0; i < 9 * 4; ++i) texture.rgba.push_back(static_cast<std::uint8_t>(random() % 256));
        store.add(std::move(texture));
    }
    return store;
}

// Random frames: quads of several textures and colours, overlapping, apart, off the screen, under
// clips and covers, at fractional positions. The list as drawn is the same picture as the list of
// the same quads with nothing left out nor joined.
TEST(DrawListBatching, GivesTheSamePixelsAsEveryQuadDrawnInOrder) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        TextureStore textures = someTextures(random);
        // From 20 pixels before the screen to 20 after it, in quarter pixels.
        auto coordinate = [&](int size) { return static_cast<float>(random() % ((size + 40) * 4)) / 4 - 20; };
        std::vector<Quad> quads;
        for (int i = 0; i < 30; ++i) {
            const float x0 = coordinate(kWidth), y0 = coordinate(kHeight);
            const float width = static_cast<float>(random() % 120) / 4,
                        height = static_cast<float>(random() % 90) / 4;
            const int alpha[] = {0, 90, 255, 255};
            Quad q{static_cast<int>(random() % 5),
                   x0,
                   y0,
                   x0 + width,
                   y0 + height,
                   rgba(int(random() % 256), int(random() % 256), int(random() % 256), alpha[random() % 4])};
            if (random() % 5 == 0) q.clip = {coordinate(kWidth), coordinate(kHeight), 30, 20};
            if (random() % 25 == 0) q = {TextureStore::kWhite, -1, -1, 65, 49, rgba(10, 200, 30, 255)};
            quads.push_back(q);
        }
        DrawList everyQuad;
        for (const Quad& q : quads) {
            everyQuad.setClip(q.clip);
            addRect(everyQuad, q.texture, q.x0, q.y0, q.x1, q.y1, q.color);
        }
        DrawList batched = batchedList(quads);
        Canvas8 expected = filledCanvas(kWidth, kHeight, rgba(40, 40, 40, 255));
        Canvas8 drawn = expected;
        rasterize(everyQuad, textures, expected);
        rasterize(batched, textures, drawn);
        ASSERT_EQ(drawn.rgba, expected.rgba) << "seed " << seed;
        EXPECT_LE(batched.commands.size(), everyQuad.commands.size()) << "seed " << seed;
    }
}

}  // namespace
}  // namespace sd::test
