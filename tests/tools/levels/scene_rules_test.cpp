// The scene rules over the level table: each broken rule found and named, a good table passing.
#include "levels/checks/scene_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sd::assets {
namespace {

// Every difference gets the same area, so the cases below vary only kinds, objects and how many
// there are.
LevelDifference change(const char* kind, const char* object) {
    return {kind, object, {500, 390, 150, 150}, {}};
}

// Levels 2 to 5 of the good table take the default, a removed house, so the same removal repeated
// from level to level has to pass.
LevelRecord level(int number, const char* theme, const char* layout, const char* light,
                  std::vector<LevelDifference> differences = {change("removed", "house")}) {
    return {number, theme, layout, light, std::move(differences)};
}

// The table sits close to several limits, so that one edit is enough to break a rule. Levels 1, 3,
// 4 and 5 are lit by the sunset, which is the 4 allowed; level 1 has one cloud, the most for a
// level; and 1 of level 15's 3 differences is a detail, 33 % against the least of 30 %.
std::vector<LevelRecord> goodTable() {
    return {
        level(1, "garden", "flower beds", "sunset", {change("turned", "kite"), change("recolour", "cloud")}),
        level(2, "garden", "vegetable patch", "noon"),
        level(3, "beach", "jetty", "sunset"),
        level(4, "beach", "rock pools", "sunset"),
        level(5, "forest", "stream", "sunset"),
        level(15, "village street", "market square", "winter",
              {change("detail", "house"), change("removed", "cat"), change("moved", "car")})};
}

TEST(SceneRules, PassATableThatKeepsThemAll) { EXPECT_TRUE(checkSceneRules(goodTable()).empty()); }

// One way to spoil the good table and the exact message it must give. `spoil` is a plain function
// pointer, so the lambdas given for it can't capture anything. `name` becomes part of the test's
// name and has to be unique.
struct Broken {
    const char* name;
    void (*spoil)(std::vector<LevelRecord>&);
    const char* problem;
};
// GoogleTest finds this by its name and argument type, and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const Broken& b, std::ostream* out) { *out << b.name; }

class SceneRulesBroken : public testing::TestWithParam<Broken> {};

TEST_P(SceneRulesBroken, AreNamed) {
    std::vector<LevelRecord> table = goodTable();
    GetParam().spoil(table);
    std::vector<std::string> problems = checkSceneRules(table);
    // Exactly one problem means that a spoiler may not break a second rule by accident. The
    // assertion also stops the test before problems[0] is read from an empty list.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0], GetParam().problem);
}

// The indexes into `t` are places in the table, not level numbers: t[2] is level 3 and t[5] is
// level 15. Differences are counted from 0 in the messages too.
INSTANTIATE_TEST_SUITE_P(
    Tables, SceneRulesBroken,
    testing::Values(Broken{"layout_twice", [](auto& t) { t[1].layout = "flower beds"; },
                           "level 2 sets garden out as level 1 does, as \"flower beds\""},
                    Broken{"fifth_sunset", [](auto& t) { t[1].light = "sunset"; },
                           "5 levels are lit by the sunset; 4 is the most"},
                    Broken{"two_sky_fillers",
                           [](auto& t) { t[0].differences.push_back(change("removed", "balloon")); },
                           "level 1: 2 differences are clouds, balloons, birds or stars; 1 is the most"},
                    Broken{"grounded_turn", [](auto& t) { t[2].differences = {change("turned", "lamp")}; },
                           "level 3: difference 0 turns a lamp, which stands on the ground"},
                    Broken{"second_recolour",
                           [](auto& t) { t[2].differences = {change("recolour", "cloud")}; },
                           "level 3 recolours a cloud as level 1 does"},
                    Broken{"few_late_details", [](auto& t) { t[5].differences[0].kind = "added"; },
                           "0 of the 3 differences from level 15 on change a detail; 30 % is the least"},
                    Broken{"unknown_object", [](auto& t) { t[2].differences = {change("moved", "dragon")}; },
                           "level 3: difference 0 changes \"dragon\", which is no kind of object"}),
    [](const testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sd::assets
