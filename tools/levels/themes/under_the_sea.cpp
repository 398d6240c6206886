// Under the sea: water deepening in bands over a reef and a sandy bed, and the life of the sea.
#include "levels/themes/theme.h"
#include "levels/themes/theme_makers.h"
#include "raster/steady_math.h"

#include <cmath>

namespace sd::assets {

namespace {

using C = Color;
using P = PropType;
// Paints an underwater scene from back to front and lists the sea objects that can stand in it.
// seaScenery lays down the water, then distant hills, a reef at the landmark, and last the sand,
// which hides the lower edges of what came before. seaTheme returns that painter bound to the
// layout and variant, with a table whose heights follow the same horizon. The objects' x ranges
// ignore the landmark, so they may stand in front of the reef.
constexpr float W = kPictureWidth;

// Serves both the scenery outlines and the theme's own ink, in every variant, Night included.
const Color kSeaInk = C::hex(0x173A5E);

const std::vector<Color> kFish = {C::hex(0xFF9F43), C::hex(0xFFD45C), C::hex(0xF67E9B), C::hex(0xB68CEB),
                                  C::hex(0x4CC9A6)};

// Water of one colour a band, deepening: flat bands keep the picture small to download.
void seaScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    // Only Morning and Night have water of their own; Noon, Sunset, Autumn and Winter share the
    // last colour.
    Color shallow = variant == Variant::Morning ? C::hex(0x7FDCCF)
                    : variant == Variant::Night ? C::hex(0x3C6FB0)
                                                : C::hex(0x6FD3EC);
    Color deep = variant == Variant::Night ? C::hex(0x173E78) : C::hex(0x2478B5);
    constexpr int kBands = 6;
    for (int band = 0; band < kBands; ++band) {
        float top = band * h / kBands;
        // Each band is a pixel taller than its step, so the next one overlaps it and no seam
        // shows. Dividing by 5.0 rather than 6 makes the mix run the full way from shallow to
        // deep: 0, 0.2, 0.4, 0.6, 0.8, 1.
        painter.fill(Path::rect(0, top, W, h / kBands + 1), mix(shallow, deep, band / (kBands - 1.0f)));
    }
    // Filled down to h + 40, well below the lowest point of the sand's edge at h + 14, so no gap
    // opens between hills and sand.
    paintHills(painter, random, h - 60, h + 40, 40, mix(deep, C::hex(0x3E86B8), 0.5f), kSeaInk);
    // A reef of rock at the landmark, with a dark arch a fish could swim through.
    float x = layout.landmark;
    Color reef = C::hex(0x7F8FB0);
    Path rock;
    rock.moveTo({x - 150, h + 20})
        .quadTo({x - 140, h - 150}, {x - 20, h - 170})
        .quadTo({x + 120, h - 180}, {x + 150, h + 20})
        .close();
    painter.outlined(rock, reef, softInk(kSeaInk, reef), 3);
    // The arch reaches down to h + 50; the sand painted afterwards cuts off its lower part and
    // makes it stand on the sea bed.
    painter.fill(Path::ellipse({x, h - 10}, 55, 60), darker(reef, 0.45f));
    std::vector<Vec2> floor;
    for (int fx = -20; fx <= W + 20; fx += 20) {
        // The edge swings at most 14 pixels either side of the horizon, with a wave about 483
        // pixels long, or roughly two across the picture. The random shift at each point roughens
        // it slightly.
        floor.push_back({static_cast<float>(fx), h + 14 * steadySin(fx * 0.013f + random.range(0, 0.3f))});
    }
    // These two corners close the shape below the picture's foot at 780, so that outline stays out
    // of sight.
    floor.push_back({W + 20, 800});
    floor.push_back({-20, 800});
    Color sand = C::hex(0xF2D49B);
    painter.outlined(Path::polygon(floor), sand, softInk(kSeaInk, sand), 3);
    for (int i = 0; i < 20; ++i) {
        // Starting at h + 30 keeps the grains clear of the sand's wavy edge, and ending at 775
        // keeps them whole at the foot.
        painter.fill(Path::circle({random.range(0, W), random.range(h + 30, 775)}, 2.5f), C::hex(0xD2A867));
    }
}

}  // namespace

Theme seaTheme(const Layout& layout, Variant variant) {
    float h = layout.horizon;
    // The y ranges stay in order for a horizon from 450 to 695: the Jellyfish row needs h - 300 to
    // reach 150, and the Crab row needs h + 75 to stay within 770.
    return {"under the sea",
            {kSeaInk, 4},
            sceneryOf(seaScenery, layout, variant),
            {
                {{P::Jellyfish, 1, {80, 920}, {150, h - 300}, {90, 110}, {1, 2}},
                 {{C::hex(0xF7A1C4), C::hex(0xC3A6F2)}, {C::hex(0xF7A1C4)}}},
                {{P::Bubbles, 1, {60, 940}, {140, h - 200}, {70, 90}, {2, 3}},
                 {{C::hex(0xDFF6FF)}, {Color::white()}}},
                {{P::Fish, 1, {80, 920}, {150, h - 120}, {65, 100}, {4, 5}},
                 {kFish, {Color::white(), C::hex(0x3D5A80)}}},
                {{P::Turtle, 1, {80, 920}, {200, h - 110}, {80, 100}, {1, 2}},
                 {{C::hex(0x9BD770), C::hex(0x7CC4A4)}, {C::hex(0xA9744F), C::hex(0x6A8F3A)}}},
                {{P::Submarine, 1, {100, 900}, {200, h - 180}, {80, 95}, {1, 1}},
                 {{C::hex(0xFFC857), C::hex(0xE9724C)}, {C::hex(0x8FD3F4)}}},
                {{P::Anchor, 1, {80, 920}, {h + 20, h + 40}, {110, 130}, {1, 1}},
                 {{C::hex(0x8E9AAF), C::hex(0x5B6B8C)}, {C::hex(0xE8C07D)}}},
                {{P::Octopus, 2, {80, 920}, {h + 50, h + 90}, {90, 110}, {1, 2}},
                 {{C::hex(0xC36FD1), C::hex(0xF67E9B), C::hex(0xFF9F43)}, {C::hex(0xFFF1D6)}}},
                {{P::Seaweed, 1, {60, 940}, {h + 10, h + 30}, {150, 200}, {1, 2}},
                 {{C::hex(0x3BAA6E), C::hex(0x66C46E)}, {C::hex(0x2E8B57)}}},
                {{P::Rock, 1, {60, 940}, {h + 10, h + 30}, {70, 90}, {1, 2}},
                 {{C::hex(0x8E9AAF)}, {Color::white()}}},
                {{P::Chest, 1, {100, 900}, {h + 30, h + 40}, {110, 130}, {1, 1}},
                 {{C::hex(0xA9744F)}, {C::hex(0xFFC857)}}},
                {{P::Coral, 2, {60, 940}, {h + 50, h + 90}, {100, 130}, {1, 2}},
                 {{C::hex(0xFF7F7F), C::hex(0xF49D37), C::hex(0xC36FD1)}, {C::hex(0xFFF1D6)}}},
                {{P::Starfish, 2, {60, 940}, {h + 60, 765}, {70, 85}, {1, 2}},
                 {{C::hex(0xF4845F), C::hex(0xFFB347)}, {C::hex(0xFFF1D6)}}},
                {{P::Shell, 2, {60, 940}, {h + 70, 770}, {55, 65}, {1, 2}},
                 {{C::hex(0xFFD6C9), C::hex(0xFFF1D6)}, {C::hex(0xF4A261)}}},
                {{P::Crab, 2, {80, 920}, {h + 75, 770}, {70, 80}, {1, 2}},
                 {{C::hex(0xF25C54)}, {Color::white()}}},
            }};
}

}  // namespace sd::assets
