// Themes away from the open countryside: under the sea, the kitchen shelf, the city at night and
// the toy room.
#include "levels/theme.h"
#include "levels/themes_list.h"

#include <array>
#include <cmath>

namespace sd::assets {

namespace {

using C = Color;
using P = PropType;
// A float, so sums and halves of it need no casts.
constexpr float W = kPictureWidth;

const Color kSeaInk = C::hex(0x173A5E);

// Water of one colour a band, deepening: flat bands keep the picture small to download.
void seaScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    // Morning and night have their own shallow water, and the other variants share the third
    // colour. The deep water below tells only night from the rest.
    Color shallow = variant == Variant::Morning ? C::hex(0x7FDCCF)
                    : variant == Variant::Night ? C::hex(0x3C6FB0)
                                                : C::hex(0x6FD3EC);
    Color deep = variant == Variant::Night ? C::hex(0x173E78) : C::hex(0x2478B5);
    constexpr int kBands = 6;
    for (int band = 0; band < kBands; ++band) {
        // Each band is made 1 taller than its share so that no hairline shows between neighbours.
        // With the horizon at 600 the tops are 0, 100 and so on to 500, and each band is 101 tall.
        float top = band * h / kBands;
        // Dividing by one less than the number of bands makes the mix run from 0 to 1 in full, in
        // steps of 0.2. The 1.0f matters: with whole numbers the share would be 0 for all bands
        // but the last.
        painter.fill(Path::rect(0, top, W, h / kBands + 1), mix(shallow, deep, band / (kBands - 1.0f)));
    }
    // Filled to 40 below the horizon, deeper than the lowest dip of the sand, so no water shows
    // between the two.
    paintHills(painter, random, h - 60, h + 40, 40, mix(deep, C::hex(0x3E86B8), 0.5f), kSeaInk);
    // A reef of rock at the landmark, with a dark arch a fish could swim through.
    float x = layout.landmark;
    Color reef = C::hex(0x7F8FB0);
    Path rock;
    // The foot lies at h + 20. The sand's edge never drops below h + 14, so the sand painted later
    // buries the foot along its whole width.
    rock.moveTo({x - 150, h + 20})
        .quadTo({x - 140, h - 150}, {x - 20, h - 170})
        .quadTo({x + 120, h - 180}, {x + 150, h + 20})
        .close();
    painter.outlined(rock, reef, softInk(kSeaInk, reef), 3);
    // The arch is a full ellipse from h - 70 to h + 50. The sand covers its lower part, which
    // leaves an opening that seems to stand on the sea bed.
    painter.fill(Path::ellipse({x, h - 10}, 55, 60), darker(reef, 0.45f));
    std::vector<Vec2> floor;
    // A point every 20, from 20 left of the picture to 20 right of it. The wave is about 483 long,
    // so some two of them cross the picture. The random shift moves the phase by at most 0.3 and
    // so a point by at most about 4, enough to roughen the edge without breaking the wave.
    for (int fx = -20; fx <= W + 20; fx += 20) {
        floor.push_back({static_cast<float>(fx), h + 14 * std::sin(fx * 0.013f + random.range(0, 0.3f))});
    }
    // The two lower corners close the shape, the right one first because the edge above ended on
    // the right. Swapped, the outline would cross itself.
    floor.push_back({W + 20, 800});
    floor.push_back({-20, 800});
    Color sand = C::hex(0xF2D49B);
    painter.outlined(Path::polygon(floor), sand, softInk(kSeaInk, sand), 3);
    for (int i = 0; i < 20; ++i) {
        // The grains start at h + 30, below the deepest dip of the sand's edge, so none of them
        // lands in the water.
        painter.fill(Path::circle({random.range(0, W), random.range(h + 30, 775)}, 2.5f), C::hex(0xD2A867));
    }
}

// Paints a board 22 thick whose upper face is at `top`, with two brackets under it. `from` and
// `to` are the ends of the board, not the range where objects stand; callers pass a wider stretch
// for that reason.
void paintShelf(Painter& painter, float from, float to, float top) {
    const Color wood = C::hex(0xC98B5B);
    painter.outlined(Path::rect(from, top, to - from, 22),
                     Paint::linear({0, top}, C::hex(0xDDA574), {0, top + 22}, wood), kInk, 4);
    // The brackets sit 110 in from each end and hang 30 below the board. A board shorter than 220
    // would have them change places.
    for (float x : {from + 110, to - 110}) {
        painter.outlined(Path::polygon({{x - 10, top + 22}, {x + 10, top + 22}, {x + 10, top + 52}}), wood,
                         kInk, 3);
    }
}

// The height where the objects on the counter have their bases. The scenery and the shelf heights
// both take it from here, so the counter and what stands on it move together.
constexpr float kCounter = 752;

// The shelves from the top one at the horizon down to the counter, evenly spaced.
std::array<float, 4> shelfTops(const Layout& layout) {
    // Three equal steps lead from the horizon to the counter: with the horizon at 260 a step is
    // 164 and the heights are 260, 424, 588 and 752. The last is given as kCounter itself, so
    // rounding can't part the objects from the counter.
    float step = (kCounter - layout.horizon) / 3;
    return {layout.horizon, layout.horizon + step, layout.horizon + 2 * step, kCounter};
}

// The top shelf runs beside a window at the landmark; the others and the counter span the wall.
void kitchenScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    Color wall = wallTint(C::hex(0xFCEBD0), variant);
    painter.fill(Path::rect(0, 0, W, kPictureHeight), wall);
    for (float y = 30; y < kPictureHeight; y += 60) {
        // Shifts every other row by half a step. The rows are at 30, 90, 150, and whole-number
        // division by 60 turns these into 0, 1, 2, so the rows start at x = 15, 45, 15. Dividing
        // as floats would lose the pattern.
        for (float x = (static_cast<int>(y) / 60 % 2) * 30.0f + 15; x < W; x += 60) {
            painter.fill(Path::circle({x, y}, 5), darker(wall, 0.06f));
        }
    }
    float x = layout.landmark;
    // Painted before the shelves. The window ends 10 below the top shelf's height, and the shelf
    // begins beside it.
    paintWindow(painter, random, x, layout.horizon - 210, layout.horizon + 10, variant, kInk);
    Span shelf = besideWindow(x);
    std::array<float, 4> tops = shelfTops(layout);
    // The board goes 60 past the range where the objects are anchored, so those at its ends don't
    // hang over the edge. kitchenTheme takes that range from the same besideWindow call.
    paintShelf(painter, shelf.min - 60, shelf.max + 60, tops[0]);
    // The two lower shelves leave the picture on both sides, so their ends aren't seen and their
    // brackets stand at x = 100 and 900.
    paintShelf(painter, -10, W + 10, tops[1]);
    paintShelf(painter, -10, W + 10, tops[2]);
    // The counter's edge is 2 above kCounter, so the objects' bases overlap it slightly and no gap
    // shows beneath them.
    painter.outlined(Path::rect(-10, kCounter - 2, W + 20, 40), C::hex(0x8FB8A8), kInk, 4);
}

// The far buildings of the skyline, with a dark park in the gap at the landmark.
void citySkyline(Painter& painter, Random& random, const Layout& layout) {
    float h = layout.horizon;
    Color far = C::hex(0x34306A);
    // The header has no step because x moves on at the end of the body by the width just drawn.
    // That happens for skipped buildings too, and a width is at least 60, so the loop always ends.
    for (float x = -10; x < W;) {
        float w = random.range(60, 120);
        float tall = random.range(120, 260);
        // Leaves out buildings whose middle is within 130 of the landmark. Since it is the middle
        // that counts, a building 120 wide can still reach to 70 from the landmark; the park, 150
        // wide to each side and painted afterwards, covers the foot of it.
        if (std::fabs(x + w / 2 - layout.landmark) > 130) {
            // The walls go 10 below the horizon, and cityScenery then paints the ground over that
            // part. The skyline therefore has to come before the ground.
            painter.outlined(Path::rect(x, h - tall, w, tall + 10), far, softInk(kNightInk, far), 3);
            for (float wy = h - tall + 16; wy < h - 20; wy += 28) {
                // One column of windows, about a third of them lit. The draw is made for each row
                // whether or not it lights, but a skipped building makes none, so moving the
                // landmark also changes the buildings to the right of the gap.
                if (random.chance(0.35f)) painter.fill(Path::rect(x + w * 0.3f, wy, 8, 10), C::hex(0x8F86C9));
            }
        }
        x += w + random.range(0, 20);
    }
    Color park = C::hex(0x2E5A55);
    // Centred 10 below the horizon, so the ground later cuts it off and only a low mound up to h -
    // 50 remains.
    painter.outlined(Path::ellipse({layout.landmark, h + 10}, 150, 60), park, softInk(kNightInk, park), 3);
}

// The layers go from far to near: sky, skyline, ground, then the lighter strip and the dashes on
// it. Each hides the lower edges of the one before, so their order can't be changed freely.
void cityScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    paintDaylightSky(painter, random, variant, h + 10);
    // In the other variants the theme adds 30 faint dots of its own, as it is a city at night
    // whatever the variant; Night leaves them to the sky painter.
    if (variant != Variant::Night) {
        for (int i = 0; i < 30; ++i) {
            painter.fill(
                Path::circle({random.range(0, W), random.range(0, h - 250)}, random.range(1.5f, 2.5f)),
                C::hex(0xFFF6D5, 0.8f));
        }
    }
    citySkyline(painter, random, layout);
    painter.outlined(Path::rect(-10, h, W + 20, kPictureHeight + 20 - h), C::hex(0x2F3350),
                     softInk(kNightInk, C::hex(0x4A4F75)), 3);
    painter.fill(Path::rect(0, h, W, 48), C::hex(0x4A4F75));
    // Halfway between the lower edge of the strip and the picture's foot. With the horizon at 600
    // that is (648 + 780) / 2 = 714, and the dashes hang 10 down from there.
    float middle = (h + 48 + kPictureHeight) / 2;
    // Dashes of 70 with gaps of 70. They start at 30 and the seventh ends at 940, so none is cut
    // off by the picture's edge.
    for (float x = 30; x < W; x += 140) {
        painter.fill(Path::roundedRect(x, middle, 70, 10, 5), C::hex(0xE7E2C7));
    }
}

// A striped wall with a window at the landmark, a skirting board and a plank floor with a rug.
void toyRoomScenery(Painter& painter, Random& random, const Layout& layout, Variant variant) {
    float h = layout.horizon;
    Color wall = wallTint(C::hex(0xE3F6EE), variant);
    painter.fill(Path::rect(0, 0, W, h), wall);
    for (float x = 0; x < W; x += 80) painter.fill(Path::rect(x, 0, 40, h), darker(wall, 0.05f));
    // The only window here set in fixed heights and not from the horizon. The skirting board
    // begins at h - 24, so a horizon below 304 keeps the two apart.
    paintWindow(painter, random, layout.landmark, 60, 280, variant, kInk);
    // Comes before the floor, whose outline then runs over the board's lower edge and makes one
    // clean line of the two.
    painter.outlined(Path::rect(-10, h - 24, W + 20, 24), C::hex(0xFFF8E7), kInk, 4);
    Color floor = C::hex(0xDDAA74);
    painter.outlined(Path::rect(-10, h, W + 20, kPictureHeight + 20 - h), floor, kInk, 4);
    for (float y = h + 56; y < kPictureHeight; y += 60) {
        painter.stroke({{0, y}, {W, y}}, darker(floor, 0.12f), 3);
    }
    // Mirrors the landmark across the picture's middle: a window at 300 puts the rug at 700, which
    // balances the room.
    Vec2 centre{W - layout.landmark, (h + kPictureHeight) / 2 + 20};
    Color rug = C::hex(0xF4A3A8);
    painter.outlined(Path::ellipse(centre, 330, 70), rug, softInk(kInk, rug), 3);
    // A second ellipse in the same fill, there for its broad pale outline, which reads as a ring
    // woven into the rug.
    painter.outlined(Path::ellipse(centre, 290, 48), rug, C::hex(0xFFF8E7), 8);
}

const std::vector<Color> kFish = {C::hex(0xFF9F43), C::hex(0xFFD45C), C::hex(0xF67E9B), C::hex(0xB68CEB),
                                  C::hex(0x4CC9A6)};
const std::vector<Color> kJam = {C::hex(0xD7263D), C::hex(0xF49D37), C::hex(0x6A4C93), C::hex(0x90BE6D)};
// Shared by the towers and the skyscrapers, so a colour changed here changes both.
const std::vector<Color> kTowers = {C::hex(0x5B5F97), C::hex(0x7A6FB0), C::hex(0x4A6FA5), C::hex(0x8E6C8A)};
// The city's balloons and cars take their colours from this list as well as the toys.
const std::vector<Color> kToys = {C::hex(0xE94F4F), C::hex(0x5DA9E9), C::hex(0xFFC857), C::hex(0x4CC9A6),
                                  C::hex(0xB68CEB)};

// The objects that stand on one shelf of the kitchen, with their bases on `y`, between `x`.
std::vector<Placement> shelfItems(Span x, float y, Span size) {
    // Scales both ends of the range, so each kind of object keeps its proportion to the shelf's
    // room. Bottles have the largest factor, 1.1, which the sizes in kitchenTheme must leave space
    // for.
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

// The ranges stay in order for horizons from 450, set by the jellyfish, to 695, set by the crab.
// Swimmers are bounded from above the sea bed, while things that rest on it begin at least 10
// below the horizon.
Theme seaTheme(const Layout& layout, Variant variant) {
    float h = layout.horizon;
    return {"under the sea",
            {kSeaInk, 4},
            sceneryOf(seaScenery, layout, variant),
            {
                {{P::Jellyfish, 1, {80, 920}, {150, h - 300}, {90, 110}, {1, 2}},
                 {{C::hex(0xF7A1C4), C::hex(0xC3A6F2)}, {C::hex(0xF7A1C4)}}},
                {{P::Bubbles, 1, {60, 940}, {140, h - 200}, {70, 90}, {2, 3}},
                 {{C::hex(0xDFF6FF)}, {Color::white()}}},
                {{P::Fish, 1, {80, 920}, {150, h - 120}, {65, 100}, {4, 5}},
                 {kFish, {Color::white(), C::hex(0x3D5A80)}}},
                {{P::Turtle, 1, {80, 920}, {200, h - 110}, {80, 100}, {1, 2}},
                 {{C::hex(0x9BD770), C::hex(0x7CC4A4)}, {C::hex(0xA9744F), C::hex(0x6A8F3A)}}},
                {{P::Submarine, 1, {100, 900}, {200, h - 180}, {80, 95}, {1, 1}},
                 {{C::hex(0xFFC857), C::hex(0xE9724C)}, {C::hex(0x8FD3F4)}}},
                {{P::Anchor, 1, {80, 920}, {h + 20, h + 40}, {110, 130}, {1, 1}},
                 {{C::hex(0x8E9AAF), C::hex(0x5B6B8C)}, {C::hex(0xE8C07D)}}},
                {{P::Octopus, 2, {80, 920}, {h + 50, h + 90}, {90, 110}, {1, 2}},
                 {{C::hex(0xC36FD1), C::hex(0xF67E9B), C::hex(0xFF9F43)}, {C::hex(0xFFF1D6)}}},
                {{P::Seaweed, 1, {60, 940}, {h + 10, h + 30}, {150, 200}, {1, 2}},
                 {{C::hex(0x3BAA6E), C::hex(0x66C46E)}, {C::hex(0x2E8B57)}}},
                {{P::Rock, 1, {60, 940}, {h + 10, h + 30}, {70, 90}, {1, 2}},
                 {{C::hex(0x8E9AAF)}, {Color::white()}}},
                {{P::Chest, 1, {100, 900}, {h + 30, h + 40}, {110, 130}, {1, 1}},
                 {{C::hex(0xA9744F)}, {C::hex(0xFFC857)}}},
                {{P::Coral, 2, {60, 940}, {h + 50, h + 90}, {100, 130}, {1, 2}},
                 {{C::hex(0xFF7F7F), C::hex(0xF49D37), C::hex(0xC36FD1)}, {C::hex(0xFFF1D6)}}},
                {{P::Starfish, 2, {60, 940}, {h + 60, 765}, {70, 85}, {1, 2}},
                 {{C::hex(0xF4845F), C::hex(0xFFB347)}, {C::hex(0xFFF1D6)}}},
                {{P::Shell, 2, {60, 940}, {h + 70, 770}, {55, 65}, {1, 2}},
                 {{C::hex(0xFFD6C9), C::hex(0xFFF1D6)}, {C::hex(0xF4A261)}}},
                {{P::Crab, 2, {80, 920}, {h + 75, 770}, {70, 80}, {1, 2}},
                 {{C::hex(0xF25C54)}, {Color::white()}}},
            }};
}

Theme kitchenTheme(const Layout& layout, Variant variant) {
    Span beside = besideWindow(layout.landmark);
    std::array<float, 4> tops = shelfTops(layout);
    // What stands on a shelf keeps clear of the one above.
    float room = tops[1] - tops[0] - 22;
    // Sizes are shares of the free height between two shelves, the board's 22 taken off. With the
    // horizon at 260 the room is 142 and the sizes about 102 to 125. The bottles' factor of 1.1
    // brings the largest to about 137, still under 142; raising 0.88 past 0.9 would use that up.
    Span size{room * 0.72f, room * 0.88f};
    // The clock is added on its own because it belongs to the top shelf alone, while the loop
    // gives each shelf the same eleven kinds.
    std::vector<Placement> placements = {
        {{P::Clock, 1, beside, {tops[0], tops[0]}, size, {1, 1}},
         {{C::hex(0x5DA9E9), C::hex(0xE9724C)}, {kInk}}},
    };
    for (std::size_t shelf = 0; shelf < tops.size(); ++shelf) {
        // The top shelf stops at the window, so its objects get the span beside it; the other two
        // shelves and the counter use nearly the full width.
        std::vector<Placement> items = shelfItems(shelf == 0 ? beside : Span{70, 930}, tops[shelf], size);
        placements.insert(placements.end(), items.begin(), items.end());
    }
    return {"kitchen shelf", {kInk, 4}, sceneryOf(kitchenScenery, layout, variant), placements};
}

// The tightest of these themes: the moon's range, 170 to h - 420, needs a horizon of at least 590,
// and those of the cars and the bus, from h + 124 to 770, allow at most 646.
Theme cityTheme(const Layout& layout, Variant variant) {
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

// Horizons from 380, set by the kite, to 630, set by the cars and ducks, keep the ranges in order.
Theme toyRoomTheme(const Layout& layout, Variant variant) {
    float h = layout.horizon;
    // Keeps the kite and the clock off the window. The stars and balloons range over the whole
    // width and may pass in front of it.
    Span wall = besideWindow(layout.landmark);
    return {"toy room",
            {kInk, 4},
            sceneryOf(toyRoomScenery, layout, variant),
            {
                {{P::Star, 0, {40, 960}, {70, h - 140}, {40, 50}, {2, 3}},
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
                {{P::Blocks, 2, {80, 920}, {h + 100, 760}, {110, 130}, {2, 3}}, {kToys, kToys}},
                {{P::Ball, 2, {80, 920}, {h + 100, 770}, {80, 100}, {1, 2}}, {kToys, kToys}},
                {{P::Drum, 2, {80, 920}, {h + 80, h + 180}, {90, 110}, {1, 1}}, {kToys, {C::hex(0xFFC857)}}},
                {{P::Car, 2, {80, 920}, {h + 140, 770}, {60, 70}, {1, 2}}, {kToys, {C::hex(0xF4F1EA)}}},
                {{P::Duck, 2, {80, 920}, {h + 140, 770}, {70, 80}, {1, 2}},
                 {{C::hex(0xFFD45C)}, {C::hex(0xF4845F)}}},
                {{P::Cat, 2, {80, 920}, {h + 120, 770}, {75, 85}, {1, 1}},
                 {{C::hex(0x9E9E9E), C::hex(0xF4A261)}, {C::hex(0x8A5A3B)}}},
                {{P::Train, 2, {80, 920}, {h + 130, 770}, {90, 110}, {1, 2}}, {kToys, kToys}},
                {{P::Robot, 2, {80, 920}, {h + 80, h + 200}, {110, 130}, {1, 1}},
                 {{C::hex(0xB0BEC5), C::hex(0x8FD3F4)}, {C::hex(0xE94F4F)}}},
                {{P::SpinningTop, 2, {80, 920}, {h + 120, 770}, {70, 85}, {1, 2}}, {kToys, kToys}},
            }};
}

}  // namespace sd::assets
