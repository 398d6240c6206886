// The kitchen shelf: shelves from a window down to the counter, and what stands on them.
#include "levels/themes/theme.h"
#include "levels/themes/theme_makers.h"

#include <array>

namespace sd::assets {

namespace {

using C = Color;
using P = PropType;
constexpr float W = kPictureWidth;

const std::vector<Color> kJam = {C::hex(0xD7263D), C::hex(0xF49D37), C::hex(0x6A4C93), C::hex(0x90BE6D)};

void paintShelf(Painter& painter, float from, float to, float top) {
    const Color wood = C::hex(0xC98B5B);
    painter.outlined(Path::rect(from, top, to - from, 22),
                     Paint::linear({0, top}, C::hex(0xDDA574), {0, top + 22}, wood), kInk, 4);
    for (float x : {from + 110, to - 110}) {
        painter.outlined(Path::polygon({{x - 10, top + 22}, {x + 10, top + 22}, {x + 10, top + 52}}), wood,
                         kInk, 3);
    }
}

constexpr float kCounter = 752;

// The shelves from the top one at the horizon down to the counter, evenly spaced.
std::array<float, 4> shelfTops(const Layout& layout) {
    float step = (kCounter - layout.horizon) / 3;
    return {layout.horizon, layout.horizon + step, layout.horizon + 2 * step, kCounter};
}

// The top shelf runs beside a window at the landmark; the others and the counter span the wall.
void kitchenScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    Color wall = wallTint(C::hex(0xFCEBD0), variant);
    painter.fill(Path::rect(0, 0, W, kPictureHeight), wall);
    for (float y = 30; y < kPictureHeight; y += 60) {
        for (float x = (static_cast<int>(y) / 60 % 2) * 30.0f + 15; x < W; x += 60) {
            painter.fill(Path::circle({x, y}, 5), darker(wall, 0.06f));
        }
    }
    float x = layout.landmark;
    paintWindow(painter, random, x, layout.horizon - 210, layout.horizon + 10, variant, kInk);
    Span shelf = besideWindow(x);
    std::array<float, 4> tops = shelfTops(layout);
    paintShelf(painter, shelf.min - 60, shelf.max + 60, tops[0]);
    paintShelf(painter, -10, W + 10, tops[1]);
    paintShelf(painter, -10, W + 10, tops[2]);
    painter.outlined(Path::rect(-10, kCounter - 2, W + 20, 40), C::hex(0x8FB8A8), kInk, 4);
}

// The objects that stand on one shelf of the kitchen, with their bases on `y`, between `x`.
std::vector<Placement> shelfItems(Span x, float y, Span size) {
    auto scaled = [size](float by) { return Span{size.min * by, size.max * by}; };
    return {
        {{P::Jar, 1, x, {y, y}, size, {1, 2}}, {kJam, kCrockery}},
        {{P::Cup, 1, x, {y, y}, scaled(0.7f), {1, 2}}, {kCrockery, {Color::white()}}},
        {{P::Bottle, 1, x, {y, y}, scaled(1.1f), {1, 1}},
         {{C::hex(0x7FC8A9), C::hex(0x6C91C2)}, {C::hex(0xE9724C)}}},
        {{P::Teapot, 1, x, {y, y}, scaled(0.8f), {1, 1}}, {kCrockery, kCrockery}},
        {{P::PottedPlant, 1, x, {y, y}, size, {1, 1}},
         {{C::hex(0xE07A5F), C::hex(0x81B29A)}, {C::hex(0xF2CC8F)}}},
        {{P::Apple, 1, x, {y, y}, scaled(0.55f), {1, 2}},
         {{C::hex(0xE63946), C::hex(0x9BC53D)}, {C::hex(0x5BAA4A)}}},
        {{P::Plates, 1, x, {y, y}, scaled(0.9f), {1, 1}}, {kCrockery, kCrockery}},
        {{P::Toaster, 1, x, {y, y}, scaled(0.7f), {1, 1}},
         {{C::hex(0xE9724C), C::hex(0x5DA9E9), C::hex(0xF4F1EA)}, {C::hex(0x3D405B)}}},
        {{P::Pan, 1, x, {y, y}, scaled(0.6f), {1, 1}},
         {{C::hex(0x3D405B), C::hex(0xE9724C)}, {C::hex(0x8A5A3B)}}},
        {{P::Whisk, 1, x, {y, y}, scaled(0.85f), {1, 1}}, {kCrockery, {C::hex(0xB0BEC5)}}},
        {{P::SugarBowl, 1, x, {y, y}, scaled(0.6f), {1, 1}}, {kCrockery, kCrockery}},
    };
}

}  // namespace

Theme kitchenTheme(const Layout& layout, Variant variant) {
    Span beside = besideWindow(layout.landmark);
    std::array<float, 4> tops = shelfTops(layout);
    // What stands on a shelf keeps clear of the one above.
    float room = tops[1] - tops[0] - 22;
    Span size{room * 0.72f, room * 0.88f};
    std::vector<Placement> placements = {
        {{P::Clock, 1, beside, {tops[0], tops[0]}, size, {1, 1}},
         {{C::hex(0x5DA9E9), C::hex(0xE9724C)}, {kInk}}},
    };
    for (std::size_t shelf = 0; shelf < tops.size(); ++shelf) {
        std::vector<Placement> items = shelfItems(shelf == 0 ? beside : Span{70, 930}, tops[shelf], size);
        placements.insert(placements.end(), items.begin(), items.end());
    }
    return {"kitchen shelf", {kInk, 4}, sceneryOf(kitchenScenery, layout, variant), placements};
}

}  // namespace sd::assets
