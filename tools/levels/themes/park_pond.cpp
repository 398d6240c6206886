// The park pond: a lawn with the pond, a gravel path, and what swims and walks beside it.
#include "levels/themes/theme.h"
#include "levels/themes/theme_makers.h"

namespace sd::assets {

namespace {

using C = Color;
using P = PropType;
constexpr float W = kPictureWidth;

// A lawn from the horizon with the pond at the landmark and a gravel path coming in from the side.
void pondScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    const Daylight& light = daylight(variant);
    paintDaylightSky(painter, random, variant, h);
    // The crest stays between h - 80 and h - 20, so the hills always rise above the lawn, which
    // then covers their lower part.
    paintHills(painter, random, h - 50, h + 20, 30, light.hills, kInk);
    // The same gradient as paintLawn, but the outline is softened with the upper grass colour
    // alone instead of a blend of both.
    painter.outlined(Path::rect(-10, h, W + 20, kPictureHeight + 20 - h),
                     Paint::linear({0, h}, light.grass, {0, kPictureHeight}, light.grassDeep),
                     softInk(kInk, light.grass), 3);
    // With half sizes of 300 and 100 the water covers h + 105 to h + 305. Moving or resizing it
    // means adjusting the water span and the vertical spans in pondTheme, which repeat these
    // proportions.
    Vec2 centre{layout.landmark, h + 205};
    Color water = variant == Variant::Winter ? C::hex(0xCFE6F2) : kWater;
    painter.outlined(Path::ellipse(centre, 300, 100), water, softInk(kInk, water), 4);
    for (int i = 0; i < 6; ++i) {
        // A ripple runs 36 to the right of its start, so starts from -220 to 180 keep it roughly
        // centred. Even at the corner (-220, 45) it is on the water: 0.54 + 0.20 = 0.74, below the
        // 1 of the ellipse's edge.
        float x = centre.x + random.range(-220, 180), y = centre.y + random.range(-45, 45);
        painter.stroke(quadPoints({x, y}, {x + 18, y - 6}, {x + 36, y}, 8), lighter(water, 0.6f), kWaveWidth);
    }
    // The path enters from the side away from the pond: a landmark in the right half gives the
    // left edge, otherwise the right. Starting 10 outside the picture hides the closed end.
    float side = layout.landmark > W / 2 ? -10 : W + 10;
    // Mirrors the horizontal offsets below, so one outline serves both sides. From the left, side
    // = -10 and the far corner lies at -10 + 150 = 140; from the right it lies at W - 140.
    float toward = layout.landmark > W / 2 ? 1 : -1;
    Path path;
    path.moveTo({side, h + 40})
        .quadTo({side + toward * 120, h + 90}, {side + toward * 150, h + 120})
        .lineTo({side + toward * 110, h + 140})
        .quadTo({side + toward * 80, h + 100}, {side, h + 80})
        .close();
    painter.outlined(path, C::hex(0xEBD9B4), softInk(kInk, C::hex(0xEBD9B4)), 3);
}

}  // namespace

Theme pondTheme(const Layout& layout, Variant variant) {
    // Spans in the list stay in min-to-max order for h from 330 (the sun) to 430 (snails, h + 340
    // to 770). The front props start at h + 310 or lower, just past the pond's near edge at h +
    // 305.
    float h = layout.horizon;
    // Narrower than the pond's 300 to either side because the ellipse tapers. The lily pads range
    // farthest from its middle line, by 55, where the water is still about 250 wide to each side,
    // so 230 keeps their base points on it.
    Span water{layout.landmark - 230, layout.landmark + 230};
    return {
        "park pond",
        {kInk, 4},
        sceneryOf(pondScenery, layout, variant),
        {
            {{P::Cloud, 0, {60, 940}, {80, h - 180}, {55, 80}, {2, 3}}, {{Color::white()}, {Color::white()}}},
            {{P::Sun, 0, {90, 910}, {150, h - 180}, {100, 120}, {1, 1}},
             {{C::hex(0xFFD45C)}, {C::hex(0xFFA94D)}}},
            {{P::Kite, 0, {80, 920}, {150, h - 120}, {120, 140}, {1, 1}}, {kBright, kBright}},
            {{P::Balloon, 1, {80, 920}, {200, h - 90}, {80, 95}, {1, 2}}, {kBright, kBright}},
            {{P::Butterfly, 1, {80, 920}, {h - 120, h - 20}, {64, 72}, {1, 2}},
             {{C::hex(0xFF8FB1), C::hex(0xFFC857)}, {C::hex(0x6A4C93)}}},
            {{P::RoundTree, 1, {60, 940}, {h + 60, h + 80}, {220, 260}, {1, 2}},
             {kLeafGreens, {C::hex(0xFF6B6B)}}},
            {{P::Lamp, 1, {60, 940}, {h + 70, h + 90}, {190, 220}, {1, 2}},
             {{C::hex(0x3D405B)}, {C::hex(0xFFE08A)}}},
            {{P::Bush, 1, {60, 940}, {h + 70, h + 90}, {90, 110}, {1, 2}}, {kLeafGreens, {C::hex(0xE94F6B)}}},
            {{P::Duck, 1, water, {h + 180, h + 250}, {70, 85}, {2, 3}},
             {{C::hex(0xFFD45C), Color::white()}, {C::hex(0xF4845F)}}},
            {{P::Sailboat, 1, water, {h + 170, h + 230}, {80, 95}, {1, 1}},
             {{C::hex(0xE9724C), C::hex(0x5DA9E9)}, {C::hex(0xE94F4F), C::hex(0x4CC9A6)}}},
            {{P::Tulip, 2, {40, 960}, {h + 310, 770}, {95, 115}, {2, 3}}, {kFlowerColours, {Color::white()}}},
            {{P::Flower, 2, {40, 960}, {h + 310, 770}, {95, 120}, {2, 3}},
             {kFlowerColours, {C::hex(0xFFC857)}}},
            {{P::Ball, 2, {60, 940}, {h + 320, 770}, {70, 85}, {1, 1}}, {kBright, {Color::white()}}},
            {{P::Snail, 2, {60, 940}, {h + 340, 770}, {64, 70}, {1, 2}},
             {{C::hex(0xF4A261), C::hex(0xB68CEB)}, {Color::white()}}},
            {{P::Rock, 2, {60, 940}, {h + 320, 770}, {64, 70}, {1, 2}},
             {{C::hex(0xA7A9AC)}, {Color::white()}}},
            {{P::Swan, 1, water, {h + 180, h + 250}, {90, 110}, {1, 2}},
             {{C::hex(0xFFFFFF)}, {C::hex(0xFF9F43)}}},
            {{P::LilyPad, 1, water, {h + 150, h + 260}, {70, 90}, {2, 3}},
             {{C::hex(0x6CC551), C::hex(0x4FAE5A)}, {C::hex(0xFF8FB1)}}},
            {{P::Frog, 2, {60, 940}, {h + 320, 770}, {60, 70}, {1, 2}},
             {{C::hex(0x7BD389), C::hex(0x4FAE5A)}, {C::hex(0xFFF1D6)}}},
            {{P::Bench, 1, {80, 920}, {h + 70, h + 90}, {110, 130}, {1, 1}},
             {{C::hex(0xC98B5B)}, {C::hex(0x3D405B)}}},
        }};
}

}  // namespace sd::assets
