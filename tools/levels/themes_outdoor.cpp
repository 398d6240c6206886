// Outdoor themes: the garden, the village street, the forest and the beach.
#include "levels/theme.h"
#include "levels/themes_list.h"

#include <cmath>

namespace sd::assets {

namespace {

using C = Color;
constexpr float W = kPictureWidth;

const Color kInk = C::hex(0x2B3A67);
const Color kForestInk = C::hex(0x2E3B2C);
const Color kWhiteCloud = C::hex(0xFFFFFF);
const Color kSunYellow = C::hex(0xFFD45C);
const Color kSunRays = C::hex(0xFFA94D);

void paintFence(Painter& painter, float top, float bottom, Color wood) {
    Color line = softInk(kInk, wood);
    painter.outlined(Path::rect(-10, top + 18, W + 20, 14), wood, line, 3);
    painter.outlined(Path::rect(-10, bottom - 30, W + 20, 14), wood, line, 3);
    for (float x = 14; x < W; x += 46) {
        painter.outlined(
            Path::polygon({{x, top + 10}, {x + 12, top}, {x + 24, top + 10}, {x + 24, bottom}, {x, bottom}}),
            wood, line, 3);
    }
}

void gardenScenery(Painter& painter, Random& random) {
    paintSky(painter, C::hex(0x8FD3F4), C::hex(0xE6F7FF), 460);
    paintHills(painter, random, 380, 470, 26, C::hex(0xB5E3A1), kInk);
    paintFence(painter, 360, 470, C::hex(0xFFF8E7));
    painter.outlined(Path::rect(-10, 450, W + 20, 340),
                     Paint::linear({0, 450}, C::hex(0x9AD97A), {0, 780}, C::hex(0x6CBF5A)),
                     softInk(kInk, C::hex(0x8ED16F)), 3);
    for (int i = 0; i < 26; ++i) {
        Vec2 at{random.range(0, W), random.range(500, 770)};
        painter.stroke({at, at + Vec2{-4, -14}}, C::hex(0x5DAE4B), 3);
        painter.stroke({at, at + Vec2{5, -12}}, C::hex(0x5DAE4B), 3);
    }
}

void villageScenery(Painter& painter, Random& random) {
    paintSky(painter, C::hex(0x9ED8F5), C::hex(0xFDF1DC), 560);
    paintHills(painter, random, 430, 580, 40, C::hex(0xA9DB9A), kInk);
    paintHills(painter, random, 500, 580, 24, C::hex(0x8CCB7E), kInk);
    painter.outlined(Path::rect(-10, 560, W + 20, 60), C::hex(0xE4DCCF), softInk(kInk, C::hex(0xE4DCCF)), 3);
    for (float x = 40; x < W; x += 90) {
        painter.stroke({{x, 562}, {x - 20, 618}}, C::hex(0xCFC4B3), 3);
    }
    painter.outlined(Path::rect(-10, 618, W + 20, 180), C::hex(0x7D8597), softInk(kInk, C::hex(0x7D8597)), 3);
    for (float x = 30; x < W; x += 140) {
        painter.fill(Path::roundedRect(x, 694, 70, 10, 5), C::hex(0xF4F1EA));
    }
}

void forestScenery(Painter& painter, Random& random) {
    paintSky(painter, C::hex(0xA7DCF0), C::hex(0xF0F8E8), 520);
    paintHills(painter, random, 330, 540, 60, C::hex(0xB9CFE0), kForestInk);
    for (int i = 0; i < 14; ++i) {
        float x = i * 76.0f + random.range(-20, 20);
        float h = random.range(120, 180);
        Color far = C::hex(0x7FB58A);
        painter.outlined(Path::polygon({{x, 470 - h}, {x + 40, 480}, {x - 40, 480}}), far,
                         softInk(kForestInk, far), 3);
    }
    Paint meadow = Paint::linear({0, 470}, C::hex(0x98D27F), {0, 780}, C::hex(0x5FAE55));
    painter.outlined(Path::rect(-10, 470, W + 20, 330), meadow, softInk(kForestInk, C::hex(0x8CCB70)), 3);
    Path trail;
    trail.moveTo({430, 470})
        .quadTo({380, 600}, {250, 790})
        .lineTo({560, 790})
        .quadTo({500, 600}, {480, 470})
        .close();
    painter.outlined(trail, C::hex(0xE3C79A), softInk(kForestInk, C::hex(0xE3C79A)), 3);
}

void beachScenery(Painter& painter, Random& random) {
    paintSky(painter, C::hex(0x8FD3F4), C::hex(0xFFF1D0), 380);
    painter.outlined(Path::rect(-10, 360, W + 20, 140),
                     Paint::linear({0, 360}, C::hex(0x4DB6E2), {0, 480}, C::hex(0x2C86C4)),
                     softInk(kInk, C::hex(0x3FA7D6)), 3);
    for (int i = 0; i < 9; ++i) {
        float x = random.range(0, W - 60);
        float y = random.range(385, 455);
        painter.stroke(quadPoints({x, y}, {x + 20, y - 8}, {x + 40, y}, 8), C::hex(0xE6F7FF), 3);
    }
    std::vector<Vec2> shore;
    for (int x = -20; x <= W + 20; x += 20) {
        shore.push_back({static_cast<float>(x), 470 + 10 * std::sin(x * 0.02f)});
    }
    shore.push_back({W + 20, 800});
    shore.push_back({-20, 800});
    painter.outlined(Path::polygon(shore),
                     Paint::linear({0, 470}, C::hex(0xFBE3B0), {0, 780}, C::hex(0xEEC583)),
                     softInk(kInk, C::hex(0xF7D9A0)), 3);
    for (int i = 0; i < 30; ++i) {
        painter.fill(Path::circle({random.range(0, W), random.range(510, 775)}, 2.5f), C::hex(0xE0B676));
    }
}

}  // namespace

Theme gardenTheme() {
    return {
        "garden",
        {kInk, 4},
        gardenScenery,
        {
            {{PropType::Sun, 0, {90, 910}, {170, 190}, {120, 140}, {1, 1}}, {{kSunYellow}, {kSunRays}}},
            {{PropType::Cloud, 0, {60, 940}, {110, 230}, {60, 90}, {2, 3}}, {{kWhiteCloud}, {kWhiteCloud}}},
            {{PropType::Butterfly, 1, {80, 920}, {250, 360}, {60, 75}, {2, 2}},
             {{C::hex(0xFF8FB1), C::hex(0x8FD3F4), C::hex(0xFFC857)}, {C::hex(0xFFFFFF), C::hex(0x6A4C93)}}},
            {{PropType::RoundTree, 1, {100, 900}, {480, 500}, {240, 280}, {1, 2}},
             {kLeafGreens, {C::hex(0xFF6B6B), C::hex(0xFFB347)}}},
            {{PropType::Bush, 1, {60, 940}, {500, 530}, {90, 120}, {2, 2}},
             {kLeafGreens, {C::hex(0xE94F6B), C::hex(0x6A4C93)}}},
            {{PropType::Birdhouse, 1, {120, 880}, {520, 540}, {180, 200}, {0, 1}},
             {{C::hex(0xF4A261)}, {C::hex(0xE76F51)}}},
            {{PropType::Flower, 2, {40, 960}, {600, 760}, {110, 150}, {4, 5}},
             {kFlowerColours, {C::hex(0xFFC857), C::hex(0xF4845F)}}},
            {{PropType::Tulip, 2, {40, 960}, {620, 760}, {100, 120}, {2, 3}},
             {kFlowerColours, {kWhiteCloud}}},
            {{PropType::Mushroom, 2, {60, 940}, {640, 760}, {60, 80}, {1, 2}},
             {{C::hex(0xE94F4F), C::hex(0xF4A261)}, {kWhiteCloud}}},
            {{PropType::Snail, 2, {80, 920}, {680, 760}, {60, 70}, {1, 1}},
             {{C::hex(0xF4A261), C::hex(0xB68CEB)}, {kWhiteCloud}}},
            {{PropType::WateringCan, 2, {80, 920}, {700, 760}, {80, 90}, {0, 1}},
             {{C::hex(0x5DA9E9), C::hex(0x4CC9A6)}, {C::hex(0xFFC857)}}},
        }};
}

Theme villageTheme() {
    return {
        "village street",
        {kInk, 4},
        villageScenery,
        {
            {{PropType::Sun, 0, {90, 910}, {150, 170}, {110, 120}, {0, 1}}, {{kSunYellow}, {kSunRays}}},
            {{PropType::Cloud, 0, {60, 940}, {100, 200}, {55, 80}, {2, 3}}, {{kWhiteCloud}, {kWhiteCloud}}},
            {{PropType::Bird, 1, {80, 920}, {200, 300}, {45, 55}, {1, 1}},
             {{C::hex(0x5DA9E9), C::hex(0xF67E9B)}, {C::hex(0xFFC857)}}},
            {{PropType::Balloon, 1, {80, 920}, {220, 300}, {80, 95}, {0, 1}}, {kBright, kBright}},
            {{PropType::House, 1, {110, 890}, {570, 575}, {230, 270}, {3, 3}},
             {{C::hex(0xFFE3B3), C::hex(0xF8C8C8), C::hex(0xC8E6F8), C::hex(0xD8F0C8), C::hex(0xFFF4D6)},
              {C::hex(0xE9724C), C::hex(0x5C6BC0), C::hex(0xB5655A), C::hex(0x3E8E7E)}}},
            {{PropType::RoundTree, 1, {60, 940}, {575, 580}, {190, 230}, {1, 1}},
             {kLeafGreens, {C::hex(0xFF6B6B)}}},
            {{PropType::Lamp, 2, {60, 940}, {612, 616}, {200, 230}, {1, 2}},
             {{C::hex(0x3D405B)}, {C::hex(0xFFE08A)}}},
            {{PropType::Mailbox, 2, {60, 940}, {605, 612}, {90, 100}, {1, 1}},
             {{C::hex(0xE94F4F), C::hex(0x5DA9E9)}, {C::hex(0xFFC857)}}},
            {{PropType::Cat, 2, {60, 940}, {608, 614}, {70, 80}, {1, 1}},
             {{C::hex(0xF4A261), C::hex(0x9E9E9E), C::hex(0x5B4B49)}, {C::hex(0x8A5A3B)}}},
            {{PropType::Car, 2, {120, 880}, {745, 765}, {90, 100}, {1, 2}}, {kBright, {C::hex(0xF4F1EA)}}},
        }};
}

Theme forestTheme() {
    return {
        "forest",
        {kForestInk, 4},
        forestScenery,
        {
            {{PropType::Cloud, 0, {60, 940}, {80, 170}, {55, 80}, {2, 2}}, {{kWhiteCloud}, {kWhiteCloud}}},
            {{PropType::Pine, 1, {40, 960}, {500, 530}, {220, 300}, {3, 4}},
             {{C::hex(0x3E8E5A), C::hex(0x4FA36A), C::hex(0x2F7A4F)}, {C::hex(0x3E8E5A)}}},
            {{PropType::RoundTree, 1, {80, 920}, {520, 530}, {210, 240}, {0, 1}},
             {kLeafGreens, {C::hex(0xFF6B6B)}}},
            {{PropType::Bush, 1, {60, 940}, {550, 570}, {90, 110}, {1, 2}},
             {kLeafGreens, {C::hex(0x3F51B5), C::hex(0xE94F6B)}}},
            {{PropType::Owl, 1, {80, 920}, {560, 580}, {100, 120}, {1, 1}},
             {{C::hex(0x9C6B45), C::hex(0x7E8A97)}, {C::hex(0xF1DEC4)}}},
            {{PropType::Butterfly, 1, {80, 920}, {300, 420}, {50, 60}, {1, 1}},
             {{C::hex(0xFFC857), C::hex(0x8FD3F4)}, {C::hex(0x6A4C93)}}},
            {{PropType::Fox, 2, {80, 920}, {640, 740}, {80, 90}, {1, 1}},
             {{C::hex(0xEE7B30)}, {C::hex(0xFFF1D6)}}},
            {{PropType::Rabbit, 2, {80, 920}, {620, 740}, {80, 90}, {1, 1}},
             {{C::hex(0xD9CBB8), C::hex(0xFFFFFF), C::hex(0xA1887F)}, {C::hex(0xFFFFFF)}}},
            {{PropType::Hedgehog, 2, {80, 920}, {680, 760}, {60, 70}, {1, 1}},
             {{C::hex(0x8D6E63)}, {C::hex(0xF1DEC4)}}},
            {{PropType::Mushroom, 2, {60, 940}, {650, 770}, {60, 80}, {2, 3}},
             {{C::hex(0xE94F4F), C::hex(0xC98B5B)}, {kWhiteCloud}}},
            {{PropType::Flower, 2, {40, 960}, {600, 770}, {90, 110}, {2, 3}},
             {kFlowerColours, {C::hex(0xFFC857)}}},
            {{PropType::Log, 2, {100, 900}, {620, 700}, {50, 60}, {0, 1}},
             {{C::hex(0xA9744F)}, {C::hex(0xE8C07D)}}},
            {{PropType::Rock, 2, {60, 940}, {700, 770}, {50, 60}, {1, 1}},
             {{C::hex(0xA7A9AC), C::hex(0x8E9AA6)}, {kWhiteCloud}}},
        },
        34};
}

Theme beachTheme() {
    return {
        "beach",
        {kInk, 4},
        beachScenery,
        {
            {{PropType::Sun, 0, {90, 910}, {160, 180}, {110, 130}, {1, 1}}, {{kSunYellow}, {kSunRays}}},
            {{PropType::Cloud, 0, {60, 940}, {90, 200}, {55, 80}, {2, 2}}, {{kWhiteCloud}, {kWhiteCloud}}},
            {{PropType::Bird, 1, {80, 920}, {200, 300}, {45, 55}, {1, 2}},
             {{C::hex(0xFFFFFF)}, {C::hex(0xB0BEC5)}}},
            {{PropType::Sailboat, 0, {80, 920}, {430, 445}, {110, 130}, {1, 2}},
             {{C::hex(0xE9724C), C::hex(0x5DA9E9)}, {C::hex(0xE94F4F), C::hex(0x4CC9A6)}}},
            {{PropType::Palm, 1, {60, 940}, {580, 610}, {280, 300}, {1, 1}},
             {{C::hex(0x4FAE5A)}, {C::hex(0x7A4E2D)}}},
            {{PropType::Umbrella, 1, {100, 900}, {610, 640}, {200, 230}, {1, 1}},
             {{C::hex(0xE94F4F), C::hex(0x5DA9E9)}, {C::hex(0xFFFFFF), C::hex(0xFFC857)}}},
            {{PropType::Ball, 2, {80, 920}, {650, 760}, {80, 100}, {1, 1}},
             {{C::hex(0xE94F4F), C::hex(0x5DA9E9)}, {C::hex(0xFFC857), C::hex(0x4CC9A6)}}},
            {{PropType::Sandcastle, 2, {100, 900}, {690, 760}, {120, 140}, {1, 1}},
             {{C::hex(0xF2C46D)}, {C::hex(0xE94F4F)}}},
            {{PropType::Bucket, 2, {80, 920}, {700, 770}, {80, 90}, {1, 1}},
             {{C::hex(0x4CC9A6), C::hex(0xF67E9B)}, {C::hex(0xFFC857)}}},
            {{PropType::Crab, 2, {80, 920}, {650, 770}, {60, 70}, {1, 1}},
             {{C::hex(0xF25C54)}, {kWhiteCloud}}},
            {{PropType::Shell, 2, {60, 940}, {640, 770}, {50, 60}, {1, 2}},
             {{C::hex(0xFFD6C9), C::hex(0xFFF1D6)}, {C::hex(0xF4A261)}}},
            {{PropType::Starfish, 2, {60, 940}, {640, 770}, {65, 75}, {1, 1}},
             {{C::hex(0xF4845F), C::hex(0xFFB347)}, {C::hex(0xFFF1D6)}}},
        }};
}

}  // namespace sd::assets
