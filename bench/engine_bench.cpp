// The engine's own cost per frame: a 300-object UI scene stepped with no input, its scene file
// loaded, and its draw list built; and the game's largest content file read as JSON.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/app/app.h"
#include "platform/content/content_files.h"
#include "platform/base/file_bytes.h"
#include "platform/json/json_parser.h"
#include "platform/content/resources.h"
#include "platform/store/memory_storage.h"
#include "platform/testing/null_platform.h"
#include "platform/testing/recording_log.h"

namespace {

// 300 objects: a canvas with 30 panels of 9 images and a text each, every panel with a sparkle
// emitter so a frame has engine work to do.
std::string uiScene() {
    std::string panels;
    for (int p = 0; p < 30; ++p) {
        std::string items;
        for (int i = 0; i < 9; ++i) {
            items += std::string(i ? "," : "") + R"({"name": "Item)" + std::to_string(i) +
                     R"(", "position": [)" + std::to_string(i * 40 - 160) +
                     R"(, 0], "components": [{"type": "RectTransform", "size": [36, 36]},
                     {"type": "Image", "color": "#ffcc88"}]})";
        }
        panels +=
            std::string(p ? "," : "") + R"({"name": "Panel)" + std::to_string(p) + R"(", "position": [0, )" +
            std::to_string(p * 60 - 900) + R"(], "components": [{"type": "RectTransform", "size": [1000, 50]},
                  {"type": "Image", "color": "#223355"}, {"type": "ParticleSystem", "emissionRate": 20}], "children": [)" +
            items +
            R"(, {"name": "Label", "components": [{"type": "RectTransform", "size": [200, 50]}, {"type": "Text", "text": "Panel"}]}]})";
    }
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "CanvasScaler", "referenceResolution": [1080, 1920]}], "children": [)" +
           panels + "]}]}";
}

struct Fixture {
    sd::RecordingLog log{sd::RecordingLog::Echo::Errors};
    sd::NullPlatform platform;
    std::string dir = (std::filesystem::temp_directory_path() / "spotdiff-engine-bench").string();
    std::unique_ptr<sd::App> app;

    Fixture() {
        std::filesystem::create_directories(dir + "/scenes");
        std::ofstream(dir + "/scenes/Ui.json") << uiScene();
        std::filesystem::create_directories(dir + "/fonts");
        std::error_code noFont;  // without the built font the texts draw nothing, which the figures say
        std::filesystem::copy_file(SPOTDIFF_CONTENT_DIR "/fonts/Quicksand-Bold.ttf",
                                   dir + "/fonts/Quicksand-Bold.ttf",
                                   std::filesystem::copy_options::overwrite_existing, noFont);
        sd::AppConfig config;
        config.contentDir = dir;
        config.media = sd::contentFiles(dir);
        config.storage = std::make_unique<sd::MemoryStorage>();
        config.log = &log;
        config.platform = &platform;
        app = std::make_unique<sd::App>(std::move(config));
        app->world().loadSceneNow("Ui");
        app->frame(1.0f / 60);
    }
};

void FrameStep(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) f.app->frame(1.0f / 60);
}
BENCHMARK(FrameStep)->Unit(benchmark::kMicrosecond);

void SceneLoad(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) f.app->world().loadSceneNow("Ui");
}
BENCHMARK(SceneLoad)->Unit(benchmark::kMicrosecond);

void DrawListBuild(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) benchmark::DoNotOptimize(f.app->world().buildDrawList().vertices.size());
}
BENCHMARK(DrawListBuild)->Unit(benchmark::kMicrosecond);

// The level table, the largest of the content's JSON files (16 KB: thirty levels of five areas).
void LevelTableParse(benchmark::State& state) {
    const std::string text = sd::readFileBytes(SPOTDIFF_CONTENT_DIR "/levels.json").value_or("");
    for (auto _ : state) {
        sd::JsonDocument table = sd::JsonParser::parse(text, sd::Resources::kDeepestJson);
        benchmark::DoNotOptimize(table.value["levels"].size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(LevelTableParse)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
