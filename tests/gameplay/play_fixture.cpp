#include "tests/gameplay/play_fixture.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/draw/png.h"
#include "platform/object.h"
#include "platform/world.h"
#include "progress/game_controller.h"
#include "tests/audio/sound_fixture.h"

namespace sd::test {

using nlohmann::json;

namespace {

json rect(float w, float h) { return {{"type", "RectTransform"}, {"size", {w, h}}}; }

json image(bool raycastTarget = true) { return {{"type", "Image"}, {"raycastTarget", raycastTarget}}; }

json ui(const std::string& name, Vec2 at, Vec2 size, json components = json::array(),
        json children = json::array()) {
    json c = json::array({rect(size.x, size.y)});
    for (auto& component : components) c.push_back(component);
    return {{"name", name}, {"position", {at.x, at.y}}, {"components", c}, {"children", children}};
}

// A button that calls an operation of the behaviour on the object at `target`.
json button(const std::string& target, const std::string& component, const std::string& operation) {
    return {{"type", "Button"},
            {"onClick", {{{"target", target}, {"component", component}, {"operation", operation}}}}};
}

json popUp() { return {{"type", "PopUp"}}; }

json particles() { return {{"type", "ParticleSystem"}, {"playOnAwake", false}}; }

json area(int k) {
    return ui("Area" + std::to_string(k), {0, 0}, {120, 120},
              {image(), {{"type", "Button"}}, {{"type", "Animator"}, {"controller", "mark"}}},
              {{{"name", "Hint"},
                {"components", {rect(120, 120), particles()}},
                {"children", {ui("Glow", {0, 0}, {60, 60}, {particles()})}}},
               {{"name", "Mark"}, {"active", false}, {"components", {rect(120, 120), image()}}},
               {{"name", "Missed"}, {"active", false}, {"components", {rect(140, 140), image(false)}}}});
}

json picture(const std::string& name, float y) {
    json areas = json::array();
    for (int k = 0; k < 5; ++k) areas.push_back(area(k));
    return ui(name, {0, y}, {1000, 800}, {image(false)}, areas);
}

json topPanel() {
    json boxes = json::array();
    for (int i = 0; i < 5; ++i)
        boxes.push_back(
            ui("Box" + std::to_string(i), {(i - 2) * PlayFixture::kBoxSpacing, 0}, {80, 80}, {image(false)}));
    return ui(
        "TopPanel", {0, PlayFixture::kCanvasTopPanelY}, {1080, 200}, json::array(),
        {ui("CorrectDetection", {0, 0}, {800, 100}, json::array(), boxes),
         ui("Hint", {400, 0}, {100, 100}, {image(), button("Canvas/Play", "GamePlay", "Hint")}),
         ui("Pause", {-450, 0}, {100, 100}, {image(), button("Canvas/Play", "GamePlay", "ShowPauseMenu")}),
         ui("Timer", {0, -60}, {300, 60},
            {{{"type", "Text"}, {"text", "02:00"}, {"raycastTarget", false}}})});
}

// A found area stops taking taps and shows its mark, which takes them itself.
const char* kMarkAnimation = R"({"clips": {
    "enter": {"duration": 0.35, "tracks": [{"path": "", "property": "raycastTarget", "keys": [[0, false]]},
                                           {"path": "Mark", "property": "active", "keys": [[0, true]]}]},
    "pulse": {"duration": 0.3, "tracks": []}},
  "triggers": {"enter": "enter", "ScaleUpDown": "pulse"}})";

const char* kCelebrationAnimation = R"({"clips": {"celebrate": {"duration": 1, "tracks": []}},
  "triggers": {"LevelCompletedAnim": "celebrate"}})";

const char* kStarsAnimation = R"({"clips": {"stars": {"duration": 1, "tracks": []}},
  "triggers": {"Star1": "stars", "Star2": "stars", "Star3": "stars", "Star4": "stars"}})";

// Each level with its first `count` positions; beyond the fifth, spare ones along the bottom edge.
json levelTable(int count) {
    json levels = json::array();
    for (int n = 1; n <= 30; ++n) {
        std::vector<Vec2> points = levelPositions(n);
        points.resize(static_cast<std::size_t>(count), Vec2{450, -350});
        json positions = json::array();
        for (Vec2 p : points) positions.push_back({p.x, p.y});
        levels.push_back({{"level", n}, {"theme", "test"}, {"positions", positions}});
    }
    return {{"levels", levels}};
}

json completedPanel() {
    return ui(
        "LevelCompletedPanel", {0, 0}, {1080, 1920}, {image(), popUp()},
        {ui("BG", {0, 0}, {800, 900}, {image()},
            {ui("LevelCompletedAnim", {0, 200}, {400, 200},
                {{{"type", "Animator"}, {"controller", "celebrate"}}}),
             ui("Next", {0, -100}, {300, 100}, {image(), button("Canvas/Play", "GamePlay", "NextLevel")}),
             ui("Replay", {0, -250}, {300, 100}, {image(), button("Canvas/Play", "GamePlay", "Replay")}),
             ui("Menu", {0, -400}, {300, 100}, {image(), button("Canvas/Play", "GamePlay", "MainMenu")})}),
         {{"name", "ConfettiBlastRainbow"},
          {"active", false},
          {"components", {rect(1080, 1920), particles()}}}});
}

json failedPanel() {
    json panel =
        ui("LevelFailedPanel", {0, 0}, {1080, 1920},
           {{{"type", "Image"}, {"color", {0, 0, 0, 0.6}}}, {{"type", "MissedDifferences"}}, popUp()},
           {ui("BG", {0, 0}, {800, 900}, {image()},
               {ui("StarAnim", {0, 300}, {400, 100}, {{{"type", "Animator"}, {"controller", "stars"}}}),
                ui("Failed", {0, 100}, {400, 200}, {image(false)}),
                ui("Found", {0, -50}, {400, 80}, {{{"type", "Text"}, {"raycastTarget", false}}}),
                ui("Show", {0, -200}, {300, 100},
                   {image(), button("Canvas/LevelFailedPanel", "MissedDifferences", "ShowMissed")}),
                ui("Replay", {0, -350}, {300, 100}, {image(), button("Canvas/Play", "GamePlay", "Replay")})}),
            {{"name", "TapToContinue"},
             {"active", false},
             {"components", {rect(500, 80), {{"type", "Text"}, {"raycastTarget", false}}}}}});
    panel["active"] = false;
    return panel;
}

json pausePanel() {
    json panel = ui("PausePanel", {0, 0}, {1080, 1920}, {image(false), {{"type", "PauseScreen"}}, popUp()},
                    {ui("BG", {0, 0}, {800, 900}, {image()},
                        {ui("Close", {0, 0}, {300, 100},
                            {image(), button("Canvas/PausePanel", "PauseScreen", "ClosePopUp")})})});
    panel["active"] = false;
    return panel;
}

json playScene() {
    json play = ui("Play", {0, 0}, {1080, 1920},
                   {{{"type", "GamePlay"},
                     {"markPositions", {{"include", "levels.json"}, {"select", "levels"}}},
                     {"topPanel", "Canvas/TopPanel"},
                     {"canvas", "Canvas"},
                     {"trailParticle", {{"prefab", "Trail"}}},
                     {"timerText", "Canvas/TopPanel/Timer"},
                     {"wrongAnim", {{"prefab", "Wrong"}}},
                     {"LevelCompletedPanel", "Canvas/LevelCompletedPanel"},
                     {"LevelFailedPanel", "Canvas/LevelFailedPanel"},
                     {"pausePrefab", "Canvas/PausePanel"}}},
                   {picture("Top", PlayFixture::kTopY), picture("Bottom", PlayFixture::kBottomY)});
    json completed = completedPanel();
    completed["active"] = false;
    json canvas = {{"name", "Canvas"},
                   {"components", {rect(1080, 1920), {{"type", "Canvas"}}, {{"type", "CanvasScaler"}}}},
                   {"children", {play, topPanel(), completed, failedPanel(), pausePanel()}}};
    return {{"objects", {canvas, {{"name", "Effects"}, {"components", {{{"type", "CoroutineUtility"}}}}}}}};
}

json bootScene() {
    return {{"objects",
             {{{"name", "GameController"}, {"components", {{{"type", "GameController"}}}}},
              soundManagerObject()}}};
}

// Each level's two pictures, as tiny sprites at the paths the game asks for.
void addLevelSprites(const std::string& dir) {
    Canvas8 pixels{2, 2, std::vector<std::uint8_t>(16, 200)};
    for (int n = 1; n <= 3; ++n)
        for (std::string path :
             {"Top/Level_top_" + std::to_string(n), "Bottom/Level_bottom_" + std::to_string(n)}) {
            std::filesystem::path file = std::filesystem::path(dir) / "sprites" / (path + ".png");
            std::filesystem::create_directories(file.parent_path());
            writePng(file.string(), pixels);
        }
}

}  // namespace

std::vector<Vec2> levelPositions(int level) {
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
              json({{"name", "Trail"}, {"components", {rect(40, 40), particles()}}}).dump())
        .file("prefabs/Wrong.json",
              json({{"name", "Wrong"}, {"components", {rect(80, 80), image(false)}}}).dump())
        .file("scenes/Boot.json", bootScene().dump())
        .file("scenes/Play.json", playScene().dump())
        .file("scenes/MainMenu.json", R"({"objects": [{"name": "Menu"}]})");
    addLevelSprites(content_.dir());
    game_ = std::make_unique<TestGame>(content_.dir(), screen, std::move(prefs));
}

void PlayFixture::play(int level) {
    game_->load("Boot");
    GameController::Instance->GetLevelUnlocked();
    GameController::Instance->SetCurrentLevelClicked(level);
    game_->load("Play");
}

GamePlay& PlayFixture::board() { return *game_->behaviour<GamePlay>(); }

SceneObject* PlayFixture::area(int k, bool top) {
    return find(std::string("Canvas/Play/") + (top ? "Top" : "Bottom") + "/Area" + std::to_string(k));
}

void PlayFixture::tapCanvas(Vec2 local) { game_->tap(540 + local.x, 960 - local.y); }

void PlayFixture::tapDifference(int k, bool top) { game_->tapObject(*area(k, top)); }

float PlayFixture::secondsUntilSeen(const std::string& line, float limit) {
    double start = game_->world().time();
    while (!game_->saw(line) && game_->world().time() - start < limit) game_->frames(1);
    return static_cast<float>(game_->world().time() - start);
}

std::vector<std::string> PlayFixture::linesStarting(const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : game_->lines())
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

}  // namespace sd::test
