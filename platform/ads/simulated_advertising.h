// A provider of our own that behaves like a real advertising network, so the game is complete and
// a real network can be plugged in behind the same interface:
//   - a rewarded video becomes ready some seconds after initialisation and after each show;
//   - the interstitial is a full-screen card whose "AdClose" button takes taps after a short wait;
//   - the rewarded video is a full-screen card counting down its length, with an "AdSkip" button:
//     watched to the end it is finished, skipped it is skipped; a provider that cannot show fails;
//   - while a card is up it covers the game and takes the pointer; the game stands still under it
//     (App does not run the game's frames), as a phone pauses an app behind a full-screen ad;
//   - results reach the game on the main thread, in the provider's update before the game's frame.
// The cards are scenes of their own ("AdInterstitial", "AdRewarded") in a small world of their own.
// The headless runner steers it: `ads ready on|off` overrides the readiness, and `ads next RESULT`
// decides the next rewarded video at once, without a card.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/advertising.h"
#include "platform/scene/component_registry.h"
#include "platform/services/screen.h"
#include "platform/services/pointer_state.h"
#include "platform/scene/world.h"

namespace sd {

class Log;
class Resources;
class SceneLoader;

struct AdvertisingSettings {
    float rewardedReadyAfter = 5;      // seconds after initialisation and after each show
    float interstitialCloseAfter = 3;  // the interstitial's wait before it can be closed (at most 5)
    float rewardedVideoLength = 5;     // the rewarded video's length in seconds
};

class SimulatedAdvertising : public AdvertisingProvider {
public:
    // `report` hears what a player would see: "interstitial", "rewarded PLACEMENT RESULT".
    SimulatedAdvertising(AdvertisingSettings settings, WorldServices services,
                         std::function<void(const std::string&)> report);
    ~SimulatedAdvertising() override;

    void initialize(const std::string& gameId, bool testMode) override;
    bool isReady(const std::string& placement) override;
    void show() override;
    void show(const std::string& placement, ShowOptions options) override;

    // One frame of the provider: its clock, the card on screen with the frame's pointer, and the
    // result of a video that has ended.
    void update(float deltaTime, const Screen& screen, const PointerState& pointer) override;
    bool showing() const override { return card_ != nullptr; }
    // The card's world while a card is up (for drawing and for the runner's paths), else null.
    World* cardWorld() const override;
    double secondsUntilDue() const override;

    void overrideReady(std::optional<bool> ready) { readyOverride_ = ready; }
    void decideNextResult(ShowResult result) { decided_ = result; }
    bool initialized() const { return initialized_; }
    const std::string& gameId() const { return gameId_; }

private:
    struct Card;
    void open(const std::string& scene, float videoLength, ShowOptions options);
    void finish(ShowResult result, ShowOptions options, const std::string& placement);

    AdvertisingSettings settings_;
    WorldServices services_;
    std::function<void(const std::string&)> report_;
    ComponentRegistry registry_;
    bool initialized_ = false;
    std::string gameId_;
    float untilReady_ = 0;
    std::optional<bool> readyOverride_;
    std::optional<ShowResult> decided_;
    std::unique_ptr<Card> card_;
    Screen screen_;  // the last frame's: a card opens laid out for it
    // A result decided at once waits for the next update, so it arrives between frames like any other.
    std::optional<std::pair<ShowResult, ShowOptions>> pending_;
};

}  // namespace sd
