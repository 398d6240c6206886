// The runner's `inspect` of each behaviour of the game, on the live objects of the real scenes:
// every field of the type is there, the ones only the code sets included - scalars by value, lists
// by their length, references by the name of what they point at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backends/headless/object_report.h"
#include "platform/scene/component.h"
#include "platform/json/json_value.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "tests/content/shown_scene.h"

namespace sd::test {
namespace {

// One row of the table: a component type, the scene that holds it, and what its printout must
// contain. The two lists are checked differently, the first for presence only and the second for
// exact values.
struct InspectCase {
    const char* type;
    const char* scene;  // where an object of the type lives
    // Names alone are compared, so a field the type has but this list lacks passes unnoticed; a
    // new field needs its entry here.
    std::vector<const char*> fields;
    // The kind of value follows the kind of field: topMarks gives 5, its length, panel3 gives
    // "Panel3", the name of its target, and onPanel1 gives a plain true.
    std::vector<JsonValue::Member> someValues;  // a few fields with the value inspect prints for them
};

// Matches on the exact typeName() text over the whole world. The result is a borrowed pointer that
// the object's own component list still owns, so it may be used only while the world lives.
Component* firstOfType(World& world, const std::string& type) {
    Component* found = nullptr;
    world.forEachObject([&](SceneObject& object) {
        // The loop runs on after a match, so if one object carried two components of the type, the
        // later one would be returned.
        for (auto& component : object.components())
            if (component->typeName() == type) found = component.get();
        // True ends the walk over the objects, which keeps a later object from replacing the
        // match; false moves on to the next one.
        return found != nullptr;
    });
    return found;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// InspectCase. Without it a failing case would be described by the raw bytes of the struct.
void PrintTo(const InspectCase& c, std::ostream* out) { *out << c.type; }

class Inspect : public ::testing::TestWithParam<InspectCase> {};

TEST_P(Inspect, PrintsEveryFieldOfTheType) {
    const InspectCase& c = GetParam();
    // The game has to stay in scope to the end of the test, since component points into its world.
    // The size matters too: the SafeAreaNew row expects a LastSafeArea of 1080 by 1920.
    auto game = showScene(c.scene, {1080, 1920});
    ASSERT_NE(game, nullptr);
    Component* component = firstOfType(game->world(), c.type);
    // Stops here on null, because describeFields takes a reference.
    ASSERT_NE(component, nullptr) << "no " << c.type << " in " << c.scene;
    JsonValue printed = describeFields(*component);
    // EXPECT rather than ASSERT, so one run reports every missing field of the type.
    for (const char* field : c.fields) EXPECT_TRUE(printed.contains(field)) << c.type << "." << field;
    for (auto& [field, value] : c.someValues)
        EXPECT_TRUE(printed[field] == value)
            << c.type << "." << field << " is " << printed[field].dump() << ", not " << value.dump();
}

// The type doubles as the test's name suffix, so it must be unique in the table and hold only
// letters, digits and underscores. The expected values are those found right after the scene is
// shown: seconds is still the full 120.
INSTANTIATE_TEST_SUITE_P(
    Behaviours, Inspect,
    ::testing::Values(
        InspectCase{"GameController",
                    "MainMenu",
                    {"Instance", "currentLevelClicked", "levelUnlocked", "LEVEL", "MaxLevels", "adsCounter"},
                    {{"Instance", "GameController"},
                     {"levelUnlocked", 1},
                     {"LEVEL", "level"},
                     {"MaxLevels", 30},
                     {"adsCounter", 0}}},
        InspectCase{"SoundManager",
                    "MainMenu",
                    {"btnSound", "GameOver", "LevelComplete", "correctSound", "wrongSound", "StartTimer",
                     "timerFast", "timeUp", "confettiBlast", "musicAudioSrc", "soundAudioSrc", "introMusic",
                     "soundOn", "musicOn", "voiceOn", "vibrationOn"},
                    {{"soundOn", true}, {"musicOn", true}, {"musicAudioSrc", "SoundManager"}}},
        InspectCase{"GamePlay",
                    "GamePlay",
                    {"markPositions",
                     "topObject",
                     "bottomObject",
                     "topMarks",
                     "bottomMarks",
                     "topPanel",
                     "TOTAL_MARKS",
                     "markCounter",
                     "found",
                     "canvas",
                     "topPanelYPos",
                     "trailParticle",
                     "checkBoxes",
                     "topObjectPositionY",
                     "bottomObjectPositionY",
                     "seconds",
                     "timerText",
                     "wrongAnim",
                     "LevelCompletedPanel",
                     "LevelFailedPanel",
                     "pausePrefab"},
                    {{"TOTAL_MARKS", 5},
                     {"topMarks", 5},
                     {"markPositions", 30},
                     {"topPanel", "TopPanel"},
                     {"seconds", 120}}},
        InspectCase{"MainMenu",
                    "MainMenu",
                    {"lockSprite", "settingPanel", "allLevels"},
                    {{"allLevels", 30}, {"lockSprite", "UI/lock"}}},
        InspectCase{"ScrollPanel",
                    "MainMenu",
                    {"canvas",
                     "panel1",
                     "panel2",
                     "panel3",
                     "panel4",
                     "panel5",
                     "dot1",
                     "dot2",
                     "dot3",
                     "dot4",
                     "dot5",
                     "onPanel1",
                     "onPanel2",
                     "onPanel3",
                     "onPanel4",
                     "onPanel5",
                     "selectedDot",
                     "unSelectedDot",
                     "parentCanvasWidth",
                     "panelMovementSpeed",
                     "bSwipeLeft",
                     "bSwipeRight",
                     "y",
                     "minSwipeLength",
                     "firstPressPos",
                     "secondPressPos",
                     "currentSwipe"},
                    {{"onPanel1", true}, {"panel3", "Panel3"}}},
        InspectCase{"Settings",
                    "MainMenu",
                    {"soundNormal", "soundPressed", "musicNormal", "musicPressed", "soundObj", "musicObj"},
                    {{"soundNormal", 2}, {"musicObj", "Music"}}},
        InspectCase{"Splash", "Splash", {"fillImage"}, {{"fillImage", "Fill"}}},
        InspectCase{
            "SafeAreaNew",
            "MainMenu",
            {"Sim", "NSA_iPhoneX", "NSA_iPhoneXsMax", "Panel", "LastSafeArea", "ConformX", "ConformY"},
            {{"Sim", "None"},
             {"NSA_iPhoneX", 2},
             {"Panel", "SafeArea"},
             {"ConformX", true},
             {"LastSafeArea", JsonValue::object({{"x", 0}, {"y", 0}, {"width", 1080}, {"height", 1920}})}}}),
    [](const ::testing::TestParamInfo<InspectCase>& info) { return std::string(info.param.type); });

}  // namespace
}  // namespace sd::test
