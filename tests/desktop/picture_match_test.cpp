// The two pictures of every level in the level table, on the play screen at a phone's widths and
// drawn by the headless rasteriser and by SDL's software renderer, look the same outside their
// difference areas, upright and turned. Were the two at different fractions of a pixel on screen,
// their outlines would fall differently between the pixels, and a picture drawn smaller than its
// pixels without averaging what each screen pixel covers would show a detail one or two texels wide
// in one picture and lose it in the other: false differences.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "gameplay/zoom_tip.h"
#include "levels/level_table.h"
#include "menus/main_menu.h"
#include "platform/backends/desktop/sdl_draw.h"
#include "platform/draw/rasterizer.h"
#include "platform/scene/object.h"
#include "platform/content/resources.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/test_game.h"
#include "platform/testing/recording_log.h"

namespace sd::test {
namespace {

constexpr PackedColor kBlack = 0xff000000u;

Canvas8 drawnByRasteriser(const DrawList& list, TextureStore& textures, int width, int height) {
    Canvas8 canvas = filledCanvas(width, height, kBlack);
    rasterize(list, textures, canvas);
    return canvas;
}

Canvas8 drawnBySdlSoftware(const DrawList& list, TextureStore& textures, int width, int height) {
    Canvas8 canvas{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(canvas.rgba.data(), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    EXPECT_NE(renderer, nullptr) << SDL_GetError();
    if (renderer) {
        RecordingLog log;
        SdlDrawer drawer(renderer, log);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        drawer.draw(list, textures);
        SDL_RenderPresent(renderer);
        SDL_DestroyRenderer(renderer);
    }
    SDL_FreeSurface(surface);
    return canvas;
}

using Renderer = Canvas8 (*)(const DrawList&, TextureStore&, int, int);

struct Case {
    const char* name;
    Renderer draw;
    int width, height;  // the screen's
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

Rect topLeftRect(const SceneObject& o) {
    Rect r = o.rect()->screenRect();
    r.y = static_cast<float>(o.world().screen().height) - (r.y + r.height);
    return r;
}

// How far one pixel is from what the other picture shows around the same place: by how much, in
// the channel where it is most, it lies outside the range of that picture's pixel there and its
// eight neighbours. Drawing a picture a fraction of a pixel further along blends each pixel with
// its neighbours, which stays within that range; a detail shown in one and lost in the other does
// not.
int outsideNeighbours(const Canvas8& canvas, int x, int y, const Canvas8& other, int otherX, int otherY) {
    int worst = 0;
    for (int c = 0; c < 3; ++c) {
        int low = 255, high = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int value = other.rgba[(std::size_t(otherY + dy) * other.width + otherX + dx) * 4 + c];
                low = std::min(low, value);
                high = std::max(high, value);
            }
        }
        const int value = canvas.rgba[(std::size_t(y) * canvas.width + x) * 4 + c];
        worst = std::max({worst, value - high, low - value});
    }
    return worst;
}

struct Mismatch {
    int worst = 0;     // the largest distance of a pixel from the other picture
    int x = 0, y = 0;  // in the top picture's pixels, where it is
    int over = 0;      // pixels further than the tolerance
};

// The top picture against the bottom one, pixel by pixel, both ways, but for the difference areas
// (grown by two pixels for the filter's reach) and the pixels along the pictures' edges.
Mismatch compare(const Canvas8& screen, Rect top, Rect bottom, float scale,
                 const std::vector<assets::LevelDifference>& differences, int tolerance) {
    const int offsetX = static_cast<int>(std::lround(bottom.x - top.x));
    const int offsetY = static_cast<int>(std::lround(bottom.y - top.y));
    // A pixel is compared when it and its neighbours lie whole within both pictures.
    const auto inside = [](Rect r, int x, int y) {
        return x - 1 >= r.x && x + 2 <= r.x + r.width && y - 1 >= r.y && y + 2 <= r.y + r.height;
    };
    Mismatch mismatch;
    for (int y = static_cast<int>(top.y); y < top.y + top.height; ++y) {
        for (int x = static_cast<int>(top.x); x < top.x + top.width; ++x) {
            if (!inside(top, x, y) || !inside(bottom, x + offsetX, y + offsetY)) continue;
            const float pictureX = (x + 0.5f - top.x) / scale, pictureY = (y + 0.5f - top.y) / scale;
            const bool inArea = std::any_of(differences.begin(), differences.end(), [&](const auto& d) {
                return std::fabs(pictureX - d.area.x) < d.area.width / 2 + 2 / scale &&
                       std::fabs(pictureY - d.area.y) < d.area.height / 2 + 2 / scale;
            });
            if (inArea) continue;
            const int distance = std::max(outsideNeighbours(screen, x, y, screen, x + offsetX, y + offsetY),
                                          outsideNeighbours(screen, x + offsetX, y + offsetY, screen, x, y));
            if (distance > tolerance) ++mismatch.over;
            if (distance > mismatch.worst)
                mismatch = {distance, x - int(top.x), y - int(top.y), mismatch.over};
        }
    }
    return mismatch;
}

// The mean colour of the pixels of an image whose centres lie within `area` (all of it when none).
std::array<double, 3> meanColour(int width, int height, const std::vector<std::uint8_t>& rgba,
                                 std::optional<Rect> area = std::nullopt) {
    std::array<double, 3> sum{};
    int count = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (area && !area->contains({x + 0.5f, y + 0.5f})) continue;
            ++count;
            for (int c = 0; c < 3; ++c) sum[c] += rgba[(std::size_t(y) * width + x) * 4 + c];
        }
    }
    for (double& channel : sum) channel /= std::max(count, 1);
    return sum;
}

class PictureMatch : public testing::TestWithParam<Case> {};

TEST_P(PictureMatch, BothPicturesOfEveryLevelLookTheSameOutsideTheirDifferences) {
    // The play screen draws both pictures from whole screen pixels, so the two are filtered alike
    // pixel for pixel and differ only by rounding. Details lost to skipped texels, or outlines
    // falling differently between pixels, differ by much more.
    constexpr int kTolerance = 2;
    std::string error;
    const std::optional<std::vector<assets::LevelRecord>> levels =
        assets::readLevelTable(std::string(SPOTDIFF_CONTENT_DIR) + "/levels.json", error);
    ASSERT_TRUE(levels) << error;
    ASSERT_FALSE(levels->empty());

    const Case& c = GetParam();
    const Screen screen{c.width, c.height, {0, 0, float(c.width), float(c.height)}, false};
    // A player who has had the zoom's tip, which lies over the first level's bottom picture until then.
    TestGame game(SPOTDIFF_CONTENT_DIR, screen,
                  {{"level", static_cast<int>(levels->size())}, {ZoomTip::kSeenKey, 1}});
    for (const assets::LevelRecord& level : *levels) {
        SCOPED_TRACE("level " + std::to_string(level.number));
        ASSERT_TRUE(game.load("MainMenu"));
        ASSERT_NE(game.behaviour<MainMenu>(), nullptr);
        game.behaviour<MainMenu>()->ChangeScene(level.number);
        game.wait(1.5f);
        SceneObject* top = game.find("GamePlay/Top");
        SceneObject* bottom = game.find("GamePlay/Bottom");
        ASSERT_TRUE(top && bottom);
        const SpriteRef& picture = top->get<Image>()->sprite;
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->path, "Top/Level_top_" + std::to_string(level.number));
        EXPECT_EQ(bottom->get<Image>()->sprite->path, "Bottom/Level_bottom_" + std::to_string(level.number));

        const Rect topRect = topLeftRect(*top), bottomRect = topLeftRect(*bottom);
        const float scale = topRect.width / static_cast<float>(picture->width);
        TextureStore& textures = game.app().resources().textures();
        Canvas8 frame = c.draw(game.app().drawList(), textures, c.width, c.height);
        // The picture is drawn where the layout puts it: it has the colours of its file there.
        const Texture& file = textures.get(picture->texture);
        const std::array<double, 3> fileMean = meanColour(file.width, file.height, file.rgba);
        const std::array<double, 3> shownMean = meanColour(frame.width, frame.height, frame.rgba, topRect);
        for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(shownMean[channel], fileMean[channel], 3);
        const Mismatch mismatch = compare(frame, topRect, bottomRect, scale, level.differences, kTolerance);
        EXPECT_EQ(mismatch.over, 0) << mismatch.over << " pixels differ by more than " << kTolerance
                                    << "; the most, " << mismatch.worst << ", at (" << mismatch.x << ", "
                                    << mismatch.y << ") in the top picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, PictureMatch,
                         testing::Values(Case{"Rasteriser486", drawnByRasteriser, 486, 864},
                                         Case{"Rasteriser720", drawnByRasteriser, 720, 1280},
                                         Case{"Rasteriser1080", drawnByRasteriser, 1080, 1920},
                                         Case{"SdlSoftware486", drawnBySdlSoftware, 486, 864},
                                         Case{"SdlSoftware720", drawnBySdlSoftware, 720, 1280},
                                         Case{"SdlSoftware1080", drawnBySdlSoftware, 1080, 1920},
                                         Case{"Rasteriser390", drawnByRasteriser, 390, 844},
                                         Case{"RasteriserTurned844", drawnByRasteriser, 844, 390},
                                         Case{"SdlSoftwareTurned844", drawnBySdlSoftware, 844, 390},
                                         Case{"RasteriserTurned1280", drawnByRasteriser, 1280, 720}),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace sd::test
