/*
 * Draws lists through a real SDL software renderer into a 64 x 64 memory surface and reads single
 * pixels back to check SdlDrawer. Each drawing test fills the fixture's list, draws it over
 * mid-grey, and expects grey to remain wherever a command was clipped or skipped. The list is not
 * emptied between draws, so drawing twice repeats the same commands. pixelClip is checked apart,
 * as plain arithmetic without a renderer.
 */
#include "platform/backends/desktop/sdl_draw.h"
#include "platform/testing/recording_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sd {
namespace {

constexpr int kSize = 64;

// A software renderer drawing into memory: the same calls a window's renderer takes.
class SdlDrawerTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr) << SDL_GetError();
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        drawer = std::make_unique<SdlDrawer>(renderer, log);
    }
    // GoogleTest runs this even when SetUp stopped at a failed assertion, hence the null checks.
    // The drawer goes before the renderer it was built on, and the renderer before its surface.
    void TearDown() override {
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }

    // A quad over the pixels [x0, x1) x [y0, y1), top-left origin, in one colour.
    void quad(int texture, float x0, float y0, float x1, float y1, Color color = Color::white()) {
        PackedColor c = pack(color);
        DrawVertex corners[4] = {{x0, y0, 0, 0, c}, {x1, y0, 1, 0, c}, {x1, y1, 1, 1, c}, {x0, y1, 0, 1, c}};
        list.addQuad(texture, corners);
    }
    void drawOnGrey() {
        SDL_SetRenderDrawColor(renderer, 128, 128, 128, 255);
        SDL_RenderClear(renderer);
        drawer->draw(list, textures);
        // SDL may queue drawing calls; presenting carries them out, so that pixel() reads the
        // finished picture.
        SDL_RenderPresent(renderer);
    }
    SDL_Color pixel(int x, int y) const {
        // RGBA32 keeps its bytes in the order r, g, b, a on any machine. Rows lie `pitch` bytes
        // apart, which may be more than width times 4.
        const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    static Texture solid(int size, Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255) {
        Texture t;
        t.width = t.height = size;
        for (int i = 0; i < size * size; ++i) t.rgba.insert(t.rgba.end(), {r, g, b, a});
        return t;
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    RecordingLog log;
    TextureStore textures;
    DrawList list;
    std::unique_ptr<SdlDrawer> drawer;
};

void expectColor(SDL_Color actual, int r, int g, int b, int tolerance = 2) {
    EXPECT_NEAR(actual.r, r, tolerance);
    EXPECT_NEAR(actual.g, g, tolerance);
    EXPECT_NEAR(actual.b, b, tolerance);
}

TEST_F(SdlDrawerTest, VertexColoursKeepTheirChannels) {
    quad(TextureStore::kWhite, 0, 0, 32, 64, Color{1, 0, 0, 1});
    quad(TextureStore::kWhite, 32, 0, 64, 64, Color{0, 0, 1, 1});
    drawOnGrey();
    expectColor(pixel(10, 30), 255, 0, 0);
    expectColor(pixel(50, 30), 0, 0, 255);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SdlDrawerTest, StraightAlphaBlendsOverWhatIsBehind) {
    quad(TextureStore::kWhite, 0, 0, 64, 64, Color{1, 1, 1, 0.5f});
    drawOnGrey();
    // Half white over grey 128 gives 0.5 x 255 + 0.5 x 128 = 191.5.
    expectColor(pixel(32, 32), 191, 191, 191, 3);
}

TEST_F(SdlDrawerTest, TexturesAreUploadedAgainWhenTheirVersionChanges) {
    int id = textures.add(solid(8, 0, 200, 0));
    quad(id, 0, 0, 64, 64);
    drawOnGrey();
    expectColor(pixel(32, 32), 0, 200, 0);
    Texture& edited = textures.edit(id);
    // Assigning a whole Texture overwrites its version too, so the one it has after edit() is kept
    // here and put back.
    std::uint32_t version = edited.version;
    edited = solid(16, 200, 0, 0);  // grown, as the font atlas does
    edited.version = version;
    drawOnGrey();
    expectColor(pixel(32, 32), 200, 0, 0);
}

TEST_F(SdlDrawerTest, ClipRectanglesLimitTheirCommands) {
    list.setClip({0, 0, 20, 64});
    quad(TextureStore::kWhite, 0, 0, 64, 64, Color{0, 1, 0, 1});
    list.setClip({0, 0, 0, 64});  // empty: skipped
    quad(TextureStore::kWhite, 0, 0, 64, 64, Color{1, 0, 0, 1});
    drawOnGrey();
    expectColor(pixel(10, 10), 0, 255, 0);
    expectColor(pixel(40, 10), 128, 128, 128);
}

TEST_F(SdlDrawerTest, AClippedTexturedQuadShowsTheRightPartOfItsTexture) {
    Texture halves;
    halves.width = 2;
    halves.height = 1;
    halves.rgba = {255, 0, 0, 255, 0, 0, 255, 255};  // red, then blue
    int id = textures.add(halves);
    // Pixel 40 lies 40.5 / 64 = 0.63 of the way across the whole quad, past the middle and so
    // mostly blue. Were the texture squeezed into the clip instead, it would lie at 8.5 / 32 =
    // 0.27 and show red; pixel 60 would be blue either way.
    list.setClip({32, 0, 32, 64});
    quad(id, 0, 0, 64, 64);
    drawOnGrey();
    expectColor(pixel(10, 32), 128, 128, 128);
    expectColor(pixel(60, 32), 0, 0, 255, 8);
    // Three quarters across the texture: nearer the blue half, so the cut kept the texture's mapping.
    EXPECT_GT(pixel(40, 32).b, pixel(40, 32).r);
}

TEST_F(SdlDrawerTest, ATextureWhosePixelsDoNotMatchItsSizeIsSkippedWithOneLine) {
    Texture broken = solid(4, 255, 0, 0);
    // 4 x 4 pixels need 64 bytes. Both draws below meet the mismatch, but it is logged once.
    broken.rgba.resize(10);
    int id = textures.add(broken);
    quad(id, 0, 0, 64, 64);
    drawOnGrey();
    drawOnGrey();
    expectColor(pixel(32, 32), 128, 128, 128);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "error Cannot draw texture 1 (4 x 4): its pixels do not match its size");
}

TEST_F(SdlDrawerTest, CommandsNamingNoTextureInTheStoreAreSkipped) {
    quad(99, 0, 0, 64, 64, Color{1, 0, 0, 1});
    drawOnGrey();
    expectColor(pixel(32, 32), 128, 128, 128);
}

struct Clip {
    const char* name;
    ClipRect clip;
    SDL_Rect pixels;
};

class PixelClip : public ::testing::TestWithParam<Clip> {};

TEST_P(PixelClip, CoversTheClipsPixelsWithinTheOutput) {
    // Edges round outwards, then are held within the output. For "Fractional", x runs from 10.5 to
    // 110.5, which becomes 10 to 111, a width of 101. A clip wholly outside ends up with no width,
    // not a negative one.
    SDL_Rect r = pixelClip(GetParam().clip, 1080, 1920);
    SDL_Rect e = GetParam().pixels;
    EXPECT_EQ(std::vector<int>({r.x, r.y, r.w, r.h}), std::vector<int>({e.x, e.y, e.w, e.h}));
}

INSTANTIATE_TEST_SUITE_P(
    Rects, PixelClip,
    ::testing::Values(Clip{"Unbounded", {0, 0, 1e9f, 1e9f}, {0, 0, 1080, 1920}},
                      Clip{"Fractional", {10.5f, 20.25f, 100, 50.5f}, {10, 20, 101, 51}},
                      Clip{"PastTheLowerLeft", {-50, -50, 100, 100}, {0, 0, 50, 50}},
                      Clip{"PastTheUpperRight", {1000, 1900, 500, 500}, {1000, 1900, 80, 20}},
                      Clip{"OutsideTheOutput", {2000, 0, 10, 10}, {1080, 0, 0, 10}},
                      Clip{"Empty", {0, 0, 0, 0}, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sd
