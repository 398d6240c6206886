/*
 * Builds a small game on disk for the menu tests and runs it. The scenes are put together as JSON
 * text: menuCanvas describes the menu, sceneWithServices adds the objects that it works with, and
 * makeGame writes the scenes, sounds and settings into a temporary directory before it creates the
 * game there. The load function then enters a scene and runs its first frame. Sprites are written
 * separately, and their file names must match those that the JSON refers to.
 */
#include "tests/menus/menu_fixture.h"

#include <filesystem>

#include "audio/sound_manager.h"
#include "platform/scene/audio_source.h"
#include "platform/draw/png.h"
#include "platform/json/json_value.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "tests/support/ogg_file.h"

namespace sd::test {

// Writes an opaque white picture of 2 x 2 pixels: 4 pixels of 4 bytes make the 16 bytes of 255.
// The path may name subfolders, which are created first.
void writeSprite(TempContent& content, const std::string& path) {
    std::filesystem::path file = std::filesystem::path(content.dir()) / "sprites" / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    Canvas8 picture{2, 2, std::vector<std::uint8_t>(16, 255)};
    writePng(file.string(), picture);
}

void writeClip(TempContent& content, const std::string& name) {
    content.file("audio/" + name + ".ogg", silentOgg(0.1f));
}

// Stops every audio source before deleting the game, in that order because the sources belong to
// the game's world and are gone once it is deleted.
void SilenceThenEnd::operator()(TestGame* game) const {
    for (AudioSource* player : game->world().findComponents<AudioSource>()) player->stop();
    delete game;
}

// Enters a scene at once and runs one frame, so its objects have started when the test goes on.
// Returns false, with no frame run, if the scene does not load.
bool load(TestGame& game, const std::string& scene) {
    if (!game.world().loadSceneNow(scene)) return false;
    if (SoundManager* manager = SoundManager::Instance) {
        int players = 0;
        for (const auto& c : manager->object().components())
            players += dynamic_cast<AudioSource*>(c.get()) ? 1 : 0;
        // The scene text gives the SoundManager one source, and here it gets a second before the
        // first frame. Counting first keeps a manager that already has two from gaining another on
        // a later load.
        if (players < 2) manager->object().add<AudioSource>();
    }
    game.frames(1);
    return true;
}

// A run of objects separated by commas, not a JSON document by itself; sceneWithServices supplies
// the brackets around it.
std::string serviceObjects() {
    return R"(
  {"name": "GameController", "components": [{"type": "GameController"}]},
  {"name": "SoundManager", "components": [
      {"type": "SoundManager", "btnSound": "click", "wrongSound": "wrong", "introMusic": "music"},
      {"type": "AudioSource", "volume": 0.5, "loop": true}]},
  {"name": "Effects", "components": [{"type": "CoroutineUtility"}]},
  {"name": "Main Camera", "components": [{"type": "Camera"}]})";
}

// `objects` must hold at least one object, since a comma is always written before it.
std::string sceneWithServices(const std::string& objects) {
    return R"({"objects": [)" + serviceObjects() + ",\n" + objects + "]}";
}

namespace {
using Json = JsonValue;

Json component(const char* type) { return Json::object({{"type", type}}); }

Json rectangle(float width, float height) {
    return Json::object({{"type", "RectTransform"}, {"size", Json::array({width, height})}});
}

// A button with a single press action: it calls `operation` on the component `behaviour` of the
// object at the path `target`.
Json button(const std::string& target, const std::string& behaviour, const std::string& operation) {
    Json press = Json::object({{"target", target}, {"component", behaviour}, {"operation", operation}});
    return Json::object({{"type", "Button"}, {"onClick", Json::array({press})}});
}

// Lays the levels out in three columns, 300 apart, and ten rows, 150 apart. Level 8 has column 7 %
// 3 = 1 and row 7 / 3 = 2, which puts it at (0, 400); level 30 ends up at (300, -650). At 120 x
// 120 the buttons do not overlap.
Json levelButton(int level) {
    Json press = button("Canvas", "MainMenu", "ChangeScene");
    // Adds the level's number to the press that button() made, so all 30 buttons share one
    // operation and differ in its argument.
    press["onClick"][0]["argument"] = level;
    int column = (level - 1) % 3, row = (level - 1) / 3;
    Json image = Json::object({{"type", "Image"}, {"sprite", "level"}});
    return Json::object({{"name", "L" + std::to_string(level)},
                         {"position", Json::array({-300 + 300 * column, 700 - 150 * row})},
                         {"components", Json::array({rectangle(120, 120), image, press})}});
}

Json toggle(const std::string& name, float x, const std::string& operation) {
    Json press = button("Canvas/Settings", "Settings", operation);
    press["transition"] = "spriteSwap";
    return Json::object({{"name", name},
                         {"position", Json::array({x, 0})},
                         {"components", Json::array({rectangle(200, 200), component("Image"), press})}});
}

// The paths in the Settings component spell out the nesting built below, so renaming Settings, BG
// or a toggle means changing them as well.
Json settingsPopUp() {
    Json settings = Json::object({{"type", "Settings"},
                                  {"soundNormal", Json::array({"sound_on", "sound_off"})},
                                  {"soundPressed", Json::array({"sound_on_held", "sound_off_held"})},
                                  {"musicNormal", Json::array({"music_on", "music_off"})},
                                  {"musicPressed", Json::array({"music_on_held", "music_off_held"})},
                                  {"relaxedNormal", Json::array({"relaxed_on", "relaxed_off"})},
                                  {"relaxedPressed", Json::array({"relaxed_on_held", "relaxed_off_held"})},
                                  {"soundObj", "Canvas/Settings/BG/Sound"},
                                  {"musicObj", "Canvas/Settings/BG/Music"},
                                  {"relaxedObj", "Canvas/Settings/BG/Relaxed"}});
    Json close = Json::object({{"name", "Close"},
                               {"position", Json::array({0, -300})},
                               {"components", Json::array({rectangle(200, 100), component("Image"),
                                                           button("Canvas/Settings", "Settings", "Menu")})}});
    Json bg = Json::object(
        {{"name", "BG"},
         {"components", Json::array({rectangle(800, 800), component("Image")})},
         {"children", Json::array({toggle("Sound", -250, "ToggleSound"), toggle("Music", 0, "ToggleMusic"),
                                   toggle("Relaxed", 250, "ToggleRelaxed"), close})}});
    // Anchored to both corners of the parent with no extra size, so it fills the whole canvas.
    Json full = Json::object({{"type", "RectTransform"},
                              {"anchorMin", Json::array({0, 0})},
                              {"anchorMax", Json::array({1, 1})},
                              {"size", Json::array({0, 0})}});
    Json image = Json::object({{"type", "Image"}, {"raycastTarget", false}});
    // Starts inactive: its BG of 800 x 800 lies over the middle rows of level buttons while it is
    // open.
    return Json::object({{"name", "Settings"},
                         {"active", false},
                         {"components", Json::array({full, image, settings, component("PopUp")})},
                         {"children", Json::array({bg})}});
}
}  // namespace

std::string menuCanvas() {
    Json levels = Json::array(), children = Json::array();
    for (int k = 1; k <= 30; ++k) {
        // The list is in level order, so the entry at index k - 1 is the button of level k.
        levels.push_back("Canvas/L" + std::to_string(k));
        children.push_back(levelButton(k));
    }
    children.push_back(settingsPopUp());
    Json menu = Json::object({{"type", "MainMenu"},
                              {"lockSprite", "lock"},
                              {"settingPanel", "Canvas/Settings"},
                              {"allLevels", levels}});
    // Starts at 0, matching the width, so a value of 1 seen in a test was set by the menu.
    Json scaler = Json::object({{"type", "CanvasScaler"},
                                {"referenceResolution", Json::array({1080, 1920})},
                                {"matchWidthOrHeight", 0}});
    return Json::object(
               {{"name", "Canvas"},
                {"components", Json::array({component("RectTransform"), component("Canvas"), scaler, menu})},
                {"children", children}})
        .dump();
}

void writeMenuSprites(TempContent& content) {
    for (const char* name : {"lock", "level", "sound_on", "sound_off", "sound_on_held", "sound_off_held",
                             "music_on", "music_off", "music_on_held", "music_off_held", "relaxed_on",
                             "relaxed_off", "relaxed_on_held", "relaxed_off_held"})
        writeSprite(content, name);
}

// Writes all content before the game is constructed on the directory. The key of each scene serves
// both as its file name and as its entry in build.json, where two scenes become "A", "B": only the
// first goes without a leading comma.
GamePtr makeGame(TempContent& content, const Scenes& scenes, Screen screen,
                 std::map<std::string, int> prefs) {
    writeClip(content, "click");
    writeClip(content, "wrong");
    writeClip(content, "music");
    std::string list;
    for (const auto& [name, json] : scenes) {
        content.file("scenes/" + name + ".json", json);
        list += (list.empty() ? "\"" : ", \"") + name + "\"";
    }
    content.file("build.json", R"({"scenes": [)" + list + "]}");
    content.file("settings.json", R"({"moreAppsUrl": "https://example.com/apps"})");
    return GamePtr(new TestGame(content.dir(), screen, std::move(prefs)));
}

}  // namespace sd::test
