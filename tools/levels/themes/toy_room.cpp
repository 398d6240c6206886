// The toy room: a wall with a window over the floor, and the toys on it.
#include "levels/themes/theme.h"
#include "levels/themes/theme_makers.h"

namespace sd::assets {

namespace {

using C = Color;
using P = PropType;
// Paints a playroom wall and floor and lists the toys that can be placed there. toyRoomTheme
// returns toyRoomScenery bound to the layout and variant, with a placement table worked out from
// the same horizon and landmark. The landmark sets the window, the rug on the opposite side, and
// the stretch of wall that the Kite and Clock rows may use.
constexpr float W = kPictureWidth;

// A striped wall with a window at the landmark, a skirting board and a plank floor with a rug.
void toyRoomScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    Color wall = wallTint(C::hex(0xE3F6EE), variant);
    painter.fill(Path::rect(0, 0, W, h), wall);
    for (float x = 0; x < W; x += 80) painter.fill(Path::rect(x, 0, 40, h), darker(wall, 0.05f));
    // The window keeps a fixed height, 60 to 280, whatever the horizon is, so the horizon has to
    // leave room for it above the skirting board.
    paintWindow(painter, random, layout.landmark, 60, 280, variant, kInk);
    painter.outlined(Path::rect(-10, h - 24, W + 20, 24), C::hex(0xFFF8E7), kInk, 4);
    Color floor = C::hex(0xDDAA74);
    // Starts at the foot of the skirting board and runs past the sides and foot of the picture,
    // which keeps those three outlines out of view.
    painter.outlined(Path::rect(-10, h, W + 20, kPictureHeight + 20 - h), floor, kInk, 4);
    for (float y = h + 56; y < kPictureHeight; y += 60) {
        painter.stroke({{0, y}, {W, y}}, darker(floor, 0.12f), 3);
    }
    // Mirrors the landmark across the picture and sits 20 pixels below the middle of the floor. A
    // landmark of 300 and a horizon of 480 put the centre at 700, 650.
    Vec2 centre{W - layout.landmark, (h + kPictureHeight) / 2 + 20};
    Color rug = C::hex(0xF4A3A8);
    painter.outlined(Path::ellipse(centre, 330, 70), rug, softInk(kInk, rug), 3);
    // Filled in the rug's own colour, so only the pale outline shows, as a ring inside the edge.
    painter.outlined(Path::ellipse(centre, 290, 48), rug, C::hex(0xFFF8E7), 8);
}

}  // namespace

Theme toyRoomTheme(const Layout& layout, Variant variant) {
    float h = layout.horizon;
    // Keeps the Kite and Clock rows beside the window; the Star and Balloon rows range over the
    // whole width and may cross it.
    Span wall = besideWindow(layout.landmark);
    // The y ranges stay in order for a horizon from 380 to 630: the Kite row needs h - 180 to
    // reach 200, and the Car and Duck rows need h + 140 to stay within 770.
    return {"toy room",
            {kInk, 4},
            sceneryOf(toyRoomScenery, layout, variant),
            {
                {{P::Star, 0, {40, 960}, {70, h - 140}, {40, 50}, {3, 5}},
                 {{C::hex(0xFFD45C), C::hex(0xF67E9B)}, {Color::white()}}},
                {{P::Kite, 0, wall, {200, h - 180}, {150, 170}, {1, 1}}, {kToys, kToys}},
                {{P::Balloon, 1, {80, 920}, {160, h - 110}, {90, 110}, {2, 3}}, {kToys, kToys}},
                {{P::Clock, 1, wall, {160, h - 200}, {100, 110}, {1, 1}},
                 {{C::hex(0xFFF8E7)}, {C::hex(0xE94F4F)}}},
                {{P::Rocket, 1, {80, 920}, {h + 16, h + 26}, {170, 200}, {1, 1}},
                 {{C::hex(0xF4F1EA), C::hex(0x5DA9E9)}, {C::hex(0xE94F4F)}}},
                {{P::PottedPlant, 1, {80, 920}, {h + 16, h + 26}, {110, 130}, {1, 1}},
                 {{C::hex(0xE07A5F), C::hex(0x81B29A)}, {C::hex(0xF2CC8F)}}},
                {{P::Teddy, 2, {100, 900}, {h + 60, h + 160}, {150, 180}, {1, 2}},
                 {{C::hex(0xC68B59), C::hex(0xE0B07A)}, {C::hex(0xE94F4F)}}},
                {{P::Blocks, 2, {80, 920}, {h + 100, 760}, {110, 130}, {2, 4}}, {kToys, kToys}},
                {{P::Ball, 2, {80, 920}, {h + 100, 770}, {80, 100}, {2, 3}}, {kToys, kToys}},
                {{P::Drum, 2, {80, 920}, {h + 80, h + 180}, {90, 110}, {1, 1}}, {kToys, {C::hex(0xFFC857)}}},
                {{P::Car, 2, {80, 920}, {h + 140, 770}, {60, 70}, {1, 3}}, {kToys, {C::hex(0xF4F1EA)}}},
                {{P::Duck, 2, {80, 920}, {h + 140, 770}, {70, 80}, {1, 3}},
                 {{C::hex(0xFFD45C)}, {C::hex(0xF4845F)}}},
                {{P::Cat, 2, {80, 920}, {h + 120, 770}, {75, 85}, {1, 1}},
                 {{C::hex(0x9E9E9E), C::hex(0xF4A261)}, {C::hex(0x8A5A3B)}}},
                {{P::Train, 2, {80, 920}, {h + 130, 770}, {90, 110}, {1, 2}}, {kToys, kToys}},
                {{P::Robot, 2, {80, 920}, {h + 80, h + 200}, {110, 130}, {1, 1}},
                 {{C::hex(0xB0BEC5), C::hex(0x8FD3F4)}, {C::hex(0xE94F4F)}}},
                {{P::SpinningTop, 2, {80, 920}, {h + 120, 770}, {70, 85}, {1, 3}}, {kToys, kToys}},
            }};
}

}  // namespace sd::assets
