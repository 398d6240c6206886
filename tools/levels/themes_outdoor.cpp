// Outdoor themes: the garden, the village street, the forest and the beach.
#include "levels/theme.h"
#include "levels/themes_list.h"

#include <cmath>

namespace sd::assets {

namespace {

using C = Color;
using P = PropType;
// Bands that must cross the whole picture start at -10 and measure W + 20, so that their side
// outlines fall outside it and no vertical line shows at the edges.
constexpr float W = kPictureWidth;

// The forest uses this in place of kInk for its props and for the outlines of its scenery, so both
// change together.
const Color kForestInk = C::hex(0x2E3B2C);
const Color kWhiteCloud = C::hex(0xFFFFFF);
const Color kSunYellow = C::hex(0xFFD45C);
const Color kSunRays = C::hex(0xFFA94D);

// The ground from `top` to the picture's foot, in the variant's grass.
void paintLawn(Painter& painter, float top, Variant variant, Color ink) {
    const Daylight& light = daylight(variant);
    // The height is chosen so that the rectangle ends at kPictureHeight + 20 whatever `top` is,
    // which leaves its top edge as the only outline in view. The gradient ends at the picture's
    // foot instead, so the deep grass is reached within view.
    painter.outlined(Path::rect(-10, top, W + 20, kPictureHeight + 20 - top),
                     Paint::linear({0, top}, light.grass, {0, kPictureHeight}, light.grassDeep),
                     softInk(ink, mix(light.grass, light.grassDeep, 0.4f)), 3);
}

// Each tuft is two strokes leaning apart from one root. Roots start 40 below `top` and blades rise
// at most 14, so in the garden the highest tip lies at h + 26, well under the lawn's edge at h -
// 10. The lower limit of 770 is fixed, so `top` may not exceed 730.
void paintTufts(Painter& painter, Random& random, float top, Variant variant) {
    Color blade = darker(daylight(variant).grass, 0.25f);
    for (int i = 0; i < 24; ++i) {
        Vec2 at{random.range(0, W), random.range(top + 40, 770)};
        painter.stroke({at, at + Vec2{-4, -14}}, blade, 3);
        painter.stroke({at, at + Vec2{5, -12}}, blade, 3);
    }
}

// Stepping stones from the horizon at `x` down to the picture's foot, larger as they come nearer.
void paintStones(Painter& painter, float fromY, float x, Color stone) {
    // The step is 2.3 times the current size, and the size then grows by a fifth. From fromY = h
    // the first stones lie at h + 12, h + 42 and h + 78, with sizes 12, 14.4 and about 17.3. As
    // the steps keep growing, the loop ends for any start.
    float size = 12;
    for (int i = 0; fromY < kPictureHeight + 10; ++i) {
        Vec2 at{x + 50 * std::sin(i * 0.8f), fromY + size};
        painter.outlined(Path::ellipse(at, size * 2.0f, size * 0.8f), stone, softInk(kInk, stone), 3);
        fromY += size * 2.3f;
        size *= 1.2f;
    }
}

// The rails are painted first so that the pickets cross in front of them. The upper rail ends at
// top + 32 and the lower one starts at bottom - 30, so the fence has to be more than 62 high to
// keep them apart; the garden's is 100.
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

// Painted from back to front, each step hiding the lower edge of the one before. The lawn starts
// at h - 10 while the fence reaches h + 10, so the last 20 of each picket sink into the grass. The
// steps share one Random, so reordering them also changes the shapes drawn.
void gardenScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    paintDaylightSky(painter, random, variant, h);
    paintHills(painter, random, h - 70, h, 26, daylight(variant).hills, kInk);
    paintFence(painter, h - 90, h + 10, C::hex(0xFFF8E7));
    paintLawn(painter, h - 10, variant, kInk);
    paintTufts(painter, random, h, variant);
    paintStones(painter, h, layout.landmark, C::hex(0xD9D4CC));
}

// Houses stand along the pavement at the horizon; the road below it has a crossing at the landmark.
void villageScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    const Daylight& light = daylight(variant);
    paintDaylightSky(painter, random, variant, h);
    // The far range lies between h - 170 and h - 90 and the near one between h - 84 and h - 36, so
    // the two crests never meet and a strip of the far hills stays in view.
    paintHills(painter, random, h - 130, h, 40, light.hills, kInk);
    paintHills(painter, random, h - 60, h, 24, light.grass, kInk);
    Color pavement = C::hex(0xE4DCCF);
    painter.outlined(Path::rect(-10, h, W + 20, 60), pavement, softInk(kInk, pavement), 3);
    for (float x = 40; x < W; x += 90) painter.stroke({{x, h + 2}, {x - 20, h + 58}}, C::hex(0xCFC4B3), 3);
    Color road = C::hex(0x7D8597);
    painter.outlined(Path::rect(-10, h + 58, W + 20, kPictureHeight - h), road, softInk(kInk, road), 3);
    float middle = (h + 58 + kPictureHeight) / 2;
    for (float x = 30; x < W; x += 140) {
        // x + 35 is the middle of a 70 wide dash, and the crossing reaches 60 either side of the
        // landmark, so a distance over 120 leaves more than 25 of bare road between them. With the
        // landmark at 500, the dash starting at 450 is dropped (15 away), while the one at 590
        // stays (125 away).
        if (std::fabs(x + 35 - layout.landmark) > 120) {
            painter.fill(Path::roundedRect(x, middle - 5, 70, 10, 5), C::hex(0xF4F1EA));
        }
    }
    for (float y = h + 70; y < kPictureHeight - 10; y += 30) {
        painter.fill(Path::rect(layout.landmark - 60, y, 120, 16), C::hex(0xF4F1EA));
    }
}

void forestScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    const Daylight& light = daylight(variant);
    paintDaylightSky(painter, random, variant, h + 20);
    paintHills(painter, random, h - 140, h + 20, 60, mix(light.hills, C::hex(0xB9CFE0), 0.5f), kForestInk);
    Color far = variant == Variant::Autumn   ? C::hex(0xC98B4B)
                : variant == Variant::Winter ? C::hex(0x9DBFB0)
                                             : C::hex(0x7FB58A);
    // Trees stand 76 apart with bases 80 wide, so they overlap slightly until the random shift of
    // up to 20 each way loosens the row. Their bases reach h + 10, and the lawn painted next
    // covers that last 10.
    for (int i = 0; i < 14; ++i) {
        float x = i * 76.0f + random.range(-20, 20);
        float tall = random.range(120, 180);
        painter.outlined(Path::polygon({{x, h - tall}, {x + 40, h + 10}, {x - 40, h + 10}}), far,
                         softInk(kForestInk, far), 3);
    }
    paintLawn(painter, h, variant, kForestInk);
    float x = layout.landmark;
    Path trail;
    // The trail is 50 wide at the horizon and 310 at the foot, where it reaches further left than
    // right, so it seems to bend as it comes nearer. It ends 10 below the picture to keep its
    // lower outline out of view.
    trail.moveTo({x - 25, h})
        .quadTo({x - 60, h + 130}, {x - 200, kPictureHeight + 10})
        .lineTo({x + 110, kPictureHeight + 10})
        .quadTo({x + 50, h + 130}, {x + 25, h})
        .close();
    Color earth = variant == Variant::Winter ? C::hex(0xE6E1DA) : C::hex(0xE3C79A);
    painter.outlined(trail, earth, softInk(kForestInk, earth), 3);
}

// The sea along the horizon, the sand below it, and a wooden jetty out into the water at the landmark.
void beachScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    // The sand is painted after the sea and the jetty, and its wavy edge cuts off the lower ends
    // of both. Painted earlier, it would leave their straight ends showing.
    float h = layout.horizon;
    float seaTop = h - 110;
    paintDaylightSky(painter, random, variant, seaTop + 10);
    Color sea = variant == Variant::Sunset ? C::hex(0x4A9CC9) : C::hex(0x3FA7D6);
    // The sea is 150 deep and ends at h + 40, below the lowest dip of the shore at h + 10, so
    // water always meets sand.
    painter.outlined(Path::rect(-10, seaTop, W + 20, 150),
                     Paint::linear({0, seaTop}, lighter(sea, 0.15f), {0, h + 20}, darker(sea, 0.2f)),
                     softInk(kInk, sea), 3);
    // A ripple is 40 wide, so its start is kept 60 from the right edge. The lowest one lies at h -
    // 15, 5 above the highest reach of the sand.
    for (int i = 0; i < 9; ++i) {
        float x = random.range(0, W - 60);
        float y = random.range(seaTop + 25, h - 15);
        painter.stroke(quadPoints({x, y}, {x + 20, y - 8}, {x + 40, y}, 8), C::hex(0xE6F7FF), kWaveWidth);
    }
    Color wood = C::hex(0xC8935E);
    float x = layout.landmark;
    for (float post : {x - 34, x + 22}) {
        painter.outlined(Path::rect(post, seaTop + 40, 12, 70), darker(wood, 0.2f), kInk, 3);
    }
    // The deck widens from 80 out at sea to 120 near the viewer for depth. Its near end at h + 40
    // lies under the sand, so the jetty seems to come out of the beach.
    painter.outlined(
        Path::polygon({{x - 40, seaTop + 30}, {x + 40, seaTop + 30}, {x + 60, h + 40}, {x - 60, h + 40}}),
        wood, kInk, 3);
    std::vector<Vec2> shore;
    // The shoreline swings 10 above and below the horizon, one wave in about 314. It has no random
    // part, so the same horizon gives the same shore.
    for (int sx = -20; sx <= W + 20; sx += 20) {
        shore.push_back({static_cast<float>(sx), h + 10 * std::sin(sx * 0.02f)});
    }
    // The right corner comes first because the shoreline was walked from left to right; swapped,
    // the two would make the polygon cross itself.
    shore.push_back({W + 20, 800});
    shore.push_back({-20, 800});
    // This colour only tints the outline. The fill is a gradient between two others, so a new sand
    // needs all three changed.
    Color sand = C::hex(0xF7D9A0);
    painter.outlined(Path::polygon(shore),
                     Paint::linear({0, h}, C::hex(0xFBE3B0), {0, kPictureHeight}, C::hex(0xEEC583)),
                     softInk(kInk, sand), 3);
    for (int i = 0; i < 30; ++i) {
        painter.fill(Path::circle({random.range(0, W), random.range(h + 40, 775)}, 2.5f), C::hex(0xE0B676));
    }
}

}  // namespace

// The variant reaches only the scenery; the list of props is the same for all variants. Each entry
// gives a type, a layer, a range across, a range down and two further ranges, then two lists of
// colours.
Theme gardenTheme(const Layout& layout, Variant variant) {
    float h = layout.horizon;
    // Many ranges have one fixed end and one that moves with the horizon, so h has limits. The
    // sun's {170, h - 120} needs at least 290 and the snail's {h + 200, 765} at most 565 to run
    // from low to high; at h = 500 they give 170 to 380 and 700 to 765. Layer 1 props on the grass
    // stop at h + 80 and layer 2 starts at h + 130, which keeps the rows apart.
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

// Below the sky, props fall into three rows: buildings and trees at the back of the pavement from
// h + 10 to h + 20, smaller things in front of them from h + 36 to h + 44, and those on the road
// from h + 118 down.
Theme villageTheme(const Layout& layout, Variant variant) {
    float h = layout.horizon;
    // What stands on the pavement keeps a clear strip of it to the road, so that no thin light
    // line between two outlines shimmers when the picture is shown small.
    float road = h + 58;
    // At h + 44 the lowest pavement props stop 14 short of the road's edge, and raising that
    // number eats into the strip. The balloon's {200, h - 260} needs a horizon of at least 460 and
    // the bus's {road + 90, 765} at most 617 for their ends to keep their order.
    return {"village street",
            {kInk, 4},
            sceneryOf(villageScenery, layout, variant),
            {
                {{P::Sun, 0, {90, 910}, {150, h - 250}, {110, 120}, {1, 1}}, {{kSunYellow}, {kSunRays}}},
                {{P::Moon, 0, {100, 900}, {170, h - 250}, {110, 130}, {1, 1}},
                 {{C::hex(0xFFE9A8)}, {Color::white()}}},
                {{P::Cloud, 0, {60, 940}, {100, h - 300}, {55, 80}, {2, 3}}, {{kWhiteCloud}, {kWhiteCloud}}},
                {{P::Bird, 1, {80, 920}, {180, h - 260}, {45, 55}, {2, 3}},
                 {{C::hex(0x5DA9E9), C::hex(0xF67E9B)}, {C::hex(0xFFC857)}}},
                {{P::Balloon, 1, {80, 920}, {200, h - 260}, {80, 95}, {1, 2}}, {kBright, kBright}},
                {{P::Kite, 1, {80, 920}, {190, h - 260}, {110, 130}, {1, 1}}, {kBright, kBright}},
                {{P::House, 1, {110, 890}, {h + 10, h + 15}, {230, 270}, {3, 3}},
                 {{C::hex(0xFFE3B3), C::hex(0xF8C8C8), C::hex(0xC8E6F8), C::hex(0xD8F0C8), C::hex(0xFFF4D6)},
                  {C::hex(0xE9724C), C::hex(0x5C6BC0), C::hex(0xB5655A), C::hex(0x3E8E7E)}}},
                {{P::Tower, 1, {110, 890}, {h + 10, h + 15}, {290, 320}, {1, 1}},
                 {{C::hex(0xF4E3C3), C::hex(0xD8C8E8)}, {C::hex(0xB5655A), C::hex(0x5C6BC0)}}},
                {{P::RoundTree, 1, {60, 940}, {h + 15, h + 20}, {190, 230}, {1, 2}},
                 {kLeafGreens, {C::hex(0xFF6B6B)}}},
                {{P::Pine, 1, {60, 940}, {h + 15, h + 20}, {170, 210}, {1, 2}},
                 {{C::hex(0x3E8E5A), C::hex(0x4FA36A)}, {C::hex(0x3E8E5A)}}},
                {{P::Lamp, 2, {60, 940}, {h + 40, h + 44}, {200, 230}, {2, 2}},
                 {{C::hex(0x3D405B)}, {C::hex(0xFFE08A)}}},
                {{P::Mailbox, 2, {60, 940}, {h + 36, h + 42}, {90, 100}, {1, 2}},
                 {{C::hex(0xE94F4F), C::hex(0x5DA9E9)}, {C::hex(0xFFC857)}}},
                {{P::Cat, 2, {60, 940}, {h + 38, h + 44}, {70, 80}, {1, 2}},
                 {{C::hex(0xF4A261), C::hex(0x9E9E9E), C::hex(0x5B4B49)}, {C::hex(0x8A5A3B)}}},
                {{P::PottedPlant, 2, {60, 940}, {h + 36, h + 42}, {80, 95}, {2, 3}},
                 {{C::hex(0xE07A5F), C::hex(0x81B29A)}, {C::hex(0xF2CC8F)}}},
                {{P::Car, 2, {120, 880}, {road + 70, 765}, {90, 100}, {2, 3}}, {kBright, {C::hex(0xF4F1EA)}}},
                {{P::Ball, 2, {80, 920}, {road + 60, 765}, {60, 70}, {1, 1}}, {kBright, {Color::white()}}},
                {{P::TrafficLight, 2, {60, 940}, {h + 40, h + 44}, {150, 170}, {1, 1}},
                 {{C::hex(0x3D405B)}, {C::hex(0xFFC857)}}},
                {{P::StreetSign, 2, {60, 940}, {h + 40, h + 44}, {110, 130}, {1, 1}},
                 {{C::hex(0x4CC9A6), C::hex(0x5DA9E9)}, {C::hex(0xFFC857)}}},
                {{P::Bench, 2, {60, 940}, {h + 36, h + 42}, {100, 115}, {1, 1}},
                 {{C::hex(0xC98B5B)}, {C::hex(0x3D405B)}}},
                {{P::Bus, 2, {150, 850}, {road + 90, 765}, {110, 125}, {1, 1}},
                 {{C::hex(0xFFC857), C::hex(0xE94F4F)}, {C::hex(0x8FD3F4)}}},
            }};
}

Theme forestTheme(const Layout& layout, Variant variant) {
    float h = layout.horizon;
    // Unlike in the other themes here, the variant also reaches the props: autumn recolours the
    // round trees and bushes, while the pines stay green. Winter takes the usual greens too.
    std::vector<Color> leaves = variant == Variant::Autumn
                                    ? std::vector<Color>{C::hex(0xF2A541), C::hex(0xE76F51), C::hex(0xD9B44A)}
                                    : kLeafGreens;
    // The sun's {150, h - 200} and the rock's {h + 230, 770} set the limits: the horizon has to
    // lie between 350 and 540. At 540 the rock's range shrinks to the single value 770.
    return {"forest",
            {kForestInk, 4},
            sceneryOf(forestScenery, layout, variant),
            {
                {{P::Cloud, 0, {60, 940}, {80, h - 200}, {55, 80}, {3, 4}}, {{kWhiteCloud}, {kWhiteCloud}}},
                {{P::Sun, 0, {90, 910}, {150, h - 200}, {100, 120}, {1, 1}}, {{kSunYellow}, {kSunRays}}},
                {{P::Bird, 1, {80, 920}, {120, h - 190}, {45, 55}, {2, 3}},
                 {{C::hex(0xE9724C), C::hex(0x5DA9E9)}, {C::hex(0xFFC857)}}},
                {{P::Pine, 1, {40, 960}, {h + 30, h + 60}, {220, 300}, {3, 4}},
                 {{C::hex(0x3E8E5A), C::hex(0x4FA36A), C::hex(0x2F7A4F)}, {C::hex(0x3E8E5A)}}},
                {{P::RoundTree, 1, {80, 920}, {h + 50, h + 60}, {210, 240}, {1, 2}},
                 {leaves, {C::hex(0xFF6B6B)}}},
                {{P::Bush, 1, {60, 940}, {h + 80, h + 100}, {90, 110}, {1, 2}},
                 {leaves, {C::hex(0x3F51B5), C::hex(0xE94F6B)}}},
                {{P::Owl, 1, {80, 920}, {h + 90, h + 110}, {100, 120}, {1, 1}},
                 {{C::hex(0x9C6B45), C::hex(0x7E8A97)}, {C::hex(0xF1DEC4)}}},
                {{P::Butterfly, 1, {80, 920}, {h - 170, h - 50}, {50, 60}, {1, 2}},
                 {{C::hex(0xFFC857), C::hex(0x8FD3F4)}, {C::hex(0x6A4C93)}}},
                {{P::Fox, 2, {80, 920}, {h + 170, 740}, {80, 90}, {1, 2}},
                 {{C::hex(0xEE7B30)}, {C::hex(0xFFF1D6)}}},
                {{P::Rabbit, 2, {80, 920}, {h + 150, 740}, {80, 90}, {1, 2}},
                 {{C::hex(0xD9CBB8), C::hex(0xFFFFFF), C::hex(0xA1887F)}, {C::hex(0xFFFFFF)}}},
                {{P::Hedgehog, 2, {80, 920}, {h + 210, 760}, {60, 70}, {1, 2}},
                 {{C::hex(0x8D6E63)}, {C::hex(0xF1DEC4)}}},
                {{P::Mushroom, 2, {60, 940}, {h + 180, 770}, {60, 80}, {2, 3}},
                 {{C::hex(0xE94F4F), C::hex(0xC98B5B)}, {kWhiteCloud}}},
                {{P::Flower, 2, {40, 960}, {h + 130, 770}, {90, 110}, {2, 3}},
                 {kFlowerColours, {C::hex(0xFFC857)}}},
                {{P::Log, 2, {100, 900}, {h + 150, 730}, {50, 60}, {1, 1}},
                 {{C::hex(0xA9744F)}, {C::hex(0xE8C07D)}}},
                {{P::Rock, 2, {60, 940}, {h + 230, 770}, {50, 60}, {1, 2}},
                 {{C::hex(0xA7A9AC), C::hex(0x8E9AA6)}, {kWhiteCloud}}},
                {{P::Deer, 2, {80, 920}, {h + 150, 740}, {110, 130}, {1, 2}},
                 {{C::hex(0xC68B59), C::hex(0xA1744F)}, {C::hex(0xFFF1D6)}}},
                {{P::Acorn, 2, {60, 940}, {h + 220, 770}, {50, 60}, {1, 2}},
                 {{C::hex(0xC68B59)}, {C::hex(0x8A5A3B)}}},
                {{P::Stump, 2, {80, 920}, {h + 150, 740}, {70, 90}, {1, 2}},
                 {{C::hex(0xA9744F)}, {C::hex(0xE8C07D)}}},
                {{P::Tent, 1, {100, 900}, {h + 60, h + 90}, {130, 160}, {1, 1}},
                 {{C::hex(0xE9724C), C::hex(0x4CC9A6)}, {C::hex(0xFFC857)}}},
                {{P::Campfire, 2, {100, 900}, {h + 150, 740}, {80, 95}, {1, 1}},
                 {{C::hex(0x8A5A3B)}, {C::hex(0xFF9F43)}}},
            }};
}

// Sailboats keep between h - 40 and h - 25, inside the strip of water from h - 110 to the highest
// reach of the sand at h - 10, so these numbers have to follow any change to beachScenery.
Theme beachTheme(const Layout& layout, Variant variant) {
    // The kite's {170, h - 180} asks for a horizon of at least 350, and the bucket's {h + 230,
    // 770} for at most 540.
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
