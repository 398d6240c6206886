// The farmyard: fields in stripes along the horizon, a sandy yard with a duck pond, the farm animals.
#include "levels/themes/theme.h"
#include "levels/themes/theme_makers.h"

namespace sd::assets {

namespace {

using C = Color;
using P = PropType;
constexpr float W = kPictureWidth;

// Fields in stripes along the horizon, a sandy yard below them with a duck pond at the landmark.
void farmScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    // Refers to a static palette inside daylight(), so the reference stays valid and nothing is
    // copied.
    const Daylight& light = daylight(variant);
    // The sky may stop at h - 80, because the hills painted next reach up to at least h - 116
    // everywhere and hide its lower edge. Winter snow is painted with the sky, so the flakes stay
    // behind the hills.
    paintDaylightSky(painter, random, variant, h - 80);
    // With an amplitude of 34 the crest stays between h - 184 and h - 116. That is above the first
    // field at h - 108, so a strip of hill shows along the whole width.
    paintHills(painter, random, h - 150, h - 70, 34, light.hills, kInk);
    // Grass colours already turn snowy through the winter palette; wheat and the yard are not part
    // of it and need their own winter colours.
    Color wheat = variant == Variant::Winter ? C::hex(0xEEF3F8) : C::hex(0xF2D479);
    const Color fields[] = {light.grass, wheat, light.grassDeep};
    for (int band = 0; band < 3; ++band) {
        // Tops fall at h - 108, h - 72 and h - 36. Each band is 40 high on a pitch of 36, so the
        // next one covers the lower edge of the one before, and the last ends at h + 4, under the
        // yard.
        float top = h - 108 + band * 36.0f;
        painter.outlined(Path::rect(-10, top, W + 20, 40), fields[band], softInk(kInk, fields[band]), 3);
    }
    Color yard = variant == Variant::Winter ? C::hex(0xE9EEF3) : C::hex(0xD9C08C);
    // Painted after the fields to cover the last 4 units of the lowest band. The sides and foot
    // lie outside the picture, so just the top outline shows.
    painter.outlined(Path::rect(-10, h, W + 20, kPictureHeight + 20 - h), yard, softInk(kInk, yard), 3);
    for (int i = 0; i < 14; ++i) {
        // Drawing x and y into a named point first fixes the order of the random numbers: x, y,
        // then the width of the patch. The span for y needs h below 720.
        Vec2 at{random.range(0, W), random.range(h + 50, 770)};
        painter.fill(Path::ellipse(at, random.range(14, 26), 5), darker(yard, 0.1f));
    }
    // The pond covers h + 110 to h + 190 and is painted after the sandy patches, so it hides those
    // that fall beneath it.
    Vec2 pond{layout.landmark, h + 150};
    painter.outlined(Path::ellipse(pond, 120, 40), kWater, softInk(kInk, kWater), 4);
    painter.stroke(quadPoints(pond + Vec2{-50, 0}, pond + Vec2{-30, -6}, pond + Vec2{-10, 0}, 8),
                   C::hex(0xDFF4FF), kWaveWidth);
}

}  // namespace

Theme farmTheme(const Layout& layout, Variant variant) {
    // Spans in the list stay in min-to-max order for h from 410 (the balloon, 170 to h - 240) to
    // 618 (watering can and mushrooms, h + 152 to 770). The landmark steers just the scenery here:
    // the props use fixed horizontal spans and may stand anywhere around the pond.
    float h = layout.horizon;
    return {
        "farmyard",
        {kInk, 4},
        sceneryOf(farmScenery, layout, variant),
        {
            {{P::Sun, 0, {90, 910}, {150, h - 220}, {100, 120}, {1, 1}},
             {{C::hex(0xFFD45C)}, {C::hex(0xFFA94D)}}},
            {{P::Cloud, 0, {60, 940}, {90, h - 260}, {55, 80}, {2, 3}}, {{Color::white()}, {Color::white()}}},
            {{P::Bird, 1, {80, 920}, {160, h - 240}, {64, 70}, {2, 3}},
             {{C::hex(0xF4F1EA), C::hex(0x8D6E63)}, {C::hex(0xFFC857)}}},
            {{P::Balloon, 1, {80, 920}, {170, h - 240}, {80, 95}, {1, 1}}, {kBright, kBright}},
            {{P::House, 1, {120, 880}, {h + 32, h + 42}, {220, 250}, {1, 2}},
             {{C::hex(0xE05A47), C::hex(0xF8C8A8)}, {C::hex(0x7A3B2E), C::hex(0x5C6BC0)}}},
            {{P::RoundTree, 1, {60, 940}, {h + 32, h + 52}, {200, 240}, {1, 2}},
             {kLeafGreens, {C::hex(0xFF6B6B), C::hex(0xFFB347)}}},
            {{P::Pine, 1, {60, 940}, {h + 32, h + 52}, {190, 230}, {1, 2}},
             {{C::hex(0x3E8E5A), C::hex(0x4FA36A)}, {C::hex(0x3E8E5A)}}},
            {{P::Birdhouse, 1, {80, 920}, {h + 52, h + 67}, {150, 170}, {1, 1}},
             {{C::hex(0xF4A261)}, {C::hex(0xE76F51)}}},
            {{P::Duck, 2, {60, 940}, {h + 112, 760}, {70, 85}, {2, 3}},
             {{Color::white(), C::hex(0xFFD45C)}, {C::hex(0xF4845F)}}},
            {{P::Cat, 2, {60, 940}, {h + 112, 760}, {75, 85}, {1, 2}},
             {{C::hex(0x9E9E9E), C::hex(0xF4A261)}, {C::hex(0x8A5A3B)}}},
            {{P::Rabbit, 2, {60, 940}, {h + 112, 760}, {75, 85}, {1, 2}},
             {{C::hex(0xFFFFFF), C::hex(0xD9CBB8), C::hex(0xA1887F)}, {C::hex(0xFFFFFF)}}},
            {{P::Apple, 2, {60, 940}, {h + 132, 770}, {60, 70}, {2, 3}},
             {{C::hex(0xE63946), C::hex(0x9BC53D)}, {C::hex(0x5BAA4A)}}},
            {{P::Bucket, 2, {60, 940}, {h + 132, 770}, {75, 85}, {1, 2}},
             {{C::hex(0x8E9AAF), C::hex(0x5DA9E9)}, {C::hex(0xFFC857)}}},
            {{P::WateringCan, 2, {60, 940}, {h + 152, 770}, {75, 85}, {1, 1}},
             {{C::hex(0x4CC9A6), C::hex(0xE94F4F)}, {C::hex(0xFFC857)}}},
            {{P::Mushroom, 2, {60, 940}, {h + 152, 770}, {60, 75}, {1, 2}},
             {{C::hex(0xE94F4F), C::hex(0xC98B5B)}, {Color::white()}}},
            {{P::Flower, 2, {40, 960}, {h + 132, 770}, {90, 110}, {2, 3}},
             {kFlowerColours, {C::hex(0xFFC857)}}},
            {{P::Cow, 2, {80, 920}, {h + 110, 740}, {110, 130}, {1, 2}},
             {{C::hex(0xFFFFFF), C::hex(0xF1DEC4)}, {C::hex(0x3A2E2C)}}},
            {{P::Pig, 2, {80, 920}, {h + 110, 760}, {80, 95}, {1, 2}},
             {{C::hex(0xF7A1C4)}, {C::hex(0xE07A9F)}}},
            {{P::Hen, 2, {60, 940}, {h + 110, 770}, {70, 80}, {2, 3}},
             {{C::hex(0xFFFFFF), C::hex(0xC68B59)}, {C::hex(0xE94F4F)}}},
            {{P::Haystack, 1, {80, 920}, {h + 40, h + 60}, {120, 140}, {1, 2}},
             {{C::hex(0xF2D479)}, {C::hex(0xD9A441)}}},
            {{P::Tractor, 2, {120, 880}, {h + 90, h + 130}, {130, 150}, {1, 1}},
             {{C::hex(0xE94F4F), C::hex(0x4CC9A6)}, {C::hex(0x3D405B)}}},
            {{P::Wheelbarrow, 2, {80, 920}, {h + 130, 760}, {85, 100}, {1, 1}},
             {{C::hex(0x5DA9E9), C::hex(0xE94F4F)}, {C::hex(0x8A5A3B)}}},
        }};
}

}  // namespace sd::assets
