// How long the headless backend takes to draw a full portrait frame in software: a textured
// background, the two pictures to compare, a few hundred icons and panels, and the texts; and how
// long a level picture takes to shrink to the size the smallest window shows it at.
#include <benchmark/benchmark.h>

#include <cmath>

#include "platform/draw/area_filter.h"
#include "platform/draw/font.h"
#include "platform/draw/rasterizer.h"

namespace sd {
namespace {

constexpr int kScreenWidth = 1080, kScreenHeight = 1920;

// A smooth opaque picture, or an icon: a disc on transparent texels.
Texture makeTexture(int width, int height, bool disc) {
    Texture texture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool inside = std::hypot(x - width / 2.0f, y - height / 2.0f) < width / 2.0f;
            texture.rgba.insert(texture.rgba.end(),
                                {std::uint8_t(x * 255 / width), std::uint8_t(y * 255 / height), 160,
                                 std::uint8_t(!disc || inside ? 255 : 0)});
        }
    }
    return texture;
}

void addRect(DrawList& list, int texture, float x, float y, float width, float height, PackedColor color) {
    list.addQuad(texture, {{x, y, 0, 0, color},
                           {x + width, y, 1, 0, color},
                           {x + width, y + height, 1, 1, color},
                           {x, y + height, 0, 1, color}});
}

void fullFrame(benchmark::State& state) {
    TextureStore textures;
    const int background = textures.add(makeTexture(512, 1024, false));
    const int picture = textures.add(makeTexture(1024, 868, false));
    const int icon = textures.add(makeTexture(128, 128, true));
    std::string error;
    std::unique_ptr<Font> font =
        Font::load("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", textures, &error);
    DrawList list;
    addRect(list, background, 0, 0, kScreenWidth, kScreenHeight, 0xffffffffu);
    addRect(list, picture, 20, 140, 1040, 880, 0xffffffffu);
    addRect(list, picture, 20, 1040, 1040, 880, 0xffffffffu);
    for (int i = 0; i < 200; ++i) {
        addRect(list, icon, float(i % 14) * 76, 150 + float(i / 14) * 120, 96, 96, 0xffffffffu);
    }
    for (int i = 0; i < 100; ++i) {
        addRect(list, TextureStore::kWhite, float(i % 10) * 106, float(i / 10) * 190, 100, 60, 0x80ff8040u);
    }
    if (font) {
        font->addText(list, "Level 12", 96, {0, 0, kScreenWidth, 140}, TextAlign::MiddleCenter, 0xffffffffu);
        font->addText(list, "01:59   Found 3/5   Spot the five differences", 48, {0, 1800, kScreenWidth, 120},
                      TextAlign::MiddleCenter, 0xffffffffu);
    }
    Canvas8 canvas = filledCanvas(kScreenWidth, kScreenHeight, 0xff000000u);
    for (auto _ : state) {
        rasterize(list, textures, canvas);
        benchmark::DoNotOptimize(canvas.rgba.data());
    }
    state.counters["quads"] = static_cast<double>(list.indices.size() / 6);
}
BENCHMARK(fullFrame)->Unit(benchmark::kMillisecond);

// A 1000 x 780 picture shown 450 x 351, as at 486 x 864.
void shrinkPicture(benchmark::State& state) {
    const Texture picture = makeTexture(1000, 780, false);
    for (auto _ : state) {
        Texture copy = shrinkTexture(picture, 450, 351);
        benchmark::DoNotOptimize(copy.rgba.data());
    }
}
BENCHMARK(shrinkPicture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sd

BENCHMARK_MAIN();
