/*
 * Drives a whole game on a virtual screen to a chosen scene or view, with frames, waits and taps
 * on objects found by path, so that checks can look at what is laid out there. showScene starts a
 * game of its own and loads a scene by name, while reachView takes a game its caller has started
 * and walks through the menu and a level. Both need time to pass between steps, so the waits are
 * part of the route. A step that fails comes back as null from showScene and as text from
 * reachView.
 */
#include "tests/content/shown_scene.h"

#include "gameplay/game_play.h"
#include "menus/main_menu.h"
#include "platform/base/file_bytes.h"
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

// rfind from position 0 can match only at the very start, so this is a prefix test: a name with
// GamePlay further in does not count.
bool isPlayScene(const std::string& scene) { return scene.rfind("GamePlay", 0) == 0; }

std::string playSceneFor(ScreenSize size) {
    // Height over width, cast first because whole-number division would lose the shape: 1080x1920
    // gives 1.78 and 1920x1080 gives 0.56, not 1 and 0.
    return MainMenu::playSceneFor(static_cast<float>(size.height) / static_cast<float>(size.width));
}

std::unique_ptr<TestGame> showScene(const std::string& scene, ScreenSize size, int level) {
    // The safe area is the whole screen, so these scenes are laid out without a notch.
    Screen screen{size.width,
                  size.height,
                  {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)},
                  false};
    auto game = std::make_unique<TestGame>(SPOTDIFF_CONTENT_DIR, screen);
    if (!game->start()) return nullptr;
    // The level is chosen before the load, so the scene starts with it already set.
    if (GameController::Instance) GameController::Instance->SetCurrentLevelClicked(level);
    if (scene != buildScenes().front() && !game->load(scene)) return nullptr;
    game->frames(3);
    return game;
}

const char* name(View view) {
    switch (view) {
        case View::Splash:
            return "Splash";
        case View::Menu:
            return "Menu";
        case View::Settings:
            return "Settings";
        case View::Play:
            return "Play";
        case View::Pause:
            return "Pause";
        case View::LevelCompleted:
            return "LevelCompleted";
        case View::LevelFailed:
            return "LevelFailed";
        case View::MissedDifferences:
            return "MissedDifferences";
        case View::GameCompleted:
            return "GameCompleted";
        case View::RewardedCard:
            return "RewardedCard";
        case View::InterstitialCard:
            return "InterstitialCard";
    }
    return "";
}

std::string reachView(TestGame& game, View view) {
    // Gives an empty string when the object was found and tapped, otherwise the path that was
    // missing.
    auto tap = [&](const std::string& path) {
        SceneObject* object = game.find(path);
        if (object) game.tapObject(*object);
        return object ? std::string() : "no object at " + path;
    };
    // Has to return before the long wait below, which carries the game on from the splash to the
    // menu.
    if (view == View::Splash) {
        game.frames(3);
        return {};
    }
    // Stored before the wait, so the last level is already unlocked when the menu comes up.
    if (view == View::GameCompleted) game.prefs().setInt(GameController::LEVEL, levels::kCount);
    game.wait(3.5f);
    if (view == View::Menu) return {};
    if (view == View::Settings) {
        std::string missing = tap("SettingsButton");
        game.wait(1.5f);
        return missing;
    }
    std::string level = "Level" + std::to_string(view == View::GameCompleted ? levels::kCount : 1);
    if (std::string missing = tap(level); !missing.empty()) return missing;
    game.wait(1);
    auto* play = game.world().findObjectOfType<GamePlay>();
    if (!play) return "no play scene after a tap on " + level;
    if (view == View::Pause) {
        std::string missing = tap("TopPanel/Pause");
        game.wait(1.5f);
        return missing;
    }
    if (view == View::LevelCompleted || view == View::GameCompleted) {
        // Only the areas under Top are tapped, from Diff0 to Diff(TOTAL_MARKS - 1), and the first
        // absent one ends the walk.
        for (int k = 0; k < GamePlay::TOTAL_MARKS; ++k)
            if (std::string missing = tap("GamePlay/Top/Diff" + std::to_string(k)); !missing.empty())
                return missing;
        game.wait(6);
        return {};
    }
    if (view == View::RewardedCard) {
        // The video is made ready before the hint is tapped. A tap that lands but brings up no
        // card is reported as well.
        game.app().simulatedAds()->overrideReady(true);
        game.frames(2);
        std::string missing = tap("TopPanel/Hint");
        game.frames(2);
        return missing.empty() && !game.app().ads().cardWorld() ? "no video card after the hint" : missing;
    }
    if (view == View::InterstitialCard) {
        // Counts three level ends directly instead of playing three levels; the card is due at the
        // third.
        for (int end = 0; end < 3; ++end) GameController::Instance->ShowNormalAd();
        game.frames(2);
        return game.app().ads().cardWorld() ? "" : "no card at the third level end";
    }
    if (view == View::LevelFailed || view == View::MissedDifferences) {
        // Cuts the clock to one second, so the wait of five outlasts it and the failed panel comes
        // up; the missed differences are then reached from that panel.
        play->seconds = 1;
        game.wait(5);
        if (view == View::LevelFailed) return {};
        std::string missing = tap("LevelFailedPanel/BG/Show");
        game.frames(2);
        return missing;
    }
    return {};
}

std::string errorLines(const TestGame& game) {
    std::string errors;
    for (const std::string& line : game.lines())
        if (line.rfind("error ", 0) == 0) errors += line + "\n";
    return errors;
}

Rect canvasUnits(const SceneObject& object) {
    // The scale comes from the topmost ancestor alone. With a factor of 2, a rectangle 200 pixels
    // wide gives 100 units; without a canvas the pixels are returned unchanged. The object must
    // have a rect transform.
    const SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    const Canvas* canvas = root->get<Canvas>();
    float scale = canvas ? canvas->scaleFactor() : 1.0f;
    Rect r = object.rect()->screenRect();
    return {r.x / scale, r.y / scale, r.width / scale, r.height / scale};
}

}  // namespace sd::test
