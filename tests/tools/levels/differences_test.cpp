#include "levels/differences.h"

#include "levels/level_generator.h"

#include <gtest/gtest.h>

namespace sd::assets {
namespace {

Prop propAt(PropType type, float x, float y, int layer) {
    Prop prop;
    prop.type = type;
    prop.at = {x, y};
    prop.layer = layer;
    prop.main = Colour::hex(0x4FAE5A);
    return prop;
}

class ApplyingChanges : public testing::Test {
protected:
    std::vector<Prop> props = {propAt(PropType::Cloud, 100, 100, 0), propAt(PropType::Bush, 300, 500, 1),
                               propAt(PropType::Flower, 500, 700, 2)};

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
    recolour.result.main = Colour::hex(0xFF0000);
    std::vector<Change> changes = {change(ChangeKind::Removed, 0, true), recolour};

    std::vector<Prop> top = applyChanges(props, changes, true);
    std::vector<Prop> bottom = applyChanges(props, changes, false);
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[0].type, PropType::Bush);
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
    EXPECT_EQ(top[2].type, PropType::Mushroom);
    EXPECT_EQ(applyChanges(props, {added}, false).size(), 3u);
}

TEST(LevelGenerator, MakesTheSameLevelEveryTime) {
    std::vector<std::string> problems;
    std::optional<GeneratedLevel> first = generateLevel(12, problems);
    std::optional<GeneratedLevel> second = generateLevel(12, problems);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->top.bytes, second->top.bytes);
    EXPECT_EQ(first->bottom.bytes, second->bottom.bytes);
    EXPECT_NE(first->top.bytes, first->bottom.bytes);
}

}  // namespace
}  // namespace sd::assets
