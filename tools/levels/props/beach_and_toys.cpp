// Beach and toy-room things: umbrellas, balls, sandcastles, buckets, block stacks, teddy bears,
// rockets, drums, a toy train, a robot and a spinning top.
#include "levels/props/pen.h"
#include "levels/props/drawings.h"

#include <cmath>

namespace sd::assets {

namespace {

const Color kSmoke = Color::hex(0xF4F1EA);

}  // namespace

void drawUmbrella(const Pen& pen, const Prop& prop) {
    // The pole starts at -70, inside the canopy, which is painted over its top.
    pen.bar({{0, -70}, {0, -4}, {8, 2}}, Color::hex(0xF4F1EA), 5);
    Path canopy;
    canopy.moveTo({-70, -56}).cubicTo({-66, -104}, {66, -104}, {70, -56}).close();
    pen.shape(canopy, prop.main);
    // Twice the detail, so plain and coloured panels come in pairs. A detail of 3 makes six panels
    // about 23.3 wide; the odd ones are painted and the others keep the canopy's main colour.
    int segments = prop.detail * 2;
    for (int i = 1; i < segments; i += 2) {
        float x0 = -70 + 140.0f * i / segments;
        float x1 = -70 + 140.0f * (i + 1) / segments;
        // Each wedge starts above the canopy's top and ends below its hem, -100 to -50 against -92
        // to -56, leaving the curved outline to the canopy. The hem line is drawn afterwards, over
        // the wedges.
        pen.fillWithin(canopy, Path::polygon({{0, -100}, {x0 * 1.04f, -50}, {x1 * 1.04f, -50}}), prop.accent);
    }
    pen.mark({{-70, -56}, {70, -56}});
    pen.shape(Path::circle({0, -96}, 5), prop.accent);
}

void drawBall(const Pen& pen, const Prop& prop) {
    Vec2 c{0, -50};
    Path ball = Path::circle(c, 50);
    pen.shape(ball, Color::white());
    for (int i = 0; i < prop.detail; ++i) {
        // Half a turn is shared out, since an ellipse turned by a half looks the same again. Three
        // bands lie 60 degrees apart, coloured main, accent, main; zero leaves the ball white.
        float angle = kPi * i / prop.detail;
        Path band = Path::ellipse(c, 50, 16, angle + 0.3f);
        pen.fillWithin(ball, band, i % 2 == 0 ? prop.main : prop.accent);
    }
    // Covers the middle, where all the bands cross.
    pen.shape(Path::circle(c, 8), prop.main);
    pen.gleam({-20, -74}, 10, 6);
}

void drawSandcastle(const Pen& pen, const Prop& prop) {
    const Color sand = prop.main;
    auto tower = [&](float x, float w, float h) {
        Path t = Path::rect(x - w * 0.5f, -h, w, h);
        // The battlements are a fifth of the width each, at 0, 0.4 and 0.8 of it, so they finish
        // flush with both edges: for a width of 30 they cover 0 to 6, 12 to 18 and 24 to 30. They
        // are 9 high but raised by 8, and that overlap of 1 leaves no gap above the wall.
        for (int i = 0; i < 3; ++i) t.add(Path::rect(x - w * 0.5f + i * w * 0.4f, -h - 8, w * 0.2f, 9));
        return t;
    };
    Path castle = Path::rect(-56, -44, 112, 44);
    const float xs[3] = {0, -40, 40};
    const float hs[3] = {82, 62, 62};
    // The count comes from xs but also indexes hs, so the two arrays must keep the same length and
    // order. The tall middle tower is first, so it is the one left when a single tower is shown.
    int towers = partsShown(prop, xs);
    for (int i = 0; i < towers; ++i) castle.add(tower(xs[i], 30, hs[i]));
    pen.shaded(castle, sand, {-5, 0});
    pen.shape(Path::roundedRect(-12, -28, 24, 28, 10), darker(sand, 0.35f));
    // The flagpole starts at -90, the top of the middle tower: 82 plus 8 of battlement. A change
    // to that height has to be made here too.
    pen.bar({{0, -90}, {0, -100}}, Color::hex(0x8A5A3B), 3);
    pen.shape(Path::polygon({{2, -102}, {20, -96}, {2, -90}}), prop.accent);
}

void drawBucket(const Pen& pen, const Prop& prop) {
    pen.bar({{44, 0}, {60, -70}}, Color::hex(0x8A5A3B), 5);
    pen.shape(Path::roundedRect(52, -96, 20, 30, 8), prop.accent);
    // The upper half of a circle, as y grows downwards. Its ends at -64 lie below the bucket's rim
    // at -70, so the bucket painted next hides them.
    pen.mark(arcPoints({0, -64}, 30, kPi, 2 * kPi, 16));
    Path bucket = Path::polygon({{-36, -70}, {36, -70}, {28, 0}, {-28, 0}});
    pen.shaded(bucket, prop.main, {-6, 0});
    pen.fillWithin(bucket, Path::rect(-40, -44, 80, 10), prop.accent);
    // The detail: a second, white band.
    if (prop.detail > 0) pen.fillWithin(bucket, Path::rect(-40, -30, 80, 24), Color::white());
}

void drawBlocks(const Pen& pen, const Prop& prop) {
    const Color colours[3] = {prop.main, prop.accent, Color::hex(0x4CC9A6)};
    // Bottom centres of the blocks, lowest first, so showing fewer takes them from the top of the
    // stack. Steps of 34 leave 1 between blocks 33 high.
    const Vec2 spots[4] = {{-19, 0}, {19, 0}, {0, -34}, {0, -68}};
    for (int i = 0; i < partsShown(prop, spots); ++i) {
        Vec2 base = spots[i];
        Path block = Path::roundedRect(base.x - 18, base.y - 33, 36, 33, 5);
        // Three colours serve four blocks, so the topmost has the first one's colour again.
        pen.shaded(block, colours[i % 3], {-3, -3});
        pen.shape(Path::circle({base.x, base.y - 16.5f}, 6.5f), Color::white());
    }
}

void drawTeddy(const Pen& pen, const Prop& prop) {
    // Limbs, head and ears are gathered in one path and shaded together; the pale patches and the
    // face have to come after it.
    Path bear = Path::ellipse({0, -30}, 30, 30);
    bear.add(Path::circle({-30, -10}, 12));
    bear.add(Path::circle({30, -10}, 12));
    bear.add(Path::circle({-32, -44}, 10));
    bear.add(Path::circle({32, -44}, 10));
    bear.add(Path::circle({0, -70}, 26));
    bear.add(Path::circle({-22, -90}, 10));
    bear.add(Path::circle({22, -90}, 10));
    pen.shaded(bear, prop.main, {-5, -5});
    pen.fill(Path::circle({-22, -90}, 5), lightOf(prop.main));
    pen.fill(Path::circle({22, -90}, 5), lightOf(prop.main));
    pen.shape(Path::ellipse({0, -28}, 18, 18), lightOf(prop.main));
    pen.shape(Path::ellipse({0, -62}, 12, 9), lightOf(prop.main));
    pen.fill(Path::ellipse({0, -66}, 5, 3.5f), pen.ink());
    pen.eye({-10, -76}, 4);
    pen.eye({10, -76}, 4);
    // The detail counts buttons, from -36 downwards in steps of 12; at radius 4 that leaves 4
    // between them.
    for (int i = 0; i < prop.detail; ++i) pen.shape(Path::circle({0, -36 + i * 12.0f}, 4), prop.accent);
}

void drawRocket(const Pen& pen, const Prop& prop) {
    // The flame is painted first so that the body hides its upper part; it reaches down to 12,
    // below the ground line.
    pen.fill(Path::ellipse({0, -2}, 10, 14), kFlame);
    pen.shape(Path::polygon({{-20, -40}, {-36, -8}, {-20, -14}}), prop.accent);
    pen.shape(Path::polygon({{20, -40}, {36, -8}, {20, -14}}), prop.accent);
    Path body;
    body.moveTo({0, -100}).cubicTo({26, -80}, {24, -40}, {18, -12}).lineTo({-18, -12});
    body.cubicTo({-24, -40}, {-26, -80}, {0, -100}).close();
    pen.shaded(body, prop.main, {-5, 0});
    pen.fillWithin(body, Path::rect(-30, -104, 60, 24), prop.accent);
    // Portholes are 14 across and 18 apart. Three end at -21, inside the hull, which stops at -12;
    // a fourth would hang out below it.
    for (int i = 0; i < prop.detail; ++i) {
        pen.shape(Path::circle({0, -64 + i * 18.0f}, 7), Color::hex(0xBFE9FF));
    }
}

void drawDrum(const Pen& pen, const Prop& prop) {
    pen.bar({{-40, -80}, {-8, -62}}, Color::hex(0xE8C07D), 5);
    pen.bar({{40, -84}, {10, -64}}, Color::hex(0xE8C07D), 5);
    Path side = Path::roundedRect(-46, -60, 92, 60, 10);
    pen.shaded(side, prop.main, {-6, 0});
    std::vector<Vec2> cord;
    int zigs = prop.detail;
    // Each zig takes two steps, so the cord starts and ends at the top: a detail of 4 gives nine
    // points, 11 apart, from -44 to 44.
    for (int i = 0; i <= zigs * 2; ++i) {
        cord.push_back({-44 + 88.0f * i / (zigs * 2), i % 2 == 0 ? -52.0f : -10.0f});
    }
    pen.bar(cord, Color::white(), 3);
    // Painted after the cord and sticks because it covers the cord's upper corners at -52 and the
    // sticks' lower ends.
    pen.shape(Path::ellipse({0, -60}, 46, 10), Color::hex(0xFFF8E7));
    pen.shape(Path::rect(-46, -8, 92, 8), prop.accent);
}

void drawTrain(const Pen& pen, const Prop& prop) {
    const Vec2 puffs[3] = {{34, -86}, {46, -98}, {62, -104}};
    // Puffs grow by 2 in radius, 8, 10 and 12, as they drift from the chimney; the nearest is
    // first, so fewer puffs still start there.
    for (int i = 0; i < partsShown(prop, puffs); ++i) pen.shape(Path::circle(puffs[i], 8 + i * 2.0f), kSmoke);
    pen.shape(Path::polygon({{24, -76}, {40, -76}, {36, -58}, {28, -58}}), prop.accent);
    Path engine = Path::roundedRect(-60, -86, 42, 66, 6);
    // The boiler begins 4 inside the cab's edge at -18, which joins the two into one outline.
    engine.add(Path::roundedRect(-22, -60, 74, 40, 14));
    pen.shaded(engine, prop.main, {-5, -4});
    pen.shape(Path::roundedRect(-66, -94, 54, 12, 5), prop.accent);
    pen.shape(Path::roundedRect(-52, -76, 26, 22, 5), kGlass);
    pen.fillWithin(engine, Path::rect(-70, -38, 140, 8), prop.accent);
    pen.shape(Path::polygon({{52, -30}, {66, -20}, {52, -18}}), prop.accent);
    // The wheel under the cab has radius 14 and the other two 11, but all share the axle height of
    // -14 so that the rod across them runs level.
    for (float x : {-42.0f, 2.0f, 36.0f}) {
        pen.shape(Path::circle({x, -14}, x < 0 ? 14 : 11), kTyre);
        pen.shape(Path::circle({x, -14}, 4.5f), prop.accent);
    }
    pen.bar({{-42, -14}, {36, -14}}, kMetal, 4);
}

void drawRobot(const Pen& pen, const Prop& prop) {
    pen.bar({{0, -78}, {0, -92}}, kMetal, 4);
    pen.shape(Path::circle({0, -94}, 6), prop.accent);
    // Arms and legs come before the torso, which covers their inner ends. The left arm hangs and
    // the right one is raised.
    pen.bar({{-28, -46}, {-42, -28}}, kMetal, 8);
    pen.bar({{28, -46}, {42, -62}, {46, -76}}, kMetal, 8);
    pen.shape(Path::circle({-44, -26}, 7), prop.accent);
    pen.shape(Path::circle({47, -79}, 7), prop.accent);
    for (float x : {-12.0f, 12.0f}) {
        pen.bar({{x, -20}, {x, -6}}, kMetal, 8);
        pen.shape(Path::roundedRect(x - 10, -8, 20, 8, 3), prop.accent);
    }
    pen.shaded(Path::roundedRect(-28, -54, 56, 36, 8), prop.main, {-5, -3});
    pen.shape(Path::roundedRect(-24, -84, 48, 30, 9), lightOf(prop.main));
    for (float x : {-10.0f, 10.0f}) {
        pen.shape(Path::circle({x, -72}, 6), Color::white());
        pen.fill(Path::circle({x + 1, -72}, 3), pen.ink());
    }
    pen.shape(Path::roundedRect(-10, -63, 20, 5, 2), shadeOf(prop.main));
    const Color lights[3] = {prop.accent, kLitWindow, Color::hex(0x3DDC84)};
    // Position and colour both follow the index: the lights stand at -12, 0 and 12, and the
    // accent-coloured one is first.
    for (int i = 0; i < partsShown(prop, lights); ++i)
        pen.shape(Path::circle({-12 + i * 12.0f, -40}, 4.5f), lights[i]);
}

void drawSpinningTop(const Pen& pen, const Prop& prop) {
    pen.bar({{0, -76}, {0, -98}}, prop.accent, 8);
    Path top;
    top.moveTo({0, 0}).lineTo({-40, -40}).quadTo({-46, -50}, {-36, -60}).quadTo({0, -84}, {36, -60});
    top.quadTo({46, -50}, {40, -40}).close();
    pen.shaded(top, prop.main, {-6, -3});
    // Bands are 6 high and 12 apart, alternating accent and white. The rectangles are all 100 wide
    // and take their taper from the body: at -34, where the third starts, the body is just 68
    // across.
    for (int i = 0; i < prop.detail; ++i) {
        float y = -58 + i * 12.0f;
        pen.fillWithin(top, Path::rect(-50, y, 100, 6), i % 2 == 0 ? prop.accent : Color::white());
    }
    pen.gleam({-20, -60}, 8, 4);
}

}  // namespace sd::assets
