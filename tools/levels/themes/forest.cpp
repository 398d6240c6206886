// The forest: far pines under the hills, a lawn with a trail, and the animals of the woods.
#include "levels/themes/theme.h"
#include "levels/themes/theme_makers.h"

namespace sd::assets {

namespace {

using C = Color;
using P = PropType;

// Used for the scenery's outlines and also handed to the theme, so both share one ink.
const Color kForestInk = C::hex(0x2E3B2C);

void forestScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    const Daylight& light = daylight(variant);
    // The sky, hills and pines all run below the horizon and are painted from far to near, so that
    // the lawn can cover their lower edges in one go.
    paintDaylightSky(painter, random, variant, h + 20);
    // Blending the hill colour halfway with a pale blue makes the hills look farther off than the
    // pines in front. The crest stays between h - 200 and h - 80.
    paintHills(painter, random, h - 140, h + 20, 60, mix(light.hills, C::hex(0xB9CFE0), 0.5f), kForestInk);
    // Autumn and winter have their own colour for the far pines; the other four variants, night
    // included, share the green.
    Color far = variant == Variant::Autumn   ? C::hex(0xC98B4B)
                : variant == Variant::Winter ? C::hex(0x9DBFB0)
                                             : C::hex(0x7FB58A);
    // Centres run from 0 to 988 in steps of 76 before the random shift. The count is fixed and
    // does not follow kPictureWidth, so a wider picture would need more trees.
    for (int i = 0; i < 14; ++i) {
        // A shift of up to 20 either way puts neighbours between 36 and 116 apart. As each pine is
        // 80 wide at its foot, some overlap and others leave a gap, which breaks up the even
        // rhythm.
        float x = i * 76.0f + random.range(-20, 20);
        float tall = random.range(120, 180);
        painter.outlined(Path::polygon({{x, h - tall}, {x + 40, h + 10}, {x - 40, h + 10}}), far,
                         softInk(kForestInk, far), 3);
    }
    // Must come after the pines, whose feet reach 10 below the horizon, and before the trail,
    // which lies on the grass.
    paintLawn(painter, h, variant, kForestInk);
    float x = layout.landmark;
    Path trail;
    // Goes down the left edge, across the foot and back up the right edge. The trail is 50 wide at
    // the horizon and 310 at the foot (x - 200 to x + 110), which gives depth and a drift to the
    // left. The foot lies 10 below the picture, so its outline stays out of sight.
    trail.moveTo({x - 25, h})
        .quadTo({x - 60, h + 130}, {x - 200, kPictureHeight + 10})
        .lineTo({x + 110, kPictureHeight + 10})
        .quadTo({x + 50, h + 130}, {x + 25, h})
        .close();
    Color earth = variant == Variant::Winter ? C::hex(0xE6E1DA) : C::hex(0xE3C79A);
    painter.outlined(trail, earth, softInk(kForestInk, earth), 3);
}

}  // namespace

Theme forestTheme(const Layout& layout, Variant variant) {
    // Spans in the list stay in min-to-max order for h from 350 (the sun, 150 to h - 200) to 540
    // (rocks, h + 230 to 770).
    float h = layout.horizon;
    // Shared by the round trees and the bushes; the pine props keep their greens in autumn
    // although the far pines of the scenery turn. Apart from these leaves, the variant changes
    // nothing in the list of props.
    std::vector<Color> leaves = variant == Variant::Autumn
                                    ? std::vector<Color>{C::hex(0xF2A541), C::hex(0xE76F51), C::hex(0xD9B44A)}
                                    : kLeafGreens;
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

}  // namespace sd::assets
