// Things on a tea table: a cake with candles, a candlestick, a sugar bowl, a vase of flowers and a
// plate of cookies.
#include "levels/props/pen.h"
#include "levels/props/drawings.h"

#include <cmath>

namespace sd::assets {

namespace {

// Paints each prop from back to front, so that stems, handles and candle feet disappear behind the
// body painted after them. Parts that should share one outline are gathered in a single path
// first, and stripes are drawn too wide and clipped to the body's shape. The prop's detail gives
// the number of candles or lights the candlestick, while the other props loop over fixed lists of
// positions from the front.
const Color kSugar = Color::hex(0xFFFDF7);
const Color kCookie = Color::hex(0xD9A066);
const Color kChocolate = Color::hex(0x6B4226);

}  // namespace

void drawCake(const Pen& pen, const Prop& prop) {
    pen.shape(Path::ellipse({0, -4}, 58, 7), Color::white());
    for (int i = 0; i < prop.detail; ++i) {
        // A single candle stands in the middle, where the formula would divide by zero; three
        // stand at x -26, 0 and 26. Their feet at y -64 end up behind the icing, whose top is at y
        // -66.
        float x = prop.detail == 1 ? 0 : -26 + 52.0f * i / (prop.detail - 1);
        pen.bar({{x, -64}, {x, -80}}, kCream, 7);
        pen.flame({x, -82}, 10, 18);
    }
    Path cake = Path::roundedRect(-46, -60, 92, 56, 10);
    pen.shaded(cake, prop.main, {-6, 0});
    Path icing = Path::roundedRect(-48, -66, 96, 20, 10);
    for (int k = 0; k < 5; ++k) {
        float x = -34 + k * 17.0f;
        // The drips alternate between two lengths, ending at y -37 and -31, and join the icing's
        // path so that no line parts them from it.
        icing.add(Path::ellipse({x, -46 + (k % 2) * 6.0f}, 6, 9));
    }
    pen.shape(icing, prop.accent);
    pen.fill(Path::ellipse({0, -62}, 40, 5), lightOf(prop.accent));
    pen.fillWithin(cake, Path::rect(-50, -24, 100, 6), lightOf(prop.main));
}

void drawCandle(const Pen& pen, const Prop& prop) {
    // The detail: the candle lit.
    bool lit = prop.detail > 0;
    // The glow goes first so that it lies behind the candle.
    if (lit) pen.fill(Path::circle({0, -86}, 26), withAlpha(kFlameHeart, 0.5f));
    pen.bar(arcPoints({34, -12}, 10, -kPi * 0.5f, kPi * 0.5f, 12), prop.accent, 6);
    pen.shaded(Path::ellipse({0, -9}, 34, 9), prop.accent, {-4, -2});
    Path candle = Path::roundedRect(-11, -74, 22, 64, 4);
    // The wax drip reaches 1 unit past the candle's left side and, being part of the same path,
    // bulges its outline.
    candle.add(Path::ellipse({-8, -62}, 4, 10));
    pen.shaded(candle, prop.main, {-4, 0});
    pen.mark({{0, -74}, {0, -80}});
    // The flame's base at y -78 hides the tip of the wick; an unlit candle shows the wick bare up
    // to y -80.
    if (lit) pen.flame({0, -78}, 16, 24);
}

void drawSugarBowl(const Pen& pen, const Prop& prop) {
    pen.bar({{10, -58}, {44, -96}}, kMetal, 6);
    pen.shape(Path::ellipse({46, -98}, 8, 5, -0.8f), kMetal);
    // The third cube rests on the first two and is painted in front of them, so the order of the
    // list matters: a lower count takes the top cube away first.
    const Vec2 cubes[3] = {{-14, -68}, {12, -70}, {-2, -84}};
    for (int i = 0; i < partsShown(prop, cubes); ++i) {
        pen.shape(Path::roundedRect(cubes[i].x - 11, cubes[i].y - 11, 22, 22, 4), kSugar);
    }
    // The two half circles open toward the bowl, which is painted over their ends.
    pen.bar(arcPoints({40, -36}, 11, -kPi * 0.5f, kPi * 0.5f, 12), prop.main, 6);
    pen.bar(arcPoints({-40, -36}, 11, kPi * 0.5f, kPi * 1.5f, 12), prop.main, 6);
    Path bowl;
    bowl.moveTo({-44, -56}).lineTo({44, -56}).quadTo({44, -12}, {20, -8}).lineTo({-20, -8});
    bowl.quadTo({-44, -12}, {-44, -56}).close();
    bowl.add(Path::roundedRect(-20, -10, 40, 10, 3));
    pen.shaded(bowl, prop.main, {-6, -3});
    pen.fillWithin(bowl, Path::rect(-50, -46, 100, 9), prop.accent);
    pen.shape(Path::ellipse({0, -56}, 44, 7), lightOf(prop.main));
    pen.gleam({-26, -32}, 5, 9, 0.2f);
}

void drawVase(const Pen& pen, const Prop& prop) {
    const Vec2 blossoms[3] = {{-4, -86}, {20, -72}, {-24, -70}};
    for (int i = 0; i < partsShown(prop, blossoms); ++i) {
        // The bend lies at only 0.3 of the blossom's distance from the middle, so a stem leaves
        // the neck steeply and then leans out: for the blossom at x 20 it lies at x 6.
        pen.bar(quadPoints({0, -54}, {blossoms[i].x * 0.3f, -66}, blossoms[i], 8), kLeaf, 4);
    }
    // A second loop, so that all stems are down before the first blossom and none crosses a
    // flower.
    for (int i = 0; i < partsShown(prop, blossoms); ++i) {
        Path petals;
        // Five petals stand 72 degrees apart; adding i turns each blossom one radian further than
        // the last, so they do not look stamped.
        for (int k = 0; k < 5; ++k) petals.add(Path::circle(blossoms[i] + polar(8, 2 * kPi * k / 5 + i), 7));
        pen.shape(petals, prop.accent);
        pen.fill(Path::circle(blossoms[i], 5), kFlowerHeart);
    }
    Path vase;
    vase.moveTo({-12, -60}).lineTo({12, -60}).lineTo({10, -50}).cubicTo({34, -40}, {30, -6}, {16, 0});
    vase.lineTo({-16, 0}).cubicTo({-30, -6}, {-34, -40}, {-10, -50}).close();
    pen.shaded(vase, prop.main, {-5, -2});
    pen.fillWithin(vase, Path::rect(-40, -30, 80, 8), lightOf(prop.main));
    pen.shape(Path::roundedRect(-15, -64, 30, 7, 3), prop.main);
    pen.gleam({-12, -28}, 4, 9, 0.2f);
}

void drawCookiePlate(const Pen& pen, const Prop& prop) {
    pen.shaded(Path::ellipse({0, -12}, 58, 12), prop.main, {0, -3});
    pen.fill(Path::ellipse({0, -14}, 40, 6), lightOf(prop.main));
    // Listed from the bottom of the pile to the top: the third overlaps the first two and the
    // fourth lies above it. Each cookie gets its chips before the next is painted, so an upper
    // cookie also covers the chips below it.
    const Vec2 cookies[4] = {{-22, -24}, {22, -24}, {0, -28}, {0, -44}};
    for (int i = 0; i < partsShown(prop, cookies); ++i) {
        Path cookie = Path::ellipse(cookies[i], 22, 12);
        pen.shaded(cookie, kCookie, {-3, -3});
        for (int k = 0; k < 3; ++k) {
            pen.fill(Path::circle(cookies[i] + Vec2{-10 + k * 10.0f, (k % 2) * 4.0f - 3}, 2.6f), kChocolate);
        }
    }
}

}  // namespace sd::assets
