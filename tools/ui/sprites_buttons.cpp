// Round buttons with icons, the level tiles and the page dots.
#include "ui/sprite.h"
#include "ui/ui_kit.h"

#include <cmath>

namespace sd::assets::ui {

namespace {

// Draws round buttons, level tiles and page dots into images of their own and appends them by name
// to the caller's vector. A round button gets its disc first, then its icon function is called
// with the disc's centre, so an icon is written as offsets from one point. Later paint covers
// earlier paint, so the order of calls inside a function is part of the picture.
constexpr Vec2 kButtonCentre{75, 70};
// At rest the disc spans y 8 to 132 and the lip of 10 from kRaised ends at 142, which leaves 8
// pixels above and below on the 150-pixel canvas.
constexpr float kButtonRadius = 62;

// A round button; a mirrored icon serves the right arrow with the left one's drawing.
Image roundButton(Color body, void (*icon)(Painter&, Vec2), bool mirrorIcon = false) {
    Image image(150, 150);
    Painter painter(image);
    raisedDisc(painter, kButtonCentre, kButtonRadius, body, kRaised);
    if (mirrorIcon) {
        // Maps x to 150 - x, so the arrow's tip at 47 lands at 103 while the centre, 75, stays
        // put. It is set after the disc is drawn, so only the icon is mirrored.
        painter.setTransform(Affine::translate({2 * kButtonCentre.x, 0}) * Affine::scale(-1, 1));
    }
    icon(painter, kButtonCentre);
    return image;
}

void bulb(Painter& painter, Vec2 c) {
    Path glass;
    glass.moveTo(c + Vec2{-12, 16}).cubicTo(c + Vec2{-36, -4}, c + Vec2{-26, -38}, c + Vec2{0, -38});
    glass.cubicTo(c + Vec2{26, -38}, c + Vec2{36, -4}, c + Vec2{12, 16}).close();
    iconShape(painter, glass, kCream);
    painter.fill(Path::ellipse(c + Vec2{-10, -22}, 6, 9, 0.5f), kWhiteUi);
    iconShape(painter, Path::roundedRect(c.x - 13, c.y + 16, 26, 16, 5), kGrey);
    painter.stroke({c + Vec2{-11, 24}, c + Vec2{11, 24}}, kInk, 3);
    // A small video badge: the hint is paid for by watching a video.
    Vec2 badge = c + Vec2{34, -36};
    iconShape(painter, Path::roundedRect(badge.x - 20, badge.y - 14, 40, 28, 8), kCoral);
    painter.fill(Path::polygon({badge + Vec2{-6, -8}, badge + Vec2{9, 0}, badge + Vec2{-6, 8}}), kWhiteUi);
}

void pauseSign(Painter& painter, Vec2 c) {
    iconShape(painter, Path::roundedRect(c.x - 22, c.y - 26, 15, 52, 6));
    iconShape(painter, Path::roundedRect(c.x + 7, c.y - 26, 15, 52, 6));
}

void arrow(Painter& painter, Vec2 c) {
    Path shape = Path::polygon({c + Vec2{-28, 0}, c + Vec2{2, -28}, c + Vec2{2, -12}, c + Vec2{26, -12},
                                c + Vec2{26, 12}, c + Vec2{2, 12}, c + Vec2{2, 28}});
    iconShape(painter, shape);
}

void gear(Painter& painter, Vec2 c) {
    Path wheel = Path::circle(c, 26);
    for (int i = 0; i < 8; ++i) {
        float a = 2 * kPi * i / 8;
        // A tooth is built round the origin, turned, and only then moved to c; moving it first
        // would swing it round the canvas corner. It starts 18 from the centre, inside the wheel's
        // radius of 26 but clear of the hole's 11.
        Affine turn = Affine::translate(c) * Affine::rotate(a);
        wheel.add(Path::roundedRect(-8, -38, 16, 20, 4).transformed(turn));
    }
    wheel.addHole(Path::circle(c, 11));
    iconShape(painter, wheel);
}

void grid(Painter& painter, Vec2 c) {
    for (int i = 0; i < 4; ++i) {
        // i % 2 picks the column and i / 2 the row: i = 2 gives -26 across and 4 down.
        float x = c.x + (i % 2 == 0 ? -26 : 4);
        float y = c.y + (i / 2 == 0 ? -26 : 4);
        iconShape(painter, Path::roundedRect(x, y, 22, 22, 6));
    }
}

Image closeButton() {
    Image image(120, 120);
    Painter painter(image);
    Vec2 c{60, 56};
    raisedDisc(painter, c, 48, kCoral, {8, 0});
    iconCross(painter, c, 16, 12);
    return image;
}

Image tickCircle() {
    Image image(110, 110);
    Painter painter(image);
    Vec2 c{55, 52};
    raisedDisc(painter, c, 44, kMint, {6, 0});
    iconLine(painter, {c + Vec2{-20, 2}, c + Vec2{-6, 16}, c + Vec2{22, -14}}, 11);
    return image;
}

Image emptySlot() {
    Image image(110, 110);
    Painter painter(image);
    Vec2 c{55, 55};
    painter.outlined(Path::circle(c, 46), kWhiteUi, kInk, 4);
    painter.fill(Path::circle(c, 36), Color::hex(0xCDD6E4));
    // The shadow is the circle less the same circle moved down 7, a crescent thickest at the top,
    // from y 19 to 26. The hole sticks out below the circle, and the clip keeps paint from landing
    // there.
    painter.setClip(Path::circle(c, 36));
    Path shadow = Path::circle(c, 36);
    shadow.addHole(Path::circle(c + Vec2{0, 7}, 36));
    painter.fill(shadow, Color::hex(0xA9B5C8));
    painter.clearClip();
    return image;
}

Image tile(Color body, Lift lift) {
    Image image(280, 280);
    Painter painter(image);
    // Lip and sink add up to 10 in both kRaised and kPressed, so the foot stays at y 270: 254 + 16
    // at rest, 254 + 7 + 9 pressed.
    raisedRect(painter, 14, 10, 252, 244, 56, body, {lift.lip + 6, lift.sink});
    return image;
}

// A grey tile with a small padlock in its upper corner: the level's number, which the game draws in
// the middle of every tile, stays readable, and the lock says the level cannot be played yet.
Image lockedTile() {
    Image image = tile(Color::hex(0xC5CBD5), kRaised);
    Painter painter(image);
    const float s = 0.62f;  // the padlock's size against a full-tile one
    Vec2 c{204, 76};
    Path shackle = Path::ring(c + Vec2{0, -22 * s}, 38 * s, 22 * s);
    // Cuts the ring just below its middle to leave an arch. The cut lies 4 * s, about 2.5 pixels,
    // below the body's top edge, so the body must be drawn afterwards to hide the ends.
    painter.setClip(Path::rect(0, 0, 280, c.y - 18 * s));
    painter.outlined(shackle, Color::hex(0x8F98A8), kInk, 4);
    painter.clearClip();
    Path body = Path::roundedRect(c.x - 54 * s, c.y - 22 * s, 108 * s, 82 * s, 16 * s);
    painter.outlined(body, kYellow, kInk, 4);
    painter.fill(Path::roundedRect(c.x - 44 * s, c.y - 14 * s, 88 * s, 12 * s, 6 * s),
                 lighter(kYellow, 0.5f));
    painter.fill(Path::circle(c + Vec2{0, 12 * s}, 10 * s), kInk);
    painter.fill(Path::roundedRect(c.x - 5 * s, c.y + 14 * s, 10 * s, 26 * s, 4 * s), kInk);
    return image;
}

Image pageDot(bool selected) {
    Image image(48, 48);
    Painter painter(image);
    if (selected) {
        painter.outlined(Path::circle({24, 24}, 16), kYellow, kInk, 6);
        painter.fill(Path::ellipse({18, 17}, 6, 4, -0.5f), withAlpha(kWhiteUi, 0.7f));
    } else {
        painter.fill(Path::ring({24, 24}, 17, 10), kInk);
    }
    return image;
}

}  // namespace

void addButtons(std::vector<Sprite>& sprites) {
    sprites.push_back({"checkbox", emptySlot(), {}});
    sprites.push_back({"check", tickCircle(), {}});
    sprites.push_back({"btn_hint", roundButton(kYellow, bulb), {}});
    sprites.push_back({"btn_pause", roundButton(kMint, pauseSign), {}});
    sprites.push_back({"arrow_left", roundButton(kCoral, arrow), {}});
    sprites.push_back({"arrow_right", roundButton(kCoral, arrow, true), {}});
    sprites.push_back({"btn_settings", roundButton(kBlue, gear), {}});
    sprites.push_back({"btn_more_apps", roundButton(kCoral, grid), {}});
    sprites.push_back({"btn_close", closeButton(), {}});
    sprites.push_back({"level_button", tile(kSky, kRaised), {}});
    sprites.push_back({"level_button_pressed", tile(kSky, kPressed), {}});
    sprites.push_back({"lock", lockedTile(), {}});
    sprites.push_back({"dot_on", pageDot(true), {}});
    sprites.push_back({"dot_off", pageDot(false), {}});
}

}  // namespace sd::assets::ui
