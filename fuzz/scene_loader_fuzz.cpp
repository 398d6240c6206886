// A scene file's bytes loaded into the world with the engine's components registered, the way the
// game loads its scenes: the loader builds it whole or names what is wrong; a built scene then runs
// a few frames, a press and a release included, and is drawn on a small screen. Nothing may crash,
// read out of bounds or overflow, whatever the file says. The content folder around the scene
// holds a template, an animation and a sprite for the scene to use, and templates that reach the
// loader's limits: Fan0 to Fan20, each holding two copies of the next (Fan0 alone would be two
// million objects), and Deep, 60 levels of objects.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/app/app.h"
#include "platform/draw/png.h"
#include "platform/draw/rasterizer.h"
#include "platform/scene/world.h"
#include "platform/testing/null_platform.h"
#include "platform/testing/recording_log.h"

namespace {

constexpr int kScreenWidth = 48;
constexpr int kScreenHeight = 80;
constexpr float kFrame = 1.0f / 60.0f;

const char* kTemplate = R"({"name": "Box", "components": [{"type": "RectTransform", "size": [20, 10]},
    {"type": "Image", "sprite": "Dot", "color": "#80ff80"}, {"type": "Button"}, {"type": "Animator",
    "controller": "Blink"}], "children": [{"name": "Label", "components": [{"type": "RectTransform"},
    {"type": "Text", "text": "Box"}]}]})";

const char* kAnimation = R"({"default": "blink", "clips": {"blink": {"duration": 0.5, "loop": true,
    "tracks": [{"path": "", "property": "alpha", "keys": [[0, 1], [0.25, 0.2], [0.5, 1]]},
               {"path": "Label", "property": "scale", "keys": [[0, [1, 1, 1]], [0.5, [2, 2, 1]]]}]}},
    "triggers": {"press": "blink"}})";

void writeLimitTemplates(const sd::fuzz::ScratchContent& made) {
    constexpr int kLastFan = 20;
    for (int k = 0; k <= kLastFan; ++k) {
        std::string next = R"({"prefab": "Fan)" + std::to_string(k + 1) + R"("})";
        made.write("prefabs/Fan" + std::to_string(k) + ".json",
                   R"({"name": "Fan", "children": [)" + (k < kLastFan ? next + "," + next : "") + "]}");
    }
    std::string deep = R"({"name": "Deep"})";
    for (int level = 1; level < 60; ++level) deep = R"({"name": "Deep", "children": [)" + deep + "]}";
    made.write("prefabs/Deep.json", deep);
}

const sd::fuzz::ScratchContent& content() {
    static const sd::fuzz::ScratchContent folder = [] {
        sd::fuzz::ScratchContent made;
        made.write("settings.json", R"({"advertisingGameId": "1234567"})");
        made.write("prefabs/Box.json", kTemplate);
        made.write("animations/Blink.json", kAnimation);
        writeLimitTemplates(made);
        sd::writePng(made.dir() + "/sprites/Dot.png", sd::filledCanvas(2, 2, 0xff8040ffu));
        return made;
    }();
    return folder;
}

sd::Screen smallScreen() {
    sd::Screen screen;
    screen.width = kScreenWidth;
    screen.height = kScreenHeight;
    screen.safeArea = {0, 0, kScreenWidth, kScreenHeight};
    return screen;
}

void frame(sd::App& app, sd::PointerState pointer) {
    app.world().setPointer(pointer);
    app.frame(kFrame);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    content().write("scenes/Fuzz.json", std::string_view(reinterpret_cast<const char*>(data), size));
    sd::RecordingLog log;
    sd::NullPlatform platform;
    sd::App app(sd::fuzz::gameOver(content().dir(), log, platform));
    app.world().setScreen(smallScreen());
    std::size_t errorsBefore = log.errors().size();
    std::unique_ptr<sd::Scene> scene = app.loader().loadScene("Fuzz");
    sd::fuzz::check(scene || log.errors().size() > errorsBefore, "a scene that is not built says why");
    if (!scene) return 0;
    app.world().adopt(scene->roots());
    sd::Vec2 middle{kScreenWidth / 2.0f, kScreenHeight / 2.0f};
    frame(app, {});
    frame(app, {true, true, false, middle});
    frame(app, {false, false, true, middle});
    frame(app, {});
    sd::Canvas8 screen = sd::filledCanvas(kScreenWidth, kScreenHeight, 0xff000000u);
    sd::rasterize(app.drawList(), app.resources().textures(), screen);
    return 0;
}
