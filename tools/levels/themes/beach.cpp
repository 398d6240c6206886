// The beach: the sea along the horizon with a jetty, the sand below it.
#include "levels/themes/theme.h"
#include "levels/themes/theme_makers.h"
#include "raster/steady_math.h"

#include <cmath>

namespace sd::assets {

namespace {

using C = Color;
using P = PropType;
constexpr float W = kPictureWidth;

// The sea along the horizon, the sand below it, and a wooden jetty out into the water at the landmark.
void beachScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    float seaTop = h - 110;
    // The sky runs 10 units below the top of the sea, so no gap can show between them.
    paintDaylightSky(painter, random, variant, seaTop + 10);
    Color sea = variant == Variant::Sunset ? C::hex(0x4A9CC9) : C::hex(0x3FA7D6);
    // Wider than the picture on both sides, so the outline's upright ends fall outside it. The
    // lower edge at h + 40 is later covered by the sand.
    painter.outlined(Path::rect(-10, seaTop, W + 20, 150),
                     Paint::linear({0, seaTop}, lighter(sea, 0.15f), {0, h + 20}, darker(sea, 0.2f)),
                     softInk(kInk, sea), 3);
    for (int i = 0; i < 9; ++i) {
        // The numbers come from the shared random source in a fixed order, so adding, removing or
        // reordering a draw changes what is painted after it. A wave is 40 wide, and the limit of
        // W - 60 keeps it 20 clear of the right edge.
        float x = random.range(0, W - 60);
        float y = random.range(seaTop + 25, h - 15);
        painter.stroke(quadPoints({x, y}, {x + 20, y - 8}, {x + 40, y}, 8), C::hex(0xE6F7FF), kWaveWidth);
    }
    Color wood = C::hex(0xC8935E);
    float x = layout.landmark;
    for (float post : {x - 34, x + 22}) {
        painter.outlined(Path::rect(post, seaTop + 40, 12, 70), darker(wood, 0.2f), kInk, 3);
    }
    // The deck widens from 80 at its far end to 120 at the near one, as if seen in perspective. It
    // runs down to h + 40 and the sand is painted afterwards, so its near end vanishes under the
    // beach.
    painter.outlined(
        Path::polygon({{x - 40, seaTop + 30}, {x + 40, seaTop + 30}, {x + 60, h + 40}, {x - 60, h + 40}}),
        wood, kInk, 3);
    std::vector<Vec2> shore;
    for (int sx = -20; sx <= W + 20; sx += 20) {
        // The waterline swings 10 units above and below the horizon value, one full wave taking
        // about 314 units; near sx 80 it is at its lowest, h + 10.
        shore.push_back({static_cast<float>(sx), h + 10 * steadySin(sx * 0.02f)});
    }
    // Both closing corners lie below the picture's height of 780 and outside its sides, so only
    // the waterline's outline can be seen.
    shore.push_back({W + 20, 800});
    shore.push_back({-20, 800});
    Color sand = C::hex(0xF7D9A0);
    painter.outlined(Path::polygon(shore),
                     Paint::linear({0, h}, C::hex(0xFBE3B0), {0, kPictureHeight}, C::hex(0xEEC583)),
                     softInk(kInk, sand), 3);
    for (int i = 0; i < 30; ++i) {
        // The grains start at h + 40, below the lowest point of the waterline, so none lands on
        // the sea. The braces make the x draw come before the y draw, which keeps the result the
        // same for the same random sequence.
        painter.fill(Path::circle({random.range(0, W), random.range(h + 40, 775)}, 2.5f), C::hex(0xE0B676));
    }
}

}  // namespace

Theme beachTheme(const Layout& layout, Variant variant) {
    // The table measures heights from the horizon, so the objects move with the scenery: things of
    // the sky stop at h - 160 or higher, above the sea's top at h - 110, boats stand on the water
    // just above h, and the rest starts at h + 110 on the sand. The ranges keep their lower end
    // first only for a horizon between 350, where the kite's closes, and 540, where the bucket's
    // and the sandcastle's do. At 400 the kite has 170 to 220 and the bucket 630 to 770.
    float h = layout.horizon;
    // The boats sail in the layer of the palms, so that they keep clear of them: a hull just showing
    // under a palm leaf would leave a thin light sliver that shimmers when the picture is shown small.
    return {
        "beach",
        {kInk, 4},
        sceneryOf(beachScenery, layout, variant),
        {
            {{P::Sun, 0, {90, 910}, {150, h - 160}, {110, 130}, {1, 1}}, {{kSunYellow}, {kSunRays}}},
            {{P::Cloud, 0, {60, 940}, {90, h - 200}, {55, 80}, {2, 3}}, {{kWhiteCloud}, {kWhiteCloud}}},
            {{P::Bird, 1, {80, 920}, {150, h - 190}, {45, 55}, {2, 3}},
             {{C::hex(0xFFFFFF)}, {C::hex(0xB0BEC5)}}},
            {{P::Kite, 1, {80, 920}, {170, h - 180}, {110, 130}, {1, 1}}, {kBright, kBright}},
            {{P::Sailboat, 1, {80, 920}, {h - 40, h - 25}, {110, 130}, {1, 2}},
             {{C::hex(0xE9724C), C::hex(0x5DA9E9)}, {C::hex(0xE94F4F), C::hex(0x4CC9A6)}}},
            {{P::Palm, 1, {60, 940}, {h + 110, h + 140}, {280, 300}, {1, 2}},
             {{C::hex(0x4FAE5A)}, {C::hex(0x7A4E2D)}}},
            {{P::Umbrella, 1, {100, 900}, {h + 140, h + 170}, {200, 230}, {1, 2}},
             {{C::hex(0xE94F4F), C::hex(0x5DA9E9)}, {C::hex(0xFFFFFF), C::hex(0xFFC857)}}},
            {{P::Ball, 2, {80, 920}, {h + 180, 760}, {80, 100}, {1, 2}},
             {{C::hex(0xE94F4F), C::hex(0x5DA9E9)}, {C::hex(0xFFC857), C::hex(0x4CC9A6)}}},
            {{P::Sandcastle, 2, {100, 900}, {h + 220, 760}, {120, 140}, {1, 1}},
             {{C::hex(0xF2C46D)}, {C::hex(0xE94F4F)}}},
            {{P::Bucket, 2, {80, 920}, {h + 230, 770}, {80, 90}, {1, 2}},
             {{C::hex(0x4CC9A6), C::hex(0xF67E9B)}, {C::hex(0xFFC857)}}},
            {{P::Crab, 2, {80, 920}, {h + 180, 770}, {60, 70}, {1, 2}}, {{C::hex(0xF25C54)}, {kWhiteCloud}}},
            {{P::Shell, 2, {60, 940}, {h + 170, 770}, {50, 60}, {2, 3}},
             {{C::hex(0xFFD6C9), C::hex(0xFFF1D6)}, {C::hex(0xF4A261)}}},
            {{P::Starfish, 2, {60, 940}, {h + 170, 770}, {65, 75}, {1, 2}},
             {{C::hex(0xF4845F), C::hex(0xFFB347)}, {C::hex(0xFFF1D6)}}},
            {{P::Duck, 2, {80, 920}, {h + 180, 770}, {70, 80}, {1, 1}},
             {{C::hex(0xFFD45C)}, {C::hex(0xF4845F)}}},
            {{P::Surfboard, 1, {80, 920}, {h + 140, h + 180}, {130, 160}, {1, 2}},
             {kBright, {C::hex(0xFFFFFF)}}},
            {{P::Lifebuoy, 2, {80, 920}, {h + 160, 760}, {70, 85}, {1, 1}},
             {{C::hex(0xFFFFFF)}, {C::hex(0xE94F4F)}}},
            {{P::Turtle, 2, {80, 920}, {h + 190, 770}, {75, 90}, {1, 2}},
             {{C::hex(0x9BD770), C::hex(0x7CC4A4)}, {C::hex(0xA9744F)}}},
            {{P::Anchor, 2, {80, 920}, {h + 170, 760}, {90, 110}, {1, 1}},
             {{C::hex(0x8E9AAF)}, {C::hex(0xE8C07D)}}},
            {{P::Campfire, 2, {100, 900}, {h + 200, 760}, {80, 95}, {1, 1}},
             {{C::hex(0x8A5A3B)}, {C::hex(0xFF9F43)}}},
        }};
}

}  // namespace sd::assets
