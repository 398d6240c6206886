// The city at night: a skyline of towers, a street of lamps and traffic under the moon.
#include "levels/themes/theme.h"
#include "levels/themes/theme_makers.h"

#include <cmath>

namespace sd::assets {

namespace {

using C = Color;
using P = PropType;
constexpr float W = kPictureWidth;

// Body colours shared by the Tower and Skyscraper props, so a change here recolours both. The
// vector is filled during static initialisation, so cityTheme must not run from another file's
// static initialiser.
const std::vector<Color> kTowers = {C::hex(0x5B5F97), C::hex(0x7A6FB0), C::hex(0x4A6FA5), C::hex(0x8E6C8A)};

// The far buildings of the skyline, with a dark park in the gap at the landmark.
void citySkyline(Painter& painter, Random& random, const Layout& layout) {
    float h = layout.horizon;
    Color far = C::hex(0x34306A);
    // Starts 10 left of the picture so the first building has no visible left edge, and runs until
    // x passes W, so the last one may overhang. Each step is at least 60 wide, which guarantees
    // the loop ends.
    for (float x = -10; x < W;) {
        float w = random.range(60, 120);
        float tall = random.range(120, 260);
        // Measured from the building's centre, so a 120 wide tower centred 131 away still reaches
        // to 71 from the landmark. The park, 150 to either side, covers that remainder.
        if (std::fabs(x + w / 2 - layout.landmark) > 130) {
            painter.outlined(Path::rect(x, h - tall, w, tall + 10), far, softInk(kNightInk, far), 3);
            // One window slot per row, each lit with a chance of 0.35. For tall = 200 the rows
            // start at h - 184 and step by 28 to h - 44, six in all; the next, h - 16, is too near
            // the ground.
            for (float wy = h - tall + 16; wy < h - 20; wy += 28) {
                if (random.chance(0.35f)) painter.fill(Path::rect(x + w * 0.3f, wy, 8, 10), C::hex(0x8F86C9));
            }
        }
        x += w + random.range(0, 20);
    }
    Color park = C::hex(0x2E5A55);
    // Centred 10 below the horizon with a half height of 60, so a mound about 50 high shows once
    // the ground is painted over its foot.
    painter.outlined(Path::ellipse({layout.landmark, h + 10}, 150, 60), park, softInk(kNightInk, park), 3);
}

void cityScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    paintDaylightSky(painter, random, variant, h + 10);
    // paintDaylightSky already scatters stars at night, so they are added here just for the other
    // variants. The span for y needs a horizon below 250.
    if (variant != Variant::Night) {
        for (int i = 0; i < 30; ++i) {
            painter.fill(
                Path::circle({random.range(0, W), random.range(0, h - 250)}, random.range(1.5f, 2.5f)),
                C::hex(0xFFF6D5, 0.8f));
        }
    }
    // The skyline goes before the ground, because the buildings and the park reach below h and
    // rely on the ground to cover their lower edges.
    citySkyline(painter, random, layout);
    painter.outlined(Path::rect(-10, h, W + 20, kPictureHeight + 20 - h), C::hex(0x2F3350),
                     softInk(kNightInk, C::hex(0x4A4F75)), 3);
    painter.fill(Path::rect(0, h, W, 48), C::hex(0x4A4F75));
    // Halfway between the lower edge of the 48 deep pavement and the foot of the picture: with h =
    // 600 and a height of 800 this gives 724.
    float middle = (h + 48 + kPictureHeight) / 2;
    // Dashes are 70 long on a pitch of 140, so dash and gap are equal.
    for (float x = 30; x < W; x += 140) {
        painter.fill(Path::roundedRect(x, middle, 70, 10, 5), C::hex(0xE7E2C7));
    }
}

}  // namespace

Theme cityTheme(const Layout& layout, Variant variant) {
    // The vertical spans below mix fixed limits with offsets from h. They stay in min-to-max order
    // for h from 590 (the moon, 170 to h - 420) to 646 (cars and the bus, h + 124 to 770); check
    // both ends when moving a prop or the horizon.
    float h = layout.horizon;
    return {"city at night",
            {kNightInk, 4},
            sceneryOf(cityScenery, layout, variant),
            {
                {{P::Moon, 0, {100, 900}, {170, h - 420}, {120, 140}, {1, 1}},
                 {{C::hex(0xFFE9A8)}, {Color::white()}}},
                {{P::Star, 0, {40, 960}, {60, h - 320}, {34, 46}, {4, 5}},
                 {{C::hex(0xFFD45C), C::hex(0xFFF1B0)}, {Color::white()}}},
                {{P::Cloud, 0, {60, 940}, {120, h - 380}, {50, 65}, {1, 2}},
                 {{C::hex(0x8E8CC9)}, {Color::white()}}},
                {{P::Ufo, 1, {100, 900}, {200, h - 330}, {80, 95}, {1, 1}},
                 {{C::hex(0xA0A7B8)}, {C::hex(0x7BD389), C::hex(0xFFC857)}}},
                {{P::Balloon, 1, {100, 900}, {200, h - 330}, {80, 95}, {1, 2}}, {kToys, kToys}},
                {{P::Tower, 1, {60, 940}, {h + 8, h + 14}, {250, 330}, {5, 5}},
                 {kTowers, {C::hex(0xE9724C), C::hex(0x4CC9A6)}}},
                {{P::Lamp, 2, {60, 940}, {h + 54, h + 64}, {170, 190}, {2, 3}},
                 {{C::hex(0x22253D)}, {C::hex(0xFFE08A)}}},
                {{P::Cat, 2, {60, 940}, {h + 54, h + 64}, {65, 75}, {1, 2}},
                 {{C::hex(0x5B4B49), C::hex(0x9E9E9E)}, {C::hex(0x3A2E2C)}}},
                {{P::Mailbox, 2, {60, 940}, {h + 54, h + 60}, {85, 95}, {1, 1}},
                 {{C::hex(0xE94F4F), C::hex(0x5DA9E9)}, {C::hex(0xFFC857)}}},
                {{P::Car, 2, {120, 880}, {h + 124, 770}, {85, 95}, {2, 3}}, {kToys, {C::hex(0xF4F1EA)}}},
                {{P::Skyscraper, 1, {60, 940}, {h + 8, h + 14}, {300, 360}, {2, 3}},
                 {kTowers, {C::hex(0xFFE08A)}}},
                {{P::Comet, 0, {100, 900}, {150, h - 380}, {80, 100}, {1, 1}},
                 {{C::hex(0xFFE08A)}, {C::hex(0xFFFFFF)}}},
                {{P::TrafficLight, 2, {60, 940}, {h + 54, h + 64}, {150, 170}, {1, 2}},
                 {{C::hex(0x22253D)}, {C::hex(0xFFC857)}}},
                {{P::StreetSign, 2, {60, 940}, {h + 54, h + 64}, {110, 130}, {1, 1}},
                 {{C::hex(0x4CC9A6), C::hex(0x5DA9E9)}, {C::hex(0xFFC857)}}},
                {{P::Bench, 2, {60, 940}, {h + 54, h + 60}, {100, 115}, {1, 1}},
                 {{C::hex(0x8E6C8A)}, {C::hex(0x22253D)}}},
                {{P::Bus, 2, {150, 850}, {h + 124, 770}, {110, 125}, {1, 1}},
                 {{C::hex(0xFFC857), C::hex(0xE94F4F)}, {C::hex(0x8FD3F4)}}},
            }};
}

}  // namespace sd::assets
