// Marks on the pictures (found, missed, wrong tap), the result stars and the particle sprites.
#include "ui/sprite.h"
#include "ui/ui_kit.h"

#include <cmath>

namespace sd::assets::ui {

namespace {

constexpr Color kFound = Color::hex(0x2FD27B);
constexpr Color kMissed = Color::hex(0xFF9F1C);
constexpr Color kWrong = Color::hex(0xE63946);

Image foundMark() {
    Image image(160, 160);
    Painter painter(image);
    Vec2 c{80, 80};
    painter.outlined(Path::ring(c, 70, 54), kFound, kInk, 3);
    // Overlaps the green ring between 54 and 55, so no gap can show where the two meet.
    painter.fill(Path::ring(c, 55, 49), kWhiteUi);
    painter.fill(Path::ring(c, 66, 62), lighter(kFound, 0.4f));
    return image;
}

// Twelve dashes round the ring between two radii, each from one share of its twelfth of the turn
// to another.
Path ringDashes(Vec2 c, float outer, float inner, float from, float to) {
    Path dashes;
    for (int i = 0; i < 12; ++i) {
        float a0 = 2 * kPi * (i + from) / 12;
        float a1 = 2 * kPi * (i + to) / 12;
        std::vector<Vec2> points = arcPoints(c, outer, a0, a1, 8);
        std::vector<Vec2> between = arcPoints(c, inner, a1, a0, 8);
        points.insert(points.end(), between.begin(), between.end());
        dashes.add(Path::polygon(points));
    }
    return dashes;
}

// A dashed ring: a missed difference must never look like a found one. Wide dashes, orange in a
// white band in a dark outline, so that over any picture, light or dark or in between, the white
// or the outline stands out.
Image missedMark() {
    Image image(160, 160);
    Painter painter(image);
    Vec2 c{80, 80};
    painter.outlined(ringDashes(c, 72, 44, 0, 0.44f), kWhiteUi, kInk, 4);
    painter.fill(ringDashes(c, 65, 51, 0.1f, 0.34f), kMissed);
    return image;
}

Image wrongSign() {
    Image image(128, 128);
    Painter painter(image);
    std::vector<Vec2> down = {{30, 30}, {98, 98}};
    std::vector<Vec2> up = {{98, 30}, {30, 98}};
    // Each pass draws both strokes before the next, narrower one. Finishing one stroke first would
    // lay the second one's outline across it at the crossing. The widths leave 3 pixels of ink and
    // 8 of white on each side of the red.
    for (const auto& [colour, width] :
         {std::pair{kInk, 44.0f}, std::pair{kWhiteUi, 38.0f}, std::pair{kWrong, 22.0f}}) {
        painter.stroke(down, colour, width);
        painter.stroke(up, colour, width);
    }
    painter.stroke({{36, 40}, {44, 48}}, lighter(kWrong, 0.45f), 6);
    return image;
}

Image star(bool earned) {
    Image image(170, 170);
    Painter painter(image);
    Vec2 c{85, 90};
    Path shape = Path::star(c, 80, 38, 5);
    if (earned) {
        painter.outlined(shape, Paint::linear({0, 15}, Color::hex(0xFFE27A), {0, 160}, Color::hex(0xFFB020)),
                         kInk, 6);
        painter.fill(Path::ellipse(c + Vec2{-16, -24}, 10, 16, 0.5f), withAlpha(kWhiteUi, 0.6f));
    } else {
        painter.outlined(shape, Color::hex(0xE1E5EC), Color::hex(0x9AA3B2), 6);
        // A star of about 0.7 the size inside the first leaves a lighter rim round the darker
        // middle.
        painter.fill(Path::star(c, 56, 26, 5), Color::hex(0xD0D6E0));
    }
    return image;
}

// White with an alpha that fades smoothly from `core` to `radius`: glows and soft particles.
Image softDisc(int size, float core, float radius) {
    Image image(size, size);
    float c = size * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distances are taken from pixel centres, hence the 0.5, which keeps the disc
            // symmetrical in an image of even size.
            float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
            // `core` must be smaller than `radius`, or the division fails. With 6 and 15, a
            // distance of 10.5 gives t = 0.5 and an alpha of 0.5.
            float t = std::clamp((d - core) / (radius - core), 0.0f, 1.0f);
            // The cubic is flat at both ends, so neither the core nor the outer edge shows as a
            // ring.
            float alpha = 1.0f - t * t * (3 - 2 * t);
            if (alpha > 0) image.blend(x, y, kWhiteUi, alpha);
        }
    }
    return image;
}

Image sparkle() {
    // The glow lies underneath and fades out at 20, so the star's points, 30 long, stand out
    // beyond it.
    Image image = softDisc(64, 0, 20);
    Painter painter(image);
    Vec2 c{32, 32};
    std::vector<Vec2> points;
    for (int i = 0; i < 8; ++i) {
        // Slimmer than the emblem's sparkle: the inner points are at 0.2 of the outer radius
        // instead of 0.3.
        float r = i % 2 == 0 ? 30.0f : 6.0f;
        points.push_back(c + polar(r, -kPi * 0.5f + kPi * i / 4));
    }
    painter.fill(Path::polygon(points), kWhiteUi);
    return image;
}

Image confetti() {
    Image image(24, 16);
    Painter painter(image);
    // Leaves one clear pixel on every side of the 24 x 16 image.
    painter.fill(Path::roundedRect(1, 1, 22, 14, 4), kWhiteUi);
    return image;
}

}  // namespace

void addMarks(std::vector<Sprite>& sprites) {
    sprites.push_back({"mark", foundMark(), {}});
    sprites.push_back({"missed", missedMark(), {}});
    sprites.push_back({"wrong", wrongSign(), {}});
    sprites.push_back({"star_on", star(true), {}});
    sprites.push_back({"star_off", star(false), {}});
}

void addEffects(std::vector<Sprite>& sprites) {
    sprites.push_back({"sparkle", sparkle(), {}});
    // A radius of 63 about the centre at 64 reaches zero just before the image ends, so the glow
    // has no cut edge. The particle does the same with 15 of 16.
    sprites.push_back({"glow", softDisc(128, 0, 63), {}});
    sprites.push_back({"confetti", confetti(), {}});
    sprites.push_back({"dot_particle", softDisc(32, 6, 15), {}});
}

}  // namespace sd::assets::ui
