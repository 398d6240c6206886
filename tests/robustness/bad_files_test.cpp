// The real game with one bad file in its content: each gives a clear error line naming the file and
// what is wrong with it, and the game goes on as far as the file allows - a picture that cannot be
// read shows as an empty picture in a level that still plays, a scene that cannot be read leaves
// the game where it was; a file past the loader's limits (objects nested too deep, too many of
// them, templates that multiply) is refused with one line. No other error line appears, and nothing
// crashes. A picture the decoder cannot even name the fault of is tried in a fresh run of the game,
// where it is the first fault.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/draw/png.h"
#include "platform/json/json_parser.h"
#include "platform/scene/object.h"
#include "platform/content/resources.h"
#include "platform/store/preference_store.h"
#include "platform/ui/image.h"
#include "platform/scene/world.h"
#include "tests/robustness/error_lines.h"
#include "tests/robustness/game_run.h"
#include "tests/robustness/patched_content.h"
#include "tests/support/ogg_pages.h"

namespace sd::test {
namespace {

// How far the game gets with the bad file. The test tells the three apart by the name of the
// active scene, GamePlay, MainMenu or Splash, once level 1 has been tapped or could not be.
enum class Outcome {
    PlaysLevelOne,    // the level opens from the menu and five finds complete it
    StaysInTheMenu,   // the menu shows, but level 1 cannot be opened or started
    StaysOnTheSplash  // the splash shows, and the menu never comes
};

// One row of the table: how to spoil the content, and what the game must then log and still manage
// to do.
struct BadFile {
    const char* name;
    // Runs in SetUp before the game is constructed, so the game meets the file already spoiled.
    std::function<void(PatchedContent&)> spoil;
    // The error lines the file causes, in order (see sameErrors); "$" stands for the content folder.
    std::vector<std::string> errors;
    Outcome outcome;
    // Looked at only when the outcome is PlaysLevelOne; null means that no picture is expected to
    // be empty.
    const char* emptyPicture = nullptr;  // the picture that shows empty, by its runner path
};

// The built levels table with level 1 changed by `change`.
std::string levelsWith(const std::function<void(JsonValue& levelOne)>& change) {
    // Parsed with the depth limit that Resources declares, then changed as a tree and written back
    // as text. The result is therefore valid JSON, and a row's only fault is the change it makes.
    JsonValue levels =
        JsonParser::parse(PatchedContent::builtBytes("levels.json"), Resources::kDeepestJson).value;
    // The table's first entry is level 1, the level that every run tries to open.
    change(levels["levels"][0]);
    return levels.dump();
}

// Level 1 with its position k at (x, y); its pictures are 1000 by 780, centred on their middle.
std::function<void(PatchedContent&)> positionOfLevelOne(int k, double x, double y) {
    // Captures by value, because the function is kept in the table and runs long after this call
    // has returned. The inner one may capture by reference, as levelsWith uses it at once. With
    // the middle as origin, x reaches from -500 to 500 on a picture 1000 wide, so 501 is the first
    // whole number off it.
    return [=](PatchedContent& c) {
        c.replace("levels.json", levelsWith([&](JsonValue& level) {
                      level["positions"][k] = JsonValue::array({x, y});
                  }));
    };
}

// The caller writes out the position as the log shows it, such as "position 2 (501, 0)", so the
// number format is checked as well.
std::string offThePicture(const std::string& position) {
    return "GamePlay: level 1 cannot be started: " + position +
           " lies off the picture; back to the main menu";
}

// An object named L1 holding L2 ... down to L`levels`, which holds `innermost` (an object, or nothing).
std::string nestedObjects(int levels, const std::string& innermost = "") {
    // Built with two flat loops, not recursion, so that 20000 levels cost no stack here. Each
    // level adds two levels of JSON, an object and its children array, and sceneOf adds two more.
    // Thus 65 objects make 132 JSON levels, under the limit of 256, and it is the limit of 64
    // nested objects that refuses them; 20000 objects already fail the JSON limit.
    std::string text;
    for (int level = 1; level <= levels; ++level)
        text += R"({"name": "L)" + std::to_string(level) + R"(", "children": [)";
    text += innermost;
    for (int level = 1; level <= levels; ++level) text += "]}";
    return text;
}

// Takes the text of any number of objects, already separated by commas.
std::string sceneOf(const std::string& objects) { return R"({"objects": [)" + objects + "]}"; }

// `count` objects side by side.
std::string manyObjects(int count) {
    std::string objects;
    // The comma goes before each object but the first, as JSON allows none after the last.
    for (int i = 0; i < count; ++i) objects += (i ? "," : "") + std::string(R"({"name": "O"})");
    return objects;
}

// Templates Fan0 ... Fan30, each holding two copies of the next: Fan0 alone would be 2^31 objects.
void fanOutTemplates(PatchedContent& c) {
    // Fan30 has no children and ends the row. Counted with all it holds, a template Fan k comes to
    // 2^(31 - k) - 1 objects: Fan18 to 8191, Fan17 to 16383. The limit of 10000 is therefore
    // passed in the second copy of Fan18 inside Fan17, which is the place the expected error
    // names.
    for (int k = 0; k <= 30; ++k) {
        std::string next = R"({"prefab": "Fan)" + std::to_string(k + 1) + R"("})";
        c.replace("prefabs/Fan" + std::to_string(k) + ".json", R"({"name": "Fan)" + std::to_string(k) +
                                                                   R"(", "children": [)" +
                                                                   (k < 30 ? next + "," + next : "") + "]}");
    }
    c.replace("scenes/MainMenu.json", sceneOf(R"({"prefab": "Fan0"})"));
}

// Templates Chain0 ... Chain99, each a copy of the next with nothing added.
void templateChain(PatchedContent& c) {
    // Chain99 is a plain object, so the chain does end and only its length is at fault. Chain0 is
    // the first level of use and Chain63 the 64th, which makes Chain64 the first template past the
    // limit and the one the error names.
    for (int k = 0; k < 100; ++k)
        c.replace("prefabs/Chain" + std::to_string(k) + ".json",
                  k < 99 ? R"({"prefab": "Chain)" + std::to_string(k + 1) + R"("})" : R"({"name": "End"})");
    c.replace("scenes/MainMenu.json", sceneOf(R"({"prefab": "Chain0"})"));
}

// Closes the expected errors of the rows whose main menu is refused: the scene change is given up
// and the splash stays active.
const char* kMenuNotLoaded = "Scene 'MainMenu' could not be loaded; staying in 'Splash'";

// A missing template used a thousand times: ten of its lines, and how many more there were.
std::vector<std::string> aThousandUsesOfAMissingTemplate() {
    // The missing file is reported once, however many objects ask for it.
    std::vector<std::string> lines{"Cannot read $/prefabs/Missing.json: file missing"};
    // Indexes 0 to 9 are the first ten uses, reported one by one in the order of the scene.
    for (int i = 0; i < 10; ++i)
        lines.push_back("$/scenes/MainMenu.json: objects[" + std::to_string(i) +
                        "].prefab: no usable template \"Missing\"");
    // The 1000 uses less the ten lines above. Changing either number means changing this one too.
    lines.push_back("$/scenes/MainMenu.json: 990 more problems");
    lines.push_back(kMenuNotLoaded);
    return lines;
}

// The bytes of a grey PNG file of that size.
std::string pngFile(int width, int height) {
    // The process id in the name keeps test processes that run side by side from writing over each
    // other's file.
    std::string path = ::testing::TempDir() + "spotdiff-picture-" + std::to_string(::getpid()) + ".png";
    // Four bytes a pixel. The width is widened to std::size_t first, so the whole product is
    // worked out in that type and not in int.
    writePng(path, Canvas8{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 128)});
    std::ifstream file(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // The bytes are in memory by now, so the file can go; only the returned string is used.
    std::remove(path.c_str());
    return bytes;
}

class BadContent : public ::testing::TestWithParam<BadFile> {
protected:
    void SetUp() override {
        // Has to come before the game is constructed: a file spoiled later might already have been
        // read in its good state.
        GetParam().spoil(content);
        game = std::make_unique<TestGame>(content.dir());
    }

    // From the start to the menu, drawn as the screen shows it (text and pictures load as they are
    // first drawn), and a tap on level 1.
    void openLevelOne() {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(game->start());
        // Long enough for the splash to give way to the menu, if the menu can be loaded.
        game->wait(3.5f);
        game->app().drawList();
        // No button is not a failure here: a game held on the splash has none, and neither have
        // the replacement menus made of plain nested or repeated objects. The test judges the
        // outcome by the active scene afterwards.
        if (SceneObject* button = game->find("Level1")) game->tapObject(*button);
        game->wait(1);
    }

    void findEveryDifference() {
        // Even areas are tapped on the top picture and odd ones on the bottom, so finds have to
        // count on both: Diff0, Diff2 and Diff4 on top, Diff1 and Diff3 below.
        for (int k = 0; k < 5; ++k) {
            const char* picture = k % 2 ? "Bottom" : "Top";
            SceneObject* area = game->find("GamePlay/" + std::string(picture) + "/Diff" + std::to_string(k));
            ASSERT_NE(area, nullptr) << k;
            game->tapObject(*area);
        }
        // Lets the game finish the level before the caller reads the stored progress.
        game->wait(3.5f);
    }

    // Declared before game, so it is destroyed after it and is there for as long as the game may
    // read from it.
    PatchedContent content;
    std::unique_ptr<TestGame> game;
};

// Plays as far as the row says the game can get, and only then compares the error lines. Errors
// that come up late, while drawing or while finishing the level, are thus held against the row's
// list too.
TEST_P(BadContent, SaysWhatIsWrongAndGoesOnAsFarAsItCan) {
    const BadFile& bad = GetParam();
    openLevelOne();
    switch (bad.outcome) {
        case Outcome::PlaysLevelOne:
            // An ASSERT, because the checks and taps that follow need the play screen.
            ASSERT_EQ(game->world().activeSceneName(), "GamePlay");
            if (bad.emptyPicture) {
                SceneObject* picture = game->find(bad.emptyPicture);
                ASSERT_TRUE(picture && picture->get<Image>());
                // The object and its Image are still there and only the sprite is null: the level
                // keeps its layout although there is nothing to draw.
                EXPECT_EQ(picture->get<Image>()->sprite, nullptr);
            }
            findEveryDifference();
            // Level 1 is also the default, so only a 2 that was really stored proves that the
            // level was completed.
            EXPECT_EQ(game->prefs().getInt("level", 1), 2);
            break;
        case Outcome::StaysInTheMenu:
            EXPECT_EQ(game->world().activeSceneName(), "MainMenu");
            break;
        case Outcome::StaysOnTheSplash:
            EXPECT_EQ(game->world().activeSceneName(), "Splash");
            break;
    }
    // Compares the whole list, so an extra error line fails the row just as a missing one does.
    EXPECT_TRUE(sameErrors(errorLines(game->lines(), content.dir()), bad.errors));
}

// The row without a fault: untouched content must play with no error line, which ties the lines of
// the other rows to their spoiled files.
void spoilNothing(PatchedContent&) {}

// Limits are tried at their edge where a row can do so: 64 nested objects and 10000 objects in all
// are accepted, 65 and 10001 refused, and a side of 8193 pixels is one past the most. The two
// accepted scenes end in the menu because the scene put in its place has no Level1 button to tap.
// Faults in the level table leave the menu working, since they only come to light when the level
// is opened.
INSTANTIATE_TEST_SUITE_P(
    Files, BadContent,
    ::testing::Values(
        BadFile{"NoneAtAll", spoilNothing, {}, Outcome::PlaysLevelOne},
        BadFile{
            "TruncatedPicture",
            [](PatchedContent& c) { c.truncate("sprites/Top/Level_top_1.png", 2000); },
            {"Sprite 'Top/Level_top_1' cannot be loaded: $/sprites/Top/Level_top_1.png: truncated PNG (the "
             "file ends before its last chunk)"},
            Outcome::PlaysLevelOne,
            "GamePlay/Top"},
        BadFile{
            "MissingPicture",
            [](PatchedContent& c) { c.remove("sprites/Bottom/Level_bottom_1.png"); },
            {"Sprite 'Bottom/Level_bottom_1' cannot be loaded: $/sprites/Bottom/Level_bottom_1.png: missing "
             "file (cannot open it)"},
            Outcome::PlaysLevelOne,
            "GamePlay/Bottom"},
        BadFile{"PictureThatIsNoPng",
                [](PatchedContent& c) { c.replace("sprites/Top/Level_top_1.png", "GIF89a not a png"); },
                {"Sprite 'Top/Level_top_1' cannot be loaded: $/sprites/Top/Level_top_1.png: not a PNG file"},
                Outcome::PlaysLevelOne,
                "GamePlay/Top"},
        BadFile{"PictureLargerThanTheLargestSide",
                [](PatchedContent& c) { c.replace("sprites/Top/Level_top_1.png", pngFile(8193, 2)); },
                {"Sprite 'Top/Level_top_1' cannot be loaded: $/sprites/Top/Level_top_1.png: picture too "
                 "large: 8193 x 2 pixels, the most is 8192 x 8192"},
                Outcome::PlaysLevelOne,
                "GamePlay/Top"},
        BadFile{"MissingScene",
                [](PatchedContent& c) { c.remove("scenes/MainMenu.json"); },
                {"Cannot read $/scenes/MainMenu.json: file missing",
                 "Scene 'MainMenu' could not be loaded; staying in 'Splash'"},
                Outcome::StaysOnTheSplash},
        BadFile{"SceneThatIsNoJson",
                [](PatchedContent& c) { c.replace("scenes/MainMenu.json", "{\"objects\": [ {\"name\": "); },
                {"Cannot read $/scenes/MainMenu.json: not valid JSON (...",
                 "Scene 'MainMenu' could not be loaded; staying in 'Splash'"},
                Outcome::StaysOnTheSplash},
        BadFile{"ChildrenNested20000Deep",
                [](PatchedContent& c) { c.replace("scenes/MainMenu.json", sceneOf(nestedObjects(20000))); },
                {"Cannot read $/scenes/MainMenu.json: nested deeper than 256 levels", kMenuNotLoaded},
                Outcome::StaysOnTheSplash},
        BadFile{"TemplateNameNested200000Deep",
                [](PatchedContent& c) {
                    // Nests through the value of "prefab", where a name belongs, and not through
                    // children. The JSON depth limit has to refuse it while the text is being
                    // parsed, before any object is made.
                    std::string name;
                    for (int i = 0; i < 200000; ++i) name += "{\"prefab\": ";
                    // One closing brace for each one opened, so that the depth is the only thing
                    // wrong with the text.
                    name += "\"Box\"" + std::string(200000, '}');
                    c.replace("scenes/MainMenu.json", sceneOf(name));
                },
                {"Cannot read $/scenes/MainMenu.json: nested deeper than 256 levels", kMenuNotLoaded},
                Outcome::StaysOnTheSplash},
        BadFile{"ChildrenNestedPastTheDeepest",
                [](PatchedContent& c) { c.replace("scenes/MainMenu.json", sceneOf(nestedObjects(65))); },
                {"$/scenes/MainMenu.json: objects[0] 'L1'.children[0] 'L2'...children[0]: objects nested "
                 "deeper than 64 levels",
                 kMenuNotLoaded},
                Outcome::StaysOnTheSplash},
        BadFile{"TemplateTooDeepForWhereItIsPlaced",
                [](PatchedContent& c) {
                    // Neither part is too deep alone, 40 levels in the template and 30 around it,
                    // but together they make 70. The limit must therefore count from the scene's
                    // root, and it is passed at the template's 35th level, as 30 + 35 is 65.
                    c.replace("prefabs/Deep.json", nestedObjects(40));
                    c.replace("scenes/MainMenu.json", sceneOf(nestedObjects(30, R"({"prefab": "Deep"})")));
                },
                {"$/scenes/MainMenu.json: objects[0] 'L1'...children[0]: objects nested deeper than 64 "
                 "levels",
                 kMenuNotLoaded},
                Outcome::StaysOnTheSplash},
        BadFile{"ObjectsPastTheMost",
                [](PatchedContent& c) { c.replace("scenes/MainMenu.json", sceneOf(manyObjects(10001))); },
                {"$/scenes/MainMenu.json: objects[10000]: more than 10000 objects, templates' copies counted",
                 kMenuNotLoaded},
                Outcome::StaysOnTheSplash},
        BadFile{"TemplatesThatEachUseTheNextTwice",
                fanOutTemplates,
                {"$/prefabs/Fan17.json: template 'Fan17'.children[1]: more than 10000 objects, templates' "
                 "copies counted",
                 kMenuNotLoaded},
                Outcome::StaysOnTheSplash},
        BadFile{
            "TemplatesUsedInsideTemplates100Deep",
            templateChain,
            {"$/prefabs/Chain64.json: templates used inside templates deeper than 64 levels", kMenuNotLoaded},
            Outcome::StaysOnTheSplash},
        BadFile{"ChildrenNestedAsDeepAsAllowed",
                [](PatchedContent& c) { c.replace("scenes/MainMenu.json", sceneOf(nestedObjects(64))); },
                {},
                Outcome::StaysInTheMenu},
        BadFile{"ObjectsAsManyAsAllowed",
                [](PatchedContent& c) { c.replace("scenes/MainMenu.json", sceneOf(manyObjects(10000))); },
                {},
                Outcome::StaysInTheMenu},
        BadFile{"OneMissingTemplateUsedAThousandTimes",
                [](PatchedContent& c) {
                    std::string uses;
                    // The count must match the one behind the expected "990 more problems".
                    for (int i = 0; i < 1000; ++i)
                        uses += std::string(i ? "," : "") + R"({"prefab": "Missing"})";
                    c.replace("scenes/MainMenu.json", sceneOf(uses));
                },
                aThousandUsesOfAMissingTemplate(), Outcome::StaysOnTheSplash},
        BadFile{"SceneWithAnUnknownComponent",
                [](PatchedContent& c) {
                    // A well-formed scene whose only fault is the component type: the error has to
                    // give the place, objects[0] and components[0], as well as the type.
                    c.replace("scenes/MainMenu.json",
                              R"({"objects": [{"name": "Menu", "components": [{"type": "Menu"}]}]})");
                },
                {"$/scenes/MainMenu.json: objects[0] 'Menu'.components[0]: unknown component type 'Menu'",
                 "Scene 'MainMenu' could not be loaded; staying in 'Splash'"},
                Outcome::StaysOnTheSplash},
        BadFile{"LevelWithFewerPositionsThanAreas",
                [](PatchedContent& c) {
                    c.replace("levels.json", levelsWith([](JsonValue& level) {
                                  JsonValue& positions = level["positions"];
                                  // The new array is complete before it replaces the one its
                                  // elements are taken from. Three positions are still valid
                                  // points, so the table loads and it is GamePlay that refuses to
                                  // start, having five areas to place.
                                  positions = JsonValue::array({positions[0], positions[1], positions[2]});
                              }));
                },
                {"GamePlay: level 1 cannot be started: it has 3 positions for 5 difference areas; back "
                 "to the main menu"},
                Outcome::StaysInTheMenu},
        BadFile{"LevelWithAPositionFarOffThePicture",
                positionOfLevelOne(1, 3e38, -86),
                {offThePicture("position 1 (3e+38, -86)")},
                Outcome::StaysInTheMenu},
        BadFile{"LevelWithAPositionFarAboveThePicture",
                positionOfLevelOne(4, 0, 1e10),
                {offThePicture("position 4 (0, 1e+10)")},
                Outcome::StaysInTheMenu},
        BadFile{"LevelWithAPositionJustOffThePicture",
                positionOfLevelOne(2, 501, 0),
                {offThePicture("position 2 (501, 0)")},
                Outcome::StaysInTheMenu},
        BadFile{
            "LevelWhosePositionsAreAllTheSame",
            [](PatchedContent& c) {
                c.replace("levels.json", levelsWith([](JsonValue& level) {
                              JsonValue& positions = level["positions"];
                              // The point (10, 20) lies well inside the picture, so being the same
                              // is the only fault. The error names the first pair found, 0 and 1,
                              // and not every pair.
                              for (std::size_t i = 0; i < positions.size(); ++i)
                                  positions[i] = JsonValue::array({10, 20});
                          }));
            },
            {"GamePlay: level 1 cannot be started: positions 0 and 1 are the same; back to the main menu"},
            Outcome::StaysInTheMenu},
        BadFile{"LevelWithAPositionThatIsNoPoint",
                [](PatchedContent& c) {
                    // Still valid JSON, so levels.json itself is read. The fault shows when the
                    // play screen's template takes its positions from it, and it spreads from
                    // there: the template is unusable, so the scene that places it cannot load,
                    // and the game stays in the menu.
                    c.replace("levels.json",
                              levelsWith([](JsonValue& level) { level["positions"][2] = "middle"; }));
                },
                {"$/prefabs/PlayScreen.json: template ... GamePlay.markPositions[0].positions[2]: expected "
                 "[x, y]",
                 "$/scenes/GamePlay.json: objects[...].prefab: no usable template \"PlayScreen\"",
                 "Scene 'GamePlay' could not be loaded; staying in 'MainMenu'"},
                Outcome::StaysInTheMenu},
        BadFile{"LevelWithAPositionBeyondTheFloats",
                [](PatchedContent& c) {
                    // The number 1e39 fits a double but is past the largest float, about 3.4e38,
                    // so it is refused while the template is read. The 3e38 of an earlier row
                    // still fits, gets as far as GamePlay and is refused there as off the picture.
                    c.replace("levels.json", levelsWith([](JsonValue& level) {
                                  level["positions"][1] = JsonValue::array({1e39, -86});
                              }));
                },
                {"$/prefabs/PlayScreen.json: template ... GamePlay.markPositions[0].positions[1]: expected "
                 "[x, y]",
                 "$/scenes/GamePlay.json: objects[...].prefab: no usable template \"PlayScreen\"",
                 "Scene 'GamePlay' could not be loaded; staying in 'MainMenu'"},
                Outcome::StaysInTheMenu},
        BadFile{
            "LevelTableSelectedByANumber",
            [](PatchedContent& c) {
                const std::string byName = "\"select\": \"levels\"";
                std::string screen = PatchedContent::builtBytes("prefabs/PlayScreen.json");
                // If the built file no longer held this text, find would give npos and replace
                // would throw std::out_of_range, so the row cannot pass by changing nothing.
                screen.replace(screen.find(byName), byName.size(), "\"select\": 5");
                c.replace("prefabs/PlayScreen.json", screen);
            },
            {"$/prefabs/PlayScreen.json: template ... GamePlay.markPositions: \"select\" must name a key of "
             "levels.json",
             "$/scenes/GamePlay.json: objects[...].prefab: no usable template \"PlayScreen\"",
             "Scene 'GamePlay' could not be loaded; staying in 'MainMenu'"},
            Outcome::StaysInTheMenu},
        BadFile{"LevelsFileThatIsNoJson",
                [](PatchedContent& c) { c.truncate("levels.json", 300); },
                {"Cannot read $/levels.json: not valid JSON (...",
                 "$/prefabs/PlayScreen.json: template ... GamePlay.markPositions: cannot read levels.json",
                 "$/scenes/GamePlay.json: objects[...].prefab: no usable template \"PlayScreen\"",
                 "Scene 'GamePlay' could not be loaded; staying in 'MainMenu'"},
                Outcome::StaysInTheMenu},
        BadFile{"AnimationOfTheWrongTypes",
                [](PatchedContent& c) {
                    // Both the duration and the path have the wrong type, yet one line is expected
                    // for the clip as a whole. The level can still be completed without the
                    // animation.
                    c.replace("animations/DiffArea.json",
                              R"({"clips": {"enter": {"duration": "long", "tracks": [{"path": 3}]}}})");
                },
                {"Animation $/animations/DiffArea.json is malformed: clip 'enter' needs to be an object, its "
                 "\"duration\" a number and its \"loop\" true or false"},
                Outcome::PlaysLevelOne},
        BadFile{"MissingSound",
                [](PatchedContent& c) { c.remove("audio/correctSound.ogg"); },
                {"Sound clip 'correctSound' cannot be loaded: $/audio/correctSound.ogg: missing"},
                Outcome::PlaysLevelOne},
        BadFile{"MissingAnimation",
                [](PatchedContent& c) { c.remove("animations/DiffArea.json"); },
                {"Cannot read $/animations/DiffArea.json: file missing"},
                Outcome::PlaysLevelOne},
        BadFile{"TruncatedFont",
                [](PatchedContent& c) { c.truncate("fonts/Quicksand-Bold.ttf", 1000); },
                {"The game's font cannot be loaded: Cannot load font $/fonts/Quicksand-Bold.ttf: not a "
                 "TrueType font"},
                Outcome::PlaysLevelOne}),
    [](const auto& info) { return std::string(info.param.name); });

// A 2 x 2 picture whose compressed data has a block of a type that does not exist: the decoder gives
// up without naming a reason, which it does only in a process where nothing failed before.
const std::string kUndecodablePicture(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02"
    "\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x12\x49\x44\x41\x54\x78\x9c\x62\xf8\xcf\xc0\xf0"
    "\x1f\x84\x41\xa8\x01\x84\x01\xbe\x36\x06\xfb\xce\x08\x0a\x2e\x00\x00\x00\x00\x49\x45\x4e\x44\xae"
    "\x42\x60\x82",
    75);

TEST(BadPicture, OneTheDecoderCannotNameTheFaultOfIsReportedByTheGameAsItsFirstProblem) {
    PatchedContent content;
    content.replace("sprites/Top/Level_top_1.png", kUndecodablePicture);
    std::string data = content.dir() + "/data";
    // A run of its own gives the decoder a process in which nothing has failed yet, which the
    // other rows, sharing one process, cannot promise.
    GameRun run = runGame(robustnessScript("open_level_one.txt"), data, content.dir());
    // The run has to end normally: a picture that cannot be decoded costs an error line, not the
    // game.
    EXPECT_EQ(run.status, 0) << run.text();
    EXPECT_TRUE(
        sameErrors(errorLines(run.lines, content.dir()),
                   {"Sprite 'Top/Level_top_1' cannot be loaded: $/sprites/Top/Level_top_1.png: corrupt "
                    "PNG (undecodable data)"}));
    EXPECT_TRUE(run.saw("print {")) << run.text();
}

// The music's last page states a length of 2^40 samples, two terabytes: the game, held to two
// gigabytes, starts with its music and opens the first level as ever.
TEST(BadSound, AStatedLengthPastWhatTheFileCanHoldPlaysAsUsual) {
#if defined(__SANITIZE_ADDRESS__)
    // GTEST_SKIP returns from the test, so nothing below it runs in such a build.
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    PatchedContent content;
    std::string music = PatchedContent::builtBytes("audio/introMusic.ogg");
    // The 1 is made 64 bits wide before the shift, as 2^40 does not fit an int. At two bytes a
    // sample that length comes to the two terabytes, far more than a buffer sized by it could get.
    content.replace("audio/introMusic.ogg", withStatedLength(music, std::uint64_t{1} << 40));
    // The last argument is the memory limit in megabytes, 2048 for the two gigabytes. Memory
    // reserved by the stated length would fail under it and show up in the checks below.
    GameRun run =
        runGame(robustnessScript("open_level_one.txt"), content.dir() + "/data", content.dir(), 2048);
    EXPECT_EQ(run.status, 0) << run.text();
    // The empty list means that the false length must not even be reported as an error.
    EXPECT_TRUE(sameErrors(errorLines(run.lines, content.dir()), {}));
    EXPECT_TRUE(run.saw("audio start introMusic")) << run.text();
    EXPECT_TRUE(run.saw("print {")) << run.text();
}

}  // namespace
}  // namespace sd::test
