/*
 * Checks a font by the sizes it measures, the quads it adds to a draw list and the atlas texels
 * those quads point at. The fixture loads one installed font file into a fresh texture store for
 * each of its tests, so a test starts with its own atlas, and that atlas then carries over between
 * the texts it draws. Vertices are read four to a quad, with index 0 the top-left corner and index
 * 2 the bottom-right. Failed loads are tested apart from the fixture, on damaged files written to
 * the temporary folder.
 */
#include "platform/draw/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace sd {
namespace {

const char* const kFontPath = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr PackedColor kWhite = 0xffffffffu;

// Starts inside out so that the first vertex replaces all four sides. A list without vertices
// leaves it that way, with a width and height of -2e9.
struct Bounds {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
};

Bounds boundsOf(const DrawList& list) {
    Bounds b;
    for (const DrawVertex& v : list.vertices) {
        b.x0 = std::min(b.x0, v.x);
        b.y0 = std::min(b.y0, v.y);
        b.x1 = std::max(b.x1, v.x);
        b.y1 = std::max(b.y1, v.y);
    }
    return b;
}

// The total coverage of the atlas texels under a glyph quad.
int coverageUnder(const Texture& atlas, const DrawVertex& topLeft, const DrawVertex& bottomRight) {
    int sum = 0;
    // u and v are fractions of the atlas, so they are scaled back to texels. Rounding matters: a
    // product such as 11.9999 must give texel 12, where a plain cast would give 11. The right and
    // bottom edges are left out, so a quad 20 texels wide reads 20 columns.
    for (int y = int(std::lround(topLeft.v * atlas.height));
         y < int(std::lround(bottomRight.v * atlas.height)); ++y) {
        for (int x = int(std::lround(topLeft.u * atlas.width));
             x < int(std::lround(bottomRight.u * atlas.width)); ++x) {
            // Alpha, the fourth byte of a texel, holds the coverage. In an atlas 8 wide, the texel
            // at x = 2, y = 1 is number 10 and its alpha is byte 43.
            sum += atlas.rgba[(static_cast<std::size_t>(y) * atlas.width + x) * 4 + 3];
        }
    }
    return sum;
}

class FontTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        font = Font::load(kFontPath, textures, &error);
        // A fatal failure here keeps the test body from running, so the tests can use the font
        // without checking it.
        ASSERT_TRUE(font) << error;
    }

    // Returns a new list on each call, while glyphs drawn for earlier calls stay in the shared
    // atlas. Tests that need several texts in one list call addText themselves.
    DrawList textList(std::string_view text, float size, ClipRect box = {0, 0, 800, 400},
                      TextAlign align = TextAlign::UpperLeft, bool wrap = false) {
        DrawList list;
        font->addText(list, text, size, box, align, kWhite, wrap);
        return list;
    }

    static std::size_t quadCount(const DrawList& list) { return list.vertices.size() / 4; }

    // Declared before the font, so it is destroyed after it: the font never outlives the store it
    // was loaded with.
    TextureStore textures;
    std::unique_ptr<Font> font;
};

TEST_F(FontTest, MeasuresGrowWithLengthAndSize) {
    const Vec2 one = font->measure("Spot", 24), longer = font->measure("Spot the difference", 24);
    const Vec2 bigger = font->measure("Spot", 48), huge = font->measure("Spot", 160);
    EXPECT_GT(one.x, 0);
    EXPECT_GT(longer.x, one.x);
    EXPECT_FLOAT_EQ(longer.y, one.y);
    // Doubling the size need only double the measures to within 5%, unlike the line heights at one
    // size, which must match as floats.
    EXPECT_NEAR(bigger.x, 2 * one.x, 0.05f * bigger.x);
    EXPECT_NEAR(bigger.y, 2 * one.y, 0.05f * bigger.y);
    EXPECT_GT(huge.x, bigger.x);
    EXPECT_GT(one.y, 24.0f);  // a line is taller than the em: ascent, descent and gap
    EXPECT_FLOAT_EQ(font->measure("Spot\nthe", 24).y, 2 * one.y);
    EXPECT_EQ(font->measure("", 24), (Vec2{0, 0}));
}

TEST_F(FontTest, SizesRoundToWholePixels) {
    // The two results must be equal exactly, which holds only if 31.8 becomes 32 before anything
    // is measured.
    EXPECT_EQ(font->measure("Level", 31.8f), font->measure("Level", 32));
    EXPECT_EQ(font->measure("Level", 0), (Vec2{0, 0}));
    // NaN makes every ordered comparison false, so a test for size <= 0 alone would let it
    // through.
    EXPECT_EQ(font->measure("Level", std::nanf("")), (Vec2{0, 0}));
}

TEST_F(FontTest, KerningPullsPairsTogether) {
    EXPECT_LT(font->measure("AV", 100).x, font->measure("A", 100).x + font->measure("V", 100).x);
}

// The clock's "01:44" and the card's "Reward in 4": every figure stands as far from the next as
// the 0s of "00" do, the font's wide-sided 4 too.
TEST_F(FontTest, FiguresStandAsFarApartAsTheZeros) {
    // Measures from the right edge of the first quad (vertex 2) to the left edge of the second
    // (vertex 4). It uses EXPECT because ASSERT cannot be used in a lambda that returns a value,
    // and it returns 0 on a wrong count rather than read past the vertices.
    auto gap = [&](std::string_view pair) {
        DrawList list = textList(pair, 100);
        EXPECT_EQ(quadCount(list), 2u) << pair;
        return quadCount(list) == 2 ? list.vertices[4].x - list.vertices[2].x : 0.0f;
    };
    const float zeros = gap("00");
    EXPECT_GT(zeros, 0);
    // Quads lie on whole pixels, so gaps differ by whole pixels: a slack of 1.5 lets a pair be one
    // pixel off the zeros, but not two.
    for (std::string_view pair : {"44", "04", "40", "14", "41", "94"})
        EXPECT_NEAR(gap(pair), zeros, 1.5f) << pair;
}

TEST_F(FontTest, AlignmentPlacesTheTextWhereItSays) {
    const ClipRect box{100, 50, 600, 300};
    const float size = 48;
    const Vec2 text = font->measure("Found 3/5", size);
    // Ink does not start exactly at the corner of the box, so the upper-left text serves as the
    // origin and the other alignments are checked by how far they move from it. At size 48 it must
    // start less than 9.6 pixels from the left and 24 from the top.
    const Bounds reference = boundsOf(textList("Found 3/5", size, box, TextAlign::UpperLeft));
    EXPECT_GE(reference.x0, box.x);
    EXPECT_LT(reference.x0, box.x + 0.2f * size);
    EXPECT_GE(reference.y0, box.y);
    EXPECT_LT(reference.y0, box.y + 0.5f * size);
    // Relies on the alignments being numbered 0 to 8 row by row from UpperLeft. The column is a %
    // 3 and the row a / 3, each step moving the text by half the free space: 5 is column 2, row 1,
    // so it moves by all of freeX and half of freeY.
    for (int a = 0; a < 9; ++a) {
        const Bounds b = boundsOf(textList("Found 3/5", size, box, static_cast<TextAlign>(a)));
        const float freeX = box.width - text.x, freeY = box.height - text.y;
        EXPECT_NEAR(b.x0 - reference.x0, 0.5f * (a % 3) * freeX, 1.0f) << "alignment " << a;
        EXPECT_NEAR(b.y0 - reference.y0, 0.5f * (a / 3) * freeY, 1.0f) << "alignment " << a;
        EXPECT_LE(b.x1, box.x + box.width) << "alignment " << a;
        EXPECT_LE(b.y1, box.y + box.height) << "alignment " << a;
    }
}

TEST_F(FontTest, GlyphsLandInTheAtlasWhereTheirQuadsPoint) {
    // Copied as a number before drawing, because a reference to the texture would show the later
    // version too.
    const std::uint32_t versionBefore = textures.get(font->atlasTexture()).version;
    const DrawList list = textList("Hi!", 64);
    ASSERT_EQ(quadCount(list), 3u);
    ASSERT_FALSE(list.commands.empty());
    EXPECT_EQ(list.commands[0].texture, font->atlasTexture());
    const Texture& atlas = textures.get(font->atlasTexture());
    EXPECT_GT(atlas.version, versionBefore);
    for (std::size_t q = 0; q < quadCount(list); ++q) {
        const DrawVertex& topLeft = list.vertices[4 * q];
        const DrawVertex& bottomRight = list.vertices[4 * q + 2];
        // 2550 is the coverage of ten fully opaque texels, enough to tell a drawn glyph from an
        // empty patch of atlas.
        EXPECT_GT(coverageUnder(atlas, topLeft, bottomRight), 255 * 10) << "glyph " << q;
        // one texel per pixel, on whole pixels: crisp
        EXPECT_FLOAT_EQ((bottomRight.u - topLeft.u) * atlas.width, bottomRight.x - topLeft.x);
        EXPECT_FLOAT_EQ((bottomRight.v - topLeft.v) * atlas.height, bottomRight.y - topLeft.y);
        EXPECT_FLOAT_EQ(topLeft.x, std::round(topLeft.x));
        EXPECT_FLOAT_EQ(topLeft.y, std::round(topLeft.y));
    }
    EXPECT_EQ(atlas.rgba[0], 255);  // white everywhere, so that filtering never darkens an edge
    const std::uint32_t versionAfter = atlas.version;
    // The list is dropped; the call matters only for what it might do to the atlas.
    textList("Hi!", 64);
    EXPECT_EQ(textures.get(font->atlasTexture()).version, versionAfter) << "known glyphs are not drawn again";
}

TEST_F(FontTest, AtlasGrowsWhenFullAndKeepsItsGlyphs) {
    const DrawList first = textList("Q", 160);
    // The sum of coverage serves as a fingerprint of the glyph, to be compared once the atlas has
    // grown around it.
    const int coverage =
        coverageUnder(textures.get(font->atlasTexture()), first.vertices[0], first.vertices[2]);
    std::string alphabet;
    // Adds the 94 printable ASCII characters from 33 to 126. The counter ends at 127, which still
    // fits a signed char.
    for (char c = '!'; c <= '~'; ++c) alphabet += c;
    bool grewWithinAText = false;
    // Glyphs are drawn for each whole pixel size, so eleven sizes of 94 characters ask for over a
    // thousand large glyphs, meant to overflow the atlas in the middle of some text.
    for (int size = 150; size <= 160; ++size) {
        const int heightBefore = textures.get(font->atlasTexture()).height;
        const DrawList drawn = textList(alphabet, static_cast<float>(size));
        if (textures.get(font->atlasTexture()).height == heightBefore) continue;
        grewWithinAText = true;
        // Drawn a second time, the text finds its glyphs in place and the height final, so its v
        // values are the right ones. Quads made before the growth must have been rescaled to
        // match: a texel row at 64 is v = 0.25 in a height of 256, but 0.125 in 512.
        const DrawList again = textList(alphabet, static_cast<float>(size));
        ASSERT_EQ(drawn.vertices.size(), again.vertices.size());
        for (std::size_t i = 0; i < drawn.vertices.size(); ++i) {
            EXPECT_EQ(drawn.vertices[i].v, again.vertices[i].v)
                << "the quads of the text that grew the atlas";
        }
    }
    const Texture& atlas = textures.get(font->atlasTexture());
    ASSERT_TRUE(grewWithinAText);
    EXPECT_EQ(atlas.rgba.size(), static_cast<std::size_t>(atlas.width) * atlas.height * 4);
    // Drawn anew because the first list still holds v values for the old height.
    const DrawList again = textList("Q", 160);
    EXPECT_EQ(coverageUnder(atlas, again.vertices[0], again.vertices[2]), coverage);
}

// A frame's first large texts: the title goes into the list, then a later text grows the atlas. The
// title's quads must still show the title's glyphs in the same frame, not texels of the grown atlas.
TEST_F(FontTest, TextsAlreadyInAListKeepTheirGlyphsWhenALaterTextGrowsTheAtlas) {
    DrawList frame;
    font->addText(frame, "Q", 160, {0, 0, 800, 400}, TextAlign::UpperLeft, kWhite);
    const int coverage =
        coverageUnder(textures.get(font->atlasTexture()), frame.vertices[0], frame.vertices[2]);
    const int heightBefore = textures.get(font->atlasTexture()).height;
    std::string alphabet;
    for (char c = '!'; c <= '~'; ++c) alphabet += c;
    // Stops at the first growth. The limit on size ends the loop after 25 texts at most, so an
    // atlas that never grows fails the assertion below instead of looping forever.
    for (int size = 150; textures.get(font->atlasTexture()).height == heightBefore && size < 400; size += 10)
        font->addText(frame, alphabet, static_cast<float>(size), {0, 0, 800, 400}, TextAlign::UpperLeft,
                      kWhite);
    const Texture& atlas = textures.get(font->atlasTexture());
    ASSERT_GT(atlas.height, heightBefore) << "the texts never grew the atlas";
    // Vertices 0 and 2 are still those of the title, as later texts are added behind it. Equal
    // coverage shows that its v values were rescaled inside the list.
    EXPECT_EQ(coverageUnder(atlas, frame.vertices[0], frame.vertices[2]), coverage);
    EXPECT_FLOAT_EQ((frame.vertices[2].v - frame.vertices[0].v) * atlas.height,
                    frame.vertices[2].y - frame.vertices[0].y)
        << "one texel per pixel still";
}

TEST_F(FontTest, WrappingKeepsLinesInsideTheBox) {
    const std::string text = "Find the five differences before the time runs out";
    const ClipRect box{10, 10, 300, 600};
    const Bounds wrapped = boundsOf(textList(text, 32, box, TextAlign::UpperLeft, true));
    const Bounds single = boundsOf(textList(text, 32, box, TextAlign::UpperLeft, false));
    const float lineHeight = font->measure("x", 32).y;
    // Shows that the text really is too wide for the box, without which the wrapped case would
    // prove nothing.
    EXPECT_GT(single.x1, box.x + box.width);
    EXPECT_LT(single.height(), lineHeight);
    EXPECT_LE(wrapped.x1, box.x + box.width);
    // The ink of one line is lower than a line height, so a height above two line heights takes at
    // least three lines.
    EXPECT_GT(wrapped.height(), 2 * lineHeight);
    EXPECT_EQ(quadCount(textList(text, 32, box, TextAlign::UpperLeft, true)),
              quadCount(textList(text, 32, box, TextAlign::UpperLeft, false)))
        << "only the spaces where lines break are dropped, and spaces draw nothing";
}

TEST_F(FontTest, AWordWiderThanTheBoxStaysWhole) {
    // There is no space to break at, so the word runs past the 50 pixels on one line rather than
    // being split.
    const Bounds b = boundsOf(textList("Congratulations", 48, {0, 0, 50, 400}, TextAlign::UpperLeft, true));
    EXPECT_LT(b.height(), font->measure("C", 48).y);
}

TEST_F(FontTest, LineBreaksStackLinesByTheLineHeight) {
    const DrawList list = textList("A\nA", 40);
    ASSERT_EQ(quadCount(list), 2u);
    // The same letter has the same offset on both lines, so the distance between the two top edges
    // is the line advance. One pixel of slack covers the rounding of quads to whole pixels.
    EXPECT_NEAR(list.vertices[4].y - list.vertices[0].y, font->measure("A", 40).y, 1.0f);
    EXPECT_FLOAT_EQ(list.vertices[4].x, list.vertices[0].x);
}

TEST_F(FontTest, MalformedUtf8IsSkipped) {
    // In order: a byte UTF-8 never uses, a lead byte without its continuation, a three-byte
    // sequence cut short, an overlong form, a surrogate, a value above U+10FFFF and stray
    // continuation bytes. The literals are split because a hex escape would otherwise take the
    // following b as another digit.
    const char* const broken[] = {
        "a\xff"
        "b",
        "a\xc3"
        "b",
        "a\xe2\x82"
        "b",
        "a\xc0\xaf"
        "b",
        "a\xed\xa0\x80"
        "b",
        "a\xf4\x90\x80\x80"
        "b",
        "a\x80\x80"
        "b"};
    for (const char* text : broken) {
        // The b must survive, so a broken sequence may not swallow the valid byte that follows it.
        EXPECT_EQ(font->measure(text, 30), font->measure("ab", 30)) << text;
        EXPECT_EQ(quadCount(textList(text, 30)), 2u) << text;
    }
    // The text ends where a continuation byte is due, so reading on would leave the string.
    EXPECT_EQ(quadCount(textList("\xc3", 30)), 0u);
    EXPECT_GT(font->measure("caf\xc3\xa9", 30).x, font->measure("caf", 30).x)
        << "well-formed UTF-8 still reads";
}

TEST_F(FontTest, CodepointsTheFontLacksDrawAtMostTheMissingGlyph) {
    const DrawList list = textList("\xf0\x9f\x98\x80", 30);  // an emoji Quicksand does not have
    EXPECT_LE(quadCount(list), 1u);
}

// The name serves both as file name and as test name, so it may hold only letters, digits and
// underscores.
struct BadFont {
    const char* name;
    std::size_t keptBytes;  // of the real font; 0 writes a text file instead; npos writes nothing
    const char* complaint;
};

class FontLoadErrorTest : public testing::TestWithParam<BadFont> {};

TEST_P(FontLoadErrorTest, LoadingFailsWithALineNamingTheFile) {
    const BadFont& bad = GetParam();
    const std::string path =
        (std::filesystem::path(testing::TempDir()) / (std::string(bad.name) + ".ttf")).string();
    // A file left by an earlier run would otherwise be found by the case that needs it missing.
    std::filesystem::remove(path);
    if (bad.keptBytes == 0) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is loaded.
        std::ofstream(path) << "this is not a font, just some text long enough to look like a header";
    } else if (bad.keptBytes != std::string::npos) {
        std::ifstream real(kFontPath, std::ios::binary);
        std::vector<char> bytes{std::istreambuf_iterator<char>(real), std::istreambuf_iterator<char>()};
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bad.keptBytes));
    }
    TextureStore textures;
    std::string error;
    EXPECT_EQ(Font::load(path, textures, &error), nullptr);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find(bad.complaint), std::string::npos) << error;
    EXPECT_EQ(Font::load(path, textures, nullptr), nullptr);
    // A store to which nothing was added already counts one texture.
    EXPECT_EQ(textures.count(), 1) << "no atlas for a font that did not load";
}

// npos takes neither branch of the test body, so no file is made. The cases of 12 and 4000 bytes
// keep the real opening of the font, so checking the first bytes alone would not reject them.
INSTANTIATE_TEST_SUITE_P(Font, FontLoadErrorTest,
                         testing::Values(BadFont{"Missing", std::string::npos, "missing"},
                                         BadFont{"Text", 0, "not a TrueType font"},
                                         BadFont{"HeaderOnly", 12, "not a TrueType font"},
                                         BadFont{"Truncated", 4000, "not a TrueType font"}),
                         [](const testing::TestParamInfo<BadFont>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace sd
