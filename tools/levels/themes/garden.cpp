// The garden: a fence before the hills, a lawn with stepping stones, flowers and garden animals.
#include "levels/themes/theme.h"
#include "levels/themes/theme_makers.h"
#include "raster/steady_math.h"

#include <cmath>

namespace sd::assets {

namespace {

using C = Color;
using P = PropType;
constexpr float W = kPictureWidth;

// Scatters tufts between top + 40 and 770, so `top` must stay below 730. The blades are a darker
// shade of the variant's own grass, which keeps them visible on a night or winter lawn too.
void paintTufts(Painter& painter, Random& random, float top, Variant variant) {
    Color blade = darker(daylight(variant).grass, 0.25f);
    for (int i = 0; i < 24; ++i) {
        Vec2 at{random.range(0, W), random.range(top + 40, 770)};
        // Both blades grow from the same root, one leaning left and one right, with slightly
        // different heights so the tuft does not look mirrored.
        painter.stroke({at, at + Vec2{-4, -14}}, blade, 3);
        painter.stroke({at, at + Vec2{5, -12}}, blade, 3);
    }
}

// Stepping stones from the horizon at `x` down to the picture's foot, larger as they come nearer.
void paintStones(Painter& painter, float fromY, float x, Color stone) {
    // Half the width of a stone is twice this size. It grows by a fifth per stone, so the steps
    // lengthen and the loop reaches the foot of the picture after few stones.
    float size = 12;
    for (int i = 0; fromY < kPictureHeight + 10; ++i) {
        // Adding `size` keeps the whole stone below fromY. The sideways sway is at most 50: the
        // first stone lies at x, the second about 36 to the right, the third 50.
        Vec2 at{x + 50 * steadySin(i * 0.8f), fromY + size};
        painter.outlined(Path::ellipse(at, size * 2.0f, size * 0.8f), stone, softInk(kInk, stone), 3);
        // The step uses the size of the stone just painted, so it must come before the growth
        // below. From fromY = 400 the first stone is centred at 412, then fromY becomes 427.6 and
        // size 14.4, which puts the second at 442.
        fromY += size * 2.3f;
        size *= 1.2f;
    }
}

// The rails go first so the pickets cover them. Pickets are 24 wide on a pitch of 46, leaving gaps
// of 22 in which the rails and the hills behind show.
void paintFence(Painter& painter, float top, float bottom, Color wood) {
    Color line = softInk(kInk, wood);
    painter.outlined(Path::rect(-10, top + 18, W + 20, 14), wood, line, 3);
    painter.outlined(Path::rect(-10, bottom - 30, W + 20, 14), wood, line, 3);
    for (float x = 14; x < W; x += 46) {
        painter.outlined(
            Path::polygon({{x, top + 10}, {x + 12, top}, {x + 24, top + 10}, {x + 24, bottom}, {x, bottom}}),
            wood, line, 3);
    }
}

// Paints from far to near, each layer hiding the lower edge of the one before. The hills' crest
// stays between h - 96 and h - 44, so it shows partly through the fence and may rise just above
// it.
void gardenScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    paintDaylightSky(painter, random, variant, h);
    paintHills(painter, random, h - 70, h, 26, daylight(variant).hills, kInk);
    paintFence(painter, h - 90, h + 10, C::hex(0xFFF8E7));
    // Starts 10 above the horizon to bury the feet of the pickets, which reach h + 10. The lower
    // rail ends at h - 6, so its last 4 units sink into the grass as well.
    paintLawn(painter, h - 10, variant, kInk);
    paintTufts(painter, random, h, variant);
    // The stones come last, so they lie over any tufts in their way.
    paintStones(painter, h, layout.landmark, C::hex(0xD9D4CC));
}

}  // namespace

Theme gardenTheme(const Layout& layout, Variant variant) {
    // Spans in the list stay in min-to-max order for h from 290 (the sun, 170 to h - 120) to 565
    // (snails, watering can, hedgehogs and acorns, up from h + 200 to 765). The variant affects
    // just the scenery; the props and their colours are the same in all of them.
    float h = layout.horizon;
    return {
        "garden",
        {kInk, 4},
        sceneryOf(gardenScenery, layout, variant),
        {
            {{P::Sun, 0, {90, 910}, {170, h - 120}, {110, 130}, {1, 1}}, {{kSunYellow}, {kSunRays}}},
            {{P::Cloud, 0, {60, 940}, {100, h - 150}, {60, 90}, {3, 4}}, {{kWhiteCloud}, {kWhiteCloud}}},
            {{P::Bird, 1, {80, 920}, {130, h - 140}, {45, 55}, {2, 3}},
             {{C::hex(0x5DA9E9), C::hex(0xF67E9B)}, {C::hex(0xFFC857)}}},
            {{P::Butterfly, 1, {80, 920}, {h - 190, h - 80}, {60, 75}, {2, 3}},
             {{C::hex(0xFF8FB1), C::hex(0x8FD3F4), C::hex(0xFFC857)}, {C::hex(0xFFFFFF), C::hex(0x6A4C93)}}},
            {{P::Balloon, 1, {80, 920}, {150, h - 140}, {80, 95}, {1, 2}}, {kBright, kBright}},
            {{P::RoundTree, 1, {100, 900}, {h + 20, h + 40}, {230, 270}, {1, 2}},
             {kLeafGreens, {C::hex(0xFF6B6B), C::hex(0xFFB347)}}},
            {{P::Bush, 1, {60, 940}, {h + 40, h + 80}, {90, 120}, {2, 3}},
             {kLeafGreens, {C::hex(0xE94F6B), C::hex(0x6A4C93)}}},
            {{P::Birdhouse, 1, {120, 880}, {h + 60, h + 80}, {170, 200}, {1, 1}},
             {{C::hex(0xF4A261)}, {C::hex(0xE76F51)}}},
            {{P::Flower, 2, {40, 960}, {h + 130, 760}, {110, 150}, {4, 5}},
             {kFlowerColours, {C::hex(0xFFC857), C::hex(0xF4845F)}}},
            {{P::Tulip, 2, {40, 960}, {h + 150, 760}, {100, 120}, {2, 3}}, {kFlowerColours, {kWhiteCloud}}},
            {{P::Mushroom, 2, {60, 940}, {h + 160, 760}, {60, 80}, {2, 3}},
             {{C::hex(0xE94F4F), C::hex(0xF4A261)}, {kWhiteCloud}}},
            {{P::Snail, 2, {80, 920}, {h + 200, 765}, {60, 70}, {1, 2}},
             {{C::hex(0xF4A261), C::hex(0xB68CEB)}, {kWhiteCloud}}},
            {{P::WateringCan, 2, {80, 920}, {h + 200, 765}, {80, 90}, {1, 1}},
             {{C::hex(0x5DA9E9), C::hex(0x4CC9A6)}, {C::hex(0xFFC857)}}},
            {{P::Cat, 2, {60, 940}, {h + 150, 760}, {75, 85}, {1, 1}},
             {{C::hex(0xF4A261), C::hex(0x9E9E9E), C::hex(0x5B4B49)}, {C::hex(0x8A5A3B)}}},
            {{P::Rabbit, 2, {80, 920}, {h + 150, 760}, {80, 90}, {1, 2}},
             {{C::hex(0xD9CBB8), C::hex(0xFFFFFF), C::hex(0xA1887F)}, {C::hex(0xFFFFFF)}}},
            {{P::Hedgehog, 2, {80, 920}, {h + 200, 765}, {60, 70}, {1, 2}},
             {{C::hex(0x8D6E63)}, {C::hex(0xF1DEC4)}}},
            {{P::Hen, 2, {60, 940}, {h + 150, 760}, {75, 85}, {1, 2}},
             {{C::hex(0xFFFFFF), C::hex(0xC68B59)}, {C::hex(0xE94F4F)}}},
            {{P::Bench, 1, {100, 900}, {h + 40, h + 60}, {110, 130}, {1, 1}},
             {{C::hex(0xC98B5B), C::hex(0x5DA9E9)}, {C::hex(0x3D405B)}}},
            {{P::Beehive, 1, {100, 900}, {h + 50, h + 70}, {100, 120}, {1, 1}},
             {{C::hex(0xFFC857), C::hex(0xF4A261)}, {C::hex(0x8A5A3B)}}},
            {{P::Wheelbarrow, 2, {80, 920}, {h + 160, 760}, {90, 110}, {1, 1}},
             {{C::hex(0xE94F4F), C::hex(0x5DA9E9)}, {C::hex(0x8A5A3B)}}},
            {{P::Frog, 2, {80, 920}, {h + 180, 765}, {60, 70}, {1, 2}},
             {{C::hex(0x7BD389), C::hex(0x4FAE5A)}, {C::hex(0xFFF1D6)}}},
            {{P::Acorn, 2, {60, 940}, {h + 200, 765}, {50, 60}, {1, 2}},
             {{C::hex(0xC68B59)}, {C::hex(0x8A5A3B)}}},
        }};
}

}  // namespace sd::assets
