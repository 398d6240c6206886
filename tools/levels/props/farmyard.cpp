// Farmyard animals and things, the animals facing right (a mirrored prop faces left): cow, pig, hen,
// haystack and tractor.
#include "levels/props/pen.h"
#include "levels/props/drawings.h"

#include <cmath>

namespace sd::assets {

namespace {

// Assembles animals and farm things from overlapping shapes standing on y = 0, with negative y
// upwards. Limbs, tails and other parts that join from behind are painted first, then the body
// covers their ends, and faces and markings come last. Head, ears and body pieces that should read
// as one mass are added to a single path before shading. `detail` counts patches, feathers or
// straws, or switches on the tractor's smoke.
const Color kComb = Color::hex(0xE94F4F);

// Four legs standing on the ground line, each with a dark hoof.
void legs(const Pen& pen, const float (&xs)[4], float top, Color colour, float width) {
    // The array reference accepts exactly four positions. `top` has to lie inside the body painted
    // afterwards, or the upper ends of the legs would show. The hoof is 1.2 times the leg's width
    // and overlaps its lower end by 2, so a leg of 12 gets a hoof of 14.4.
    for (float x : xs) {
        pen.bar({{x, top}, {x, -6}}, colour, width);
        pen.shape(Path::roundedRect(x - width * 0.6f, -8, width * 1.2f, 8, 3), kHoof);
    }
}

}  // namespace

void drawCow(const Pen& pen, const Prop& prop) {
    pen.bar(quadPoints({-54, -66}, {-74, -58}, {-70, -34}, 8), prop.main, 5);
    pen.shape(Path::ellipse({-70, -30}, 6, 9), prop.accent);
    legs(pen, {-42.0f, -22.0f, 14.0f, 32.0f}, -40, prop.main, 12);
    Path body = Path::roundedRect(-60, -80, 104, 46, 22);
    pen.shaded(body, prop.main, {-5, -5});
    const Vec2 spots[4] = {{-34, -66}, {4, -50}, {22, -72}, {-50, -44}};
    for (int i = 0; i < partsShown(prop, spots); ++i) {
        // Each patch is turned half a radian further than the one before, so equal ellipses do not
        // look alike. Clipping keeps those near the edge from spilling over the outline.
        pen.fillWithin(body, Path::ellipse(spots[i], 14, 10, 0.5f * i), prop.accent);
    }
    pen.shape(Path::ellipse({2, -34}, 11, 7), kPink);
    // The horns start just inside the top of the head, which is painted later and covers their
    // roots.
    pen.bar({{44, -94}, {40, -104}}, kCream, 5);
    pen.bar({{66, -94}, {70, -104}}, kCream, 5);
    Path head = Path::ellipse({55, -78}, 19, 21);
    head.add(Path::ellipse({33, -88}, 11, 5, -0.4f));
    head.add(Path::ellipse({77, -88}, 11, 5, 0.4f));
    pen.shaded(head, prop.main, {-3, -3});
    pen.shape(Path::ellipse({57, -62}, 17, 11), kPink);
    pen.fill(Path::circle({51, -62}, 2.5f), pen.ink());
    pen.fill(Path::circle({63, -62}, 2.5f), pen.ink());
    pen.eye({48, -82}, 3.5f);
    pen.eye({63, -82}, 3.5f);
}

void drawPig(const Pen& pen, const Prop& prop) {
    std::vector<Vec2> tail;
    for (int i = 0; i <= 16; ++i) {
        float t = i / 16.0f;
        // A curl of 17 points: the radius grows from 3 to 8 while the angle runs through 1.1
        // turns, so the line spirals outwards instead of closing on itself.
        tail.push_back(Vec2{-54, -52} + polar(3 + 5 * t, kPi + t * 2.2f * kPi));
    }
    pen.mark(tail);
    legs(pen, {-34.0f, -16.0f, 12.0f, 28.0f}, -24, prop.main, 12);
    Path body = Path::ellipse({-4, -42}, 48, 32);
    body.add(Path::circle({38, -54}, 24));
    body.add(Path::polygon({{22, -70}, {28, -94}, {42, -76}}));
    body.add(Path::polygon({{40, -76}, {58, -90}, {56, -66}}));
    pen.shaded(body, prop.main, {-5, -5});
    pen.fill(Path::polygon({{28, -76}, {30, -86}, {36, -78}}), kPink);
    pen.fill(Path::polygon({{46, -76}, {54, -83}, {53, -72}}), kPink);
    const Vec2 spots[3] = {{-24, -52}, {0, -36}, {-30, -28}};
    for (int i = 0; i < partsShown(prop, spots); ++i) {
        pen.fillWithin(body, Path::ellipse(spots[i], 9, 7, 0.3f), prop.accent);
    }
    pen.shape(Path::ellipse({62, -50}, 9, 12), lightOf(prop.main));
    pen.fill(Path::ellipse({60, -54}, 2, 3), pen.ink());
    pen.fill(Path::ellipse({64, -46}, 2, 3), pen.ink());
    pen.eye({44, -62}, 4);
    pen.blush({46, -44}, 6);
}

void drawHen(const Pen& pen, const Prop& prop) {
    for (int i = 0; i < prop.detail; ++i) {
        // The first feather leans about 20 degrees back from upright and each further one about 18
        // degrees more, fanning out behind the hen.
        float angle = -kPi * 0.5f - 0.35f - i * 0.32f;
        // The centre lies 18 along the angle and the long radius is also 18, so every feather
        // starts at (-26, -56), a point the body then covers. Changing one 18 without the other
        // would pull the fan apart.
        pen.shape(Path::ellipse(Vec2{-26, -56} + polar(18, angle), 18, 8, angle), prop.accent);
    }
    pen.bar({{-4, -24}, {-6, -2}, {-14, 0}}, kBeak, 4);
    pen.bar({{12, -24}, {14, -2}, {22, 0}}, kBeak, 4);
    Path body;
    body.moveTo({-40, -60}).quadTo({-42, -20}, {0, -18}).quadTo({40, -18}, {38, -50});
    body.lineTo({34, -70}).quadTo({10, -56}, {-40, -60}).close();
    body.add(Path::circle({26, -74}, 17));
    pen.shaded(body, prop.main, {-5, -5});
    Path comb = Path::circle({20, -92}, 7);
    comb.add(Path::circle({30, -92}, 6));
    pen.shape(comb, kComb);
    pen.shape(Path::polygon({{40, -78}, {54, -72}, {40, -66}}), kBeak);
    pen.shape(Path::ellipse({40, -60}, 4, 7), kComb);
    Path wing;
    wing.moveTo({-20, -50}).quadTo({4, -58}, {18, -40}).quadTo({-2, -26}, {-20, -50}).close();
    pen.shape(wing, shadeOf(prop.main));
    pen.eye({30, -78}, 4);
}

void drawHaystack(const Pen& pen, const Prop& prop) {
    for (int i = 0; i < prop.detail; ++i) {
        // Spreads the straws evenly from -24 to 24: three stand at -24, 0 and 24. The max avoids
        // dividing by zero for a single straw, which then stands at -24.
        float x = -24 + 48.0f * i / std::max(1, prop.detail - 1);
        // The foot has only 0.6 of the tip's offset, so outer straws lean outwards, and it sits
        // low enough for the stack to hide it.
        pen.bar({{x * 0.6f, -84}, {x, -100}}, prop.main, 5);
    }
    Path stack;
    stack.moveTo({-60, 0}).quadTo({-62, -90}, {0, -90}).quadTo({62, -90}, {60, 0}).close();
    pen.shaded(stack, prop.main, {-6, -5});
    for (int row = 0; row < 3; ++row) {
        float y = -64 + row * 22.0f;
        for (int k = -1; k <= 1; ++k) {
            // The middle row is shifted by 12, so its dashes do not line up with those above and
            // below.
            float x = k * 26.0f + (row % 2) * 12.0f;
            pen.fillWithin(stack, Path::rect(x - 8, y, 16, 4), shadeOf(prop.main));
        }
    }
    pen.fillWithin(stack, Path::rect(-70, -40, 140, 9), prop.accent);
}

void drawTractor(const Pen& pen, const Prop& prop) {
    pen.bar({{34, -60}, {34, -84}}, kMetal, 7);
    // The detail: a puff of smoke from the exhaust.
    if (prop.detail > 0) {
        // Two overlapping circles in one path make a single puff, whose bottom at -86 sits just
        // above the pipe.
        Path puff = Path::circle({34, -96}, 10);
        puff.add(Path::circle({46, -106}, 12));
        pen.shape(puff, Color::hex(0xE6E6E6));
    }
    Path body = Path::roundedRect(-4, -60, 70, 36, 8);
    body.add(Path::roundedRect(-52, -98, 50, 74, 8));
    pen.shaded(body, prop.main, {-5, -4});
    pen.shape(Path::roundedRect(-44, -90, 34, 30, 5), kGlass);
    pen.shape(Path::roundedRect(56, -54, 10, 12, 3), kLitWindow);
    for (int i = 0; i < 3; ++i) pen.fill(Path::rect(12 + i * 14.0f, -52, 6, 20), shadeOf(prop.main));
    // Both wheels have their centre as high as their radius, 32 and 18, so different sizes rest on
    // the same ground. Any new radius needs its y changed too.
    pen.shape(Path::circle({-30, -32}, 32), kTyre);
    pen.shape(Path::circle({-30, -32}, 14), prop.accent);
    pen.shape(Path::circle({46, -18}, 18), kTyre);
    pen.shape(Path::circle({46, -18}, 8), prop.accent);
}

}  // namespace sd::assets
