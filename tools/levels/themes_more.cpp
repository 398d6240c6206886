// More themes: the farmyard, the park pond, the starry hill and the tea table.
#include "levels/theme.h"
#include "levels/themes_list.h"

#include <cmath>

namespace sd::assets {

namespace {

using C = Color;
using P = PropType;
// Kept as a float so that W / 2 and W + 10 go straight into points and rectangles, with no integer
// division and no casts.
constexpr float W = kPictureWidth;

// The farm's duck pond wears this in every variant; the park pond swaps it for a paler blue in
// winter.
const Color kWater = C::hex(0x5DB1E2);

// Fields in stripes along the horizon, a sandy yard below them with a duck pond at the landmark.
void farmScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    const Daylight& light = daylight(variant);
    // The sky stops 80 above the horizon because the fields fill the rest. The hills after it are
    // filled down to h - 70, which overlaps the sky's end by 10 and leaves no bare strip between
    // the two.
    paintDaylightSky(painter, random, variant, h - 80);
    paintHills(painter, random, h - 150, h - 70, 34, light.hills, kInk);
    Color wheat = variant == Variant::Winter ? C::hex(0xEEF3F8) : C::hex(0xF2D479);
    // One colour for each pass of the loop below, from the farthest field to the nearest. The
    // loop's bound of 3 is written out by hand, so it has to change together with this list.
    const Color fields[] = {light.grass, wheat, light.grassDeep};
    for (int band = 0; band < 3; ++band) {
        // Bands start 36 apart but are 40 tall, so each runs 4 under the next and no gap shows.
        // With the horizon at 500 their tops are 392, 428 and 464, and the last one ends at 504,
        // where the yard painted next covers the overlap.
        float top = h - 108 + band * 36.0f;
        painter.outlined(Path::rect(-10, top, W + 20, 40), fields[band], softInk(kInk, fields[band]), 3);
    }
    Color yard = variant == Variant::Winter ? C::hex(0xE9EEF3) : C::hex(0xD9C08C);
    // The rectangle starts 10 left of the picture, ends 10 right of it and reaches down to 800, 20
    // below its foot. Only the top edge of its outline is therefore seen, as the line between yard
    // and fields.
    painter.outlined(Path::rect(-10, h, W + 20, kPictureHeight + 20 - h), yard, softInk(kInk, yard), 3);
    for (int i = 0; i < 14; ++i) {
        // Braces evaluate from left to right, so x is drawn before y on each pass. A draw added to
        // or taken from this loop shifts the patches that follow it.
        Vec2 at{random.range(0, W), random.range(h + 50, 770)};
        painter.fill(Path::ellipse(at, random.range(14, 26), 5), darker(yard, 0.1f));
    }
    // Tied to the horizon as well as to the landmark, so the pond keeps its place in the yard when
    // a level moves the horizon: at 500 it covers 610 to 690, and its width runs 120 to either
    // side of the landmark.
    Vec2 pond{layout.landmark, h + 150};
    painter.outlined(Path::ellipse(pond, 120, 40), kWater, softInk(kInk, kWater), 4);
    // Painted after the pond so that it lies on the water. The middle point is a control point and
    // not on the curve: it sits 6 higher, which lifts the line by only 3.
    painter.stroke(quadPoints(pond + Vec2{-50, 0}, pond + Vec2{-30, -6}, pond + Vec2{-10, 0}, 8),
                   C::hex(0xDFF4FF), kWaveWidth);
}

// A lawn from the horizon with the pond at the landmark and a gravel path coming in from the side.
void pondScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    const Daylight& light = daylight(variant);
    paintDaylightSky(painter, random, variant, h);
    // The hills are filled to 20 below the horizon and the lawn is painted over that part, so
    // their lower edge stays hidden however the lawn's top line is drawn.
    paintHills(painter, random, h - 50, h + 20, 30, light.hills, kInk);
    // The colour run ends at the picture's foot although the rectangle goes on to 800, so the deep
    // grass is reached in full at the last visible row.
    painter.outlined(Path::rect(-10, h, W + 20, kPictureHeight + 20 - h),
                     Paint::linear({0, h}, light.grass, {0, kPictureHeight}, light.grassDeep),
                     softInk(kInk, light.grass), 3);
    // The pond reaches 100 above and below this point, from h + 105 to h + 305. The ranges in
    // pondTheme rely on it: floating things are anchored inside the pond, and the flowers, toys
    // and animals of the foreground start at h + 310 or lower.
    Vec2 centre{layout.landmark, h + 205};
    Color water = variant == Variant::Winter ? C::hex(0xCFE6F2) : kWater;
    painter.outlined(Path::ellipse(centre, 300, 100), water, softInk(kInk, water), 4);
    for (int i = 0; i < 6; ++i) {
        // A ripple is 36 long and starts at x, so the range is shifted left to come out nearly
        // even: from 220 left of the centre to 216 right of it. At that distance the pond is still
        // about 68 high on either side of its middle line, so a ripple at 45 stays on the water.
        float x = centre.x + random.range(-220, 180), y = centre.y + random.range(-45, 45);
        painter.stroke(quadPoints({x, y}, {x + 18, y - 6}, {x + 36, y}, 8), lighter(water, 0.6f), kWaveWidth);
    }
    // The path comes in from the side away from the pond. With the landmark at 700 it starts at
    // -10 and reaches x = 140, well short of the pond's left edge at 400. A landmark of exactly
    // 500 counts as left, so the path then comes from the right.
    float side = layout.landmark > W / 2 ? -10 : W + 10;
    // The sign that points into the picture. Each x offset of the path is multiplied by it, so one
    // set of numbers draws both the left path and its mirror image.
    float toward = layout.landmark > W / 2 ? 1 : -1;
    Path path;
    // Runs along the upper edge into the lawn, across the blunt end, and back along the lower edge
    // to the side. Both ends of the side lie 10 outside the picture, which hides the closing line.
    path.moveTo({side, h + 40})
        .quadTo({side + toward * 120, h + 90}, {side + toward * 150, h + 120})
        .lineTo({side + toward * 110, h + 140})
        .quadTo({side + toward * 80, h + 100}, {side, h + 80})
        .close();
    painter.outlined(path, C::hex(0xEBD9B4), softInk(kInk, C::hex(0xEBD9B4)), 3);
}

// Stars over a night sky, and one round hill whose top is at the landmark.
void starryScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    paintDaylightSky(painter, random, variant, h);
    // The other variants get 40 small dots of their own, since this theme is to look starry in any
    // light; at night the stars are left to the sky painter. The dots stop 300 above the horizon,
    // which keeps them clear of the hills.
    if (variant != Variant::Night) {
        for (int i = 0; i < 40; ++i) {
            painter.fill(
                Path::circle({random.range(0, W), random.range(0, h - 300)}, random.range(1.5f, 2.5f)),
                C::hex(0xFFF6D5, 0.8f));
        }
    }
    const Daylight& light = daylight(variant);
    paintHills(painter, random, h - 130, h, 40, light.hills, kNightInk);
    float x = layout.landmark;
    Path hill;
    // The middle point is a control point, so the top comes halfway between it and the foot: (h +
    // 20) and (h - 260) average to h - 120. To raise the hill by 10, the control point has to go
    // up by 20.
    hill.moveTo({x - 420, h + 20}).quadTo({x, h - 260}, {x + 420, h + 20}).close();
    // The fill lies four tenths of the way from the lawn's colour to that of the far hills, so the
    // hill stands apart from both.
    painter.outlined(hill, mix(light.grass, light.hills, 0.4f), softInk(kNightInk, light.grass), 3);
    // The lawn has to come after the hill: it covers the hill's flat foot, which lies 20 below the
    // horizon, and the line that closes its outline.
    painter.outlined(Path::rect(-10, h, W + 20, kPictureHeight + 20 - h),
                     Paint::linear({0, h}, light.grass, {0, kPictureHeight}, light.grassDeep),
                     softInk(kNightInk, light.grass), 3);
}

// Wallpaper down to the table at the horizon, a window at the landmark, a shelf on the rest of the
// wall, and a checked cloth on the table.
void teaScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    Color paper = wallTint(C::hex(0xF8E1E7), variant);
    // Covers the whole picture and not just the wall; the part below the horizon is painted over
    // by the tablecloth further down.
    painter.fill(Path::rect(0, 0, W, kPictureHeight), paper);
    // Stripes 35 wide on a step of 70, so paper and stripe are equally broad. They end at the
    // horizon, where the table begins.
    for (float x = 0; x < W; x += 70) painter.fill(Path::rect(x, 0, 35, h), darker(paper, 0.04f));
    // Both ends hang on the horizon, so the window keeps its height of 240. With the horizon at
    // 400 it runs from 70 to 310; a horizon above 330 would push its top out of the picture.
    paintWindow(painter, random, layout.landmark, h - 330, h - 90, variant, kInk);
    // Bunting across the top of the wall, for a party.
    std::vector<Vec2> string = quadPoints({-10, 20}, {W / 2, 90}, {W + 10, 20}, 24);
    // Flags hang from every second point, beginning with the second, and the test leaves out the
    // last one, so none hangs at the string's ends outside the picture. Adding to i, not
    // subtracting from size(), keeps the unsigned test right for an empty list too.
    for (std::size_t i = 1; i + 1 < string.size(); i += 2) {
        Vec2 at = string[i];
        // As i runs through 1, 3, 5 the halved index runs through 0, 1, 2, so neighbours take
        // successive colours and the list starts again after five flags. Using i itself would skip
        // colours from one flag to the next.
        Color flag = kBright[(i / 2) % kBright.size()];
        painter.outlined(Path::polygon({at + Vec2{-16, 0}, at + Vec2{16, 0}, at + Vec2{0, 30}}), flag,
                         softInk(kInk, flag), 3);
    }
    // Painted after the flags so that the string covers their upper edges.
    painter.stroke(string, kInk, 3);
    Span shelf = besideWindow(layout.landmark);
    // The board runs 60 past both ends of the span. The shelf's objects have their anchors inside
    // the span, so one at the very end still has wood under it. Its top at h - 190 must equal
    // shelfTop in teaTheme, or the objects float or sink.
    painter.outlined(Path::rect(shelf.min - 60, h - 190, shelf.max - shelf.min + 120, 20), C::hex(0xC98B5B),
                     kInk, 4);
    painter.outlined(Path::rect(-10, h, W + 20, kPictureHeight + 20 - h), C::hex(0xFFFBF2), kInk, 4);
    // The cloth's checks come from two sets of see-through stripes, these upright ones and the
    // level ones below. Where they cross, the pink is laid twice and looks stronger; solid stripes
    // would hide the pattern.
    for (float x = 0; x < W; x += 80) {
        painter.fill(Path::rect(x, h, 40, kPictureHeight - h), C::hex(0xF6B8B8, 0.55f));
    }
    for (float y = h + 20; y < kPictureHeight; y += 80) {
        painter.fill(Path::rect(0, y, W, 40), C::hex(0xF6B8B8, 0.55f));
    }
}

}  // namespace

// The sky ranges end at a distance from the horizon and the yard ranges begin at one, so both
// shrink as it moves. Their ends stay in order for horizons from 410, set by the balloon, to 618,
// set by the watering can and the mushroom.
Theme farmTheme(const Layout& layout, Variant variant) {
    float h = layout.horizon;
    // Filled in the order of Theme's fields: name, ink, scenery, placements. The object count is
    // left out and keeps its default of 30. The name is what themeNamed compares, so changing it
    // breaks the lookup by the old one.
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

// Ranges stay in order for horizons from 330, where the sun's closes up, to 430, where the snail's
// does. The foreground needs this much room because it starts below the pond.
Theme pondTheme(const Layout& layout, Variant variant) {
    float h = layout.horizon;
    // Narrower than the pond's 300 to either side, so that anchors stay on the water. The lily
    // pads go farthest up and down, 55 from the centre, and there the pond is still about 250 wide
    // to each side. The span isn't clipped to the picture: landmarks from 230 to 770 keep it
    // inside.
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

// This sky needs a low horizon: the moon's range, 150 to h - 330, is in order only from 480 on. At
// the other end the fox, from h + 100 to 760, sets the limit at 660.
Theme starryTheme(const Layout& layout, Variant variant) {
    float h = layout.horizon;
    return {"starry hill",
            {kNightInk, 4},
            sceneryOf(starryScenery, layout, variant),
            {
                {{P::Moon, 0, {90, 910}, {150, h - 330}, {110, 130}, {1, 1}},
                 {{C::hex(0xFFF1B8)}, {C::hex(0xE8D28A)}}},
                {{P::Star, 0, {40, 960}, {70, h - 240}, {64, 70}, {3, 4}},
                 {{C::hex(0xFFD45C), C::hex(0xFFF1B8)}, {Color::white()}}},
                {{P::Ufo, 1, {80, 920}, {180, h - 290}, {100, 120}, {1, 1}},
                 {{C::hex(0x9AD0EC), C::hex(0xB68CEB)}, {C::hex(0xFFD45C)}}},
                {{P::Rocket, 1, {80, 920}, {h - 200, h - 100}, {150, 180}, {1, 1}},
                 {{C::hex(0xF4F1EA), C::hex(0x5DA9E9)}, {C::hex(0xE94F4F)}}},
                {{P::Balloon, 1, {80, 920}, {200, h - 200}, {85, 100}, {1, 2}}, {kBright, kBright}},
                {{P::Pine, 1, {40, 960}, {h - 20, h}, {200, 260}, {2, 3}},
                 {{C::hex(0x2F7A4F), C::hex(0x3E8E5A)}, {C::hex(0x2F7A4F)}}},
                {{P::House, 1, {120, 880}, {h - 10, h}, {190, 220}, {1, 1}},
                 {{C::hex(0xC8E6F8), C::hex(0xFFE3B3)}, {C::hex(0x5C6BC0), C::hex(0xB5655A)}}},
                {{P::Lamp, 2, {60, 940}, {h + 80, h + 100}, {180, 210}, {1, 2}},
                 {{C::hex(0x3D405B)}, {C::hex(0xFFE08A)}}},
                {{P::Owl, 2, {80, 920}, {h + 60, h + 120}, {95, 110}, {1, 1}},
                 {{C::hex(0x9C6B45), C::hex(0x7E8A97)}, {C::hex(0xF1DEC4)}}},
                {{P::Cat, 2, {60, 940}, {h + 80, 770}, {70, 80}, {1, 2}},
                 {{C::hex(0x9E9E9E), C::hex(0xF4A261)}, {C::hex(0x8A5A3B)}}},
                {{P::Mushroom, 2, {60, 940}, {h + 80, 770}, {64, 80}, {2, 3}},
                 {{C::hex(0xE94F4F), C::hex(0xC98B5B)}, {Color::white()}}},
                {{P::Hedgehog, 2, {80, 920}, {h + 100, 770}, {64, 72}, {1, 2}},
                 {{C::hex(0x8D6E63)}, {C::hex(0xF1DEC4)}}},
                {{P::Rabbit, 2, {80, 920}, {h + 100, 770}, {75, 85}, {1, 2}},
                 {{C::hex(0xFFFFFF), C::hex(0xD9CBB8)}, {C::hex(0xFFFFFF)}}},
                {{P::Fox, 2, {80, 920}, {h + 100, 760}, {75, 85}, {1, 1}},
                 {{C::hex(0xEE7B30)}, {C::hex(0xFFF1D6)}}},
                {{P::Comet, 0, {100, 900}, {150, h - 300}, {90, 110}, {1, 1}},
                 {{C::hex(0xFFE08A)}, {C::hex(0xFFFFFF)}}},
                {{P::Tent, 1, {100, 900}, {h + 40, h + 80}, {130, 160}, {1, 1}},
                 {{C::hex(0xE9724C), C::hex(0x4CC9A6)}, {C::hex(0xFFC857)}}},
                {{P::Campfire, 2, {100, 900}, {h + 90, h + 140}, {80, 95}, {1, 1}},
                 {{C::hex(0x8A5A3B)}, {C::hex(0xFF9F43)}}},
                {{P::Telescope, 2, {100, 900}, {h + 80, h + 120}, {100, 120}, {1, 1}},
                 {{C::hex(0x5DA9E9), C::hex(0xB68CEB)}, {C::hex(0x3D405B)}}},
                {{P::Deer, 2, {80, 920}, {h + 90, 760}, {100, 120}, {1, 1}},
                 {{C::hex(0xC68B59)}, {C::hex(0xFFF1D6)}}},
            }};
}

// Horizons from 260 to 450 keep the ranges in order. The upper limit comes from the cat, which
// sits at the front of the table from h + 320 on.
Theme teaTheme(const Layout& layout, Variant variant) {
    float h = layout.horizon;
    // The same call with the same landmark as in teaScenery, so the objects stand along the very
    // stretch of wall where the board is painted.
    Span shelf = besideWindow(layout.landmark);
    // Used as both ends of a y range, it leaves nothing to chance: each shelf object has its
    // anchor exactly on the board's top.
    float shelfTop = h - 190;
    return {"tea table",
            {kInk, 4},
            sceneryOf(teaScenery, layout, variant),
            {
                {{P::Clock, 1, shelf, {shelfTop, shelfTop}, {100, 110}, {1, 1}},
                 {{C::hex(0xFFF8E7), C::hex(0xC8E6F8)}, {C::hex(0xE94F4F)}}},
                {{P::PottedPlant, 1, shelf, {shelfTop, shelfTop}, {110, 140}, {1, 2}},
                 {{C::hex(0xE07A5F), C::hex(0x81B29A)}, {C::hex(0xF2CC8F)}}},
                {{P::Bottle, 1, shelf, {shelfTop, shelfTop}, {110, 130}, {1, 2}},
                 {{C::hex(0x7FC8A9), C::hex(0x6C91C2)}, {C::hex(0xE9724C)}}},
                {{P::Jar, 1, shelf, {shelfTop, shelfTop}, {90, 110}, {1, 2}},
                 {{C::hex(0xD7263D), C::hex(0xF49D37)}, kCrockery}},
                {{P::Balloon, 1, {80, 920}, {200, h - 60}, {80, 95}, {2, 3}}, {kBright, kBright}},
                {{P::Teapot, 2, {100, 900}, {h + 140, h + 180}, {130, 150}, {1, 2}}, {kCrockery, kCrockery}},
                {{P::Plates, 2, {80, 920}, {h + 160, h + 280}, {100, 120}, {1, 2}}, {kCrockery, kCrockery}},
                {{P::Cup, 2, {60, 940}, {h + 120, 760}, {70, 85}, {3, 4}}, {kCrockery, {Color::white()}}},
                {{P::Apple, 2, {60, 940}, {h + 140, 770}, {64, 72}, {2, 3}},
                 {{C::hex(0xE63946), C::hex(0x9BC53D)}, {C::hex(0x5BAA4A)}}},
                {{P::Cat, 2, {60, 940}, {h + 320, 770}, {80, 90}, {1, 1}},
                 {{C::hex(0xF4A261), C::hex(0x9E9E9E)}, {C::hex(0x8A5A3B)}}},
                {{P::Flower, 2, {60, 940}, {h + 140, 770}, {90, 110}, {1, 2}},
                 {kFlowerColours, {C::hex(0xFFC857)}}},
                {{P::Cake, 2, {100, 900}, {h + 140, h + 250}, {100, 120}, {1, 1}},
                 {{C::hex(0xFFF1D6), C::hex(0xF7A1C4)}, {C::hex(0xE94F4F)}}},
                {{P::Candle, 1, shelf, {shelfTop, shelfTop}, {70, 90}, {1, 2}},
                 {{C::hex(0xFFF8E7), C::hex(0xF7A1C4)}, {C::hex(0xFFC857)}}},
                {{P::SugarBowl, 2, {60, 940}, {h + 130, 760}, {70, 85}, {1, 2}}, {kCrockery, kCrockery}},
                {{P::Vase, 1, shelf, {shelfTop, shelfTop}, {100, 120}, {1, 1}}, {kCrockery, kFlowerColours}},
                {{P::CookiePlate, 2, {60, 940}, {h + 150, 770}, {80, 95}, {1, 2}}, {kCrockery, kCrockery}},
            }};
}

}  // namespace sd::assets
