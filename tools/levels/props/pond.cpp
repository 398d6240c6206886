// Life on a pond, the swan facing right (a mirrored prop faces left): a frog, a lily pad and a swan.
#include "levels/props/pen.h"
#include "levels/props/drawings.h"
#include "raster/steady_math.h"

#include <cmath>

namespace sd::assets {

void drawFrog(const Pen& pen, const Prop& prop) {
    // The hind legs come first and in a darker tone, so the body overlaps them and they seem to
    // lie behind it. The front feet are drawn at the very end for the opposite effect.
    Path legs = Path::ellipse({-36, -12}, 20, 12);
    legs.add(Path::ellipse({36, -12}, 20, 12));
    pen.shaded(legs, shadeOf(prop.main), {-3, -3});
    Path body = Path::ellipse({0, -34}, 40, 32);
    // These two bumps belong to the body's path and carry the eyes, which are drawn on them
    // further down.
    body.add(Path::circle({-20, -66}, 16));
    body.add(Path::circle({20, -66}, 16));
    pen.shaded(body, prop.main, {-5, -5});
    const Vec2 spots[3] = {{-22, -36}, {24, -40}, {-8, -52}};
    for (int i = 0; i < partsShown(prop, spots); ++i)
        pen.fillWithin(body, Path::circle(spots[i], 6), shadeOf(prop.main));
    pen.shape(Path::ellipse({0, -18}, 24, 14), prop.accent);
    for (float x : {-20.0f, 20.0f}) {
        pen.shape(Path::circle({x, -68}, 10), Color::white());
        pen.eye({x + 2, -68}, 5.5f);
    }
    pen.mark(quadPoints({-16, -42}, {0, -30}, {16, -42}, 10));
    pen.blush({-26, -44}, 6);
    pen.blush({26, -44}, 6);
    for (float x : {-14.0f, 14.0f}) pen.shape(Path::ellipse({x, -3}, 9, 5), prop.main);
}

void drawLilyPad(const Pen& pen, const Prop& prop) {
    Vec2 c{0, -24};
    // The arc leaves out 0.4 radians at the right. It is made with radius 1 and then stretched to
    // 70 by 22; adding the centre as the last point turns the gap into the pad's notch.
    std::vector<Vec2> rim = arcPoints(c, 1, 0.35f, 2 * kPi - 0.05f, 40);
    for (Vec2& p : rim) p = c + Vec2{(p.x - c.x) * 70, (p.y - c.y) * 22};
    rim.push_back(c);
    Path pad = Path::polygon(rim);
    pen.shaded(pad, prop.main, {-4, -3});
    for (float angle : {2.4f, 3.4f, 4.4f, 5.4f}) {
        Vec2 end = c + Vec2{steadyCos(angle) * 54, steadySin(angle) * 16};
        pen.fillWithin(pad, Path::strokeOf({c, end}, 3, false), shadeOf(prop.main));
    }
    for (int i = 0; i < prop.detail; ++i) {
        Vec2 f{-26 + i * 50.0f, -40};
        Path petals;
        for (int k = 0; k < 6; ++k) {
            // Six petals fan out around straight up, from -1 to +1 radian in steps of 0.4. Their
            // long radius is the second one, so a quarter turn more points it outwards.
            float angle = -kPi * 0.5f + (k - 2.5f) * 0.4f;
            petals.add(Path::ellipse(f + polar(14, angle), 7, 15, angle + kPi * 0.5f));
        }
        pen.shape(petals, prop.accent);
        pen.fill(Path::circle(f + Vec2{0, -4}, 5), kFlowerHeart);
    }
}

void drawSwan(const Pen& pen, const Prop& prop) {
    // The neck is two bands meeting at {30, -76}. It comes before the head and body, which cover
    // its ends.
    pen.bar(quadPoints({14, -40}, {50, -50}, {30, -76}, 12), prop.main, 12);
    pen.bar(quadPoints({30, -76}, {16, -96}, {36, -96}, 8), prop.main, 12);
    Path head = Path::circle({38, -92}, 11);
    pen.shaded(head, prop.main, {-2, -2});
    pen.shape(Path::polygon({{46, -96}, {66, -88}, {46, -84}}), prop.accent);
    pen.fill(Path::ellipse({44, -90}, 4, 6), pen.ink());
    pen.eye({38, -94}, 3);
    Path body;
    // The raised tail is a separate contour in the body's path, so both are shaded in one go.
    body.moveTo({-60, -56}).quadTo({-50, -30}, {-30, -24}).lineTo({-40, -44}).close();
    body.moveTo({-52, -40}).quadTo({-46, -6}, {0, -4}).quadTo({40, -4}, {40, -30});
    body.quadTo({20, -44}, {-52, -40}).close();
    pen.shaded(body, prop.main, {-5, -4});
    Path wing;
    wing.moveTo({-40, -38}).quadTo({-10, -62}, {20, -34}).quadTo({-6, -18}, {-40, -38}).close();
    // The detail: a wing of another shade.
    pen.shape(wing, prop.detail > 0 ? standOutOf(prop.main) : lightOf(prop.main));
    pen.mark(quadPoints({-24, -34}, {-8, -42}, {8, -32}, 8));
    pen.fill(Path::ellipse({-6, -2}, 44, 4), withAlpha(Color::white(), 0.5f));
}

}  // namespace sd::assets
