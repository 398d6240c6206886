// The tea table: wallpaper, a window and a shelf behind a table with a checked cloth, set for a party.
#include "levels/themes/theme.h"
#include "levels/themes/theme_makers.h"

namespace sd::assets {

namespace {

using C = Color;
using P = PropType;
// Paints a wall and a table laid for tea, and lists the objects that can stand on the shelf, on
// the table or in the air. teaScenery and teaTheme each work out the shelf for themselves, from
// besideWindow and the same offset of 190 above the horizon. The two must change together, or the
// shelf objects lose contact with the painted board. Later fills cover earlier ones, so the wall
// comes first and the cloth last.
constexpr float W = kPictureWidth;

// Wallpaper down to the table at the horizon, a window at the landmark, a shelf on the rest of the
// wall, and a checked cloth on the table.
void teaScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    Color paper = wallTint(C::hex(0xF8E1E7), variant);
    painter.fill(Path::rect(0, 0, W, kPictureHeight), paper);
    // Stripes of 35 pixels with gaps of 35; the last starts at 980 and runs off the right edge.
    for (float x = 0; x < W; x += 70) painter.fill(Path::rect(x, 0, 35, h), darker(paper, 0.04f));
    paintWindow(painter, random, layout.landmark, h - 330, h - 90, variant, kInk);
    // Bunting across the top of the wall, for a party.
    std::vector<Vec2> string = quadPoints({-10, 20}, {W / 2, 90}, {W + 10, 20}, 24);
    // Takes every second point and leaves out the first and last, which lie beyond the picture's
    // sides. Writing the test as i + 1 < size avoids subtracting from an unsigned size, which
    // would wrap round for an empty list.
    for (std::size_t i = 1; i + 1 < string.size(); i += 2) {
        Vec2 at = string[i];
        // As i is odd, i / 2 counts the flags: 1, 3, 5 give 0, 1, 2, so neighbours take successive
        // colours and the list repeats after its last one.
        Color flag = kBright[(i / 2) % kBright.size()];
        painter.outlined(Path::polygon({at + Vec2{-16, 0}, at + Vec2{16, 0}, at + Vec2{0, 30}}), flag,
                         softInk(kInk, flag), 3);
    }
    // Drawn after the flags so that the string runs over their top edges.
    painter.stroke(string, kInk, 3);
    Span shelf = besideWindow(layout.landmark);
    // The board reaches 60 pixels past the span at each end, so an object anchored at the very end
    // still has board under it. A span of 100 to 400 gives a board from 40 to 460.
    painter.outlined(Path::rect(shelf.min - 60, h - 190, shelf.max - shelf.min + 120, 20), C::hex(0xC98B5B),
                     kInk, 4);
    painter.outlined(Path::rect(-10, h, W + 20, kPictureHeight + 20 - h), C::hex(0xFFFBF2), kInk, 4);
    for (float x = 0; x < W; x += 80) {
        painter.fill(Path::rect(x, h, 40, kPictureHeight - h), C::hex(0xF6B8B8, 0.55f));
    }
    // These bands cross the upright ones; both are translucent, so the squares where they overlap
    // come out stronger and make the check.
    for (float y = h + 20; y < kPictureHeight; y += 80) {
        painter.fill(Path::rect(0, y, W, 40), C::hex(0xF6B8B8, 0.55f));
    }
}

}  // namespace

Theme teaTheme(const Layout& layout, Variant variant) {
    float h = layout.horizon;
    Span shelf = besideWindow(layout.landmark);
    // The top edge of the board in teaScenery. Shelf rows use it as both ends of their y range,
    // which pins their anchors to that one height.
    float shelfTop = h - 190;
    // The Cat row sets the lowest horizon the table allows: h + 320 must not pass 770, so h can be
    // 450 at most.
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
