#include "tests/content/shown_scene.h"

#include "menus/main_menu.h"
#include "platform/content/file_bytes.h"
#include "platform/json/json_parser.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "progress/game_controller.h"

namespace sd::test {

std::vector<std::string> buildScenes() {
    std::optional<std::string> text = readFileBytes(std::string(SPOTDIFF_CONTENT_DIR) + "/build.json");
    JsonValue build = text ? JsonParser::parse(*text, 4).value : JsonValue();
    std::vector<std::string> scenes;
    for (const JsonValue& scene : build["scenes"].elements()) scenes.push_back(scene.asString());
    return scenes;
}

const std::vector<ScreenSize>& checkedSizes() {
    static const std::vector<ScreenSize> sizes = {{1080, 2340}, {1080, 1920}, {1536, 2048}, {1600, 1920},
                                                  {1125, 2436}, {1200, 1920}, {1920, 1080}, {2520, 1080}};
    return sizes;
}

std::string toString(ScreenSize size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

bool isPlayScene(const std::string& scene) { return scene.rfind("GamePlay", 0) == 0; }

std::string playSceneFor(ScreenSize size) {
    return MainMenu::playSceneFor(static_cast<float>(size.height) / static_cast<float>(size.width));
}

std::unique_ptr<TestGame> showScene(const std::string& scene, ScreenSize size, int level) {
    Screen screen{size.width,
                  size.height,
                  {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)},
                  false};
    auto game = std::make_unique<TestGame>(SPOTDIFF_CONTENT_DIR, screen);
    if (!game->start()) return nullptr;
    if (GameController::Instance) GameController::Instance->SetCurrentLevelClicked(level);
    if (scene != buildScenes().front() && !game->load(scene)) return nullptr;
    game->frames(3);
    return game;
}

std::string errorLines(const TestGame& game) {
    std::string errors;
    for (const std::string& line : game.lines())
        if (line.rfind("error ", 0) == 0) errors += line + "\n";
    return errors;
}

Rect canvasUnits(const SceneObject& object) {
    const SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    const Canvas* canvas = root->get<Canvas>();
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    Rect r = object.rect()->screenRect();
    return {r.x / scale, r.y / scale, r.width / scale, r.height / scale};
}

}  // namespace sd::test
