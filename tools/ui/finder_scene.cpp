/*
 * Paints the emblem from vector shapes, back to front: the tilted cards, the magnifier over them,
 * then the sparkles. The parts are laid out around the emblem's own origin, and one placement
 * transform moves and scales them together. Clip and transform are state held by the painter, so
 * the card picture clears its clip and the scene ends by setting the identity transform.
 */
#include "ui/finder_scene.h"

#include "ui/ui_kit.h"

namespace sd::assets::ui {

namespace {

constexpr float kCardW = 300;
constexpr float kCardH = 230;

// A tiny landscape on a card; the two cards differ in the colour of the sun, as in a level.
void cardPicture(Painter& painter, Color sun) {
    // An inset of 16 on each side leaves a rim of card: 300 x 230 gives a 268 x 198 picture. The
    // hill runs out to 160 either side, past the picture's 134, and relies on this clip to be cut
    // off.
    Path inner = Path::roundedRect(-kCardW * 0.5f + 16, -kCardH * 0.5f + 16, kCardW - 32, kCardH - 32, 10);
    painter.setClip(inner);
    painter.fill(inner, Paint::linear({0, -100}, Color::hex(0x8FD3F4), {0, 60}, Color::hex(0xE6F7FF)));
    painter.outlined(Path::circle({70, -45}, 24), sun, kInk, 4);
    Path hill;
    hill.moveTo({-160, 40}).quadTo({-60, -30}, {40, 30}).quadTo({100, 0}, {160, 20}).lineTo({160, 120});
    hill.lineTo({-160, 120}).close();
    painter.outlined(hill, Color::hex(0x8BD16A), kInk, 4);
    painter.outlined(Path::rect(-78, -6, 12, 40), Color::hex(0x8A5A3B), kInk, 3);
    Path crown = Path::circle({-72, -22}, 26);
    crown.add(Path::circle({-92, -8}, 16));
    crown.add(Path::circle({-52, -8}, 16));
    painter.outlined(crown, Color::hex(0x4FAE5A), kInk, 4);
    painter.clearClip();
}

void card(Painter& painter, const Affine& place, Vec2 at, float angle, Color sun) {
    // The rightmost transform applies first: the card turns about its own centre, moves to `at`,
    // and only then takes the emblem's place and scale.
    painter.setTransform(place * Affine::translate(at) * Affine::rotate(angle));
    painter.outlined(Path::roundedRect(-kCardW * 0.5f, -kCardH * 0.5f, kCardW, kCardH, 22), kCream, kInk, 6);
    cardPicture(painter, sun);
}

void magnifier(Painter& painter, const Affine& place) {
    painter.setTransform(place);
    Vec2 lens{40, -30};
    Path handle = Path::strokeOf({{120, 52}, {205, 135}}, 44, false);
    painter.outlined(handle, kCoral, kInk, 6);
    painter.fill(Path::strokeOf({{150, 82}, {200, 130}}, 30, false), darker(kCoral, 0.2f));
    painter.fill(Path::circle(lens, 100), withAlpha(kSky, 0.35f));
    // The gradient spans the ring exactly: the lens centre at -30 and the outer radius 116 give
    // -146 and 86.
    painter.outlined(Path::ring(lens, 116, 96),
                     Paint::linear({0, -146}, Color::hex(0xFFE27A), {0, 86}, kYellow), kInk, 6);
    painter.fill(Path::ellipse(lens + Vec2{-44, -48}, 30, 14, -0.75f), withAlpha(kWhiteUi, 0.75f));
    painter.fill(Path::circle(lens + Vec2{-12, -74}, 6), withAlpha(kWhiteUi, 0.75f));
}

}  // namespace

void drawSparkle(Painter& painter, Vec2 centre, float radius, Color colour) {
    std::vector<Vec2> points;
    for (int i = 0; i < 8; ++i) {
        // Points step by 45 degrees from straight up, alternating long and short: radius 30 has
        // its inner points at 9.
        points.push_back(centre + polar(i % 2 == 0 ? radius : radius * 0.3f, -kPi * 0.5f + kPi * i / 4));
    }
    painter.outlined(Path::polygon(points), colour, kInk, 4);
}

void drawFinderScene(Painter& painter, Vec2 centre, float scale) {
    Affine place = Affine::translate(centre) * Affine::scale(scale, scale);
    card(painter, place, {-100, 10}, -0.14f, kYellow);
    card(painter, place, {80, 50}, 0.12f, kCoral);
    magnifier(painter, place);
    painter.setTransform(place);
    drawSparkle(painter, {-230, -130}, 30, kYellow);
    drawSparkle(painter, {200, -150}, 24, kWhiteUi);
    drawSparkle(painter, {-250, 130}, 20, kMint);
    drawSparkle(painter, {250, 20}, 18, kYellow);
    // This sets the identity, not the transform the caller had, so a caller with its own must set
    // it again.
    painter.setTransform(Affine{});
}

}  // namespace sd::assets::ui
