// What every backend sets up the same way: the resources of a content folder, the preference
// store, the advertising service, the world and its scene loader, with the game's components
// registered. A backend adds its screen, input, drawing and sound around it and calls frame().
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/card_pointer_guard.h"
#include "platform/ads/simulated_advertising.h"
#include "platform/content/resources.h"
#include "platform/draw/frame_changes.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/scene_loader.h"
#include "platform/store/preference_store.h"
#include "platform/scene/world.h"

namespace sd {

struct AppConfig {
    std::string contentDir;
    // The sprites' pixels and the clips' samples: contentFiles(contentDir), but in a browser.
    MediaSource media;
    std::unique_ptr<PreferenceStorage> storage;
    Log* log = nullptr;
    Platform* platform = nullptr;
    WorldObserver* observer = nullptr;  // may be null
    // The advertising provider, made with the services it may use; when empty, the simulated one,
    // which reports what a player would see to `adsReport` (may be empty).
    std::function<std::unique_ptr<AdvertisingProvider>(const WorldServices&)> advertising;
    std::function<void(const std::string&)> adsReport;
    std::function<void(ComponentRegistry&)> registerGame;  // the game's behaviours
};

class App {
public:
    explicit App(AppConfig config);
    ~App();

    // Loads the first scene of the build; false (after error lines) when there is none to load.
    bool start();
    // One frame: the advertising service, then the game's world - unless an advertisement card
    // covers it, which pauses the game (its clock, routines and delayed calls stand still). The
    // game does not hear the touches a card takes (CardPointerGuard).
    // `draw` is handed the frame's draw list only when the frame looks different from the last one
    // it was handed (see FrameChanges): true when it was, and the backend has a frame to present.
    bool frame(float deltaTime, const std::function<void(const DrawList&)>& draw = {});
    // What the screen shows now: the game, and over it an advertisement card when one is up.
    const DrawList& drawList();
    // What the backend showed is lost (a window exposed or resized): the next frame is drawn.
    void redraw() { changes_.forget(); }
    // The frames handed to `draw` so far, and where on the screen the last one differs from the
    // one before it (see FrameChanges::changedArea), for a backend that keeps its last picture.
    std::uint64_t framesDrawn() const { return changes_.count(); }
    const ClipRect& changedArea() const { return changes_.changedArea(); }
    // How long, in seconds, the backend may wait for input before the next frame: 0 while the
    // picture moves (the last frame drawn something new, an animation plays, the pointer is held) or
    // something is due now; else the time until the game or the advertising service has something
    // due (infinity when neither has). A frame run earlier, for input, does no harm.
    double secondsUntilDue() const;

    World& world() { return *world_; }
    Resources& resources() { return resources_; }
    PreferenceStore& prefs() { return prefs_; }
    AdvertisingProvider& ads() { return *ads_; }
    // The simulated provider, for the runner and the tests to steer; null when another one is used.
    SimulatedAdvertising* simulatedAds() { return simulated_; }
    SceneLoader& loader() { return *loader_; }
    const std::vector<std::string>& scenes() const { return scenes_; }

private:
    Log& log_;
    Resources resources_;
    PreferenceStore prefs_;
    std::unique_ptr<AdvertisingProvider> ads_;
    SimulatedAdvertising* simulated_ = nullptr;
    ComponentRegistry registry_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneLoader> loader_;  // after the world: its templates hold components of the world
    std::vector<std::string> scenes_;
    CardPointerGuard cardGuard_;
    DrawList frameList_;
    FrameChanges changes_;
    bool changedLastFrame_ = true;
};

}  // namespace sd
