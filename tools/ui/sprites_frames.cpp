// Backgrounds and the stretchable frames: panels, buttons, the picture frame, the timer pill, the
// title ribbon and the progress bar. Sliced sprites keep all their detail inside the borders so
// the middle stretches without showing it.
#include "ui/sprite.h"
#include "ui/ui_kit.h"

namespace sd::assets::ui {

namespace {

// Paints backgrounds as narrow vertical gradients and frames as shapes layered from the back
// forwards, then appends them to the caller's vector, the stretchable ones with their borders. The
// shapes and the borders in addFrames depend on each other: the picture frame's outer corners and
// its opening's corners both end 34 pixels in, within a border of 40. Changing a radius or an
// inset here means checking the border there.
Image gradient(Color top, Color middle, Color bottom) {
    Image image(64, 512);
    Painter painter(image);
    painter.fill(Path::rect(0, 0, 64, 256), Paint::linear({0, 0}, top, {0, 256}, middle));
    // Both halves use the middle colour at y 256, so no seam shows where they meet.
    painter.fill(Path::rect(0, 256, 64, 256), Paint::linear({0, 256}, middle, {0, 512}, bottom));
    return image;
}

// White with a subtle darker rim, heavier at the bottom, so that a tint keeps a soft edge.
Image panel() {
    Image image(160, 160);
    Painter painter(image);
    painter.fill(Path::roundedRect(0, 0, 160, 160, 44), Color::hex(0xD5DBE6));
    painter.fill(Path::roundedRect(4, 4, 152, 146, 40), kWhiteUi);
    return image;
}

Image button(Lift lift) {
    Image image(320, 140);
    Painter painter(image);
    float top = 3 + lift.sink;
    // The body's height uses the resting lip whatever the lift, so it is 124 in both states. At
    // rest the body spans 3 to 127 and the lip ends at 137; pressed, the body spans 10 to 134 and
    // the lip still ends at 137.
    float bodyHeight = 140 - 6 - kRaised.lip;
    painter.fill(Path::roundedRect(3, top, 314, bodyHeight + lift.lip, 56), Color::hex(0xB9C2D0));
    painter.fill(Path::roundedRect(3, top, 314, bodyHeight, 56), kWhiteUi);
    return image;
}

Image pictureFrame() {
    Image image(200, 200);
    Painter painter(image);
    Path frame = Path::roundedRect(4, 4, 192, 192, 30);
    frame.addHole(Path::roundedRect(26, 26, 148, 148, 8));
    painter.outlined(frame, kCream, kInk, 4);
    Path inner = Path::roundedRect(14, 14, 172, 172, 20);
    inner.addHole(Path::roundedRect(26, 26, 148, 148, 8));
    painter.fill(inner, Color::hex(0xFFE7B8));
    return image;
}

Image timerPill() {
    Image image(300, 110);
    Painter painter(image);
    painter.fill(Path::roundedRect(2, 2, 296, 106, 50), Color::hex(0xD5DBE6));
    painter.fill(Path::roundedRect(6, 6, 288, 96, 46), kWhiteUi);
    return image;
}

Image ribbon() {
    Image image(760, 200);
    Painter painter(image);
    const Color tail = darker(kCoral, 0.18f);
    // The second pass mirrors the first about x 380: x0 goes from 6 to 754 and dir turns the
    // offsets round. The tails' inner ends fall at 90 and 670, matching the side borders of 90 in
    // addFrames.
    for (float side : {0.0f, 1.0f}) {
        float x0 = side == 0 ? 6 : 754;
        float dir = side == 0 ? 1 : -1;
        Path end = Path::polygon(
            {{x0, 56}, {x0 + dir * 84, 56}, {x0 + dir * 84, 188}, {x0, 188}, {x0 + dir * 26, 122}});
        painter.outlined(end, tail, kInk, 5);
        painter.outlined(Path::polygon({{x0 + dir * 60, 150}, {x0 + dir * 84, 150}, {x0 + dir * 84, 174}}),
                         darker(kCoral, 0.4f), kInk, 4);
    }
    // Drawn after the tails because it hides their inner ends: it starts at x 60 and the left tail
    // runs on to 90. Of the dark folds, only the part below the band's bottom edge at 164 shows.
    Path band = Path::roundedRect(60, 14, 640, 150, 18);
    painter.outlined(band, kCoral, kInk, 5);
    painter.fill(Path::rect(72, 28, 616, 10), lighter(kCoral, 0.3f));
    return image;
}

Image progressTrack() {
    Image image(720, 64);
    Painter painter(image);
    painter.outlined(Path::roundedRect(4, 4, 712, 56, 28), Color::hex(0xE4DCCB), kInk, 4);
    painter.fill(Path::roundedRect(10, 8, 700, 12, 6), Color::hex(0xCFC5B0));
    return image;
}

Image progressFill() {
    Image image(720, 64);
    Painter painter(image);
    Path bar = Path::roundedRect(9, 9, 702, 46, 23);
    painter.fill(bar, kYellow);
    painter.setClip(bar);
    // Stripes 20 wide repeat every 44 and lean 30 to the right. They start left of the image and
    // run past its right end, and the clip trims them, like the two bands below, to the bar's
    // rounded ends.
    for (float x = -40; x < 720; x += 44) {
        painter.fill(Path::polygon({{x, 64}, {x + 20, 64}, {x + 50, 0}, {x + 30, 0}}), Color::hex(0xFFB830));
    }
    painter.fill(Path::rect(0, 9, 720, 14), withAlpha(lighter(kYellow, 0.45f), 0.8f));
    painter.fill(Path::rect(0, 44, 720, 11), darker(kYellow, 0.1f));
    painter.clearClip();
    return image;
}

}  // namespace

void addBackgrounds(std::vector<Sprite>& sprites) {
    sprites.push_back(
        {"bg_play", gradient(Color::hex(0xA0D8F1), Color::hex(0xD4EEF9), Color::hex(0xFFF8E7)), {}});
    sprites.push_back(
        {"bg_menu", gradient(Color::hex(0xFFC857), Color::hex(0xFFB37A), Color::hex(0xF48A76)), {}});
    sprites.push_back(
        {"bg_splash", gradient(Color::hex(0x2B3A67), Color::hex(0x3E5A9A), Color::hex(0x237A78)), {}});
    sprites.push_back(
        {"ad_card", gradient(Color::hex(0x5443C8), Color::hex(0x5E45B5), Color::hex(0x2F6A8F)), {}});
}

void addFrames(std::vector<Sprite>& sprites) {
    sprites.push_back({"panel", panel(), std::array<int, 4>{56, 56, 56, 56}});
    sprites.push_back({"button", button(kRaised), std::array<int, 4>{60, 60, 60, 60}});
    sprites.push_back({"button_pressed", button(kPressed), std::array<int, 4>{60, 60, 60, 60}});
    sprites.push_back({"picture_frame", pictureFrame(), std::array<int, 4>{40, 40, 40, 40}});
    sprites.push_back({"timer_bg", timerPill(), std::array<int, 4>{50, 50, 50, 50}});
    sprites.push_back({"ribbon", ribbon(), std::array<int, 4>{90, 40, 90, 40}});
    // The inset of 4 plus the radius of 28 makes 32. Two such borders use up the whole height of
    // 64, so only the width has a middle to stretch.
    sprites.push_back({"progress_bg", progressTrack(), std::array<int, 4>{32, 32, 32, 32}});
    sprites.push_back({"progress_fill", progressFill(), {}});
}

}  // namespace sd::assets::ui
