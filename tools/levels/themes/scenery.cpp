/*
 * Holds the painting helpers and palettes that the themes share. A variant is turned into a
 * Daylight palette, and the sky, hill, lawn and window painters take their colours from it or from
 * their caller, so one scene can be shown at several times of day and year. A theme wraps its
 * scenery function with sceneryOf, which binds the layout and variant and leaves the painter and
 * random source to be supplied when the picture is painted. The helpers just paint over what is
 * there, so callers must work from far to near. They draw from the caller's random source, so
 * adding or removing a draw shifts everything random that follows.
 */
#include "levels/themes/theme.h"
#include "raster/steady_math.h"

#include <cmath>

namespace sd::assets {

// The palettes are static and built on the first call, so callers may keep the returned reference.
// Their values are positional and must follow the order of Daylight's members.
const Daylight& daylight(Variant variant) {
    using C = Color;
    static const Daylight morning{C::hex(0xA8DDF5), C::hex(0xFFF0D9), C::hex(0x9AD97A),
                                  C::hex(0x6CBF5A), C::hex(0xB5E3A1), false};
    static const Daylight noon{C::hex(0x7CC8F0), C::hex(0xDDF3FF), C::hex(0x8ED86B),
                               C::hex(0x5DB54E), C::hex(0xA9DB9A), false};
    static const Daylight sunset{C::hex(0xF49A7C), C::hex(0xFFE3A3), C::hex(0xA3C56C),
                                 C::hex(0x739F52), C::hex(0xD9A58F), false};
    // The one palette with the last flag set. It turns on the stars in the sky and in the window,
    // and the paler disc there.
    static const Daylight night{C::hex(0x141B45), C::hex(0x3B4C8C), C::hex(0x4E8A6B),
                                C::hex(0x36664F), C::hex(0x3D6B6A), true};
    static const Daylight autumn{C::hex(0x9CCFE8), C::hex(0xFCEBD2), C::hex(0xCFC36E),
                                 C::hex(0xAE9F4F), C::hex(0xE6B77E), false};
    // Grass and hills are nearly white here, so lawns look snowed over without a special case in
    // paintLawn.
    static const Daylight winter{C::hex(0xBFD9EE), C::hex(0xF3F8FC), C::hex(0xF4F8FC),
                                 C::hex(0xD8E5F0), C::hex(0xE2ECF5), false};
    switch (variant) {
        case Variant::Morning:
            return morning;
        case Variant::Noon:
            return noon;
        case Variant::Sunset:
            return sunset;
        case Variant::Night:
            return night;
        case Variant::Autumn:
            return autumn;
        case Variant::Winter:
            return winter;
    }
    // Reached just for a value outside the listed cases. variantName falls back to noon as well;
    // keep the two in step.
    return noon;
}

const char* variantName(Variant variant) {
    switch (variant) {
        case Variant::Morning:
            return "morning";
        case Variant::Noon:
            return "noon";
        case Variant::Sunset:
            return "sunset";
        case Variant::Night:
            return "night";
        case Variant::Autumn:
            return "autumn";
        case Variant::Winter:
            return "winter";
    }
    return "noon";
}

std::function<void(Painter&, Random&)> sceneryOf(SceneryPainter paint, const Layout& layout,
                                                 Variant variant) {
    // Captures by value: the returned function may run after the caller's layout is gone, so a
    // reference could dangle.
    return [paint, layout, variant](Painter& painter, Random& random) {
        paint(painter, random, layout, variant);
    };
}

void paintSky(Painter& painter, Color top, Color bottom, float toY) {
    painter.fill(Path::rect(0, 0, kPictureWidth, toY), Paint::linear({0, 0}, top, {0, toY}, bottom));
}

// Night and winter each take 150 random numbers here, three per star or flake, and the other
// variants none. With the same random source, whatever is painted afterwards therefore differs
// between variants.
void paintDaylightSky(Painter& painter, Random& random, Variant variant, float toY) {
    const Daylight& light = daylight(variant);
    paintSky(painter, light.skyTop, light.skyBottom, toY);
    if (light.stars) {
        for (int i = 0; i < 50; ++i) {
            // Stars stop 80 above the sky's lower edge to stay clear of the horizon, so toY must
            // be more than 80.
            Vec2 at{random.range(0, kPictureWidth), random.range(0, toY - 80)};
            painter.fill(Path::circle(at, random.range(1.5f, 2.5f)), Color::hex(0xFFF6D5, 0.8f));
        }
    }
    if (variant == Variant::Winter) {
        // Snow falling in big soft flakes.
        for (int i = 0; i < 50; ++i) {
            Vec2 at{random.range(0, kPictureWidth), random.range(0, toY)};
            painter.fill(Path::circle(at, random.range(3.0f, 5.0f)), Color::hex(0xFFFFFF));
        }
    }
}

// The crest is the sum of two sine waves sampled every 10 units, with a random phase and
// wavelength. The body reaches 20 below bottomY, and the caller is expected to paint something
// over that edge.
void paintHills(Painter& painter, Random& random, float baseY, float bottomY, float amplitude, Color colour,
                Color ink) {
    std::vector<Vec2> points;
    float phase = random.range(0, 2 * kPi);
    float wave = random.range(0.006f, 0.01f);
    for (int x = -20; x <= kPictureWidth + 20; x += 10) {
        // The weights 0.6 and 0.4 add up to 1, so the crest never leaves baseY ± amplitude;
        // callers rely on this when they choose where the next layer starts. The factors 2.3 and
        // 1.7 keep the second wave out of step, so the hills do not look regular.
        float y = baseY - amplitude * (0.6f * steadySin(x * wave + phase) +
                                       0.4f * steadySin(x * wave * 2.3f + phase * 1.7f));
        points.push_back({static_cast<float>(x), y});
    }
    // The crest runs left to right, so the right corner must come first; swapped, the polygon
    // would cross itself.
    points.push_back({kPictureWidth + 20.0f, bottomY + 20});
    points.push_back({-20.0f, bottomY + 20});
    painter.outlined(Path::polygon(points), colour, softInk(ink, colour), 3);
}

void paintLawn(Painter& painter, float top, Variant variant, Color ink) {
    const Daylight& light = daylight(variant);
    painter.outlined(Path::rect(-10, top, kPictureWidth + 20, kPictureHeight + 20 - top),
                     Paint::linear({0, top}, light.grass, {0, kPictureHeight}, light.grassDeep),
                     softInk(ink, mix(light.grass, light.grassDeep, 0.4f)), 3);
}

// Gives the free stretch on the roomier side of a window centred at x, 60 clear of the window and
// of the picture's edge. For a picture 1000 wide and a window 300 wide at x = 700 it is 60 to 490.
// A window exactly in the middle gets the right side.
Span besideWindow(float x) {
    float half = kWindowWidth / 2;
    return x > kPictureWidth / 2 ? Span{60, x - half - 60} : Span{x + half + 60, kPictureWidth - 60};
}

void paintWindow(Painter& painter, Random& random, float x, float top, float bottom, Variant variant,
                 Color ink) {
    const Daylight& light = daylight(variant);
    Path window = Path::roundedRect(x - kWindowWidth / 2, top, kWindowWidth, bottom - top, 16);
    painter.outlined(window, Paint::linear({0, top}, light.skyTop, {0, bottom}, light.skyBottom), ink, 5);
    Color disc = light.stars ? Color::hex(0xFFF1B8) : Color::hex(0xFFD45C);
    painter.outlined(Path::circle({x + 70, top + 60}, 28), disc, softInk(ink, disc), 3);
    if (light.stars) {
        for (int i = 0; i < 6; ++i) {
            // Stars keep to the left half of the pane, clear of the disc, whose left edge is at x
            // + 42. The window must be more than 40 high for the vertical span to hold.
            Vec2 at{random.range(x - 110, x - 10), random.range(top + 20, bottom - 20)};
            painter.fill(Path::circle(at, 2.5f), Color::hex(0xFFF6D5));
        }
    }
    // The bars come last so that they cross in front of the sky, disc and stars. They end 4 short
    // of the edge to stay within the frame.
    painter.stroke({{x, top + 4}, {x, bottom - 4}}, ink, 5);
    painter.stroke(
        {{x - kWindowWidth / 2 + 4, (top + bottom) / 2}, {x + kWindowWidth / 2 - 4, (top + bottom) / 2}}, ink,
        5);
}

// Tints an indoor wall for night and sunset; the other variants leave the colour as it was.
Color wallTint(Color wall, Variant variant) {
    switch (variant) {
        case Variant::Night:
            return mix(wall, Color::hex(0x5C6A9C), 0.35f);
        case Variant::Sunset:
            return mix(wall, Color::hex(0xFFC89A), 0.3f);
        default:
            return wall;
    }
}

// Keeps a little more ink than fill (0.55 to 0.45), so an outline stays related to its shape but
// still stands out from it.
Color softInk(Color ink, Color fill) { return mix(ink, fill, 0.45f); }

}  // namespace sd::assets
