// Buildings and street things: houses, city towers, skyscrapers, lamps, traffic lights, street
// signs, benches, mailboxes, cars and buses.
#include "levels/props/pen.h"
#include "levels/props/drawings.h"

#include <cmath>

namespace sd::assets {

namespace {

// Paints each thing as a fixed sequence of Pen calls in its own coordinates, where x = 0 is near
// the middle, y = 0 is the ground and negative y is up. Later calls cover earlier ones, so the
// order runs from back to front and hides the joints between pieces. Prop supplies two colours and
// `detail`, an integer read differently from thing to thing: a count of windows, boards or slats,
// an on/off switch, or the index of a lit lamp. The functions share no changing state.
const Color kSignal[3] = {Color::hex(0xFF4D4D), Color::hex(0xFFC233), Color::hex(0x3DDC84)};
void window(const Pen& pen, float x, float y, float w, float h, Color glass) {
    pen.shape(Path::roundedRect(x, y, w, h, 3), glass);
    // The glazing bars cross at the pane's centre and stop 2 short of its edges, so w and h must
    // stay above 4.
    pen.mark({{x + w * 0.5f, y + 2}, {x + w * 0.5f, y + h - 2}});
    pen.mark({{x + 2, y + h * 0.5f}, {x + w - 2, y + h * 0.5f}});
}

// Window k of a tower's grid is lit when its bit in a fixed scramble of `lit` says so; one more lit
// window changes exactly one pane.
bool windowLit(int k, int lit) {
    // A permutation of 0 to 11: a repeated number would leave some pane that never lights and a
    // step that changes nothing.
    static const int order[12] = {4, 9, 1, 6, 11, 2, 7, 0, 10, 5, 3, 8};
    // Searches the first `lit` entries for k, so lit = 3 lights panes 4, 9 and 1. The bound of 12
    // keeps the read inside the table: larger values light the whole grid, zero or less lights
    // none.
    for (int i = 0; i < lit && i < 12; ++i) {
        if (order[i] == k) return true;
    }
    return false;
}

}  // namespace

void drawHouse(const Pen& pen, const Prop& prop) {
    // The chimney comes before the roof, which then hides its foot along the slope.
    pen.shape(Path::rect(18, -96, 12, 30), Color::hex(0xB5655A));
    pen.shaded(Path::rect(-40, -62, 80, 62), prop.main, {-6, 0});
    Path roof = Path::polygon({{-48, -62}, {0, -100}, {48, -62}});
    pen.shaded(roof, prop.accent, {-4, -3});
    pen.shape(Path::roundedRect(10, -34, 20, 34, 8), Color::hex(0x7A4E2D));
    pen.fill(Path::circle({26, -17}, 2.5f), Color::hex(0xFFD166));
    const Vec2 spots[4] = {{-32, -52}, {6, -52}, {-32, -30}, {-8, -52}};
    // Details 0 to 3 count the square windows. From 4 on the count stays at 3 and the round gable
    // window is added, so 3 and 4 still look different.
    int windows = std::min(prop.detail, 3);
    for (int i = 0; i < windows; ++i) window(pen, spots[i].x, spots[i].y, 18, 18, kGlass);
    if (prop.detail > 3) pen.shape(Path::circle({0, -74}, 8), kGlass);
}

void drawTower(const Pen& pen, const Prop& prop) {
    pen.shape(Path::rect(-6, -100, 4, 10), kMetal);
    pen.shaded(Path::rect(-22, -92, 44, 92), prop.main, {-6, 0});
    pen.shape(Path::rect(-25, -94, 50, 8), prop.accent);
    for (int k = 0; k < 12; ++k) {
        // Three columns by four rows, numbered row by row: k = 7 is column 1, row 2, at (-4, -48).
        float x = -16 + (k % 3) * 12.0f;
        float y = -80 + (k / 3) * 16.0f;
        pen.shape(Path::rect(x, y, 8, 10), windowLit(k, prop.detail) ? kLitWindow : shadeOf(prop.main));
    }
    pen.shape(Path::rect(-7, -14, 14, 14), prop.accent);
}

void drawLamp(const Pen& pen, const Prop& prop) {
    // The detail: the lamp lit, glowing.
    bool lit = prop.detail > 0;
    // The glow goes first so that the post and the lantern stand in front of it.
    if (lit) pen.fill(Path::ellipse({14, -80}, 20, 30), Color::hex(0xFFF3B0, 0.6f));
    pen.bar({{0, 0}, {0, -88}, {4, -96}, {14, -96}}, prop.main, 6);
    pen.shape(Path::polygon({{6, -92}, {22, -92}, {18, -78}, {10, -78}}), lit ? kLitWindow : prop.accent);
    pen.shape(Path::roundedRect(-8, -8, 16, 8, 3), prop.main);
}

void drawMailbox(const Pen& pen, const Prop& prop) {
    pen.shaded(Path::rect(-5, -50, 10, 50), kWood, {-2, 0});
    Path box;
    box.moveTo({-28, -44}).lineTo({-28, -76}).quadTo({-28, -92}, {-8, -92}).lineTo({20, -92});
    box.quadTo({34, -92}, {34, -76}).lineTo({34, -44}).close();
    pen.shaded(box, prop.main, {-4, -3});
    pen.bar({{28, -50}, {28, -84}}, prop.accent, 4);
    pen.shape(Path::rect(28, -90, 16, 10), prop.accent);
    pen.shape(Path::roundedRect(-20, -80, 20, 12, 3), darker(prop.main, 0.4f));
    // The detail: a parcel left on top.
    if (prop.detail > 0) {
        // The parcel's bottom edge, -118 + 26 = -92, is the top of the box; move both together.
        pen.shaded(Path::rect(-22, -118, 38, 26), kWood, {-3, -2});
        pen.fill(Path::rect(-6, -118, 6, 26), kCream);
    }
}

void drawCar(const Pen& pen, const Prop& prop) {
    Path body;
    body.moveTo({-84, -16}).lineTo({-84, -40}).quadTo({-84, -50}, {-70, -52}).lineTo({-44, -54});
    body.lineTo({-26, -84})
        .lineTo({30, -84})
        .lineTo({50, -54})
        .lineTo({76, -50})
        .quadTo({88, -48}, {88, -34});
    body.lineTo({88, -16}).close();
    pen.shaded(body, prop.main, {-4, -5});
    // The detail: a white racing stripe.
    if (prop.detail > 0) pen.fillWithin(body, Path::rect(-90, -46, 180, 20), Color::white());
    // Broad bands of the body around the windows, so that the car still reads when drawn small.
    pen.shape(Path::polygon({{-32, -56}, {-17, -74}, {-4, -74}, {-4, -56}}), kGlass);
    pen.shape(Path::polygon({{12, -56}, {12, -74}, {24, -74}, {38, -56}}), kGlass);
    pen.shape(Path::roundedRect(76, -44, 12, 10, 3), Color::hex(0xFFE08A));
    pen.mark({{4, -50}, {4, -22}});
    // The radius equals the height of the centre, so the tyres just touch the ground.
    for (float x : {-50.0f, 52.0f}) {
        pen.shape(Path::circle({x, -16}, 16), kTyre);
        pen.shape(Path::circle({x, -16}, 6), prop.accent);
    }
}

void drawSkyscraper(const Pen& pen, const Prop& prop) {
    pen.bar({{0, -86}, {0, -104}}, kMetal, 3);
    // Each setback overlaps the block below by 2, leaving no gap in the silhouette.
    Path building = Path::rect(-22, -72, 44, 72);
    building.add(Path::rect(-16, -80, 32, 10));
    building.add(Path::rect(-10, -88, 20, 10));
    pen.shaded(building, prop.main, {-6, 0});
    pen.shape(Path::rect(-24, -74, 48, 6), prop.accent);
    // Band k is lit when its place in a fixed scramble of the five (2k mod 5) comes before the
    // detail, so one more lit band changes exactly one.
    for (int k = 0; k < 5; ++k) {
        Path band = Path::rect(-15, -62 + k * 12.0f, 30, 7);
        // Detail 2 lights bands 0 and 3, whose places are 0 and 1; 5 or more lights all five.
        if ((k * 2) % 5 < prop.detail) {
            pen.shape(band, kLitWindow);
        } else {
            pen.fill(band, shadeOf(prop.main));
        }
    }
}

// The detail is the lamp that is lit: red, amber or green.
void drawTrafficLight(const Pen& pen, const Prop& prop) {
    pen.bar({{0, 0}, {0, -40}}, kMetal, 7);
    pen.shaded(Path::roundedRect(-18, -100, 36, 66, 10), prop.main, {-4, 0});
    for (int k = 0; k < 3; ++k) {
        Vec2 c{0, -88 + k * 21.0f};
        bool lit = k == prop.detail;
        // The colour is picked by k, not by the detail, so a detail outside 0 to 2 just leaves all
        // three lamps dark.
        pen.shape(Path::circle(c, 9), lit ? kSignal[k] : darker(kSignal[k], 0.6f));
        if (lit) pen.gleam(c + Vec2{-3, -3}, 3, 2);
    }
    pen.shape(Path::roundedRect(-10, -4, 20, 4, 2), kMetal);
}

void drawStreetSign(const Pen& pen, const Prop& prop) {
    pen.bar({{0, 0}, {0, -96}}, kMetal, 5);
    for (int i = 0; i < prop.detail; ++i) {
        float y = -92 + i * 28.0f;
        // Mirrors every second board about the post: the first points right to x = 42, the next
        // left to x = -42. With a step of 28, three boards end at y = -16, above the ground.
        float dir = i % 2 == 0 ? 1.0f : -1.0f;
        Path board = Path::polygon(
            {{-8 * dir, y}, {30 * dir, y}, {42 * dir, y + 10}, {30 * dir, y + 20}, {-8 * dir, y + 20}});
        pen.shaded(board, i % 2 == 0 ? prop.main : prop.accent, {0, -3});
        pen.bar({{4 * dir, y + 10}, {26 * dir, y + 10}}, Color::white(), 4);
    }
    pen.shape(Path::roundedRect(-8, -6, 16, 6, 2), kMetal);
}

void drawBench(const Pen& pen, const Prop& prop) {
    for (float x : {-50.0f, 50.0f}) {
        pen.bar({{x, -30}, {x, 0}}, kTyre, 6);
        pen.bar({{x * 0.96f, -30}, {x * 0.96f, -66}}, kTyre, 5);
    }
    // Slats hang from the top downwards, 14 apart. The third ends at -34, exactly where the seat
    // begins, so three fill the back.
    for (int i = 0; i < prop.detail; ++i) {
        pen.shaded(Path::roundedRect(-62, -72 + i * 14.0f, 124, 10, 4), prop.main, {0, -2});
    }
    pen.shaded(Path::roundedRect(-66, -34, 132, 10, 4), prop.accent, {0, -2});
}

void drawBus(const Pen& pen, const Prop& prop) {
    Path body;
    body.moveTo({-90, -14}).lineTo({-90, -80}).quadTo({-90, -90}, {-80, -90}).lineTo({72, -90});
    body.quadTo({88, -90}, {90, -70}).lineTo({94, -30}).lineTo({94, -14}).close();
    pen.shaded(body, prop.main, {-4, -5});
    pen.fillWithin(body, Path::rect(-96, -40, 196, 10), prop.accent);
    int windows = prop.detail;
    // Shares 140 units among the windows, with a gap of 8 after each: four give a span of 35 and
    // panes 27 wide, the last ending at x = 50, clear of the windscreen. The span must stay above
    // 8, which holds up to 17 windows. With none, the quotient is never used because the loop does
    // not run.
    float span = 140.0f / windows;
    for (int i = 0; i < windows; ++i) {
        pen.shape(Path::roundedRect(-82 + i * span, -80, span - 8, 26, 4), kGlass);
    }
    pen.shape(Path::polygon({{66, -80}, {80, -80}, {86, -54}, {66, -54}}), kGlass);
    pen.shape(Path::roundedRect(86, -30, 8, 10, 3), kLitWindow);
    for (float x : {-58.0f, 56.0f}) {
        pen.shape(Path::circle({x, -14}, 15), kTyre);
        pen.shape(Path::circle({x, -14}, 6), kMetal);
    }
}

}  // namespace sd::assets
