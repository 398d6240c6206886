// An animation file's bytes as the engine reads them: the controller is built or named as broken,
// and a built one plays - its default clip and every trigger it names - on a small tree of UI
// objects for a second and a half of frames. Nothing may crash or overflow, whatever the tracks
// and keys say.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/anim/animator.h"
#include "platform/app/app.h"
#include "platform/json/json_parser.h"
#include "platform/content/resources.h"
#include "platform/scene/world.h"
#include "platform/testing/null_platform.h"
#include "platform/testing/recording_log.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerTrigger = 30;

// The animated object "Animated" with children at the paths tracks name most.
const char* kScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"},
    {"type": "Canvas"}], "children": [{"name": "Animated", "components": [{"type": "RectTransform",
    "size": [40, 40]}, {"type": "Image"}, {"type": "Animator", "controller": "Fuzz"}], "children": [
    {"name": "Mark", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "text": "x"}]}]}]}]})";

const sd::fuzz::ScratchContent& content() {
    static const sd::fuzz::ScratchContent folder = [] {
        sd::fuzz::ScratchContent made;
        made.write("settings.json", R"({"advertisingGameId": "1234567"})");
        made.write("scenes/Animated.json", kScene);
        return made;
    }();
    return folder;
}

void play(sd::App& app, int frames) {
    for (int i = 0; i < frames; ++i) app.frame(kFrame);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    content().write("animations/Fuzz.json", bytes);
    sd::RecordingLog log;
    sd::NullPlatform platform;
    sd::App app(sd::fuzz::gameOver(content().dir(), log, platform));
    sd::fuzz::check(app.world().loadSceneNow("Animated"), "the scene around the animation loads");
    sd::Animator* animator = app.world().findObjectOfType<sd::Animator>();
    sd::fuzz::check(animator != nullptr, "the scene has its animator");
    animator->setEnabled(true);
    play(app, kFramesPerTrigger);
    sd::JsonValue json = sd::JsonParser::parse(bytes, sd::Resources::kDeepestJson).value;
    for (const auto& [trigger, clip] : json["triggers"].members()) {
        animator->setTrigger(trigger);
        play(app, kFramesPerTrigger);
    }
    app.drawList();
    return 0;
}
