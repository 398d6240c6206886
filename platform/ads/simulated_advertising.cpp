#include "platform/ads/simulated_advertising.h"

namespace sd {

const char* toString(ShowResult result) {
    switch (result) {
    case ShowResult::Finished: return "finished";
    case ShowResult::Skipped: return "skipped";
    case ShowResult::Failed: return "failed";
    }
    return "?";
}

SimulatedAdvertising::SimulatedAdvertising(AdvertisingSettings settings,
                                           std::function<void(const std::string&)> report)
    : settings_(std::move(settings)), report_(std::move(report)) {}

void SimulatedAdvertising::initialize(const std::string& gameId, bool testMode) {
    (void)testMode;  // the simulation shows the same cards either way
    initialized_ = true;
    gameId_ = gameId;
    untilReady_ = settings_.rewardedReadyAfter;
}

bool SimulatedAdvertising::isReady(const std::string& placement) {
    if (placement != "rewardedVideo" || !initialized_ || pending_) return false;
    return readyOverride_.value_or(untilReady_ <= 0);
}

void SimulatedAdvertising::show() {
    if (report_) report_("interstitial");
}

void SimulatedAdvertising::show(const std::string& placement, ShowOptions options) {
    ShowResult result = initialized_ && placement == "rewardedVideo" ? nextResult_ : ShowResult::Failed;
    nextResult_ = ShowResult::Finished;
    pending_ = std::make_pair(result, std::move(options));
    untilReady_ = settings_.rewardedReadyAfter;
    if (report_) report_(std::string("rewarded ") + placement + " " + toString(result));
}

void SimulatedAdvertising::update(float deltaTime) {
    if (initialized_ && untilReady_ > 0) untilReady_ -= deltaTime;
    if (!pending_) return;
    auto [result, options] = std::move(*pending_);
    pending_.reset();
    if (options.resultCallback) options.resultCallback(result);
}

}  // namespace sd
