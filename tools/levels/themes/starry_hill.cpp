// The starry hill: a night sky over one round hill, with a camp on it.
#include "levels/themes/theme.h"
#include "levels/themes/theme_makers.h"

namespace sd::assets {

namespace {

using C = Color;
using P = PropType;
// Builds a starry scene and the table of objects that can stand in it. starryTheme binds
// starryScenery to a layout and variant and returns it beside the placement table, leaving the
// painting to the returned scenery function. The horizon drives both halves: the ground is painted
// from it, and each y range in the table is measured from it at one end at least. The landmark
// moves only the painted hill, as the objects' x ranges are fixed numbers.
constexpr float W = kPictureWidth;

// Stars over a night sky, and one round hill whose top is at the landmark.
void starryScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    paintDaylightSky(painter, random, variant, h);
    // Night gets its stars from paintDaylightSky, which adds them to a dark sky; the other
    // variants get these 40 instead. They keep at least 300 pixels above the horizon, so the
    // horizon has to be greater than 300 for the y range to run upward from 0.
    if (variant != Variant::Night) {
        for (int i = 0; i < 40; ++i) {
            painter.fill(
                Path::circle({random.range(0, W), random.range(0, h - 300)}, random.range(1.5f, 2.5f)),
                C::hex(0xFFF6D5, 0.8f));
        }
    }
    const Daylight& light = daylight(variant);
    // The far hills go down before the round hill, which must cover them where they meet.
    paintHills(painter, random, h - 130, h, 40, light.hills, kNightInk);
    float x = layout.landmark;
    Path hill;
    // A quadratic curve rises only half way to its control point, so the crest is at h - 120, not
    // h - 260. With h = 500 the ends lie at 520, the control point at 240 and the crest at 380.
    hill.moveTo({x - 420, h + 20}).quadTo({x, h - 260}, {x + 420, h + 20}).close();
    painter.outlined(hill, mix(light.grass, light.hills, 0.4f), softInk(kNightInk, light.grass), 3);
    // Painted last to hide the foot of the hill, which reaches 20 pixels below the horizon. The
    // rectangle runs 10 pixels past each side and 20 past the foot, so only its top outline shows.
    painter.outlined(Path::rect(-10, h, W + 20, kPictureHeight + 20 - h),
                     Paint::linear({0, h}, light.grass, {0, kPictureHeight}, light.grassDeep),
                     softInk(kNightInk, light.grass), 3);
}

}  // namespace

Theme starryTheme(const Layout& layout, Variant variant) {
    float h = layout.horizon;
    // The y ranges stay in order, min not above max, for a horizon from 480 to 660: the Moon row
    // needs h - 330 to reach 150, and the Fox row needs h + 100 to stay within 760.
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

}  // namespace sd::assets
