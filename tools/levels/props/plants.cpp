// Plants and ground things: trees, bushes, flowers, mushrooms, rocks, palms, logs, seaweed, coral,
// acorns and tree stumps.
#include "levels/props/pen.h"
#include "levels/props/drawings.h"
#include "raster/steady_math.h"

#include <cmath>

namespace sd::assets {

namespace {

const Color kBark = Color::hex(0x8A5A3B);
const Color kStem = Color::hex(0x4E9F3D);

// Small round fruit or berries at fixed spots, so that the count alone tells two pictures apart.
void dots(const Pen& pen, const std::vector<Vec2>& spots, int count, float radius, Color colour) {
    // The count is capped by the spots listed, and a count of zero or less draws nothing. Spots
    // are taken in list order, so a higher count keeps the earlier fruit where it was and adds
    // more.
    for (int i = 0; i < count && i < static_cast<int>(spots.size()); ++i) {
        pen.shape(Path::circle(spots[i], radius), colour);
        pen.gleam(spots[i] + Vec2{-radius * 0.3f, -radius * 0.3f}, radius * 0.35f, radius * 0.25f);
    }
}

// The leaf is built along the x axis from the origin, then rotated, then moved to `base`. With y
// pointing down, a negative angle lifts the tip: -0.6 points up and to the right, -2.6 up and to
// the left. The curves reach only half way to their control points, so `wid` is the full width at
// the middle, not half of it.
Path leaf(Vec2 base, float angle, float len, float wid) {
    Affine place = Affine::translate(base) * Affine::rotate(angle);
    Path shape;
    shape.moveTo({0, 0}).quadTo({len * 0.5f, -wid}, {len, 0}).quadTo({len * 0.5f, wid}, {0, 0}).close();
    return shape.transformed(place);
}

}  // namespace

void drawRoundTree(const Pen& pen, const Prop& prop) {
    pen.shaded(Path::polygon({{-9, 0}, {-7, -42}, {7, -42}, {11, 0}}), kBark, {-3, 0});
    // The circles share one path so that the light copy shifts as a whole. Shaded one by one, they
    // would each get an outline and a dark band of their own.
    Path crown = Path::circle({0, -66}, 30);
    crown.add(Path::circle({-24, -50}, 20));
    crown.add(Path::circle({24, -52}, 22));
    crown.add(Path::circle({12, -82}, 17));
    pen.shaded(crown, prop.main, {-6, -7});
    dots(pen, {{-18, -56}, {14, -70}, {26, -48}, {-4, -84}, {-6, -48}}, prop.detail, 9, prop.accent);
}

void drawPine(const Pen& pen, const Prop& prop) {
    pen.shape(Path::rect(-7, -16, 14, 16), kBark);
    Path tree;
    int tiers = prop.detail;
    // Tiers widen downwards and overlap. With 3 tiers the tops lie at -100, -76.7 and -53.3, the
    // half widths are 25.3, 32.7 and 40, and the lower edges fall at -48.7, -25.3 and -2. The last
    // is held at -14, which leaves the trunk visible below but still covers its top at -16.
    for (int i = 0; i < tiers; ++i) {
        float top = -100 + i * 70.0f / tiers;
        float bottom = top + 130.0f / tiers + 8;
        float half = 18 + 22.0f * (i + 1) / tiers;
        tree.add(
            Path::polygon({{0, top}, {half, std::min(bottom, -14.0f)}, {-half, std::min(bottom, -14.0f)}}));
    }
    pen.shaded(tree, prop.main, {-5, 0});
}

void drawBush(const Pen& pen, const Prop& prop) {
    // The circles end 10 to 20 units above the ground; this slab closes the gaps below them and
    // gives the bush a flat foot.
    Path bush = Path::roundedRect(-66, -34, 132, 34, 14);
    bush.add(Path::circle({-40, -36}, 26));
    bush.add(Path::circle({-4, -52}, 32));
    bush.add(Path::circle({36, -38}, 28));
    pen.shaded(bush, prop.main, {-6, -6});
    dots(pen, {{-40, -40}, {10, -60}, {36, -32}, {-14, -22}, {-8, -54}}, prop.detail, 6.5f, prop.accent);
}

void drawFlower(const Pen& pen, const Prop& prop) {
    pen.bar(quadPoints({0, 0}, {4, -30}, {0, -62}, 10), kStem, 5);
    pen.shape(leaf({1, -20}, -0.6f, 26, 9), kStem);
    Vec2 c{0, -72};
    Path petals;
    for (int i = 0; i < prop.detail; ++i) {
        // The petals are spread evenly from straight up, 72 degrees apart for five. Passing the
        // same angle to the ellipse turns its long axis outwards from the centre.
        float angle = 2 * kPi * i / prop.detail - kPi * 0.5f;
        petals.add(Path::ellipse(c + polar(15, angle), 12, 8, angle));
    }
    pen.shaded(petals, prop.main, {-3, -3});
    // Petals start 3 units from the centre (15 - 12), so this disc of radius 9 has to come after
    // them to hide their inner ends.
    pen.shape(Path::circle(c, 9), prop.accent);
}

void drawTulip(const Pen& pen, const Prop& prop) {
    pen.bar(quadPoints({0, 0}, {-3, -30}, {0, -62}, 10), kStem, 5);
    pen.shape(leaf({0, -8}, -1.0f, 38, 10), kStem);
    // The detail: a second leaf on the other side.
    if (prop.detail > 0) pen.shape(leaf({0, -18}, -2.1f, 44, 18), kStem);
    // The upper edge zigzags through three tips and two notches. The cup reaches down to -56 while
    // the stem ends at -62, so drawing it after the stem hides the join.
    Path cup;
    cup.moveTo({-17, -86}).lineTo({-8, -74}).lineTo({0, -90}).lineTo({8, -74}).lineTo({17, -86});
    cup.quadTo({20, -56}, {0, -56}).quadTo({-20, -56}, {-17, -86}).close();
    pen.shaded(cup, prop.main, {-4, -3});
}

void drawMushroom(const Pen& pen, const Prop& prop) {
    Path stem;
    stem.moveTo({-14, 0}).quadTo({-16, -30}, {-11, -46}).lineTo({11, -46}).quadTo({16, -30}, {14, 0}).close();
    pen.shaded(stem, Color::hex(0xFFF1D6), {-4, 0});
    // Drawn after the stem, whose flat top at -46 disappears behind the cap's lower edge.
    Path cap;
    cap.moveTo({-46, -42}).cubicTo({-46, -104}, {46, -104}, {46, -42}).quadTo({0, -34}, {-46, -42}).close();
    pen.shaded(cap, prop.main, {-6, -6});
    const Vec2 spots[5] = {{-22, -60}, {10, -78}, {26, -56}, {-4, -56}, {-30, -48}};
    for (int i = 0; i < partsShown(prop, spots); ++i)
        pen.fillWithin(cap, Path::circle(spots[i], 7), prop.accent);
}

void drawRock(const Pen& pen, const Prop& prop) {
    Path rock;
    rock.moveTo({-70, 0}).quadTo({-76, -50}, {-30, -70}).quadTo({10, -96}, {44, -64});
    rock.quadTo({76, -40}, {70, 0}).close();
    pen.shaded(rock, prop.main, {-8, -8});
    pen.mark(quadPoints({20, -60}, {30, -44}, {40, -40}, 6));
    pen.fill(Path::ellipse({-30, -20}, 12, 6), shadeOf(prop.main));
    // The detail: a cap of moss.
    if (prop.detail > 0) {
        // The oval is larger than the top of the rock, and the clip trims it to the rock's
        // contour. The green is chosen against the rock's lightness, dark on a light rock and
        // light on a dark one, so the moss shows without colour too.
        pen.fillWithin(rock, Path::ellipse({0, -78}, 70, 36),
                       luma(prop.main) > 0.5f ? Color::hex(0x3E7A32) : Color::hex(0xA8D86E));
    }
}

void drawPalm(const Pen& pen, const Prop& prop) {
    std::vector<Vec2> trunk = quadPoints({0, 0}, {-4, -40}, {18, -74}, 12);
    pen.bar(trunk, kBark, 11);
    // Rings cross the trunk at every third point, starting above the foot and leaving out the last
    // point, where the leaves grow.
    for (std::size_t i = 2; i + 1 < trunk.size(); i += 3) {
        pen.mark({trunk[i] + Vec2{-6, 0}, trunk[i] + Vec2{6, -2}});
    }
    Vec2 top{18, -76};
    Path leaves;
    // The angles run from nearly left (-2.9) over the top to right (0), which fans the leaves out
    // above the trunk.
    for (float angle : {-2.9f, -2.2f, -1.4f, -0.7f, 0.0f}) leaves.add(leaf(top, angle, 52, 12));
    pen.shaded(leaves, prop.main, {0, -4});
    dots(pen, {{12, -70}, {24, -68}, {18, -62}}, prop.detail, 6, Color::hex(0x7A4E2D));
}

void drawLog(const Pen& pen, const Prop& prop) {
    pen.shaded(Path::roundedRect(-100, -48, 180, 48, 14), prop.main, {0, -5});
    pen.mark({{-70, -36}, {-20, -36}});
    pen.mark({{-40, -16}, {30, -16}});
    // The cut end is centred on the log's right edge (-100 + 180 = 80) and is as tall as the log,
    // so it covers the rounded corners there.
    Path end = Path::ellipse({80, -24}, 16, 24);
    pen.shape(end, prop.accent);
    pen.mark(arcPoints({80, -24}, 9, 0, 2 * kPi, 20), true);
    // The detail: a toadstool growing on it.
    if (prop.detail > 0) {
        // The stalk starts just inside the log's top edge at -48 and ends behind the cap, so
        // neither end shows a gap.
        pen.bar({{-40, -46}, {-40, -70}}, kCream, 14);
        pen.shaded(Path::ellipse({-40, -76}, 32, 20), Color::hex(0xE4572E), {-2, -2});
    }
}

void drawSeaweed(const Pen& pen, const Prop& prop) {
    for (int i = 0; i < prop.detail; ++i) {
        // Centres the row on the anchor, 14 units apart: three blades stand at -14, 0 and 14, four
        // at -21, -7, 7 and 21. The height then drops with the distance from the middle, from 100
        // at x = 0 to 83.2 at x = 14.
        float x = (i - (prop.detail - 1) * 0.5f) * 14;
        float height = 100 - std::abs(x) * 1.2f;
        std::vector<Vec2> blade;
        for (int s = 0; s <= 10; ++s) {
            float t = s / 10.0f;
            // Adding `i` to the phase makes neighbouring blades bend differently instead of in
            // step.
            blade.push_back({x + steadySin(t * 7 + i) * 6, -t * (height - 6)});
        }
        pen.bar(blade, i % 2 == 0 ? prop.main : prop.accent, 10);
    }
}

void drawCoral(const Pen& pen, const Prop& prop) {
    // The order matters, because only the first few branches may be drawn. Each one after the
    // trunk starts on a branch listed before it: the second and third on the trunk, the fourth and
    // fifth at their bends. Any shortened list therefore still hangs together.
    const std::vector<std::vector<Vec2>> all = {{{0, 0}, {0, -50}, {-6, -80}},
                                                {{0, -40}, {-26, -58}, {-32, -80}},
                                                {{0, -30}, {26, -48}, {30, -74}},
                                                {{-26, -58}, {-44, -62}, {-50, -72}},
                                                {{26, -48}, {44, -54}, {48, -66}}};
    std::vector<std::vector<Vec2>> branches(all.begin(), all.begin() + partsShown(prop, all));
    pen.bars(branches, prop.main, 13);
    for (const std::vector<Vec2>& branch : branches) pen.fill(Path::circle(branch.back(), 4), prop.accent);
}

void drawAcorn(const Pen& pen, const Prop& prop) {
    pen.bar({{0, -84}, {6, -98}}, kBark, 6);
    // The detail: an oak leaf on the stalk.
    if (prop.detail > 0) pen.shape(leaf({6, -94}, -0.3f, 52, 24), kLeaf);
    Path nut;
    nut.moveTo({-30, -60}).lineTo({30, -60}).cubicTo({32, -26}, {14, -4}, {0, 0});
    nut.cubicTo({-14, -4}, {-32, -26}, {-30, -60}).close();
    pen.shaded(nut, prop.main, {-5, -3});
    // Covers both the flat top of the nut at -60 and the foot of the stalk at -84, so it has to
    // follow them.
    Path cap = Path::ellipse({0, -66}, 38, 20);
    pen.shaded(cap, prop.accent, {-3, -3});
    for (int i = 0; i < 4; ++i) {
        pen.fillWithin(cap, Path::rect(-40, -78 + i * 8.0f, 80, 3), shadeOf(prop.accent));
    }
    pen.gleam({-14, -36}, 5, 10, 0.2f);
    pen.fill(Path::circle({0, -4}, 3), shadeOf(prop.main));
}

void drawStump(const Pen& pen, const Prop& prop) {
    Path stump;
    stump.moveTo({-44, -70}).lineTo({44, -70}).lineTo({46, -12}).quadTo({60, -2}, {64, 0}).lineTo({-64, 0});
    stump.quadTo({-58, -2}, {-46, -12}).close();
    pen.shaded(stump, prop.main, {-6, 0});
    // Bark grooves, 4 units wide, that stop short of the top and the ground.
    for (float x : {-24.0f, 0.0f, 24.0f}) {
        pen.fillWithin(stump, Path::rect(x - 2, -60, 4, 50), shadeOf(prop.main));
    }
    const Color wood = Color::hex(0xF2D1A0);
    // The cut face has the same half width, 44, as the stump's top edge and hides that straight
    // line. The two smaller ovals leave a single darker ring.
    pen.shape(Path::ellipse({0, -70}, 44, 14), wood);
    pen.fill(Path::ellipse({0, -70}, 28, 9), darker(wood, 0.15f));
    pen.fill(Path::ellipse({0, -70}, 17, 5), wood);
    // The detail is a sprout with two leaves. It comes last because it grows out of the cut face.
    if (prop.detail > 0) {
        pen.bar(quadPoints({26, -72}, {30, -86}, {22, -100}, 8), kStem, 5);
        pen.shape(leaf({24, -92}, -0.5f, 30, 12), prop.accent);
        pen.shape(leaf({26, -84}, -2.6f, 24, 10), prop.accent);
    }
}

}  // namespace sd::assets
