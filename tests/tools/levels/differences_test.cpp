/*
 * Tests how two pictures come to differ: applying a list of changes to the props, choosing changes
 * for a theme, measuring how much of a prop is hidden or altered, and checking the painted result.
 * Props come from `propAt` or from `composeProps` with a seeded `Random`; that same `Random` then
 * goes on into `chooseChanges`, so the order of the two calls is part of what a seed stands for.
 * Where a theme is walked, `bounds` holds one entry per prop at the same index, and an index is
 * also the place in drawing order.
 */
#include "levels/differences.h"

#include "levels/composition.h"
#include "levels/level_designs.h"
#include "levels/level_generator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sd::assets {
namespace {

// Size, turn, detail and mirroring stay at the defaults of `Prop`; tests that need a certain size
// or accent set it afterwards.
Prop propAt(PropType type, float x, float y, int layer) {
    Prop prop;
    prop.type = type;
    prop.at = {x, y};
    prop.layer = layer;
    prop.main = Color::hex(0x4FAE5A);
    return prop;
}

class ApplyingChanges : public testing::Test {
protected:
    // Layers rise with the index, so the list is already in drawing order, which the test for an
    // added prop relies on.
    std::vector<Prop> props = {propAt(PropType::Cloud, 100, 100, 0), propAt(PropType::Bush, 300, 500, 1),
                               propAt(PropType::Flower, 500, 700, 2)};

    // The result starts as a copy of the target, so a test alters only the field it is about. A
    // negative target, as for an added prop, has nothing to copy and starts from a blank `Prop`.
    Change change(ChangeKind kind, int target, bool inTop) const {
        Change c;
        c.kind = kind;
        c.target = target;
        c.inTop = inTop;
        c.result = target >= 0 ? props[target] : Prop{};
        return c;
    }
};

TEST_F(ApplyingChanges, ChangesOnlyThePictureThatShowsThem) {
    Change recolour = change(ChangeKind::Recolour, 1, false);
    recolour.result.main = Color::hex(0xFF0000);
    // Both targets are indices into the unchanged list. The top loses the cloud, so the bush moves
    // up to index 0 there; the bottom keeps all three and the bush stays at index 1.
    std::vector<Change> changes = {change(ChangeKind::Removed, 0, true), recolour};

    std::vector<Prop> top = applyChanges(props, changes, true);
    std::vector<Prop> bottom = applyChanges(props, changes, false);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].type, PropType::Bush);
    // Green tells the two colours apart: pure red has none, so a recolour leaking into the top
    // picture would show here.
    EXPECT_FLOAT_EQ(top[0].main.g, props[1].main.g);
    ASSERT_EQ(bottom.size(), 3u);
    EXPECT_EQ(bottom[0].type, PropType::Cloud);
    EXPECT_FLOAT_EQ(bottom[1].main.r, 1.0f);
}

TEST_F(ApplyingChanges, AddsAPropInDrawingOrder) {
    Change added = change(ChangeKind::Added, -1, true);
    added.result = propAt(PropType::Mushroom, 700, 600, 1);
    std::vector<Prop> top = applyChanges(props, {added}, true);
    ASSERT_EQ(top.size(), 4u);
    // The mushroom shares layer 1 with the bush, so index 2 means it went in between the bush and
    // the flower of layer 2 and was not just appended at the end.
    EXPECT_EQ(top[2].type, PropType::Mushroom);
    EXPECT_EQ(applyChanges(props, {added}, false).size(), 3u);
}

// One object on a plain ground, and the same object turned: what the check sees of a turn.
struct TurnCase {
    const char* name;
    float degrees;
    bool fair;
};

class TurnedObject : public testing::TestWithParam<TurnCase> {
protected:
    // Every pixel gets the same ground before the prop is drawn, so whatever differs between two
    // results comes from the prop alone.
    Canvas8 paint(const Prop& prop) const {
        Image image(kPictureWidth, kPictureHeight);
        for (int y = 0; y < kPictureHeight; ++y) {
            for (int x = 0; x < kPictureWidth; ++x) image.blend(x, y, Color::hex(0xDFF2C9), 1);
        }
        Painter painter(image);
        drawProp(painter, prop, ink);
        return image.canvas();
    }

    // Used both for painting and for `propBounds`, so the measured bounds belong to the prop as it
    // is painted.
    Ink ink{Color::hex(0x2B3A67), 4};
};

TEST_P(TurnedObject, IsFoundByTheCheckOnlyWhenTurnedFarEnough) {
    Prop fox = propAt(PropType::Fox, 500, 450, 1);
    fox.size = 150;
    fox.accent = Color::hex(0xFFF1D6);
    Prop turned = fox;
    turned.turn = GetParam().degrees;
    // A turned fox reaches outside the box of the upright one, so the area is built from both
    // boxes together; with one box alone, changed pixels could lie outside it.
    Bounds changed = propBounds(fox, ink);
    changed.add(propBounds(turned, ink));
    DifferenceArea area = tapTarget(changed, Bounds{0, 0, kPictureWidth, kPictureHeight});

    // Just one difference is painted here, so only the expected number of areas is set and the
    // other rules keep their defaults.
    CheckRules oneArea;
    oneArea.areaCount = 1;
    std::vector<std::string> problems = checkDifferences(paint(fox), paint(turned), {area}, oneArea);
    // The message about a slight turn is added last, so `problems.back()` finds it even when the
    // picture check has reported something as well.
    if (std::optional<std::string> slight = slightChange("turned", GetParam().degrees)) {
        problems.push_back(*slight);
    }
    if (GetParam().fair) {
        EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
    } else {
        EXPECT_EQ(problems.back(),
                  "turned by " + std::to_string(int(GetParam().degrees)) + " degrees, 45 needed");
    }
}

// The case of -50 shows that the direction of a turn does not count, and 44 lies just under the
// limit of 45.
INSTANTIATE_TEST_SUITE_P(Turns, TurnedObject,
                         testing::Values(TurnCase{"by_60_degrees", 60, true},
                                         TurnCase{"back_by_50_degrees", -50, true},
                                         TurnCase{"by_15_degrees", 15, false},
                                         TurnCase{"by_44_degrees", 44, false}),
                         [](const testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

// The turns chosen for the last levels of every level's theme: each far enough, on an object that hangs
// or moves freely and shows it.
TEST(ChoosingChanges, TurnsOnlyObjectsThatShowItByAtLeast45Degrees) {
    // Counts the turns met, because the checks below run only for turned props: without the final
    // count the test would pass even if no turn were ever chosen.
    int turns = 0;
    for (const Theme& theme : levelThemes()) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            Random random(seed);
            std::vector<Prop> props = composeProps(theme, random);
            std::vector<Bounds> bounds;
            for (const Prop& prop : props) bounds.push_back(propBounds(prop, theme.ink));
            // The fourth argument is how far the game has progressed: 1 here for the last levels,
            // 0.7 for later ones and 0 for the first.
            for (const Change& c : chooseChanges(theme, props, bounds, 1.0f, 5, random)) {
                if (c.kind != ChangeKind::Turned) continue;
                ++turns;
                const PropInfo& info = propInfo(props[c.target].type);
                EXPECT_TRUE(turnsFreely(props[c.target].type) && !info.round)
                    << theme.name << ": a turned " << info.name;
                // Stops the test here if there is no amount, since the next lines read it.
                ASSERT_TRUE(c.amount);
                EXPECT_GE(std::fabs(*c.amount), 45) << theme.name << ": a turned " << info.name;
                // The amount is signed and relative to the turn the prop already had: one composed
                // at 10 degrees and turned by -50 ends at -40.
                EXPECT_FLOAT_EQ(c.result.turn - props[c.target].turn, *c.amount);
            }
        }
    }
    EXPECT_GT(turns, 5);
}

// The moves, flips and targets chosen for the later levels of every level's theme: a move goes at
// least 12 pixels of the phone's 360-pixel-wide picture and lands on no look-alike and mostly under
// nothing, a flip changes a third of the object, and no target is more than 40 % hidden.
TEST(ChoosingChanges, MovesFlipsAndTargetsOnlyWhatAPlayerCanTell) {
    // Converts phone pixels to picture units; a picture 1000 units wide would give about 33.3.
    const float leastMove = 12 * kPictureWidth / 360.0f;
    int moves = 0;
    for (const Theme& theme : levelThemes()) {
        for (std::uint64_t seed = 1; seed <= 3; ++seed) {
            Random random(seed);
            std::vector<Prop> props = composeProps(theme, random);
            std::vector<Bounds> bounds;
            for (const Prop& prop : props) bounds.push_back(propBounds(prop, theme.ink));
            for (const Change& c : chooseChanges(theme, props, bounds, 0.7f, 5, random)) {
                // A negative target has no original prop to compare with and must not be used as
                // an index.
                if (c.target < 0) continue;
                auto index = static_cast<std::size_t>(c.target);
                const Prop& before = props[index];
                const char* name = propInfo(before.type).name;
                // Only props drawn later can cover this one, so counting starts right after its
                // own index.
                EXPECT_LE(hiddenShare(before, props, index + 1, theme.ink), 0.4f)
                    << theme.name << ": " << name;
                if (c.kind == ChangeKind::Mirrored) {
                    EXPECT_GE(changedShare(before, c.result, theme.ink), 1.0f / 3)
                        << theme.name << ": " << name;
                }
                if (c.kind != ChangeKind::Moved) continue;
                ++moves;
                // Only the sideways distance counts, to either side; the small slack absorbs float
                // rounding.
                EXPECT_GE(std::fabs(c.result.at.x - before.at.x), leastMove - 1e-3f)
                    << theme.name << ": " << name;
                // A moved prop keeps its place in the drawing order, so the same later props can
                // cover it at its new spot.
                EXPECT_LE(hiddenShare(c.result, props, index + 1, theme.ink), 0.4f)
                    << theme.name << ": " << name;
                Bounds landed = propBounds(c.result, theme.ink);
                for (std::size_t k = 0; k < props.size(); ++k) {
                    const Bounds& other = bounds[k];
                    // Two boxes are apart when one ends before the other begins on either axis.
                    // Touching edges count as apart: 100 to 200 and 200 to 300 do not overlap.
                    bool apart = landed.maxX <= other.minX || other.maxX <= landed.minX ||
                                 landed.maxY <= other.minY || other.maxY <= landed.minY;
                    // The prop itself is left out, since a short move may well overlap its own old
                    // place. Props of another kind may be overlapped too.
                    EXPECT_TRUE(k == index || props[k].type != before.type || apart)
                        << theme.name << ": a " << name << " moved onto another";
                }
            }
        }
    }
    EXPECT_GT(moves, 5);
}

TEST(ChangeShares, MeasureWhatIsHiddenAndWhatAFlipChanges) {
    Ink ink{Color::hex(0x2B3A67), 4};
    Prop house = propAt(PropType::House, 500, 600, 1);
    house.size = 300;
    Prop behind = propAt(PropType::Cat, 500, 560, 1);
    Prop beside = propAt(PropType::Cat, 900, 560, 1);
    // The house comes last and is drawn over both cats. Starting at index 2 takes the house alone
    // as cover, so only the cat standing at the same x is hidden, not the one 400 units to the
    // right.
    std::vector<Prop> scene = {behind, beside, house};
    EXPECT_GT(hiddenShare(behind, scene, 2, ink), 0.9f);
    EXPECT_FLOAT_EQ(hiddenShare(beside, scene, 2, ink), 0);
    EXPECT_FLOAT_EQ(hiddenShare(behind, scene, 3, ink), 0);  // nothing drawn after the house

    Prop fox = propAt(PropType::Fox, 500, 500, 1), star = propAt(PropType::Star, 500, 500, 1);
    fox.size = star.size = 150;
    star.detail = 5;
    Prop foxFlipped = fox, starFlipped = star;
    foxFlipped.mirrored = starFlipped.mirrored = true;
    EXPECT_GT(changedShare(fox, foxFlipped, ink), 1.0f / 3);
    EXPECT_LT(changedShare(star, starFlipped, ink), 1.0f / 3);  // only its shading turns
}

TEST(ChoosingChanges, TurnsNothingOnTheFirstLevel) {
    for (const Theme& theme : levelThemes()) {
        Random random(7);
        std::vector<Prop> props = composeProps(theme, random);
        std::vector<Bounds> bounds;
        for (const Prop& prop : props) bounds.push_back(propBounds(prop, theme.ink));
        // With progress 0 no turn may be chosen for any theme; other kinds of change are not
        // restricted here.
        for (const Change& c : chooseChanges(theme, props, bounds, 0.0f, 5, random)) {
            EXPECT_NE(c.kind, ChangeKind::Turned) << theme.name;
        }
    }
}

TEST(LevelGenerator, MakesTheSameLevelEveryTime) {
    std::vector<std::string> problems;
    std::optional<GeneratedLevel> first = generateLevel(12, problems);
    std::optional<GeneratedLevel> second = generateLevel(12, problems);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->top.rgba, second->top.rgba);
    EXPECT_EQ(first->bottom.rgba, second->bottom.rgba);
    // Without this, a generator that returned the same picture for top and bottom would pass the
    // two checks above.
    EXPECT_NE(first->top.rgba, first->bottom.rgba);
}

}  // namespace
}  // namespace sd::assets
