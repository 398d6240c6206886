#include "tests/menus/menu_fixture.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "audio/sound_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/draw/png.h"
#include "platform/object.h"
#include "platform/world.h"
#include "tests/support/ogg_file.h"

namespace sd::test {

void writeSprite(TempContent& content, const std::string& path) {
    std::filesystem::path file = std::filesystem::path(content.dir()) / "sprites" / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    Canvas8 picture{2, 2, std::vector<std::uint8_t>(16, 255)};
    writePng(file.string(), picture);
}

void writeClip(TempContent& content, const std::string& name) {
    content.file("audio/" + name + ".ogg", silentOgg(0.1f));
}

void SilenceThenEnd::operator()(TestGame* game) const {
    for (AudioSource* player : game->world().findComponents<AudioSource>()) player->stop();
    delete game;
}

bool load(TestGame& game, const std::string& scene) {
    if (!game.world().loadSceneNow(scene)) return false;
    if (SoundManager* manager = SoundManager::Instance) {
        int players = 0;
        for (const auto& c : manager->object().components())
            players += dynamic_cast<AudioSource*>(c.get()) ? 1 : 0;
        if (players < 2) manager->object().add<AudioSource>();
    }
    game.frames(1);
    return true;
}

std::string serviceObjects() {
    return R"(
  {"name": "GameController", "components": [{"type": "GameController"}]},
  {"name": "SoundManager", "components": [
      {"type": "SoundManager", "btnSound": "click", "wrongSound": "wrong", "introMusic": "music"},
      {"type": "AudioSource", "volume": 0.5, "loop": true}]},
  {"name": "Effects", "components": [{"type": "CoroutineUtility"}]},
  {"name": "Main Camera", "components": [{"type": "Camera"}]})";
}

std::string sceneWithServices(const std::string& objects) {
    return R"({"objects": [)" + serviceObjects() + ",\n" + objects + "]}";
}

namespace {
using nlohmann::json;

json rectangle(float width, float height) { return {{"type", "RectTransform"}, {"size", {width, height}}}; }

json button(const std::string& target, const std::string& component, const std::string& operation) {
    return {{"type", "Button"},
            {"onClick", {{{"target", target}, {"component", component}, {"operation", operation}}}}};
}

json levelButton(int level) {
    json press = button("Canvas", "MainMenu", "ChangeScene");
    press["onClick"][0]["argument"] = level;
    int column = (level - 1) % 3, row = (level - 1) / 3;
    return {{"name", "L" + std::to_string(level)},
            {"position", {-300 + 300 * column, 700 - 150 * row}},
            {"components", {rectangle(120, 120), {{"type", "Image"}, {"sprite", "level"}}, press}}};
}

json toggle(const std::string& name, float x, const std::string& operation) {
    json press = button("Canvas/Settings", "Settings", operation);
    press["transition"] = "spriteSwap";
    return {{"name", name},
            {"position", {x, 0}},
            {"components", {rectangle(200, 200), {{"type", "Image"}}, press}}};
}

json settingsPopUp() {
    json settings = {{"type", "Settings"},
                     {"soundNormal", {"sound_on", "sound_off"}},
                     {"soundPressed", {"sound_on_held", "sound_off_held"}},
                     {"musicNormal", {"music_on", "music_off"}},
                     {"musicPressed", {"music_on_held", "music_off_held"}},
                     {"soundObj", "Canvas/Settings/BG/Sound"},
                     {"musicObj", "Canvas/Settings/BG/Music"}};
    json close = {
        {"name", "Close"},
        {"position", {0, -300}},
        {"components",
         {rectangle(200, 100), {{"type", "Image"}}, button("Canvas/Settings", "Settings", "Menu")}}};
    json bg = {
        {"name", "BG"},
        {"components", {rectangle(800, 800), {{"type", "Image"}}}},
        {"children", {toggle("Sound", -200, "ToggleSound"), toggle("Music", 200, "ToggleMusic"), close}}};
    json full = {{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}};
    return {
        {"name", "Settings"},
        {"active", false},
        {"components", {full, {{"type", "Image"}, {"raycastTarget", false}}, settings, {{"type", "PopUp"}}}},
        {"children", {bg}}};
}
}  // namespace

std::string menuCanvas() {
    json levels = json::array(), children = json::array();
    for (int k = 1; k <= 30; ++k) {
        levels.push_back("Canvas/L" + std::to_string(k));
        children.push_back(levelButton(k));
    }
    children.push_back(settingsPopUp());
    json menu = {{"type", "MainMenu"},
                 {"lockSprite", "lock"},
                 {"settingPanel", "Canvas/Settings"},
                 {"allLevels", levels}};
    json scaler = {
        {"type", "CanvasScaler"}, {"referenceResolution", {1080, 1920}}, {"matchWidthOrHeight", 0}};
    return json{{"name", "Canvas"},
                {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}, scaler, menu}},
                {"children", children}}
        .dump();
}

void writeMenuSprites(TempContent& content) {
    for (const char* name : {"lock", "level", "sound_on", "sound_off", "sound_on_held", "sound_off_held",
                             "music_on", "music_off", "music_on_held", "music_off_held"})
        writeSprite(content, name);
}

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
