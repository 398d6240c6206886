// Every kind of object, drawn alone: it stands where the composer expects it, and each variation the
// differences rely on (another detail count, a mirrored copy) shows in its pixels.
#include "levels/composition.h"
#include "levels/props/prop.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace sd::assets {
namespace {

// On the 400 by 300 canvas of `paintAlone` this leaves 220 units above and 80 below, as props
// stand on their anchor and grow upwards.
constexpr Vec2 kAnchor{200, 220};
const Ink kInk{Color::hex(0x2B3A67), 4};

// The size stays at the default of `Prop`, which the width check takes to be 100. Detail starts at
// the kind's least count, so tests can step up from there.
Prop sample(PropType type) {
    Prop prop;
    prop.type = type;
    prop.at = kAnchor;
    prop.main = Color::hex(0xE9724C);
    prop.accent = Color::hex(0x5DA9E9);
    prop.detail = propInfo(type).detailMin;
    return prop;
}

Image paintAlone(const Prop& prop) {
    Image image(400, 300);
    Painter painter(image);
    drawProp(painter, prop, kInk);
    return image;
}

// Adds up the differences of all four channels, so faint changes are ignored: 0.05 in each makes
// 0.2 and does not count, while a fully opaque pixel against an empty one differs by 1 in alpha
// alone.
bool unlike(Color a, Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) + std::fabs(a.a - b.a) > 0.3f;
}

// Walks over the size of the first image, so both must be equally large, as two results of
// `paintAlone` are.
int changedPixels(const Image& a, const Image& b) {
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) changed += unlike(a.at(x, y), b.at(x, y)) ? 1 : 0;
    }
    return changed;
}

// Relies on `paintAlone` laying no ground: alpha alone tells the prop from the empty canvas.
int coveredPixels(const Image& image) {
    int covered = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) covered += image.at(x, y).a > 0.5f ? 1 : 0;
    }
    return covered;
}

// The parameter is an int, not a `PropType`, so that `testing::Range` can count through the kinds.
class EveryKind : public testing::TestWithParam<int> {
protected:
    PropType type() const { return static_cast<PropType>(GetParam()); }
    const PropInfo& info() const { return propInfo(type()); }
};

TEST_P(EveryKind, StandsOnItsAnchorAboutAsWideAsItsInfoSays) {
    Prop fullest = sample(type());
    fullest.detail = info().detailMax;
    Bounds drawn = propBounds(fullest, kInk);
    ASSERT_FALSE(drawn.empty());
    // y grows downwards, so `maxY` is the lowest point. With the anchor at 220 a prop must lie
    // between 70 and 235.
    EXPECT_LE(drawn.maxY, kAnchor.y + 15) << "reaches below its anchor";
    EXPECT_GE(drawn.minY, kAnchor.y - 150) << "far taller than 100 units";
    EXPECT_GT(drawn.height(), 35);
    EXPECT_NEAR(drawn.centre().x, kAnchor.x, 0.3f * drawn.width()) << "off its anchor";
    // The width may be off by 40 percent either way: an aspect of 1.5 allows 90 to 210 units.
    EXPECT_NEAR(drawn.width() / (100 * info().aspect), 1, 0.4f) << "width " << drawn.width();
}

TEST_P(EveryKind, ShowsEveryDetailCountDifferently) {
    // Compares each count with the next one; a kind whose least and greatest counts are equal has
    // no step to compare and passes.
    for (int detail = info().detailMin; detail < info().detailMax; ++detail) {
        Prop fewer = sample(type());
        fewer.detail = detail;
        Prop more = fewer;
        more.detail = detail + 1;
        EXPECT_GE(changedPixels(paintAlone(fewer), paintAlone(more)), 30) << detail << " and " << detail + 1;
    }
}

TEST(PartsShown, KeepsADetailCountWithinThePartsDrawn) {
    // Only the length of the array matters here: the count shown is held between 0 and 3.
    const Vec2 cookies[3] = {};
    const struct { int detail, shown; } cases[] = {{-2, 0}, {0, 0}, {2, 2}, {3, 3}, {4, 3}, {40, 3}};
    for (const auto& c : cases) {
        Prop plate = sample(PropType::CookiePlate);
        plate.detail = c.detail;
        EXPECT_EQ(partsShown(plate, cookies), c.shown) << c.detail;
    }
}

TEST_P(EveryKind, DrawsADetailBeyondItsTableWithinItsOwnParts) {
    Prop beyond = sample(type());
    beyond.detail = info().detailMax + 40;
    EXPECT_FALSE(propBounds(beyond, kInk).empty());
}

TEST(TurnedProp, TurnsAboutItsMiddle) {
    Prop tower = sample(PropType::Tower);
    tower.size = 120;
    Bounds upright = propBounds(tower, kInk);
    tower.turn = 90;
    Bounds turned = propBounds(tower, kInk);
    EXPECT_NEAR(turned.width(), upright.height(), 2);
    EXPECT_NEAR(turned.height(), upright.width(), 2);
    // The middle is half the size above the anchor: 220 - 60 = 160.
    Vec2 middle{kAnchor.x, kAnchor.y - 60};
    EXPECT_NEAR(turned.centre().x, middle.x, 6);
    EXPECT_NEAR(turned.centre().y, middle.y, 6);
    tower.turn = -90;
    // A turn the other way must land mirrored about the middle: if one centre lies at x 203, the
    // other is expected at 197.
    EXPECT_NEAR(propBounds(tower, kInk).centre().x, 2 * middle.x - turned.centre().x, 1) << "turns both ways";
}

using AsymmetricKind = EveryKind;

// The alias shares the fixture but gives the suite a name of its own, so it can be instantiated
// with fewer kinds than `EveryKind`.
TEST_P(AsymmetricKind, LooksDifferentMirrored) {
    Prop plain = sample(type());
    Prop mirrored = plain;
    mirrored.mirrored = true;
    Image picture = paintAlone(plain);
    // The limit follows the painted area, so small and large kinds are judged alike: 4000 covered
    // pixels require at least 200 changed ones.
    EXPECT_GE(changedPixels(picture, paintAlone(mirrored)), coveredPixels(picture) / 20);
}

using TurnableKind = EveryKind;

// A kind the differences may turn: turned by the least they turn anything, a good part of it moves.
TEST_P(TurnableKind, LooksDifferentTurned) {
    Prop plain = sample(type());
    Prop turned = plain;
    turned.turn = 50;
    Image picture = paintAlone(plain);
    EXPECT_GE(changedPixels(picture, paintAlone(turned)), coveredPixels(picture) / 3);
}

// Takes a plain function pointer, so the lambdas passed in must not capture anything.
std::vector<int> kindsWhere(bool (*keep)(const PropInfo&)) {
    std::vector<int> kinds;
    for (int k = 0; k < kPropTypeCount; ++k) {
        if (keep(propInfo(static_cast<PropType>(k)))) kinds.push_back(k);
    }
    return kinds;
}

std::string kindName(const testing::TestParamInfo<int>& kind) {
    std::string name = propInfo(static_cast<PropType>(kind.param)).name;
    // GoogleTest allows only letters, digits and underscores in the names of parameterised tests,
    // so spaces have to go.
    for (char& c : name) c = c == ' ' ? '_' : c;
    return name;
}

INSTANTIATE_TEST_SUITE_P(Props, EveryKind, testing::Range(0, kPropTypeCount), kindName);
INSTANTIATE_TEST_SUITE_P(Props, AsymmetricKind,
                         testing::ValuesIn(kindsWhere([](const PropInfo& info) { return info.asymmetric; })),
                         kindName);
// Round kinds are left out because a turn hardly shows on them, even when they are asymmetric.
INSTANTIATE_TEST_SUITE_P(Props, TurnableKind, testing::ValuesIn(kindsWhere([](const PropInfo& info) {
                             return info.asymmetric && !info.round;
                         })),
                         kindName);

}  // namespace
}  // namespace sd::assets
