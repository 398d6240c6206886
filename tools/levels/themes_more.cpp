// More themes: the farmyard, the park pond, the starry hill and the tea table.
#include "levels/theme.h"
#include "levels/themes_list.h"

#include <cmath>

namespace sd::assets {

namespace {

using C = Color;
constexpr float W = kPictureWidth;

const Color kInk = C::hex(0x2B3A67);
const Color kNightInk = C::hex(0x15142E);

void farmScenery(Painter& painter, Random& random) {
    paintSky(painter, C::hex(0x9ED8F5), C::hex(0xFFF4D6), 420);
    paintHills(painter, random, 360, 440, 34, C::hex(0xC9E4A0), kInk);
    // Fields in stripes of two greens and a wheat yellow.
    const Color fields[] = {C::hex(0xA6D785), C::hex(0xF2D479), C::hex(0x8CCB6E)};
    for (int band = 0; band < 3; ++band) {
        float top = 400 + band * 36.0f;
        painter.outlined(Path::rect(-10, top, W + 20, 40), fields[band], softInk(kInk, fields[band]), 3);
    }
    Paint yard = Paint::linear({0, 508}, C::hex(0xD9C08C), {0, 780}, C::hex(0xC9A96E));
    painter.outlined(Path::rect(-10, 508, W + 20, 290), yard, softInk(kInk, C::hex(0xD2B57D)), 3);
    for (int i = 0; i < 14; ++i) {
        Vec2 at{random.range(0, W), random.range(560, 770)};
        painter.fill(Path::ellipse(at, random.range(14, 26), 5), C::hex(0xBF9D62));
    }
}

void pondScenery(Painter& painter, Random& random) {
    paintSky(painter, C::hex(0x8FD3F4), C::hex(0xEAF8FF), 380);
    paintHills(painter, random, 330, 400, 30, C::hex(0xA9DB9A), kInk);
    Paint lawn = Paint::linear({0, 380}, C::hex(0x9AD97A), {0, 780}, C::hex(0x6CBF5A));
    painter.outlined(Path::rect(-10, 380, W + 20, 410), lawn, softInk(kInk, C::hex(0x8ED16F)), 3);
    Path pond = Path::ellipse({500, 585}, 330, 105);
    painter.outlined(pond, Paint::linear({0, 480}, C::hex(0x7CC8EE), {0, 690}, C::hex(0x3E9AD6)),
                     softInk(kInk, C::hex(0x5DB1E2)), 4);
    for (int i = 0; i < 7; ++i) {
        float x = random.range(260, 700), y = random.range(540, 640);
        painter.stroke(quadPoints({x, y}, {x + 18, y - 6}, {x + 36, y}, 8), C::hex(0xDFF4FF), 3);
    }
    Path path;
    path.moveTo({-10, 420})
        .quadTo({120, 470}, {150, 500})
        .lineTo({110, 520})
        .quadTo({80, 480}, {-10, 460})
        .close();
    painter.outlined(path, C::hex(0xEBD9B4), softInk(kInk, C::hex(0xEBD9B4)), 3);
}

void starryScenery(Painter& painter, Random& random) {
    paintSky(painter, C::hex(0x0F1A44), C::hex(0x3B4C8C), 560);
    for (int i = 0; i < 50; ++i) {
        painter.fill(Path::circle({random.range(0, W), random.range(0, 480)}, random.range(1.5f, 2.5f)),
                     C::hex(0xFFF6D5, 0.8f));
    }
    paintHills(painter, random, 470, 560, 50, C::hex(0x3D6B6A), kNightInk);
    paintHills(painter, random, 560, 780, 40, C::hex(0x4E8A6B), kNightInk);
    Paint meadow = Paint::linear({0, 600}, C::hex(0x4E8A6B), {0, 780}, C::hex(0x36664F));
    painter.outlined(Path::rect(-10, 620, W + 20, 180), meadow, softInk(kNightInk, C::hex(0x457A5D)), 3);
}

void teaScenery(Painter& painter, Random&) {
    painter.fill(Path::rect(0, 0, W, 780), C::hex(0xF8E1E7));
    for (float x = 0; x < W; x += 70) {
        painter.fill(Path::rect(x, 0, 35, 430), C::hex(0xF3D1DB));
    }
    // A checked tablecloth over the lower half.
    painter.outlined(Path::rect(-10, 420, W + 20, 380), C::hex(0xFFFBF2), kInk, 4);
    for (float x = 0; x < W; x += 80) {
        painter.fill(Path::rect(x, 420, 40, 360), C::hex(0xF6B8B8, 0.55f));
    }
    for (float y = 440; y < 780; y += 80) {
        painter.fill(Path::rect(0, y, W, 40), C::hex(0xF6B8B8, 0.55f));
    }
    painter.outlined(Path::rect(-10, 230, W + 20, 20), C::hex(0xC98B5B), kInk, 4);
}

}  // namespace

Theme farmTheme() {
    return {"farmyard",
            {kInk, 4},
            farmScenery,
            {
                {{PropType::Sun, 0, {90, 910}, {150, 170}, {100, 120}, {1, 1}},
                 {{C::hex(0xFFD45C)}, {C::hex(0xFFA94D)}}},
                {{PropType::Cloud, 0, {60, 940}, {90, 200}, {55, 80}, {2, 3}},
                 {{Color::white()}, {Color::white()}}},
                {{PropType::Bird, 1, {80, 920}, {200, 300}, {64, 70}, {1, 2}},
                 {{C::hex(0xF4F1EA), C::hex(0x8D6E63)}, {C::hex(0xFFC857)}}},
                {{PropType::House, 1, {120, 880}, {540, 550}, {220, 250}, {1, 2}},
                 {{C::hex(0xE05A47), C::hex(0xF8C8A8)}, {C::hex(0x7A3B2E), C::hex(0x5C6BC0)}}},
                {{PropType::RoundTree, 1, {60, 940}, {540, 560}, {200, 240}, {1, 2}},
                 {kLeafGreens, {C::hex(0xFF6B6B), C::hex(0xFFB347)}}},
                {{PropType::Birdhouse, 1, {80, 920}, {560, 575}, {150, 170}, {0, 1}},
                 {{C::hex(0xF4A261)}, {C::hex(0xE76F51)}}},
                {{PropType::Duck, 2, {60, 940}, {620, 760}, {70, 85}, {2, 3}},
                 {{Color::white(), C::hex(0xFFD45C)}, {C::hex(0xF4845F)}}},
                {{PropType::Rabbit, 2, {60, 940}, {620, 760}, {75, 90}, {1, 2}},
                 {{C::hex(0xD9CBB8), Color::white()}, {Color::white()}}},
                {{PropType::Cat, 2, {60, 940}, {620, 760}, {70, 80}, {1, 1}},
                 {{C::hex(0xF4A261), C::hex(0x5B4B49)}, {C::hex(0x8A5A3B)}}},
                {{PropType::Log, 2, {80, 920}, {640, 760}, {55, 65}, {1, 1}},
                 {{C::hex(0xA9744F)}, {C::hex(0xE8C07D)}}},
                {{PropType::WateringCan, 2, {80, 920}, {650, 770}, {80, 90}, {0, 1}},
                 {{C::hex(0x5DA9E9), C::hex(0x9E9E9E)}, {C::hex(0xFFC857)}}},
                {{PropType::Bucket, 2, {80, 920}, {650, 770}, {75, 85}, {1, 1}},
                 {{C::hex(0x9E9E9E), C::hex(0x4CC9A6)}, {C::hex(0xFFC857)}}},
            }};
}

Theme pondTheme() {
    return {"park pond",
            {kInk, 4},
            pondScenery,
            {
                {{PropType::Cloud, 0, {60, 940}, {80, 200}, {55, 80}, {2, 3}},
                 {{Color::white()}, {Color::white()}}},
                {{PropType::Kite, 0, {80, 920}, {150, 260}, {120, 140}, {1, 1}}, {kBright, kBright}},
                {{PropType::Balloon, 1, {80, 920}, {240, 330}, {80, 95}, {1, 2}}, {kBright, kBright}},
                {{PropType::Butterfly, 1, {80, 920}, {300, 400}, {64, 72}, {1, 2}},
                 {{C::hex(0xFF8FB1), C::hex(0xFFC857)}, {C::hex(0x6A4C93)}}},
                {{PropType::RoundTree, 1, {60, 940}, {470, 490}, {220, 260}, {1, 2}},
                 {kLeafGreens, {C::hex(0xFF6B6B)}}},
                {{PropType::Lamp, 1, {60, 940}, {480, 500}, {190, 220}, {1, 1}},
                 {{C::hex(0x3D405B)}, {C::hex(0xFFE08A)}}},
                {{PropType::Bush, 1, {60, 940}, {480, 500}, {90, 110}, {1, 2}},
                 {kLeafGreens, {C::hex(0xE94F6B)}}},
                {{PropType::Duck, 1, {260, 740}, {560, 630}, {70, 85}, {2, 3}},
                 {{C::hex(0xFFD45C), Color::white()}, {C::hex(0xF4845F)}}},
                {{PropType::Tulip, 2, {40, 960}, {690, 770}, {95, 115}, {2, 3}},
                 {kFlowerColours, {Color::white()}}},
                {{PropType::Flower, 2, {40, 960}, {690, 770}, {95, 120}, {2, 3}},
                 {kFlowerColours, {C::hex(0xFFC857)}}},
                {{PropType::Ball, 2, {60, 940}, {700, 770}, {70, 85}, {1, 1}}, {kBright, {Color::white()}}},
                {{PropType::Snail, 2, {60, 940}, {720, 770}, {64, 70}, {1, 1}},
                 {{C::hex(0xF4A261), C::hex(0xB68CEB)}, {Color::white()}}},
                {{PropType::Rock, 2, {60, 940}, {700, 770}, {64, 70}, {1, 1}},
                 {{C::hex(0xA7A9AC)}, {Color::white()}}},
            }};
}

Theme starryTheme() {
    return {"starry hill",
            {kNightInk, 4},
            starryScenery,
            {
                {{PropType::Moon, 0, {90, 910}, {150, 190}, {110, 130}, {1, 1}},
                 {{C::hex(0xFFF1B8)}, {C::hex(0xE8D28A)}}},
                {{PropType::Star, 0, {40, 960}, {70, 380}, {64, 70}, {3, 4}},
                 {{C::hex(0xFFD45C), C::hex(0xFFF1B8)}, {Color::white()}}},
                {{PropType::Ufo, 1, {80, 920}, {180, 330}, {100, 120}, {1, 1}},
                 {{C::hex(0x9AD0EC), C::hex(0xB68CEB)}, {C::hex(0xFFD45C)}}},
                {{PropType::Rocket, 1, {80, 920}, {420, 520}, {150, 180}, {1, 1}},
                 {{C::hex(0xF4F1EA), C::hex(0x5DA9E9)}, {C::hex(0xE94F4F)}}},
                {{PropType::Pine, 1, {40, 960}, {600, 620}, {200, 260}, {2, 3}},
                 {{C::hex(0x2F7A4F), C::hex(0x3E8E5A)}, {C::hex(0x2F7A4F)}}},
                {{PropType::House, 1, {120, 880}, {610, 620}, {190, 220}, {1, 1}},
                 {{C::hex(0xC8E6F8), C::hex(0xFFE3B3)}, {C::hex(0x5C6BC0), C::hex(0xB5655A)}}},
                {{PropType::Lamp, 2, {60, 940}, {700, 720}, {180, 210}, {1, 1}},
                 {{C::hex(0x3D405B)}, {C::hex(0xFFE08A)}}},
                {{PropType::Owl, 2, {80, 920}, {680, 740}, {95, 110}, {1, 1}},
                 {{C::hex(0x9C6B45), C::hex(0x7E8A97)}, {C::hex(0xF1DEC4)}}},
                {{PropType::Cat, 2, {60, 940}, {700, 770}, {70, 80}, {1, 1}},
                 {{C::hex(0x9E9E9E), C::hex(0xF4A261)}, {C::hex(0x8A5A3B)}}},
                {{PropType::Mushroom, 2, {60, 940}, {700, 770}, {64, 80}, {1, 2}},
                 {{C::hex(0xE94F4F), C::hex(0xC98B5B)}, {Color::white()}}},
                {{PropType::Hedgehog, 2, {80, 920}, {720, 770}, {64, 72}, {1, 1}},
                 {{C::hex(0x8D6E63)}, {C::hex(0xF1DEC4)}}},
            }};
}

Theme teaTheme() {
    return {"tea table",
            {kInk, 4},
            teaScenery,
            {
                {{PropType::Clock, 1, {120, 880}, {200, 215}, {110, 130}, {1, 1}},
                 {{C::hex(0xFFF8E7), C::hex(0xC8E6F8)}, {C::hex(0xE94F4F)}}},
                {{PropType::PottedPlant, 1, {70, 930}, {225, 228}, {110, 140}, {1, 2}},
                 {{C::hex(0xE07A5F), C::hex(0x81B29A)}, {C::hex(0xF2CC8F)}}},
                {{PropType::Bottle, 1, {70, 930}, {225, 228}, {110, 130}, {0, 1}},
                 {{C::hex(0x7FC8A9), C::hex(0x6C91C2)}, {C::hex(0xE9724C)}}},
                {{PropType::Jar, 1, {70, 930}, {225, 228}, {90, 110}, {1, 2}},
                 {{C::hex(0xD7263D), C::hex(0xF49D37)}, kCrockery}},
                {{PropType::Teapot, 2, {100, 900}, {560, 600}, {130, 150}, {1, 2}}, {kCrockery, kCrockery}},
                {{PropType::Plates, 2, {80, 920}, {580, 700}, {100, 120}, {1, 2}}, {kCrockery, kCrockery}},
                {{PropType::Cup, 2, {60, 940}, {540, 760}, {70, 85}, {3, 4}}, {kCrockery, {Color::white()}}},
                {{PropType::Apple, 2, {60, 940}, {560, 770}, {64, 72}, {2, 3}},
                 {{C::hex(0xE63946), C::hex(0x9BC53D)}, {C::hex(0x5BAA4A)}}},
                {{PropType::Jar, 2, {60, 940}, {560, 760}, {80, 100}, {1, 2}},
                 {{C::hex(0x6A4C93), C::hex(0x90BE6D)}, kCrockery}},
                {{PropType::Cat, 2, {60, 940}, {740, 770}, {80, 90}, {0, 1}},
                 {{C::hex(0xF4A261), C::hex(0x9E9E9E)}, {C::hex(0x8A5A3B)}}},
            }};
}

}  // namespace sd::assets
