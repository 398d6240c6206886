// A game for tests: the real engine and game on a virtual screen with a fixed frame time of 1/60 s,
// preferences in memory, and every line the game reports collected (as the headless runner prints
// them, without the time): "info TEXT", "error TEXT", "audio start CLIP \"PLAYER\"", "scene NAME",
// "url ADDRESS", "ads interstitial", "ads rewarded PLACEMENT RESULT".
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/app/app.h"
#include "platform/backends/common/local_jobs.h"
#include "platform/base/log.h"

namespace sd::test {

// A content folder made for one test: files written from strings, removed afterwards. Sprites,
// sounds, fonts and animations can be borrowed from the built game's content.
class TempContent {
public:
    TempContent();
    ~TempContent();
    TempContent& file(const std::string& relativePath, const std::string& text);
    // Links a file or folder of the built content (e.g. "fonts", "sprites/UI") into this one.
    TempContent& borrow(const std::string& relativePath);
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

class TestGame : public Log, public WorldObserver, public Platform {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit TestGame(std::string contentDir = SPOTDIFF_CONTENT_DIR, Screen screen = {},
                      std::map<std::string, int> prefs = {},
                      std::function<void(ComponentRegistry&)> registerMore = {});
    // Loads a scene now and runs its first frame.
    bool load(const std::string& scene);
    // Starts with the build's first scene and runs its first frame.
    bool start();
    void frames(int n = 1);
    // Runs frames until `seconds` more of game time have passed.
    void wait(float seconds);
    // Press in one frame and release in the next, at screen pixels with the origin top left.
    void tap(float x, float y);
    // Taps the centre of the object's rectangle.
    void tapObject(const SceneObject& object);
    void pointerFrame(PointerState pointer);
    // The screen from the next frame on, as when a window is resized.
    void resize(Screen screen) { screen_ = screen; }
    // From now on each frame is handed to a backend that draws nothing, as a window's would be:
    // App::framesDrawn() counts those that looked different, lastFrameDrawn() tells of the last.
    void drawFrames() { drawing_ = true; }
    bool lastFrameDrawn() const { return lastDrawn_; }

    App& app() { return *app_; }
    World& world() { return app_->world(); }
    PreferenceStore& prefs() { return app_->prefs(); }
    SceneObject* find(const std::string& runnerPath);  // see object_path.h
    template <class T>
    T* behaviour() {
        return world().findObjectOfType<T>();
    }

    // Lines since the last call, and whether one equals `line`.
    std::vector<std::string> takeLines();
    bool saw(const std::string& line) const;
    int count(const std::string& line) const;
    const std::vector<std::string>& lines() const { return lines_; }
    void clearLines() { lines_.clear(); }

    void write(LogLevel level, std::string_view text) override;
    void audioEvent(AudioEvent event, const std::string& clip, const std::string& player) override;
    void sceneLoaded(const std::string& name) override;
    void openUrl(const std::string& address) override;
    // The game's work (the puzzle of the day) done at once, as the headless runner does it.
    Jobs* jobs() override { return &jobs_; }
    // Content still streaming in, as in a browser: the share arrived, and the scenes not yet there.
    float contentArrived() const override { return contentArrived_; }
    bool sceneContentReady(const std::string& scene) const override {
        return !scenesOnTheirWay_.count(scene);
    }
    void setContentArrived(float share, std::set<std::string> scenesOnTheirWay) {
        contentArrived_ = share;
        scenesOnTheirWay_ = std::move(scenesOnTheirWay);
    }

private:
    Screen screen_;
    bool drawing_ = false;
    bool lastDrawn_ = false;
    std::vector<std::string> lines_;  // before the game, which may still report while it ends
    float contentArrived_ = 1;
    std::set<std::string> scenesOnTheirWay_;
    std::unique_ptr<App> app_;
    LocalJobs jobs_;
};

}  // namespace sd::test
