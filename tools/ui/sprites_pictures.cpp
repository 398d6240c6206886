// The larger pictures: level failed and level complete, the logo picture, the house advertisement
// and the application icon.
#include "ui/finder_scene.h"
#include "ui/sprite.h"
#include "ui/ui_kit.h"

#include <cmath>

namespace sd::assets::ui {

namespace {

std::vector<Vec2> spiral(Vec2 c, float radius, float turns) {
    std::vector<Vec2> points;
    // Runs to 40 inclusive, so t reaches both 0 and 1.
    for (int i = 0; i <= 40; ++i) {
        float t = i / 40.0f;
        // Radius and angle grow together, so the turns are evenly spaced. With radius 20 and 2.2
        // turns, point 20 lies 10 from the centre after 1.1 turns.
        points.push_back(c + polar(radius * t, t * turns * 2 * kPi));
    }
    return points;
}

// A sad alarm clock, dizzy from ringing: the time ran out.
Image failedPicture() {
    Image image(420, 300);
    Painter painter(image);
    Vec2 c{210, 164};
    // `side` mirrors the legs and bells about the middle. They are drawn before the clock's body,
    // which covers their inner ends: a leg starts about 90 from the centre, inside the radius of
    // 102.
    for (float side : {-1.0f, 1.0f}) {
        painter.stroke({c + Vec2{side * 56, 70}, c + Vec2{side * 78, 116}}, kInk, 14);
        Path bell;
        bell.moveTo(c + Vec2{side * 30, -96}).quadTo(c + Vec2{side * 60, -150}, c + Vec2{side * 104, -64});
        bell.close();
        painter.outlined(bell, kYellow, kInk, 5);
    }
    painter.outlined(Path::roundedRect(c.x - 10, c.y - 126, 20, 30, 6), kGrey, kInk, 4);
    painter.outlined(Path::circle(c, 102), kCoral, kInk, 6);
    painter.outlined(Path::circle(c, 80), kCream, kInk, 4);
    for (float side : {-1.0f, 1.0f}) {
        // Only the position is mirrored; both eyes wind the same way.
        painter.stroke(spiral(c + Vec2{side * 30, -16}, 20, 2.2f), kInk, 5);
    }
    // With y pointing down, angles between -pi and 0 lie above the arc's centre, so the mouth
    // arches upwards into a frown.
    painter.stroke(arcPoints(c + Vec2{0, 56}, 26, -kPi + 0.5f, -0.5f, 16), kInk, 6);
    Path drop;
    drop.moveTo(c + Vec2{76, -66})
        .quadTo(c + Vec2{98, -36}, c + Vec2{86, -26})
        .quadTo(c + Vec2{70, -30}, c + Vec2{76, -66});
    drop.close();
    painter.outlined(drop, kSky, kInk, 4);
    for (int i = 0; i < 3; ++i) {
        // The remainder lowers the middle star by 20, which sets the three in a zigzag.
        Vec2 at = c + Vec2{-150.0f + i * 24, -110.0f + (i % 2) * 20};
        painter.outlined(Path::star(at, 13, 6, 5), kYellow, kInk, 3);
    }
    return image;
}

// A happy trophy among sparkles and confetti: the level is complete.
Image completePicture() {
    Image image(520, 300);
    Painter painter(image);
    Vec2 c{260, 120};
    // The gradient is fixed to the image, not to a shape, so the cup and the stem under it share
    // one continuous shading.
    const Paint gold = Paint::linear({0, 20}, Color::hex(0xFFE27A), {0, 230}, Color::hex(0xF5A623));
    for (float side : {-1.0f, 1.0f}) {
        // The right handle's arc passes through angle 0 and the left one's through pi, so each
        // bulges away from the cup. The same arc is stroked twice, 26 wide in ink and then 14 in
        // gold, which leaves a rim of 6 on each side.
        painter.stroke(
            arcPoints(c + Vec2{side * 78, -34}, 34, side > 0 ? -1.6f : 1.55f, side > 0 ? 1.55f : 4.7f, 20),
            kInk, 26);
        painter.stroke(
            arcPoints(c + Vec2{side * 78, -34}, 34, side > 0 ? -1.6f : 1.55f, side > 0 ? 1.55f : 4.7f, 20),
            Color::hex(0xFFC83D), 14);
    }
    Path cup;
    cup.moveTo(c + Vec2{-92, -90})
        .lineTo(c + Vec2{92, -90})
        .cubicTo(c + Vec2{92, 20}, c + Vec2{40, 56}, c + Vec2{0, 56});
    cup.cubicTo(c + Vec2{-40, 56}, c + Vec2{-92, 20}, c + Vec2{-92, -90}).close();
    // The order hides the joints: the base starts at 96 and covers the stem's foot at 102, and the
    // cup, drawn last, reaches 56 and covers the stem's top at 50.
    painter.outlined(Path::rect(c.x - 16, c.y + 50, 32, 52), gold, kInk, 5);
    painter.outlined(Path::roundedRect(c.x - 74, c.y + 96, 148, 60, 12), kCoral, kInk, 5);
    painter.fill(Path::roundedRect(c.x - 50, c.y + 114, 100, 22, 8), lighter(kCoral, 0.35f));
    painter.outlined(cup, gold, kInk, 6);
    painter.fill(Path::ellipse(c + Vec2{-50, -40}, 12, 30, 0.2f), withAlpha(kWhiteUi, 0.5f));
    // Eyes are upper arcs and the mouth a lower one: angles between 0 and pi lie below the centre,
    // which makes a smile.
    painter.stroke(arcPoints(c + Vec2{-28, -34}, 12, -kPi + 0.4f, -0.4f, 10), kInk, 6);
    painter.stroke(arcPoints(c + Vec2{28, -34}, 12, -kPi + 0.4f, -0.4f, 10), kInk, 6);
    painter.stroke(arcPoints(c + Vec2{0, -8}, 24, 0.4f, kPi - 0.4f, 14), kInk, 6);
    painter.fill(Path::ellipse(c + Vec2{-48, -12}, 11, 7), Color::hex(0xFF9FB2, 0.8f));
    painter.fill(Path::ellipse(c + Vec2{48, -12}, 11, 7), Color::hex(0xFF9FB2, 0.8f));
    drawSparkle(painter, {70, 70}, 30, kYellow);
    drawSparkle(painter, {450, 60}, 26, kWhiteUi);
    drawSparkle(painter, {460, 220}, 20, kMint);
    drawSparkle(painter, {60, 220}, 18, kWhiteUi);
    const Color bits[4] = {kCoral, kMint, kSky, kYellow};
    const Vec2 spots[8] = {{40, 140},  {120, 30},  {150, 250}, {400, 28},
                           {480, 140}, {380, 250}, {30, 40},   {495, 270}};
    for (int i = 0; i < 8; ++i) {
        // Each piece sets its transform afresh, so the turns of 0.7 radians per index do not build
        // up on the positions.
        painter.setTransform(Affine::translate(spots[i]) * Affine::rotate(i * 0.7f));
        painter.outlined(Path::roundedRect(-10, -6, 20, 12, 3), bits[i % 4], kInk, 3);
    }
    return image;
}

Image titlePicture() {
    Image image(900, 560);
    Painter painter(image);
    // At this scale the emblem is about 400 high, so around y = 205 it fills roughly 5 to 405 and
    // leaves the lower part of the picture empty.
    drawFinderScene(painter, {450, 205}, 1.05f);
    return image;
}

// A made-up app of the house: a smiling sun on a bright icon, with three rating stars.
Image adLogo() {
    Image image(300, 300);
    Painter painter(image);
    Path icon = Path::roundedRect(50, 16, 200, 200, 48);
    painter.outlined(icon, Paint::linear({0, 16}, Color::hex(0x8E7CF0), {0, 216}, Color::hex(0xF67E9B)), kInk,
                     6);
    Vec2 c{150, 116};
    Path rays;
    for (int i = 0; i < 10; ++i) {
        float a = 2 * kPi * i / 10;
        // A ray's base lies 50 from the centre, just under the sun's disc of 52, which is drawn
        // afterwards and hides it.
        rays.add(Path::polygon({c + polar(50, a - 0.18f), c + polar(76, a), c + polar(50, a + 0.18f)}));
    }
    painter.outlined(rays, Color::hex(0xFFA94D), kInk, 4);
    painter.outlined(Path::circle(c, 52), kYellow, kInk, 5);
    painter.fill(Path::circle(c + Vec2{-18, -10}, 7), kInk);
    painter.fill(Path::circle(c + Vec2{18, -10}, 7), kInk);
    painter.stroke(arcPoints(c + Vec2{0, 4}, 22, 0.45f, kPi - 0.45f, 12), kInk, 6);
    for (int i = 0; i < 3; ++i) {
        // Centres at 100, 150 and 200 put the row in the middle below the icon.
        painter.outlined(Path::star({100.0f + i * 50, 258}, 24, 11, 5), kYellow, kInk, 4);
    }
    return image;
}

Image iconPicture() {
    Image image(512, 512);
    Painter painter(image);
    Path square = Path::roundedRect(8, 8, 496, 496, 104);
    painter.outlined(square, Paint::linear({0, 8}, Color::hex(0x8FD3F4), {0, 504}, kMint), kInk, 8);
    painter.setClip(square);
    // The circle's centre is below the image, so only its cap shows, from 620 - 300 = 320
    // downwards. The clip keeps it within the rounded square.
    painter.fill(Path::circle({256, 620}, 300), Color::hex(0xFFFFFF, 0.25f));
    painter.clearClip();
    // The clip must be cleared before this, or the emblem would be cut by it too. At 0.78 the
    // design width of 540 becomes about 421, which fits the 496-pixel square.
    drawFinderScene(painter, {246, 262}, 0.78f);
    return image;
}

}  // namespace

void addPictures(std::vector<Sprite>& sprites) {
    sprites.push_back({"failed", failedPicture(), {}});
    sprites.push_back({"complete", completePicture(), {}});
    sprites.push_back({"title", titlePicture(), {}});
    sprites.push_back({"ad_logo", adLogo(), {}});
    sprites.push_back({"icon", iconPicture(), {}});
}

}  // namespace sd::assets::ui
