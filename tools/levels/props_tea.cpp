// Things on a tea table: a cake with candles and a candlestick.
#include "levels/pen.h"
#include "levels/props.h"

#include <cmath>

namespace sd::assets {

namespace {

// Paints the cake and the candlestick from back to front, both lighting their candles through one
// shared flame helper. The prop gives the colours and, for the cake, the number of candles.
const Colour kFlameHeart = Colour::hex(0xFFF3B0);

// Both shapes stand on the same base point, the inner one 0.45 as wide and half as high: a flame
// of 16 by 24 gets a heart of 7.2 by 12.
void litFlame(const Pen& pen, Vec2 base, float width, float height) {
    pen.shape(flameShape(base, width, height), kFlame);
    pen.fill(flameShape(base, width * 0.45f, height * 0.5f), kFlameHeart);
}

}  // namespace

void drawCake(const Pen& pen, const Prop& prop) {
    pen.shape(Path::ellipse({0, -4}, 58, 7), kWhite);
    for (int i = 0; i < prop.detail; ++i) {
        // The lone candle is handled apart because the formula would divide by zero; two stand at
        // x -26 and 26.
        float x = prop.detail == 1 ? 0 : -26 + 52.0f * i / (prop.detail - 1);
        pen.bar({{x, -64}, {x, -80}}, kCream, 7);
        litFlame(pen, {x, -82}, 10, 18);
    }
    Path cake = Path::roundedRect(-46, -60, 92, 56, 10);
    pen.shaded(cake, prop.main, {-6, 0});
    Path icing = Path::roundedRect(-48, -66, 96, 20, 10);
    for (int k = 0; k < 5; ++k) {
        float x = -34 + k * 17.0f;
        icing.add(Path::ellipse({x, -46 + (k % 2) * 6.0f}, 6, 9));
    }
    pen.shape(icing, prop.accent);
    pen.fill(Path::ellipse({0, -62}, 40, 5), lightOf(prop.accent));
    pen.fillWithin(cake, Path::rect(-50, -24, 100, 6), lightOf(prop.main));
}

void drawCandle(const Pen& pen, const Prop& prop) {
    // Painted first, so the glow stays behind the candle and its flame.
    pen.fill(Path::circle({0, -86}, 20), kFlameHeart.withAlpha(0.35f));
    pen.bar(arcPoints({34, -12}, 10, -kPi * 0.5f, kPi * 0.5f, 12), prop.accent, 6);
    pen.shaded(Path::ellipse({0, -9}, 34, 9), prop.accent, {-4, -2});
    Path candle = Path::roundedRect(-11, -74, 22, 64, 4);
    candle.add(Path::ellipse({-8, -62}, 4, 10));
    pen.shaded(candle, prop.main, {-4, 0});
    pen.mark({{0, -74}, {0, -80}});
    litFlame(pen, {0, -78}, 16, 24);
}

}  // namespace sd::assets
