/*
 * Wires the parts together and runs their frames. The provider is made before the world that takes
 * it, and the world before the loader that builds its scenes. In each frame the provider updates
 * first, and whether its card is up decides if the world runs. Either way the backend gets a
 * picture only when it changed, and that result also feeds how long it may wait.
 */
#include "platform/app/app.h"

#include <algorithm>
#include <cstdlib>

#include "platform/components/engine_components.h"
#include "platform/json/json_value.h"
#include "platform/base/log.h"
#include "platform/ui/canvas_ui.h"

namespace sd {

namespace {
// Starts from the struct's defaults, so a missing file, a missing key or a value isFloatNumber
// refuses leaves the default in place.
AdvertisingSettings advertisingSettings(Resources& resources) {
    AdvertisingSettings settings;
    const JsonValue* json = resources.json("settings.json");
    if (!json) return settings;
    auto number = [&](const char* key, float& out) {
        if (const JsonValue* found = json->find(key); found && isFloatNumber(*found)) out = found->asFloat();
    };
    number("rewardedReadyAfter", settings.rewardedReadyAfter);
    number("interstitialCloseAfter", settings.interstitialCloseAfter);
    number("rewardedVideoLength", settings.rewardedVideoLength);
    return settings;
}
}  // namespace

App::App(AppConfig config)
    : log_(*config.log), resources_(config.contentDir, std::move(config.media), *config.log),
      prefs_(std::move(config.storage), *config.log) {
    // The advertising slot is null because the provider is only now being made; the world gets its
    // own set of services below, with the provider in it.
    WorldServices adsServices{config.log, &prefs_, &resources_, nullptr, config.platform, nullptr};
    if (config.advertising) {
        ads_ = config.advertising(adsServices);
    } else {
        auto simulated = std::make_unique<SimulatedAdvertising>(advertisingSettings(resources_), adsServices,
                                                                std::move(config.adsReport));
        // The plain pointer is taken before ownership moves to ads_, and stays null with another
        // provider.
        simulated_ = simulated.get();
        ads_ = std::move(simulated);
    }
    registerEngineComponents(registry_);
    if (config.registerGame) config.registerGame(registry_);
    world_ = std::make_unique<World>(
        WorldServices{config.log, &prefs_, &resources_, ads_.get(), config.platform, config.observer});
    world_->setUi(std::make_unique<CanvasUi>(*world_));
    loader_ = std::make_unique<SceneLoader>(*world_, resources_, registry_);
    world_->setSceneBuilder([this](World&, const std::string& name) { return loader_->loadScene(name); });
    world_->setLayoutBuilder(
        [this](const std::string& name, bool landscape) { return loader_->loadScene(name, landscape); });
}

App::~App() {
    // The scenes end before the templates they were copied from, and both before the world.
    world_.reset();
    loader_.reset();
    // Whatever the game wrote without saving is kept when the run ends normally.
    prefs_.save();
}

bool App::start() {
    scenes_ = loader_->buildScenes();
    if (scenes_.empty()) {
        log_.error("No scene to start with in " + resources_.root() + "/build.json");
        return false;
    }
    return world_->loadSceneNow(scenes_.front());
}

bool App::frame(float deltaTime, const std::function<void(const DrawList&)>& draw) {
    bool drew = false;
    auto drawChanged = [&](const DrawList& list) {
        if (!changes_.differs(list, resources_.textures())) return;
        draw(list);
        drew = true;
    };
    // Read before and after the update, so the frame that opens a card and the one that closes it
    // both count as covered: the game's press is cancelled and the guard is told.
    bool cardUp = ads_->showing();
    ads_->update(deltaTime, world_->screen(), world_->pointer());
    cardUp = cardUp || ads_->showing();
    if (cardUp) world_->cancelPress();
    world_->setPointer(cardGuard_.forGame(world_->pointer(), cardUp));
    if (!ads_->showing()) {
        world_->frame(deltaTime, draw ? std::function<void(const DrawList&)>(drawChanged) : nullptr);
    } else if (draw) {
        // The world's frame is skipped under a card, so the list is built here for the card to
        // keep moving on screen.
        drawChanged(drawList());
    }
    changedLastFrame_ = drew;
    return drew;
}

double App::secondsUntilDue() const {
    // A frame that drew something new may be followed by another at once; only after an unchanged
    // one does the nearer of the two due times count.
    if (changedLastFrame_) return 0;
    return std::min(world_->secondsUntilDue(), ads_->secondsUntilDue());
}

const DrawList& App::drawList() {
    // The card is painted after the game so that it lies on top. The returned reference is to a
    // member that the next call overwrites.
    frameList_ = world_->buildDrawList();
    if (World* card = ads_->cardWorld()) paintWorld(*card, frameList_);
    return frameList_;
}

}  // namespace sd
