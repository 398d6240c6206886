/*
 * Writes a complete small game to a temporary content directory and drives a TestGame over it. The
 * helpers build JSON objects from the inside out, components first, then objects, then panels and
 * whole scenes; the constructor dumps them to files, adds the sprites, and starts the game on that
 * directory last. The paths inside the JSON, such as "Canvas/TopPanel/Timer", must match the
 * object names given here, because behaviours and tests both find their objects by them. play()
 * has to run before board(), area() or a tap, since those need the loaded Play scene.
 */
#include "tests/gameplay/play_fixture.h"

#include <filesystem>

#include "platform/draw/png.h"
#include "platform/json/json_value.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "progress/game_controller.h"
#include "tests/audio/sound_fixture.h"

namespace sd::test {

namespace {

using Json = JsonValue;

Json rect(float w, float h) {
    return Json::object({{"type", "RectTransform"}, {"size", Json::array({w, h})}});
}

// With raycastTarget false the image is only seen: a tap goes past it to whatever lies there, so
// decorations and the pictures themselves use false.
Json image(bool raycastTarget = true) {
    return Json::object({{"type", "Image"}, {"raycastTarget", raycastTarget}});
}

Json component(const char* type) { return Json::object({{"type", type}}); }

Json ui(const std::string& name, Vec2 at, Vec2 size, std::vector<Json> components = {},
        std::vector<Json> children = {}) {
    // The rectangle goes in front of the caller's components, so callers pass only the others and
    // must not add a second one.
    components.insert(components.begin(), rect(size.x, size.y));
    return Json::object({{"name", name},
                         {"position", Json::array({at.x, at.y})},
                         {"components", Json::array(std::move(components))},
                         {"children", Json::array(std::move(children))}});
}

// A button that calls an operation of the behaviour on the object at `target`.
Json button(const std::string& target, const std::string& behaviour, const std::string& operation) {
    return Json::object(
        {{"type", "Button"},
         {"onClick", Json::array({Json::object(
                         {{"target", target}, {"component", behaviour}, {"operation", operation}})})}});
}

Json popUp() { return component("PopUp"); }

Json particles() { return Json::object({{"type", "ParticleSystem"}, {"playOnAwake", false}}); }

// The controller is the name of a file under animations/, so "mark" needs animations/mark.json,
// which the constructor writes.
Json animator(const char* controller) {
    return Json::object({{"type", "Animator"}, {"controller", controller}});
}

Json text() { return Json::object({{"type", "Text"}, {"raycastTarget", false}}); }

// Every area starts at (0, 0), and the level table supplies its real place once the level is set
// up. Its button has no onClick list, unlike those made by button(). Mark starts inactive and is
// switched on by the "enter" clip. Missed is larger than the area (140 against 120) but takes no
// taps, so it does not widen the target.
Json area(int k) {
    return ui(
        "Area" + std::to_string(k), {0, 0}, {120, 120},
        {image(), Json::object({{"type", "Button"}, {"clickedByOwner", true}}), animator("mark")},
        {Json::object({{"name", "Hint"},
                       {"components", Json::array({rect(120, 120), particles()})},
                       {"children", Json::array({ui("Glow", {0, 0}, {60, 60}, {particles()})})}}),
         Json::object(
             {{"name", "Mark"}, {"active", false}, {"components", Json::array({rect(120, 120), image()})}}),
         Json::object({{"name", "Missed"},
                       {"active", false},
                       {"components", Json::array({rect(140, 140), image(false)})}})});
}

// The picture's own image takes no taps, so a tap beside the areas hits no graphic here. At 1000 x
// 800 around y = 450 the top picture covers y 50 to 850, the limits that the tap tests probe one
// unit either side.
Json picture(const std::string& name, float y) {
    std::vector<Json> areas;
    for (int k = 0; k < 5; ++k) areas.push_back(area(k));
    return ui(name, {0, y}, {1000, 800}, {image(false), component("RectMask2D")}, areas);
}

// Takes its argument by value, so hiding an object here leaves the caller's own copy as it was.
Json hidden(Json object) {
    object["active"] = false;
    return object;
}

// Box0 to Box4 sit at x = -300, -150, 0, 150 and 300. Their parent is at (0, 0) in the panel, so
// each box's canvas position is that x with y = kCanvasTopPanelY; the trail tests compute their
// targets from this.
Json topPanel() {
    std::vector<Json> boxes;
    for (int i = 0; i < 5; ++i)
        boxes.push_back(
            ui("Box" + std::to_string(i), {(i - 2) * PlayFixture::kBoxSpacing, 0}, {80, 80}, {image(false)}));
    // The text stands for the 120 seconds that a fresh level has in these tests.
    Json timer = text();
    timer["text"] = "02:00";
    return ui(
        "TopPanel", {0, PlayFixture::kCanvasTopPanelY}, {1080, 200}, {},
        {ui("CorrectDetection", {0, 0}, {800, 100}, {}, boxes),
         ui("Hint", {400, 0}, {100, 100}, {image(), button("Canvas/Play", "GamePlay", "Hint")}),
         ui("Pause", {-450, 0}, {100, 100}, {image(), button("Canvas/Play", "GamePlay", "ShowPauseMenu")}),
         ui("Timer", {0, -60}, {300, 60}, {timer}), hidden(ui("Penalty", {200, -60}, {150, 60}, {text()}))});
}

// A found area stops taking taps and shows its mark, which takes them itself.
const char* kMarkAnimation = R"({"clips": {
    "enter": {"duration": 0.35, "tracks": [{"path": "", "property": "raycastTarget", "keys": [[0, false]]},
                                           {"path": "Mark", "property": "active", "keys": [[0, true]]}]},
    "pulse": {"duration": 0.3, "tracks": []}},
  "triggers": {"enter": "enter", "ScaleUpDown": "pulse"}})";

// A clip with no tracks moves nothing, yet the trigger still has a clip of one second to run.
const char* kCelebrationAnimation = R"({"clips": {"celebrate": {"duration": 1, "tracks": []}},
  "triggers": {"LevelCompletedAnim": "celebrate"}})";

// All four star triggers share one clip, so the number of stars shows in the trigger fired and not
// in any movement.
const char* kStarsAnimation = R"({"clips": {"stars": {"duration": 1, "tracks": []}},
  "triggers": {"Star1": "stars", "Star2": "stars", "Star3": "stars", "Star4": "stars"}})";

// Each level with its first `count` positions; beyond the fifth, spare ones along the bottom edge.
Json levelTable(int count) {
    Json levels = Json::array();
    for (int n = 1; n <= 30; ++n) {
        // resize() cuts or pads the five points: a count of 3 keeps the first three, and a count
        // of 7 adds (450, -350) twice.
        std::vector<Vec2> points = levelPositions(n);
        points.resize(static_cast<std::size_t>(count), Vec2{450, -350});
        Json positions = Json::array();
        for (Vec2 p : points) positions.push_back(Json::array({p.x, p.y}));
        levels.push_back(Json::object({{"level", n}, {"theme", "test"}, {"positions", positions}}));
    }
    return Json::object({{"levels", levels}});
}

// Returned active; playScene() hides it. The confetti is hidden separately, so activating the
// panel alone does not activate it.
Json completedPanel() {
    return ui(
        "LevelCompletedPanel", {0, 0}, {1080, 1920}, {image(), popUp()},
        {ui("BG", {0, 0}, {800, 900}, {image()},
            {ui("LevelCompletedAnim", {0, 200}, {400, 200}, {animator("celebrate")}),
             ui("Next", {0, -100}, {300, 100}, {image(), button("Canvas/Play", "GamePlay", "NextLevel")}),
             ui("Replay", {0, -250}, {300, 100}, {image(), button("Canvas/Play", "GamePlay", "Replay")}),
             ui("Menu", {0, -400}, {300, 100}, {image(), button("Canvas/Play", "GamePlay", "MainMenu")})}),
         hidden(Json::object({{"name", "ConfettiBlastRainbow"},
                              {"components", Json::array({rect(1080, 1920), particles()})}}))});
}

// Hides itself, unlike completedPanel(). MoreTime and TapToContinue have their own inactive flag
// as well, so they stay out of sight when the panel opens until something activates them. Show
// calls MissedDifferences on this same panel, while Replay and MoreTime call GamePlay on
// Canvas/Play.
Json failedPanel() {
    return hidden(ui(
        "LevelFailedPanel", {0, 0}, {1080, 1920},
        {Json::object({{"type", "Image"}, {"color", Json::array({0, 0, 0, 0.6})}}),
         component("MissedDifferences"), popUp()},
        {ui("BG", {0, 0}, {800, 900}, {image()},
            {ui("StarAnim", {0, 300}, {400, 100}, {animator("stars")}),
             ui("Failed", {0, 100}, {400, 200}, {image(false)}), ui("Found", {0, -50}, {400, 80}, {text()}),
             hidden(ui("MoreTime", {0, -120}, {300, 60},
                       {image(), button("Canvas/Play", "GamePlay", "MoreTime")})),
             ui("Show", {0, -200}, {300, 100},
                {image(), button("Canvas/LevelFailedPanel", "MissedDifferences", "ShowMissed")}),
             ui("Replay", {0, -350}, {300, 100}, {image(), button("Canvas/Play", "GamePlay", "Replay")})}),
         hidden(Json::object(
             {{"name", "TapToContinue"}, {"components", Json::array({rect(500, 80), text()})}}))}));
}

Json pausePanel() {
    return hidden(ui("PausePanel", {0, 0}, {1080, 1920}, {image(false), component("PauseScreen"), popUp()},
                     {ui("BG", {0, 0}, {800, 900}, {image()},
                         {ui("Close", {0, 0}, {300, 100},
                             {image(), button("Canvas/PausePanel", "PauseScreen", "ClosePopUp")})})}));
}

// GamePlay gets its parts by canvas path or prefab name, and its positions from the "levels" list
// of levels.json. Play is centred in the canvas with the canvas's own size, so a picture's local
// position is also its canvas position.
Json playScene() {
    Json play =
        ui("Play", {0, 0}, {1080, 1920},
           {Json::object({{"type", "GamePlay"},
                          {"markPositions", Json::object({{"include", "levels.json"}, {"select", "levels"}})},
                          {"topPanel", "Canvas/TopPanel"},
                          {"canvas", "Canvas"},
                          {"trailParticle", Json::object({{"prefab", "Trail"}})},
                          {"timerText", "Canvas/TopPanel/Timer"},
                          {"wrongAnim", Json::object({{"prefab", "Wrong"}})},
                          {"LevelCompletedPanel", "Canvas/LevelCompletedPanel"},
                          {"LevelFailedPanel", "Canvas/LevelFailedPanel"},
                          {"pausePrefab", "Canvas/PausePanel"},
                          {"penaltyText", "Canvas/TopPanel/Penalty"}})},
           {picture("Top", PlayFixture::kTopY), picture("Bottom", PlayFixture::kBottomY)});
    Json canvas = Json::object(
        {{"name", "Canvas"},
         {"components", Json::array({rect(1080, 1920), component("Canvas"), component("CanvasScaler")})},
         {"children",
          Json::array({play, topPanel(), hidden(completedPanel()), failedPanel(), pausePanel()})}});
    Json effects =
        Json::object({{"name", "Effects"}, {"components", Json::array({component("CoroutineUtility")})}});
    return Json::object({{"objects", Json::array({canvas, effects})}});
}

// Holds what must exist before the Play scene loads: play() uses GameController::Instance straight
// after loading this one.
Json bootScene() {
    Json controller = Json::object(
        {{"name", "GameController"}, {"components", Json::array({component("GameController")})}});
    return Json::object({{"objects", Json::array({controller, soundManagerObject()})}});
}

// Each level's two pictures, as tiny sprites at the paths the game asks for.
void addLevelSprites(const std::string& dir) {
    // Four pixels of four bytes each, all 200. Top and bottom are therefore identical, and finds
    // in this fixture depend on the areas' positions alone.
    Canvas8 pixels{2, 2, std::vector<std::uint8_t>(16, 200)};
    for (int n = 1; n <= 3; ++n)
        for (std::string path :
             {"Top/Level_top_" + std::to_string(n), "Bottom/Level_bottom_" + std::to_string(n)}) {
            std::filesystem::path file = std::filesystem::path(dir) / "sprites" / (path + ".png");
            // The Top and Bottom folders must exist before the picture is written; for a folder
            // that is already there the call does nothing.
            std::filesystem::create_directories(file.parent_path());
            writePng(file.string(), pixels);
        }
}

}  // namespace

std::vector<Vec2> levelPositions(int level) {
    // Level 1 has shift 0 and level 3 has shift 20, which puts its first point at (-280, 200) and
    // its last at (0, -280). The third point never moves. At level 1 the boxes of the third and
    // fifth points share a 20 x 20 corner, so taps should aim at the middle of an area.
    float shift = static_cast<float>(level - 1) * 10;
    return {{-300 + shift, 200}, {-100, 0 + shift}, {100, -200}, {300 - shift, 250}, {0, -300 + shift}};
}

PlayFixture::PlayFixture(Screen screen, std::map<std::string, int> prefs, int positionsPerLevel) {
    addGameClips(content_);
    content_.file("build.json", R"({"scenes": ["Boot", "Play", "MainMenu"]})")
        .file("settings.json", R"({"advertisingGameId": "1234567"})")
        .file("levels.json", levelTable(positionsPerLevel).dump())
        .file("animations/mark.json", kMarkAnimation)
        .file("animations/celebrate.json", kCelebrationAnimation)
        .file("animations/stars.json", kStarsAnimation)
        .file("prefabs/Trail.json",
              Json::object({{"name", "Trail"}, {"components", Json::array({rect(40, 40), particles()})}})
                  .dump())
        .file("prefabs/Wrong.json",
              Json::object({{"name", "Wrong"}, {"components", Json::array({rect(80, 80), image(false)})}})
                  .dump())
        .file("scenes/Boot.json", bootScene().dump())
        .file("scenes/Play.json", playScene().dump())
        .file("scenes/MainMenu.json", R"({"objects": [{"name": "Menu"}]})");
    addLevelSprites(content_.dir());
    // Built last, when all the content is on disk. content_ is declared before game_, so the game
    // is destroyed first and its directory outlives it.
    game_ = std::make_unique<TestGame>(content_.dir(), screen, std::move(prefs));
}

void PlayFixture::play(int level) {
    // The order matters: Boot brings the controller that the next two lines use, and the level
    // must be chosen before the Play scene sets itself up for it.
    game_->load("Boot");
    GameController::Instance->GetLevelUnlocked();
    GameController::Instance->SetCurrentLevelClicked(level);
    game_->load("Play");
}

// Dereferences the lookup, so a GamePlay must be loaded. Fetch it again after another scene load
// instead of keeping the reference.
GamePlay& PlayFixture::board() { return *game_->behaviour<GamePlay>(); }

SceneObject* PlayFixture::area(int k, bool top) {
    return find(std::string("Canvas/Play/") + (top ? "Top" : "Bottom") + "/Area" + std::to_string(k));
}

void PlayFixture::tapCanvas(Vec2 local) {
    // Canvas y grows upwards and tap() counts from the top, so (-450, 100) becomes pixel (90,
    // 860).
    game_->tap(540 + local.x, 960 - local.y);
    game_->wait(static_cast<float>(GamePlay::kDoubleTapSeconds));
}

// Needs k from 0 to 4 and does not wait as tapCanvas() does. Once a difference is found, a
// repeated tap lands on its mark.
void PlayFixture::tapDifference(int k, bool top) { game_->tapObject(*area(k, top)); }

float PlayFixture::secondsUntilSeen(const std::string& line, float limit) {
    // A line collected earlier ends the loop before any frame and gives 0, so clear the lines
    // first to time a new one. If the line never comes, the result is at least `limit`.
    double start = game_->world().time();
    while (!game_->saw(line) && game_->world().time() - start < limit) game_->frames(1);
    return static_cast<float>(game_->world().time() - start);
}

std::vector<std::string> PlayFixture::linesStarting(const std::string& prefix) {
    // rfind() with position 0 can match only at the very start, so a line with the prefix further
    // in is left out.
    std::vector<std::string> found;
    for (const std::string& line : game_->lines())
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

}  // namespace sd::test
