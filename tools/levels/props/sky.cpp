// Things in the air: clouds, sun, moon, stars, birds, butterflies, a flying saucer, balloons, kites,
// comets.
#include "levels/props/pen.h"
#include "levels/props/drawings.h"
#include "raster/steady_math.h"

#include <cmath>

namespace sd::assets {

namespace {

// The left part of a circle of radius r at c with a circle of radius r2, moved right by `offset`,
// taken out of it.
Path crescent(Vec2 c, float r, float r2, float offset) {
    // Where the line through the two crossing points lies, measured from c; it follows from
    // subtracting one circle's equation from the other's. The offset divides, so it must not be 0.
    // For the moon (48, 40, 30) this is 1604 / 60, about 26.7.
    float x = (offset * offset + r * r - r2 * r2) / (2 * offset);
    // Half the distance between the crossing points, about 39.9 for the moon. The clamp keeps
    // rounding, or circles that do not cross, from putting a negative number under the root.
    float h = std::sqrt(std::max(0.0f, r * r - x * x));
    float outer = steadyAtan2(h, x);
    float innerLower = steadyAtan2(h, x - offset);
    // The full turn added makes the inner arc run through its left side, from about 95 to 265
    // degrees for the moon; without it the arc would sweep through the right side.
    float innerUpper = steadyAtan2(-h, x - offset) + 2 * kPi;
    // Runs backwards from the upper crossing over the top, the left and the bottom to the lower
    // crossing, where the inner arc takes over and leads back up. The two together make one closed
    // outline.
    std::vector<Vec2> points = arcPoints(c, r, -outer, outer - 2 * kPi, 48);
    std::vector<Vec2> inner = arcPoints(c + Vec2{offset, 0}, r2, innerLower, innerUpper, 40);
    // The inner arc's first and last points are the crossings, which the outer arc already holds,
    // so they are left out.
    points.insert(points.end(), inner.begin() + 1, inner.end() - 1);
    return Path::polygon(points);
}

}  // namespace

void drawCloud(const Pen& pen, const Prop& prop) {
    // The puffs end above y 0, so the flat bottom of this bar stays the cloud's lower edge; as one
    // path they share a single outline.
    Path cloud = Path::roundedRect(-80, -42, 160, 42, 21);
    cloud.add(Path::circle({-46, -40}, 30));
    cloud.add(Path::circle({-6, -58}, 40));
    cloud.add(Path::circle({38, -44}, 30));
    pen.shaded(cloud, prop.main, {-4, -7});
    // The detail: a rain cloud's dark underside.
    if (prop.detail > 0) pen.fillWithin(cloud, Path::rect(-90, -24, 180, 24), darker(prop.main, 0.45f));
    pen.gleam({-14, -74}, 14, 7, -0.3f);
}

void drawSun(const Pen& pen, const Prop& prop) {
    Vec2 c{0, -50};
    Path rays;
    for (int i = 0; i < prop.detail; ++i) {
        float angle = 2 * kPi * i / prop.detail;
        // A ray's base corners lie 30 from the centre, inside the disc of radius 33 painted next,
        // so the rays seem to grow from behind it. With a detail of 8 they stand 45 degrees apart.
        rays.add(Path::polygon(
            {c + polar(30, angle - 0.16f), c + polar(50, angle), c + polar(30, angle + 0.16f)}));
    }
    pen.shape(rays, prop.accent);
    pen.shaded(Path::circle(c, 33), prop.main);
    pen.eye({-11, -54}, 4.5f);
    pen.eye({11, -54}, 4.5f);
    pen.mark(arcPoints(c + Vec2{0, -2}, 13, 0.5f, kPi - 0.5f, 12));
    pen.fill(Path::circle({-20, -42}, 5), Color::hex(0xFF9F80, 0.7f));
    pen.fill(Path::circle({20, -42}, 5), Color::hex(0xFF9F80, 0.7f));
}

void drawMoon(const Pen& pen, const Prop& prop) {
    // The part taken out leaves the body on the left, about x -48 to -10 at mid height, which is
    // why the face and the spots all have negative x.
    Path moon = crescent({0, -50}, 48, 40, 30);
    pen.shaded(moon, prop.main, {-4, -4});
    pen.mark(arcPoints({-24, -56}, 6, 0.3f, kPi - 0.3f, 8));
    pen.fill(Path::circle({-30, -40}, 5), Color::hex(0xFFB199, 0.7f));
    pen.fill(Path::circle({-18, -80}, 4), shadeOf(prop.main));
    pen.fill(Path::circle({-36, -28}, 3), shadeOf(prop.main));
    // The detail: a broad crater.
    if (prop.detail > 0) {
        // The crater reaches x -8, a little past the moon's inner edge, so it has to be clipped.
        pen.fillWithin(moon, Path::circle({-28, -56}, 20), darker(prop.main, 0.35f));
    }
}

void drawStar(const Pen& pen, const Prop& prop) {
    // Here the detail is the number of points. The centre at y -50 and the outer radius of 50 keep
    // the star between y -100 and 0 whatever that number is.
    Path star = Path::star({0, -50}, 50, 24, prop.detail);
    pen.shaded(star, prop.main, {-3, -4});
    pen.gleam({-10, -62}, 6, 4);
}

void drawBird(const Pen& pen, const Prop& prop) {
    // The tail's front corner lies inside the body, which is painted over it.
    Path tail = Path::polygon({{-34, -42}, {-62, -58}, {-58, -34}});
    pen.shape(tail, prop.accent);
    Path body = Path::ellipse({-6, -36}, 36, 28);
    body.add(Path::circle({22, -60}, 22));
    pen.shaded(body, prop.main);
    pen.shape(Path::polygon({{40, -64}, {60, -58}, {40, -52}}), kBeak);
    Path wing;
    wing.moveTo({-26, -44}).quadTo({-8, -60}, {10, -40}).quadTo({-6, -22}, {-26, -44}).close();
    pen.shape(wing, prop.accent);
    // The detail: a robin's red breast.
    if (prop.detail > 0) pen.fillWithin(body, Path::ellipse({20, -36}, 26, 22), Color::hex(0xE4572E));
    pen.eye({26, -64}, 5);
    // The legs start at y -9, about where the belly ends, so no gap shows between them and the
    // body.
    pen.bar({{-10, -9}, {-14, 0}}, kBeak, 5);
    pen.bar({{4, -9}, {4, 0}}, kBeak, 5);
}

void drawButterfly(const Pen& pen, const Prop& prop) {
    Path wings;
    wings.add(Path::ellipse({-26, -64}, 26, 30, 0.5f));
    wings.add(Path::ellipse({26, -64}, 26, 30, -0.5f));
    wings.add(Path::ellipse({-20, -28}, 17, 20, -0.5f));
    wings.add(Path::ellipse({20, -28}, 17, 20, 0.5f));
    pen.shaded(wings, prop.main, {0, -6});
    // Only the left wing's spots are listed; the loop mirrors each by negating x, so a count of 2
    // paints four dots.
    const Vec2 spots[3] = {{-30, -70}, {-22, -50}, {-20, -26}};
    for (int i = 0; i < partsShown(prop, spots); ++i) {
        pen.fill(Path::circle(spots[i], 7), prop.accent);
        pen.fill(Path::circle({-spots[i].x, spots[i].y}, 7), prop.accent);
    }
    pen.mark(quadPoints({-3, -82}, {-8, -96}, {-18, -98}, 8));
    pen.mark(quadPoints({3, -82}, {8, -96}, {18, -98}, 8));
    pen.shape(Path::ellipse({0, -46}, 7, 38), Color::hex(0x4A3B5C));
}

void drawUfo(const Pen& pen, const Prop& prop) {
    // Dome, pilot and saucer are painted in this order, so that the pilot shows in front of the
    // glass and the saucer hides the dome's lower part.
    pen.shape(Path::ellipse({0, -56}, 30, 32), Color::hex(0xBFEFFF, 0.9f));
    pen.gleam({-10, -68}, 8, 12, 0.3f);
    pen.fill(Path::circle({0, -58}, 10), Color::hex(0x7BD389));
    pen.eye({0, -60}, 4);
    Path saucer = Path::ellipse({0, -36}, 60, 18);
    pen.shaded(saucer, prop.main, {0, -5});
    for (int i = 0; i < prop.detail; ++i) {
        // Spreads the lights from x -40 to 40: five stand at -40, -20, 0, 20 and 40. The lower
        // bound of 1 prevents a division by zero when there is a single light.
        float x = -40 + 80.0f * i / std::max(1, prop.detail - 1);
        pen.shape(Path::circle({x, -34}, 6), prop.accent);
    }
    pen.fill(Path::polygon({{-20, -22}, {20, -22}, {40, 0}, {-40, 0}}), Color::hex(0xFFF3B0, 0.45f));
}

void drawBalloon(const Pen& pen, const Prop& prop) {
    // The string's upper end is covered by the knot and the balloon painted after it.
    pen.mark(quadPoints({0, -30}, {-12, -14}, {4, 0}, 12));
    // A knot broad enough to keep its colour between its outlines when drawn small.
    pen.shape(Path::polygon({{0, -36}, {-10, -24}, {10, -24}}), prop.main);
    Path balloon;
    balloon.moveTo({0, -34})
        .cubicTo({-40, -40}, {-34, -100}, {0, -100})
        .cubicTo({34, -100}, {40, -40}, {0, -34});
    balloon.close();
    pen.shaded(balloon, prop.main, {-6, -4});
    // The detail: a white band around its middle.
    if (prop.detail > 0) pen.fillWithin(balloon, Path::rect(-40, -78, 80, 24), Color::white());
    pen.gleam({-12, -80}, 6, 11, 0.4f);
}

void drawKite(const Pen& pen, const Prop& prop) {
    std::vector<Vec2> tail = quadPoints({0, -24}, {-30, -10}, {-10, 0}, 16);
    pen.mark(tail);
    for (int i = 1; i <= prop.detail; ++i) {
        // Whole-number division picks points spread along the tail: three bows take points 3, 7
        // and 11. As i never exceeds the detail, the index stays below 15.
        Vec2 p = tail[i * 15 / (prop.detail + 1)];
        // The corners are listed crosswise, so the outline crosses itself at p and makes two
        // triangles that meet there, a bow.
        pen.shape(Path::polygon({p + Vec2{-7, -5}, p + Vec2{7, 5}, p + Vec2{7, -5}, p + Vec2{-7, 5}}),
                  prop.accent);
    }
    Path kite = Path::polygon({{0, -100}, {30, -64}, {0, -24}, {-30, -64}});
    pen.shape(kite, prop.main);
    pen.fillWithin(kite, Path::polygon({{0, -100}, {30, -64}, {0, -64}}), prop.accent);
    pen.fillWithin(kite, Path::polygon({{0, -24}, {-30, -64}, {0, -64}}), prop.accent);
    pen.mark({{0, -98}, {0, -26}});
    pen.mark({{-28, -64}, {28, -64}});
}

void drawComet(const Pen& pen, const Prop& prop) {
    Vec2 head{44, -64};
    for (int i = 0; i < prop.detail; ++i) {
        // Runs from -1 to 1 across the streaks, with a single one kept in the middle, where the
        // formula would divide by zero. Three streaks end at y -56, -30 and -4.
        float spread = prop.detail == 1 ? 0 : -1 + 2.0f * i / (prop.detail - 1);
        Vec2 end{-80, -30 + spread * 26};
        Path streak = Path::polygon({head + Vec2{0, -12 + spread * 8}, end, head + Vec2{0, 12 + spread * 8}});
        // The streaks are translucent, so they show through where they overlap near the head; even
        // ones wear the accent and odd ones white.
        pen.fill(streak, withAlpha(i % 2 == 0 ? prop.accent : Color::white(), 0.7f));
    }
    pen.shaded(Path::star(head, 30, 16, 5, -kPi * 0.5f), prop.main, {-3, -3});
    pen.gleam(head + Vec2{-8, -8}, 6, 3);
}

}  // namespace sd::assets
