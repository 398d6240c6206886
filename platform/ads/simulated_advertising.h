// A provider of our own that behaves like a real advertising network: a rewarded video becomes
// ready some seconds after initialisation and after each show; a shown video ends with a result
// that reaches the game on the main thread, in the next frame. The headless runner steers it
// (`ads ready`, `ads next`).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ads/advertising.h"

namespace sd {

struct AdvertisingSettings {
    std::string gameId;
    float rewardedReadyAfter = 5;  // seconds after initialisation and after each show
};

class SimulatedAdvertising : public AdvertisingService {
public:
    // `report` hears what a player would see: "interstitial", "rewarded PLACEMENT RESULT".
    SimulatedAdvertising(AdvertisingSettings settings, std::function<void(const std::string&)> report);

    void initialize(const std::string& gameId, bool testMode) override;
    bool isReady(const std::string& placement) override;
    void show() override;
    void show(const std::string& placement, ShowOptions options) override;

    // Advances the provider's clock and delivers a finished video's result; called once a frame,
    // before the game's frame, on the main thread.
    void update(float deltaTime);

    void overrideReady(std::optional<bool> ready) { readyOverride_ = ready; }
    void setNextResult(ShowResult result) { nextResult_ = result; }
    bool initialized() const { return initialized_; }
    const std::string& gameId() const { return gameId_; }

private:
    AdvertisingSettings settings_;
    std::function<void(const std::string&)> report_;
    bool initialized_ = false;
    std::string gameId_;
    float untilReady_ = 0;
    std::optional<bool> readyOverride_;
    ShowResult nextResult_ = ShowResult::Finished;
    std::optional<std::pair<ShowResult, ShowOptions>> pending_;
};

}  // namespace sd
