// Themes away from the open countryside: under the sea, the kitchen shelf, the city at night and
// the toy room.
#include "levels/theme.h"
#include "levels/themes_list.h"

#include <cmath>

namespace sd::assets {

namespace {

using C = Color;
constexpr float W = kPictureWidth;

const Color kInk = C::hex(0x2B3A67);
const Color kSeaInk = C::hex(0x173A5E);
const Color kNightInk = C::hex(0x15142E);

void seaScenery(Painter& painter, Random& random) {
    paintSky(painter, C::hex(0x6FD3EC), C::hex(0x1F6FAE), 780);
    for (int i = 0; i < 5; ++i) {
        float x = random.range(0, W);
        painter.fill(Path::polygon({{x - 30, 0}, {x + 40, 0}, {x + 180, 640}, {x + 60, 640}}),
                     C::hex(0xFFFFFF, 0.10f));
    }
    paintHills(painter, random, 600, 700, 40, C::hex(0x3E86B8), kSeaInk);
    std::vector<Vec2> floor;
    for (int x = -20; x <= W + 20; x += 20) {
        floor.push_back({static_cast<float>(x), 660 + 14 * std::sin(x * 0.013f + random.range(0, 0.3f))});
    }
    floor.push_back({W + 20, 800});
    floor.push_back({-20, 800});
    painter.outlined(Path::polygon(floor),
                     Paint::linear({0, 650}, C::hex(0xF6DDA6), {0, 780}, C::hex(0xE4BE7E)),
                     softInk(kSeaInk, C::hex(0xF2D49B)), 3);
    for (int i = 0; i < 24; ++i) {
        painter.fill(Path::circle({random.range(0, W), random.range(690, 775)}, 2.5f), C::hex(0xD2A867));
    }
}

void paintShelf(Painter& painter, float top) {
    const Color wood = C::hex(0xC98B5B);
    painter.outlined(Path::rect(-10, top, W + 20, 22),
                     Paint::linear({0, top}, C::hex(0xDDA574), {0, top + 22}, wood), kInk, 4);
    for (float x : {120.0f, 880.0f}) {
        painter.outlined(Path::polygon({{x - 10, top + 22}, {x + 10, top + 22}, {x + 10, top + 52}}), wood,
                         kInk, 3);
    }
}

void kitchenScenery(Painter& painter, Random&) {
    painter.fill(Path::rect(0, 0, W, 780), C::hex(0xFCEBD0));
    for (float y = 30; y < 780; y += 60) {
        for (float x = (static_cast<int>(y) / 60 % 2) * 30.0f + 15; x < W; x += 60) {
            painter.fill(Path::circle({x, y}, 5), C::hex(0xF6D9B0));
        }
    }
    paintShelf(painter, 250);
    paintShelf(painter, 510);
    painter.outlined(Path::rect(-10, 750, W + 20, 40), C::hex(0x8FB8A8), kInk, 4);
}

void citySkyline(Painter& painter, Random& random) {
    Color far = C::hex(0x34306A);
    float x = -10;
    while (x < W) {
        float w = random.range(60, 120);
        float h = random.range(120, 260);
        painter.outlined(Path::rect(x, 640 - h, w, h + 10), far, softInk(kNightInk, far), 3);
        for (float wy = 640 - h + 16; wy < 620; wy += 28) {
            if (random.chance(0.35f)) {
                painter.fill(Path::rect(x + w * 0.3f, wy, 8, 10), C::hex(0x8F86C9));
            }
        }
        x += w + random.range(0, 20);
    }
}

void cityScenery(Painter& painter, Random& random) {
    paintSky(painter, C::hex(0x141B45), C::hex(0x5A3E85), 650);
    for (int i = 0; i < 60; ++i) {
        painter.fill(Path::circle({random.range(0, W), random.range(0, 420)}, random.range(1.5f, 2.5f)),
                     C::hex(0xFFF6D5, 0.8f));
    }
    citySkyline(painter, random);
    painter.outlined(Path::rect(-10, 636, W + 20, 160), C::hex(0x2F3350),
                     softInk(kNightInk, C::hex(0x4A4F75)), 3);
    painter.fill(Path::rect(0, 636, W, 48), C::hex(0x4A4F75));
    for (float x = 30; x < W; x += 140) {
        painter.fill(Path::roundedRect(x, 722, 70, 10, 5), C::hex(0xE7E2C7));
    }
}

void toyRoomScenery(Painter& painter, Random&) {
    painter.fill(Path::rect(0, 0, W, 540), C::hex(0xE3F6EE));
    for (float x = 0; x < W; x += 80) {
        painter.fill(Path::rect(x, 0, 40, 540), C::hex(0xCDEFE2));
    }
    Path window = Path::roundedRect(620, 60, 260, 220, 16);
    painter.outlined(window, Paint::linear({0, 60}, C::hex(0x8FD3F4), {0, 280}, C::hex(0xDFF4FF)), kInk, 5);
    Path cloud = Path::circle({680, 230}, 22);
    cloud.add(Path::circle({710, 218}, 28));
    cloud.add(Path::roundedRect(660, 222, 90, 30, 15));
    painter.outlined(cloud, C::hex(0xFFFFFF), softInk(kInk, C::hex(0xFFFFFF)), 3);
    painter.outlined(Path::circle({820, 120}, 30), C::hex(0xFFD45C), softInk(kInk, C::hex(0xFFD45C)), 3);
    painter.stroke({{750, 64}, {750, 276}}, kInk, 5);
    painter.stroke({{624, 170}, {876, 170}}, kInk, 5);
    painter.outlined(Path::rect(-10, 520, W + 20, 24), C::hex(0xFFF8E7), kInk, 4);
    painter.outlined(Path::rect(-10, 544, W + 20, 250),
                     Paint::linear({0, 544}, C::hex(0xE8BB86), {0, 780}, C::hex(0xD39A62)), kInk, 4);
    for (float y = 600; y < 780; y += 60) {
        painter.stroke({{0, y}, {W, y}}, C::hex(0xC48A55), 3);
    }
    Path rug = Path::ellipse({500, 690}, 330, 70);
    painter.outlined(rug, C::hex(0xF4A3A8), softInk(kInk, C::hex(0xF4A3A8)), 3);
    std::vector<Vec2> border;
    for (int i = 0; i < 96; ++i) {
        border.push_back(Vec2{500, 690} +
                         Vec2{290 * std::cos(2 * kPi * i / 96), 48 * std::sin(2 * kPi * i / 96)});
    }
    painter.stroke(border, C::hex(0xFFF8E7), 8, true);
}

const std::vector<Color> kFish = {C::hex(0xFF9F43), C::hex(0xFFD45C), C::hex(0xF67E9B), C::hex(0xB68CEB),
                                  C::hex(0x4CC9A6)};
const std::vector<Color> kJam = {C::hex(0xD7263D), C::hex(0xF49D37), C::hex(0x6A4C93), C::hex(0x90BE6D)};
const std::vector<Color> kTowers = {C::hex(0x5B5F97), C::hex(0x7A6FB0), C::hex(0x4A6FA5), C::hex(0x8E6C8A)};
const std::vector<Color> kToys = {C::hex(0xE94F4F), C::hex(0x5DA9E9), C::hex(0xFFC857), C::hex(0x4CC9A6),
                                  C::hex(0xB68CEB)};

// The objects that stand on one shelf of the kitchen, with their bases on `y`.
std::vector<Placement> shelfItems(float y, float sizeMin, float sizeMax) {
    return {
        {{PropType::Jar, 1, {70, 930}, {y, y}, {sizeMin, sizeMax}, {1, 2}}, {kJam, kCrockery}},
        {{PropType::Cup, 1, {70, 930}, {y, y}, {sizeMin * 0.7f, sizeMax * 0.7f}, {1, 1}},
         {kCrockery, {C::hex(0xFFFFFF)}}},
        {{PropType::Bottle, 1, {70, 930}, {y, y}, {sizeMin * 1.1f, sizeMax * 1.1f}, {0, 1}},
         {{C::hex(0x7FC8A9), C::hex(0x6C91C2)}, {C::hex(0xE9724C)}}},
        {{PropType::Teapot, 1, {70, 930}, {y, y}, {sizeMin * 0.8f, sizeMax * 0.8f}, {0, 1}},
         {kCrockery, kCrockery}},
        {{PropType::PottedPlant, 1, {70, 930}, {y, y}, {sizeMin, sizeMax}, {0, 1}},
         {{C::hex(0xE07A5F), C::hex(0x81B29A)}, {C::hex(0xF2CC8F)}}},
        {{PropType::Apple, 1, {70, 930}, {y, y}, {sizeMin * 0.55f, sizeMax * 0.55f}, {0, 2}},
         {{C::hex(0xE63946), C::hex(0x9BC53D)}, {C::hex(0x5BAA4A)}}},
        {{PropType::Plates, 1, {70, 930}, {y, y}, {sizeMin * 0.9f, sizeMax * 0.9f}, {0, 1}},
         {kCrockery, kCrockery}},
    };
}

}  // namespace

Theme seaTheme() {
    return {"under the sea",
            {kSeaInk, 4},
            seaScenery,
            {
                {{PropType::Jellyfish, 1, {80, 920}, {180, 330}, {90, 110}, {1, 2}},
                 {{C::hex(0xF7A1C4), C::hex(0xC3A6F2)}, {C::hex(0xF7A1C4)}}},
                {{PropType::Bubbles, 1, {60, 940}, {160, 420}, {70, 90}, {2, 2}},
                 {{C::hex(0xDFF6FF)}, {Color::white()}}},
                {{PropType::Fish, 1, {80, 920}, {200, 520}, {70, 110}, {4, 5}},
                 {kFish, {Color::white(), C::hex(0x3D5A80)}}},
                {{PropType::Seaweed, 1, {60, 940}, {670, 690}, {170, 220}, {2, 3}},
                 {{C::hex(0x3BAA6E), C::hex(0x66C46E)}, {C::hex(0x2E8B57)}}},
                {{PropType::Rock, 1, {60, 940}, {670, 690}, {70, 90}, {1, 1}},
                 {{C::hex(0x8E9AAF)}, {Color::white()}}},
                {{PropType::Chest, 1, {100, 900}, {690, 700}, {110, 130}, {1, 1}},
                 {{C::hex(0xA9744F)}, {C::hex(0xFFC857)}}},
                {{PropType::Coral, 2, {60, 940}, {710, 750}, {120, 150}, {2, 2}},
                 {{C::hex(0xFF7F7F), C::hex(0xF49D37), C::hex(0xC36FD1)}, {C::hex(0xFFF1D6)}}},
                {{PropType::Starfish, 2, {60, 940}, {720, 765}, {70, 85}, {1, 2}},
                 {{C::hex(0xF4845F), C::hex(0xFFB347)}, {C::hex(0xFFF1D6)}}},
                {{PropType::Shell, 2, {60, 940}, {730, 770}, {55, 65}, {1, 1}},
                 {{C::hex(0xFFD6C9), C::hex(0xFFF1D6)}, {C::hex(0xF4A261)}}},
                {{PropType::Crab, 2, {80, 920}, {735, 770}, {70, 80}, {1, 1}},
                 {{C::hex(0xF25C54)}, {Color::white()}}},
            },
            26};
}

Theme kitchenTheme() {
    std::vector<Placement> placements = {
        {{PropType::Clock, 1, {80, 920}, {250, 250}, {120, 130}, {1, 1}},
         {{C::hex(0x5DA9E9), C::hex(0xE9724C)}, {kInk}}},
    };
    for (const std::vector<Placement>& shelf :
         {shelfItems(250, 130, 160), shelfItems(510, 150, 180), shelfItems(752, 160, 190)}) {
        placements.insert(placements.end(), shelf.begin(), shelf.end());
    }
    return {"kitchen shelf", {kInk, 4}, kitchenScenery, placements};
}

Theme cityTheme() {
    return {"city at night",
            {kNightInk, 4},
            cityScenery,
            {
                {{PropType::Moon, 0, {100, 900}, {200, 220}, {120, 140}, {1, 1}},
                 {{C::hex(0xFFE9A8)}, {Color::white()}}},
                {{PropType::Star, 0, {40, 960}, {60, 330}, {34, 46}, {4, 5}},
                 {{C::hex(0xFFD45C), C::hex(0xFFF1B0)}, {Color::white()}}},
                {{PropType::Cloud, 0, {60, 940}, {120, 260}, {50, 65}, {1, 2}},
                 {{C::hex(0x8E8CC9)}, {Color::white()}}},
                {{PropType::Ufo, 1, {100, 900}, {230, 320}, {80, 95}, {0, 1}},
                 {{C::hex(0xA0A7B8)}, {C::hex(0x7BD389), C::hex(0xFFC857)}}},
                {{PropType::Tower, 1, {60, 940}, {644, 650}, {250, 330}, {5, 5}},
                 {kTowers, {C::hex(0xE9724C), C::hex(0x4CC9A6)}}},
                {{PropType::Lamp, 2, {60, 940}, {690, 700}, {170, 190}, {2, 2}},
                 {{C::hex(0x22253D)}, {C::hex(0xFFE08A)}}},
                {{PropType::Cat, 2, {60, 940}, {690, 700}, {65, 75}, {0, 1}},
                 {{C::hex(0x5B4B49), C::hex(0x9E9E9E)}, {C::hex(0x3A2E2C)}}},
                {{PropType::Car, 2, {120, 880}, {760, 770}, {85, 95}, {1, 2}}, {kToys, {C::hex(0xF4F1EA)}}},
            }};
}

Theme toyRoomTheme() {
    return {"toy room",
            {kInk, 4},
            toyRoomScenery,
            {
                {{PropType::Star, 0, {40, 560}, {70, 420}, {40, 50}, {2, 3}},
                 {{C::hex(0xFFD45C), C::hex(0xF67E9B)}, {Color::white()}}},
                {{PropType::Kite, 0, {80, 560}, {260, 330}, {150, 170}, {1, 1}}, {kToys, kToys}},
                {{PropType::Balloon, 1, {80, 920}, {300, 420}, {90, 110}, {1, 2}}, {kToys, kToys}},
                {{PropType::Rocket, 1, {80, 920}, {560, 570}, {170, 200}, {1, 1}},
                 {{C::hex(0xF4F1EA), C::hex(0x5DA9E9)}, {C::hex(0xE94F4F)}}},
                {{PropType::Teddy, 2, {100, 900}, {600, 700}, {150, 180}, {1, 1}},
                 {{C::hex(0xC68B59), C::hex(0xE0B07A)}, {C::hex(0xE94F4F)}}},
                {{PropType::Blocks, 2, {80, 920}, {640, 760}, {110, 130}, {1, 2}}, {kToys, kToys}},
                {{PropType::Ball, 2, {80, 920}, {640, 770}, {80, 100}, {1, 1}}, {kToys, kToys}},
                {{PropType::Drum, 2, {80, 920}, {620, 720}, {90, 110}, {1, 1}}, {kToys, {C::hex(0xFFC857)}}},
                {{PropType::Car, 2, {80, 920}, {680, 770}, {60, 70}, {1, 1}}, {kToys, {C::hex(0xF4F1EA)}}},
                {{PropType::Duck, 2, {80, 920}, {680, 770}, {70, 80}, {1, 1}},
                 {{C::hex(0xFFD45C)}, {C::hex(0xF4845F)}}},
            },
            28};
}

}  // namespace sd::assets
