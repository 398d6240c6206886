// The village street: houses along the pavement, a road with a crossing below them.
#include "levels/themes/theme.h"
#include "levels/themes/theme_makers.h"

#include <cmath>

namespace sd::assets {

namespace {

using C = Color;
using P = PropType;
// Paints a street in layers from sky to road and lists the objects that can stand in it.
// villageTheme returns villageScenery bound to the layout and variant, with a table whose heights
// follow the same horizon. Both place the top of the road 58 pixels below the horizon, each with
// its own copy of that number, so the two must change together. The variant affects only the
// scenery; the table is the same for each.
constexpr float W = kPictureWidth;

// Houses stand along the pavement at the horizon; the road below it has a crossing at the landmark.
void villageScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    const Daylight& light = daylight(variant);
    paintDaylightSky(painter, random, variant, h);
    paintHills(painter, random, h - 130, h, 40, light.hills, kInk);
    // The nearer, lower hills in the grass colour go over the far ones, so the order of these two
    // calls matters.
    paintHills(painter, random, h - 60, h, 24, light.grass, kInk);
    Color pavement = C::hex(0xE4DCCF);
    painter.outlined(Path::rect(-10, h, W + 20, 60), pavement, softInk(kInk, pavement), 3);
    for (float x = 40; x < W; x += 90) painter.stroke({{x, h + 2}, {x - 20, h + 58}}, C::hex(0xCFC4B3), 3);
    Color road = C::hex(0x7D8597);
    // Begins 2 pixels above the pavement's lower edge, so the road covers that outline and the two
    // meet in a single line. It ends at 838, out of sight below the picture.
    painter.outlined(Path::rect(-10, h + 58, W + 20, kPictureHeight - h), road, softInk(kInk, road), 3);
    // Half way between the top of the road and the picture's foot: a horizon of 480 gives 659.
    float middle = (h + 58 + kPictureHeight) / 2;
    for (float x = 30; x < W; x += 140) {
        // x + 35 is the middle of a dash. Dropping those within 120 pixels of the landmark leaves
        // at least 25 pixels between a dash and the crossing, whose half width is 60. With the
        // landmark at 500, the dash centred on 485 goes, while those on 345 and 625 stay.
        if (std::fabs(x + 35 - layout.landmark) > 120) {
            painter.fill(Path::roundedRect(x, middle - 5, 70, 10, 5), C::hex(0xF4F1EA));
        }
    }
    // The crossing's bars are 16 pixels deep with gaps of 14, the first one 12 pixels below the
    // top of the road.
    for (float y = h + 70; y < kPictureHeight - 10; y += 30) {
        painter.fill(Path::rect(layout.landmark - 60, y, 120, 16), C::hex(0xF4F1EA));
    }
}

}  // namespace

Theme villageTheme(const Layout& layout, Variant variant) {
    float h = layout.horizon;
    // What stands on the pavement keeps a clear strip of it to the road, so that no thin light
    // line between two outlines shimmers when the picture is shown small.
    float road = h + 58;
    // The y ranges stay in order for a horizon from 460 to 617: the Balloon row needs h - 260 to
    // reach 200, and the Bus row needs road + 90, which is h + 148, to stay within 765.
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

}  // namespace sd::assets
