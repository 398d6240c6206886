// Things of the sea and the shore, the animals and the boats facing right (a mirrored prop faces
// left): a turtle, an octopus, an anchor, a submarine, a life buoy, a surfboard, a sailboat, a
// treasure chest, a shell and bubbles.
#include "levels/props/pen.h"
#include "levels/props/drawings.h"
#include "raster/steady_math.h"

#include <cmath>

namespace sd::assets {

namespace {

// Paints each prop back to front through the pen: a later shape covers an earlier one, so the
// order of the calls decides what lies in front. The coordinates are the prop's own, with negative
// y upward and the drawings standing at about y 0. The prop brings its two colours and its detail,
// which sets how many repeated parts are drawn or, for the anchor, whether an extra part appears.
// Nothing is kept between calls, so the functions do not depend on one another.
const Color kTurtleSkin = Color::hex(0x9BD770);
const Color kRope = Color::hex(0xE8C07D);

}  // namespace

// Head, limbs and tail go into one path and are painted first, so the shell drawn afterwards hides
// their inner ends.
void drawTurtle(const Pen& pen, const Prop& prop) {
    Path limbs = Path::ellipse({-36, -10}, 14, 8, 0.4f);
    limbs.add(Path::ellipse({30, -10}, 14, 8, -0.4f));
    limbs.add(Path::polygon({{-54, -30}, {-72, -24}, {-54, -20}}));
    limbs.add(Path::circle({58, -44}, 18));
    limbs.add(Path::ellipse({44, -32}, 12, 8));
    pen.shaded(limbs, kTurtleSkin, {-3, -3});
    pen.eye({64, -48}, 4);
    pen.mark(arcPoints({62, -40}, 6, 0.3f, kPi - 0.6f, 6));
    Path shell;
    shell.moveTo({-58, -22}).cubicTo({-56, -86}, {52, -86}, {50, -22}).close();
    pen.shaded(shell, prop.main, {-5, -5});
    // The loop takes the patches from the front of the list, so a lower count leaves out the last
    // ones; the middle patch comes first and stays longest.
    const Vec2 patches[5] = {{-4, -44}, {-30, -40}, {22, -40}, {-17, -64}, {9, -64}};
    for (int i = 0; i < partsShown(prop, patches); ++i) {
        pen.fillWithin(shell, Path::star(patches[i], 11, 9, 6), prop.accent);
    }
    // The rim spans y -26 to -18 and so covers the shell's flat lower edge at y -22.
    pen.shape(Path::roundedRect(-60, -26, 112, 8, 4), lightOf(prop.main));
}

void drawOctopus(const Pen& pen, const Prop& prop) {
    std::vector<std::vector<Vec2>> arms;
    for (int i = 0; i < prop.detail; ++i) {
        // The arms' roots are spread evenly from x -40 to 40: with a detail of 5 they stand at
        // -40, -20, 0, 20 and 40.
        float x = -40 + 80.0f * i / (prop.detail - 1);
        std::vector<Vec2> arm;
        for (int s = 0; s <= 10; ++s) {
            float t = s / 10.0f;
            // Both terms grow from 0 at the root, so an arm bends to the right on its way down; at
            // t = 1 its tip is about 16 units right of its root, at y -6.
            arm.push_back({x + steadySin(t * 2.6f) * 12 + t * t * 10, -44 + t * 38});
        }
        arms.push_back(arm);
    }
    pen.bars(arms, prop.main, 11);
    // The suckers wait until all arms are painted, so no arm covers another's. Indices 6 and 8
    // rely on the eleven points made above; with a different step count they would sit elsewhere
    // on the arm.
    for (const std::vector<Vec2>& arm : arms) {
        pen.fill(Path::circle(arm[6], 2.5f), prop.accent);
        pen.fill(Path::circle(arm[8], 2.5f), prop.accent);
    }
    Path head = Path::ellipse({0, -64}, 38, 36);
    pen.shaded(head, prop.main, {-5, -5});
    pen.shape(Path::circle({-12, -62}, 9), Color::white());
    pen.shape(Path::circle({14, -62}, 9), Color::white());
    // The pupils sit 2 units right of the centres of the whites, which turns the gaze to the
    // right.
    pen.eye({-10, -62}, 5);
    pen.eye({16, -62}, 5);
    pen.mark(arcPoints({2, -50}, 7, 0.4f, kPi - 0.4f, 8));
    pen.blush({-24, -50}, 5);
    pen.blush({28, -50}, 5);
    pen.gleam({-18, -86}, 8, 5);
}

void drawAnchor(const Pen& pen, const Prop& prop) {
    pen.bar(arcPoints({0, -42}, 34, kPi * 0.15f, kPi * 0.85f, 16), prop.main, 10);
    pen.bar({{0, -84}, {0, -10}}, prop.main, 11);
    pen.bar({{-22, -72}, {22, -72}}, prop.main, 9);
    // The detail: a broad band round the shank.
    if (prop.detail > 0) pen.bar({{0, -68}, {0, -32}}, standOutOf(prop.main), 24);
    pen.shape(Path::ring({0, -92}, 10, 4), prop.main);
    for (float side : {-1.0f, 1.0f}) {
        // The same centre, radius and end angles as the arc of the arms above, so each fluke sits
        // on an arm's end, at about x 30 or -30 and y -27. A change to the arc has to be made here
        // too.
        Vec2 tip = Vec2{0, -42} + polar(34, side < 0 ? kPi * 0.85f : kPi * 0.15f);
        pen.shape(
            Path::polygon({tip + Vec2{side * 8, -16}, tip + Vec2{side * 10, 4}, tip + Vec2{-side * 10, 2}}),
            prop.accent);
    }
    pen.bar(quadPoints({6, -96}, {44, -84}, {30, -52}, 10), kRope, 5);
}

void drawSubmarine(const Pen& pen, const Prop& prop) {
    // The periscope starts at y -74, inside the tower whose top is at y -84, and is painted before
    // it, so its foot is hidden.
    pen.bar({{8, -74}, {8, -96}, {24, -96}}, prop.accent, 5);
    Path blades = Path::ellipse({-80, -46}, 6, 16);
    pen.shape(blades, prop.accent);
    pen.bar({{-74, -40}, {-64, -40}}, prop.accent, 6);
    Path body = Path::roundedRect(-66, -64, 140, 46, 23);
    // The tower reaches 6 units down into the hull, and both are one path, so no outline runs
    // between them.
    body.add(Path::roundedRect(-20, -84, 40, 26, 8));
    pen.shaded(body, prop.main, {-5, -5});
    pen.fillWithin(body, Path::rect(-70, -36, 150, 6), prop.accent);
    for (int i = 0; i < prop.detail; ++i) {
        // Portholes are not clipped to the hull. They stand 26 apart from x -40, so a fifth at x
        // 64 just fits inside the nose, which ends at x 74, and a sixth would lie outside.
        Vec2 c{-40 + i * 26.0f, -46};
        pen.shape(Path::circle(c, 9), prop.accent);
        pen.shape(Path::circle(c, 5.5f), kGlass);
    }
    pen.gleam({40, -56}, 8, 4, 0);
}

void drawLifebuoy(const Pen& pen, const Prop& prop) {
    Vec2 c{0, -50};
    Path ring = Path::ring(c, 48, 24);
    pen.shape(ring, prop.main);
    for (int i = 0; i < prop.detail; ++i) {
        // The quarter turn taken off puts the first band at the top; with a detail of 4 the others
        // follow at the right, the bottom and the left.
        float angle = 2 * kPi * i / prop.detail - kPi * 0.5f;
        // The wedge reaches out to 60 so that its straight outer side, about 57 from the centre,
        // still lies beyond the ring's edge at 48; clipping gives the band its round ends.
        Path band = Path::polygon({c, c + polar(60, angle - 0.3f), c + polar(60, angle + 0.3f)});
        pen.fillWithin(ring, band, prop.accent);
    }
    // The bands are filled over the finished ring, so both of its edges are drawn again on top.
    pen.mark(arcPoints(c, 48, 0, 2 * kPi, 48), true);
    pen.mark(arcPoints(c, 24, 0, 2 * kPi, 32), true);
    pen.gleam({-26, -76}, 8, 4);
}

void drawSurfboard(const Pen& pen, const Prop& prop) {
    pen.shape(Path::polygon({{14, -26}, {30, -14}, {14, -6}}), prop.accent);
    Path board;
    board.moveTo({0, -100}).cubicTo({26, -80}, {22, -16}, {4, 0}).lineTo({-4, 0});
    board.cubicTo({-22, -16}, {-26, -80}, {0, -100}).close();
    pen.shaded(board, prop.main, {-4, 0});
    for (int i = 0; i < prop.detail; ++i) {
        float y = -66 + i * 16.0f;
        // Each stripe is 8 thick and rises 14 units from left to right; the step of 16 leaves a
        // gap as wide as a stripe.
        pen.fillWithin(board, Path::polygon({{-30, y + 10}, {30, y - 4}, {30, y + 4}, {-30, y + 18}}),
                       prop.accent);
    }
    pen.mark({{0, -94}, {0, -8}});
}

void drawSailboat(const Pen& pen, const Prop& prop) {
    pen.bar({{0, -22}, {0, -98}}, kWood, 4);
    Path sail = Path::polygon({{4, -96}, {44, -30}, {4, -30}});
    pen.shape(sail, Color::white());
    for (int i = 0; i < prop.detail; ++i) {
        // The stripes start at y -70, -52 and -34. The third is cut off by the sail's foot at y
        // -30, and a fourth would fall wholly below it and show nothing.
        pen.fillWithin(sail, Path::rect(4, -70 + i * 18.0f, 44, 8), prop.accent);
    }
    pen.shape(Path::polygon({{-4, -90}, {-32, -34}, {-4, -34}}), lightOf(prop.accent));
    pen.shape(Path::polygon({{0, -98}, {-16, -92}, {0, -86}}), Color::hex(0xE9724C));
    Path hull;
    hull.moveTo({-56, -26})
        .lineTo({60, -26})
        .quadTo({50, 0}, {30, 0})
        .lineTo({-36, 0})
        .quadTo({-50, 0}, {-56, -26});
    hull.close();
    pen.shaded(hull, prop.main, {-4, -4});
}

void drawChest(const Pen& pen, const Prop& prop) {
    const Color gold = Color::hex(0xFFC857);
    for (int i = 0; i < prop.detail; ++i) {
        // Coins are painted before the chest, so the lid, whose top is at y -88, covers the lower
        // half of the even ones; the odd ones lie 6 higher.
        pen.shape(Path::ellipse({-30 + i * 20.0f, -88 - (i % 2) * 6.0f}, 10, 6), gold);
    }
    pen.shaded(Path::rect(-60, -60, 120, 60), prop.main, {-6, 0});
    Path lid;
    lid.moveTo({-64, -56})
        .quadTo({-64, -88}, {-30, -88})
        .lineTo({30, -88})
        .quadTo({64, -88}, {64, -56})
        .close();
    pen.shaded(lid, lightOf(prop.main), {-4, -3});
    for (float x : {-40.0f, 40.0f}) pen.shape(Path::rect(x - 6, -88, 12, 88), prop.accent);
    pen.shape(Path::roundedRect(-10, -64, 20, 22, 4), gold);
    pen.fill(Path::circle({0, -56}, 3), pen.ink());
}

void drawShell(const Pen& pen, const Prop& prop) {
    Path fan;
    fan.moveTo({-12, 0});
    for (int i = 0; i <= 16; ++i) {
        float angle = kPi + kPi * i / 16.0f;
        // The radius alternates between 46 and 48 to scallop the rim. Both ends have an even
        // index, so the fan is the same on its left and right.
        fan.lineTo(Vec2{0, -12} + polar(i % 2 == 0 ? 46 : 48, angle));
    }
    fan.lineTo({12, 0}).close();
    pen.shaded(fan, prop.main, {-4, -3});
    for (int i = 0; i < prop.detail; ++i) {
        // Dividing by one more than the count keeps the ribs off the fan's edges: three ribs stand
        // at a quarter, a half and three quarters of the half circle.
        float angle = kPi + kPi * (i + 1) / (prop.detail + 1.0f);
        pen.mark({{0, -6}, Vec2{0, -12} + polar(40, angle)});
    }
    pen.shape(Path::roundedRect(-14, -10, 28, 10, 4), prop.accent);
}

void drawBubbles(const Pen& pen, const Prop& prop) {
    const Vec2 spots[5] = {{0, -22}, {-12, -52}, {10, -74}, {-4, -92}, {14, -40}};
    const float radii[5] = {20, 14, 11, 8, 9};
    // The two lists are read by the same index and must stay equally long.
    for (int i = 0; i < partsShown(prop, radii); ++i) {
        pen.shape(Path::circle(spots[i], radii[i]), withAlpha(prop.main, 0.55f));
        pen.gleam(spots[i] + Vec2{-radii[i] * 0.35f, -radii[i] * 0.35f}, radii[i] * 0.3f, radii[i] * 0.2f);
    }
}

}  // namespace sd::assets
