// Things people set up outdoors: a tent, a campfire and a telescope for a night on a hill, and a
// beehive, a wheelbarrow, a birdhouse and a watering can in a garden.
#include "levels/props/pen.h"
#include "levels/props/drawings.h"

#include <cmath>

namespace sd::assets {

namespace {

// Builds each object from simple shapes around x = 0, with y = 0 as the ground and negative y
// upwards. Parts that should look tucked in, such as a pole's foot or a load in a tray, are
// painted before whatever hides them, so reordering calls changes the picture. `detail` either
// repeats a part (stripes, flames, bees, load) or switches on one extra decoration, and bands
// painted on a surface are clipped to the path of that surface.
const Color kStone = Color::hex(0xA5A9B4);
const Color kBee = Color::hex(0xFFC233);

}  // namespace

void drawTent(const Pen& pen, const Prop& prop) {
    pen.bar({{0, -94}, {0, -108}}, kWood, 3);
    pen.shape(Path::polygon({{2, -108}, {22, -102}, {2, -96}}), prop.accent);
    pen.mark({{-60, -4}, {-76, 0}});
    pen.mark({{60, -4}, {76, 0}});
    Path tent = Path::polygon({{0, -96}, {66, 0}, {-66, 0}});
    pen.shaded(tent, prop.main, {-6, 0});
    // Stripes climb from y = -30 in steps of 20 and are cut to the sloping sides. The tent's tip
    // is at -96, so a fifth stripe, at -110, would fall outside and not show. The doorway is
    // painted afterwards and covers their middles.
    for (int i = 0; i < prop.detail; ++i) {
        float y = -30 - i * 20.0f;
        pen.fillWithin(tent, Path::rect(-80, y, 160, 7), prop.accent);
    }
    pen.shape(Path::polygon({{0, -60}, {22, 0}, {-22, 0}}), kHollow);
    // The folded flap covers the right edge of the doorway, leaving the dark opening visible to
    // its left.
    pen.shape(Path::polygon({{0, -62}, {10, 0}, {30, 0}}), lightOf(prop.main));
}

void drawCampfire(const Pen& pen, const Prop& prop) {
    pen.fill(Path::ellipse({0, -40}, 54, 44), withAlpha(kFlameHeart, 0.3f));
    const Vec2 flames[3] = {{0, -22}, {-16, -20}, {16, -20}};
    const float heights[3] = {74, 48, 52};
    // Counts down so that flame 0, the tall middle one, is painted last and stands in front; it is
    // also the one kept when a single flame is shown. `heights` shares the index of `flames`, so
    // both tables must stay the same length.
    for (int i = partsShown(prop, flames) - 1; i >= 0; --i)
        pen.flame(flames[i], heights[i] * 0.55f, heights[i]);
    pen.bar({{-40, -8}, {34, -30}}, prop.accent, 12);
    pen.bar({{40, -8}, {-34, -30}}, prop.accent, 12);
    for (int k = 0; k < 5; ++k) {
        // Stones sit 24 apart but are 26 wide, so they overlap slightly into a closed row that
        // hides the feet of the logs.
        float x = -48 + k * 24.0f;
        pen.shaded(Path::ellipse({x, -6}, 13, 8), prop.main, {-2, -2});
    }
}

void drawTelescope(const Pen& pen, const Prop& prop) {
    for (float x : {-30.0f, 0.0f, 30.0f}) pen.bar({{0, -46}, {x, 0}}, kWood, 6);
    // The tube's parts are laid out flat around the origin, then turned and moved to the top of
    // the legs. The negative angle lifts the right end: (44, 0) lands near (36, -77). Each part
    // needs this same transform to stay attached.
    Affine aim = Affine::translate({0, -52}) * Affine::rotate(-0.6f);
    Path tube = Path::roundedRect(-40, -11, 84, 22, 6).transformed(aim);
    pen.shaded(tube, prop.main, {-3, -4});
    pen.shape(Path::roundedRect(40, -15, 14, 30, 4).transformed(aim), prop.accent);
    pen.shape(Path::roundedRect(-50, -7, 12, 14, 3).transformed(aim), prop.accent);
    pen.fillWithin(tube, Path::rect(-4, -12, 8, 24).transformed(aim), prop.accent);
    // The detail: two more bands on the tube.
    if (prop.detail > 0) {
        for (float x : {-30.0f, 18.0f})
            pen.fillWithin(tube, Path::rect(x, -12, 16, 24).transformed(aim), prop.accent);
    }
    pen.shape(Path::circle({0, -50}, 6), kMetal);
}

void drawBeehive(const Pen& pen, const Prop& prop) {
    pen.shaded(Path::rect(-6, -22, 12, 22), kWood, {-2, 0});
    // The five tiers overlap by 4 and form one path, so they are shaded as a single hive. The dark
    // lines below start in the middle of those overlaps; shifting a tier means shifting its line.
    Path hive = Path::roundedRect(-24, -100, 48, 16, 8);
    hive.add(Path::roundedRect(-36, -88, 72, 18, 9));
    hive.add(Path::roundedRect(-42, -74, 84, 20, 10));
    hive.add(Path::roundedRect(-40, -58, 80, 20, 10));
    hive.add(Path::roundedRect(-32, -42, 64, 18, 9));
    pen.shaded(hive, prop.main, {-5, -3});
    for (float y : {-86.0f, -72.0f, -56.0f, -40.0f}) {
        pen.fillWithin(hive, Path::rect(-50, y, 100, 3), shadeOf(prop.main));
    }
    pen.shape(Path::ellipse({0, -44}, 10, 7), kHollow);
    for (int i = 0; i < prop.detail; ++i) {
        // Bees zigzag downwards: (30, -92), (44, -72), (30, -52). Wings are painted before the
        // body so that it covers their roots.
        Vec2 c{30 + (i % 2) * 14.0f, -92 + i * 20.0f};
        Path wings = Path::ellipse(c + Vec2{-3, -7}, 5, 4);
        wings.add(Path::ellipse(c + Vec2{4, -7}, 5, 4));
        pen.shape(wings, Color::white());
        pen.shape(Path::ellipse(c, 8, 6), kBee);
        pen.fill(Path::rect(c.x - 1.5f, c.y - 6, 3, 12), pen.ink());
    }
}

void drawWheelbarrow(const Pen& pen, const Prop& prop) {
    pen.bar({{-30, -40}, {-70, -56}}, kWood, 7);
    pen.bar({{-24, -30}, {-30, 0}}, kWood, 6);
    pen.bar({{30, -34}, {44, -18}}, kWood, 6);
    // The load goes in before the tray, which hides the lower part of the first two pieces; the
    // third rests on top of them.
    const Vec2 spots[3] = {{-18, -54}, {8, -56}, {-4, -68}};
    for (int i = 0; i < partsShown(prop, spots); ++i)
        pen.shaded(Path::circle(spots[i], 13), prop.accent, {-2, -2});
    Path tray = Path::polygon({{-40, -52}, {46, -52}, {30, -24}, {-26, -24}});
    pen.shaded(tray, prop.main, {-5, 0});
    pen.shape(Path::rect(-44, -56, 94, 8), lightOf(prop.main));
    pen.shape(Path::circle({44, -18}, 17), kTyre);
    pen.shape(Path::circle({44, -18}, 6), kStone);
}

void drawBirdhouse(const Pen& pen, const Prop& prop) {
    pen.shaded(Path::rect(-5, -50, 10, 50), kWood, {-2, 0});
    pen.shaded(Path::rect(-22, -82, 44, 34), prop.main, {-4, 0});
    pen.shaded(Path::polygon({{-30, -76}, {0, -100}, {30, -76}}), prop.accent, {-3, -2});
    pen.shape(Path::circle({0, -66}, 8), kHollow);
    pen.bar({{0, -54}, {0, -50}}, kWood, 6);
    // The detail: a yellow bird sitting on the roof.
    if (prop.detail > 0) {
        // The beak's base at x = 12 lies under the head, which reaches x = 14, so the beak must
        // come first.
        pen.shape(Path::polygon({{12, -110}, {24, -106}, {12, -102}}), kBeak);
        pen.shaded(Path::circle({0, -108}, 14), kFlowerHeart, {-2, -2});
        pen.eye({5, -111}, 2.5f);
    }
}

void drawWateringCan(const Pen& pen, const Prop& prop) {
    pen.bar({{24, -30}, {66, -66}}, prop.main, 9);
    pen.shape(Path::polygon({{60, -74}, {76, -78}, {74, -58}}), prop.accent);
    // With y pointing down, angles from pi to 2 pi trace the upper half circle, giving a handle
    // arched over the middle of the can.
    pen.bar(arcPoints({-10, -64}, 24, kPi, 2 * kPi, 16), shadeOf(prop.main), 8);
    Path body = Path::roundedRect(-40, -64, 60, 64, 10);
    pen.shaded(body, prop.main, {-6, 0});
    pen.fillWithin(body, Path::rect(-40, -40, 60, 10), prop.accent);
    // The detail: a disc of another shade painted on its side.
    if (prop.detail > 0) {
        pen.fillWithin(body, Path::circle({-10, -24}, 21), standOutOf(prop.main));
    }
}

}  // namespace sd::assets
