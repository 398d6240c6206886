/*
 * Paints full-width scenery, a vertical sky gradient and a band of wavy hills, and softens ink
 * towards a fill colour for the hills' outline.
 */
#include "levels/theme.h"

#include <cmath>

namespace sd::assets {

void paintSky(Painter& painter, Color top, Color bottom, float toY) {
    painter.fill(Path::rect(0, 0, kPictureWidth, toY), Paint::linear({0, 0}, top, {0, toY}, bottom));
}

void paintHills(Painter& painter, Random& random, float baseY, float bottomY, float amplitude, Color colour,
                Color ink) {
    std::vector<Vec2> points;
    float phase = random.range(0, 2 * kPi);
    float wave = random.range(0.006f, 0.01f);
    for (int x = -20; x <= kPictureWidth + 20; x += 10) {
        // The weights 0.6 and 0.4 add up to 1, so the ridge stays within amplitude of baseY: 300
        // and 20 keep it between 280 and 320.
        float y = baseY - amplitude * (0.6f * std::sin(x * wave + phase) +
                                       0.4f * std::sin(x * wave * 2.3f + phase * 1.7f));
        points.push_back({static_cast<float>(x), y});
    }
    points.push_back({kPictureWidth + 20.0f, bottomY + 20});
    points.push_back({-20.0f, bottomY + 20});
    painter.outlined(Path::polygon(points), colour, softInk(ink, colour), 3);
}

Color softInk(Color ink, Color fill) { return mix(ink, fill, 0.45f); }

}  // namespace sd::assets
