// The play screen's cost: one whole level played headless on the game's own play scene (two
// minutes at 60 frames a second, with finds and wrong taps, to the level-failed pop-up), and the
// scene's frame step while the clock runs.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "game_components.h"
#include "gameplay/game_play.h"
#include "platform/app/app.h"
#include "platform/content/content_files.h"
#include "platform/scene/object.h"
#include "platform/store/memory_storage.h"
#include "platform/ui/rect_transform.h"
#include "progress/game_controller.h"
#include "platform/testing/null_platform.h"
#include "platform/testing/recording_log.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Game {
    sd::RecordingLog log{sd::RecordingLog::Echo::Errors};
    sd::NullPlatform platform;
    std::unique_ptr<sd::App> app;

    Game() {
        sd::AppConfig config;
        config.contentDir = SPOTDIFF_CONTENT_DIR;
        config.media = sd::contentFiles(SPOTDIFF_CONTENT_DIR);
        config.storage = std::make_unique<sd::MemoryStorage>();
        config.log = &log;
        config.platform = &platform;
        config.registerGame = sd::registerGameComponents;
        app = std::make_unique<sd::App>(std::move(config));
        // The menu brings the controller and the sound manager, as in a run.
        app->world().loadSceneNow("MainMenu");
        app->frame(kFrame);
        sd::GameController::Instance->GetLevelUnlocked();
        sd::GameController::Instance->SetCurrentLevelClicked(1);
    }

    void startLevel() {
        sd::GameController::Instance->adsCounter = 0;  // no interstitial halts the board
        app->world().loadSceneNow("GamePlay");
    }

    void frame(sd::PointerState pointer = {}) {
        app->world().setPointer(pointer);
        app->frame(kFrame);
    }

    void tap(sd::Vec2 screen) {
        frame({true, true, false, screen});
        frame({false, false, true, screen});
    }

    sd::Vec2 centreOf(const std::string& path) {
        sd::SceneObject* play =
            app->world().forEachObject([](sd::SceneObject& o) { return o.name() == "GamePlay"; });
        sd::Rect r = play->find(path)->rect()->screenRect();
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
};

// Two minutes of play: four finds and two wrong taps spread over the level, which then runs out
// of time and opens the level-failed pop-up.
void WholeLevel(benchmark::State& state) {
    Game game;
    for (auto _ : state) {
        game.startLevel();
        int frames = 0;
        for (int k = 0; k < 4; ++k) {
            for (int i = 0; i < 600; ++i, ++frames) game.frame();
            game.tap(game.centreOf("Top/Diff" + std::to_string(k)));
            frames += 2;
        }
        for (int i = 0; i < 2; ++i) {
            game.tap({60, 1000});  // the bottom picture's left edge: no difference there
            frames += 2;
        }
        for (; frames < 120 * 60; ++frames) game.frame();
    }
}
BENCHMARK(WholeLevel)->Unit(benchmark::kMillisecond);

void PlaySceneFrameStep(benchmark::State& state) {
    Game game;
    game.startLevel();
    game.frame();
    sd::GamePlay* board = game.app->world().findObjectOfType<sd::GamePlay>();
    for (auto _ : state) {
        game.frame();
        if (board->seconds < 10) board->seconds = 120;  // every measured frame is one of play
    }
}
BENCHMARK(PlaySceneFrameStep)->Unit(benchmark::kMicrosecond);

// A second of each screen as a window sees it: every frame handed to a backend that draws nothing,
// which is given only the frames that look different. Counted: the frames drawn in that second and
// the draw calls (commands) of the screen's draw list. Timed: the second's frames, the comparison
// of each with the last one drawn included.
void SecondOfScreen(benchmark::State& state) {
    Game game;
    const auto screen = static_cast<int>(state.range(0));
    const std::function<void(const sd::DrawList&)> drawNothing = [](const sd::DrawList&) {};
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) game.app->frame(kFrame, drawNothing);
    };
    if (screen > 0) {
        game.startLevel();
        frames(7 * 60);  // the level's opening and the hint button's coming
    }
    if (screen == 2) {
        game.app->world().findObjectOfType<sd::GamePlay>()->ShowPauseMenu();
        frames(2 * 60);
    }
    std::uint64_t drawn = 0;
    for (auto _ : state) {
        std::uint64_t before = game.app->framesDrawn();
        frames(60);
        drawn = game.app->framesDrawn() - before;
        if (screen == 1 && game.app->world().findObjectOfType<sd::GamePlay>()->seconds < 10) {
            state.PauseTiming();
            game.startLevel();
            frames(7 * 60);
            state.ResumeTiming();
        }
    }
    state.counters["frames_drawn"] = static_cast<double>(drawn);
    state.counters["draw_calls"] = static_cast<double>(game.app->drawList().commands.size());
    state.SetLabel(screen == 0   ? "the level select"
                   : screen == 1 ? "level 1, its clock running"
                                 : "level 1 paused");
}
BENCHMARK(SecondOfScreen)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
