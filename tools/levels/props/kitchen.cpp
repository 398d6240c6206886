// Things on a kitchen shelf: jars, cups, teapots, plates, potted plants, bottles, apples, a clock, a
// frying pan, a whisk and a toaster.
#include "levels/props/pen.h"
#include "levels/props/drawings.h"

#include <cmath>

namespace sd::assets {

namespace {

// Draws kitchenware standing on y = 0, with negative y upwards, each piece in layers from back to
// front. Handles, spouts and slices of toast are painted before the body that hides their ends,
// while lids, labels and highlights follow it. A path made for an outline is often reused as a
// clip, so contents and stripes take the shape of the vessel. `detail` is mostly a count, but for
// the clock it is the hour, and for the teapot and apple a switch.
const Color kLabel = Color::hex(0xFFF8E7);
const Color kIron = Color::hex(0x4A4E69);
const Color kYolk = Color::hex(0xFFC233);
const Color kToast = Color::hex(0xE0A35C);

}  // namespace

void drawJar(const Pen& pen, const Prop& prop) {
    Path glass = Path::roundedRect(-34, -84, 68, 84, 14);
    pen.shape(glass, Color::hex(0xE3F4FA));
    // The contents reach below the jar and are clipped to it, so they take on its rounded bottom.
    // They start at -60, leaving empty glass under the lid.
    pen.fillWithin(glass, Path::rect(-40, -60, 80, 70), prop.main);
    Path label = Path::rect(-26, -50, 52, 30);
    pen.shape(label, kLabel);
    for (int i = 0; i < prop.detail; ++i) {
        // Stripes begin 8 in from the label's left edge and repeat every 14: three cover -18 to 17
        // on a label that ends at 26.
        pen.fillWithin(label, Path::rect(-26 + 8 + i * 14.0f, -50, 7, 30), prop.accent);
    }
    pen.shaded(Path::roundedRect(-30, -100, 60, 18, 5), prop.accent, {0, -3});
    pen.gleam({-22, -70}, 4, 10, 0);
}

void drawCup(const Pen& pen, const Prop& prop) {
    // The right half of a circle. Both ends, at x = 34, fall inside the cup painted next, so the
    // handle looks attached.
    pen.bar(arcPoints({34, -30}, 16, -kPi * 0.5f, kPi * 0.5f, 14), prop.main, 8);
    Path cup;
    cup.moveTo({-40, -64}).lineTo({40, -64}).lineTo({34, -10}).quadTo({32, 0}, {20, 0}).lineTo({-20, 0});
    cup.quadTo({-32, 0}, {-34, -10}).close();
    pen.shaded(cup, prop.main, {-6, 0});
    for (int i = 0; i < prop.detail; ++i) {
        Vec2 c{-18 + i * 18.0f, -32 + (i % 2) * 8.0f};
        Path heart;
        // Starts at the lower tip, climbs the left lobe to the notch at (0, -4) and returns down
        // the right one; the control points are mirror images, which keeps the heart even.
        heart.moveTo(c + Vec2{0, 8}).cubicTo(c + Vec2{-14, -2}, c + Vec2{-6, -12}, c + Vec2{0, -4});
        heart.cubicTo(c + Vec2{6, -12}, c + Vec2{14, -2}, c + Vec2{0, 8}).close();
        pen.fill(heart, prop.accent);
    }
    // The ellipse is as wide as the rim and centred on it, turning the straight upper edge into a
    // round opening.
    pen.shape(Path::ellipse({0, -64}, 40, 7), Color::hex(0x8B5A3C));
    pen.mark(quadPoints({-10, -74}, {-4, -86}, {-10, -98}, 8));
    pen.mark(quadPoints({8, -74}, {14, -86}, {8, -98}, 8));
}

void drawTeapot(const Pen& pen, const Prop& prop) {
    pen.bar({{30, -30}, {52, -44}, {62, -62}}, prop.main, 10);
    pen.bar(arcPoints({-40, -40}, 18, kPi * 0.5f, kPi * 1.5f, 14), prop.main, 8);
    Path body = Path::ellipse({0, -36}, 44, 36);
    pen.shaded(body, prop.main, {-7, -6});
    pen.fillWithin(body, Path::rect(-50, -40, 100, 10), prop.accent);
    // The detail: a flower of another shade painted on its side.
    if (prop.detail > 0) {
        Path flower = Path::circle({4, -24}, 12);
        // Five petals at equal angles overlap each other and the centre, so the single path fills
        // as one flower without holes.
        for (int i = 0; i < 5; ++i) flower.add(Path::circle(Vec2{4, -24} + polar(13, 2 * kPi * i / 5), 10));
        pen.fillWithin(body, flower, standOutOf(prop.main));
    }
    pen.shape(Path::ellipse({0, -72}, 24, 7), prop.accent);
    pen.shape(Path::circle({0, -82}, 7), prop.accent);
    pen.gleam({-20, -52}, 10, 6);
}

void drawPlates(const Pen& pen, const Prop& prop) {
    // The upper edge of the pile: three plates of 12 put it at -36. It must match the spacing in
    // the loop, because the pale oval is placed from it.
    float top = -12.0f * prop.detail;
    for (int i = 0; i < prop.detail; ++i) {
        float y = -6 - 12.0f * i;
        pen.shape(Path::roundedRect(-50, y - 6, 100, 12, 6), i % 2 == 0 ? prop.main : prop.accent);
    }
    pen.shape(Path::ellipse({0, top - 4}, 46, 6), lightOf(prop.main));
}

void drawPottedPlant(const Pen& pen, const Prop& prop) {
    Path leaves;
    for (int i = 0; i < prop.detail; ++i) {
        // Centres the fan on straight up, whatever the count: three leaves take -0.42, 0 and 0.42
        // radians from the vertical, and a single one stands upright.
        float angle = -kPi * 0.5f + (i - (prop.detail - 1) * 0.5f) * 0.42f;
        Vec2 base{0, -44};
        // Each leaf is drawn lying along x from the origin, so turning before moving makes it
        // pivot on its base. That base lies inside the pot, which is painted later.
        Affine place = Affine::translate(base) * Affine::rotate(angle);
        Path one;
        one.moveTo({0, 0}).quadTo({26, -14}, {54, 0}).quadTo({26, 14}, {0, 0}).close();
        leaves.add(one.transformed(place));
    }
    pen.shaded(leaves, kLeaf, {-3, -3});
    Path pot = Path::polygon({{-30, -46}, {30, -46}, {22, 0}, {-22, 0}});
    pen.shaded(pot, prop.main, {-5, 0});
    pen.shape(Path::rect(-34, -50, 68, 12), prop.accent);
}

void drawBottle(const Pen& pen, const Prop& prop) {
    Path bottle;
    bottle.moveTo({-8, -100})
        .lineTo({8, -100})
        .lineTo({8, -78})
        .quadTo({22, -70}, {22, -54})
        .lineTo({22, -6});
    bottle.quadTo({22, 0}, {16, 0}).lineTo({-16, 0}).quadTo({-22, 0}, {-22, -6}).lineTo({-22, -54});
    bottle.quadTo({-22, -70}, {-8, -78}).close();
    pen.shaded(bottle, prop.main, {-5, 0});
    Path label = Path::rect(-22, -46, 44, 26);
    pen.fillWithin(bottle, label, kLabel);
    for (int i = 0; i < prop.detail; ++i) {
        // Clipped to the bottle, not to the label, so the height alone keeps a stripe on the
        // paper: the first two, at -42 and -32, end above its lower edge at -20.
        pen.fillWithin(bottle, Path::rect(-22, -42 + i * 10.0f, 44, 5), prop.accent);
    }
    pen.shape(Path::rect(-10, -104, 20, 10), prop.accent);
    pen.gleam({-12, -60}, 3, 9, 0);
}

void drawApple(const Pen& pen, const Prop& prop) {
    pen.bar({{2, -74}, {6, -92}}, Color::hex(0x7A4E2D), 5);
    Path leaf;
    leaf.moveTo({6, -84}).quadTo({20, -100}, {34, -90}).quadTo({20, -76}, {6, -84}).close();
    pen.shape(leaf, kLeaf);
    Path apple;
    apple.moveTo({0, -72}).cubicTo({-20, -86}, {-50, -74}, {-46, -42}).cubicTo({-42, -8}, {-18, 2}, {0, -6});
    apple.cubicTo({18, 2}, {42, -8}, {46, -42}).cubicTo({50, -74}, {20, -86}, {0, -72}).close();
    pen.shaded(apple, prop.main, {-7, -6});
    pen.gleam({-24, -56}, 6, 11, 0.3f);
    // The detail: a bite taken out of it, showing the flesh.
    if (prop.detail > 0) pen.fillWithin(apple, Path::circle({48, -40}, 22), kCream);
}

void drawClock(const Pen& pen, const Prop& prop) {
    Vec2 c{0, -50};
    pen.shaded(Path::circle(c, 48), prop.main, {-4, -4});
    pen.shape(Path::circle(c, 38), Color::white());
    for (int i = 0; i < 12; i += 3) pen.fill(Path::circle(c + polar(30, 2 * kPi * i / 12), 3.5f), pen.ink());
    // A twelfth of a turn per hour, less a quarter turn because angle 0 points right: detail 3
    // gives 0, pointing at three o'clock. The other hand stays at the top, so the clock shows full
    // hours, and 12 looks the same as 0.
    float hour = 2 * kPi * prop.detail / 12.0f - kPi * 0.5f;
    pen.bar({c, c + polar(20, hour)}, prop.accent, 7);
    pen.bar({c, c + polar(28, -kPi * 0.5f)}, prop.accent, 5);
    pen.shape(Path::circle(c, 5), pen.ink());
}

void drawPan(const Pen& pen, const Prop& prop) {
    pen.bar({{44, -30}, {96, -44}}, prop.accent, 11);
    Path pan;
    pan.moveTo({-52, -36}).lineTo({52, -36}).quadTo({48, 0}, {28, 0}).lineTo({-28, 0});
    pan.quadTo({-48, 0}, {-52, -36}).close();
    pen.shaded(pan, prop.main, {-5, 0});
    Path inside = Path::ellipse({0, -36}, 52, 12);
    pen.shape(inside, kIron);
    for (int i = 0; i < prop.detail; ++i) {
        Vec2 c{-16 + i * 30.0f, -37};
        Path white = Path::ellipse(c, 16, 7);
        white.add(Path::circle(c + Vec2{6, -2}, 7));
        // The white is clipped to the oval of the pan's inside so that it cannot run over the rim.
        pen.fillWithin(inside, white, Color::white());
        pen.fill(Path::ellipse(c + Vec2{0, -1}, 6, 4), kYolk);
    }
    pen.gleam({-30, -18}, 4, 8, 0.3f);
}

void drawWhisk(const Pen& pen, const Prop& prop) {
    std::vector<std::vector<Vec2>> wires;
    for (int i = 0; i < prop.detail; ++i) {
        // Maps the wires evenly onto -1 to 1: three get -1, 0 and 1. A single wire needs its own
        // case, since the formula would divide zero by zero; it runs straight up the middle.
        float spread = prop.detail == 1 ? 0 : -1 + 2.0f * i / (prop.detail - 1);
        wires.push_back(quadPoints({spread * 6, -44}, {spread * 40, -84}, {0, -100}, 12));
    }
    pen.bars(wires, kMetal, 3);
    // The collar hides both the lower ends of the wires and the top of the handle.
    pen.shape(Path::roundedRect(-9, -48, 18, 8, 3), kMetal);
    Path handle = Path::roundedRect(-8, -42, 16, 42, 7);
    pen.shaded(handle, prop.main, {-3, 0});
    pen.fillWithin(handle, Path::rect(-10, -16, 20, 6), prop.accent);
}

void drawToaster(const Pen& pen, const Prop& prop) {
    for (int i = 0; i < prop.detail; ++i) {
        // Gives -16 and 16, the same centres as the two slots below. The body covers the lowest 10
        // units of each slice, so the toast seems to stand in it.
        float x = -16 + 32.0f * i;
        pen.shaded(Path::roundedRect(x - 14, -92, 28, 30, 8), kToast, {-2, -2});
        pen.fill(Path::roundedRect(x - 10, -88, 20, 20, 6), lightOf(kToast));
    }
    Path body = Path::roundedRect(-48, -72, 96, 66, 18);
    pen.shaded(body, prop.main, {-6, -4});
    for (float x : {-16.0f, 16.0f}) pen.fill(Path::roundedRect(x - 15, -70, 30, 5, 2), pen.ink());
    pen.fillWithin(body, Path::rect(-50, -36, 100, 8), prop.accent);
    pen.bar({{48, -56}, {58, -56}}, kIron, 6);
    pen.shape(Path::roundedRect(56, -62, 10, 14, 3), prop.accent);
    for (float x : {-34.0f, 34.0f}) pen.shape(Path::roundedRect(x - 7, -8, 14, 8, 3), kIron);
    pen.gleam({-30, -56}, 6, 4, 0);
}

}  // namespace sd::assets
