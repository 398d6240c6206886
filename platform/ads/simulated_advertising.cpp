/*
 * Plays advertisements as small scenes, each in a world of its own that update steps with the
 * frame's screen and pointer. A card's end is first noted on the card, then update takes the card
 * down and, for a rewarded video, stores the result as pending. A later update hands that result
 * to the game's callback, so the callback never runs inside show. The wait for the next rewarded
 * video runs on the same updates, once initialize has been called.
 */
#include "platform/ads/simulated_advertising.h"

#include <limits>

#include "platform/ads/ad_card.h"
#include "platform/base/log.h"
#include "platform/components/engine_components.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/canvas_ui.h"

namespace sd {

const char* toString(ShowResult result) {
    switch (result) {
        case ShowResult::Finished:
            return "finished";
        case ShowResult::Skipped:
            return "skipped";
        case ShowResult::Failed:
            return "failed";
    }
    return "?";
}

namespace {
constexpr const char* kRewardedPlacement = "rewardedVideo";
}  // namespace

struct SimulatedAdvertising::Card {
    std::unique_ptr<World> world;
    std::unique_ptr<SceneLoader> loader;  // after the world, so it goes first
    ShowOptions options;
    bool rewarded = false;
    std::optional<ShowResult> ended;
    // The world goes before the loader, since its scene and layout builders hold a raw pointer to
    // the loader.
    ~Card() {
        world.reset();
        loader.reset();
    }
};

SimulatedAdvertising::SimulatedAdvertising(AdvertisingSettings settings, WorldServices services,
                                           std::function<void(const std::string&)> report)
    : settings_(settings), services_(services), report_(std::move(report)) {
    registerEngineComponents(registry_);
    registry_.add<AdCard>();
    services_.ads = this;
}

SimulatedAdvertising::~SimulatedAdvertising() = default;

World* SimulatedAdvertising::cardWorld() const { return card_ ? card_->world.get() : nullptr; }

void SimulatedAdvertising::initialize(const std::string& gameId, bool testMode) {
    (void)testMode;  // the simulation shows the same cards either way
    initialized_ = true;
    gameId_ = gameId;
    untilReady_ = settings_.rewardedReadyAfter;
}

// An override replaces the timer alone: a card on screen, an undelivered result or an unknown
// placement still answers false.
bool SimulatedAdvertising::isReady(const std::string& placement) {
    if (placement != kRewardedPlacement || !initialized_ || showing() || pending_) return false;
    return readyOverride_.value_or(untilReady_ <= 0);
}

void SimulatedAdvertising::show() {
    if (!initialized_ || showing()) return;
    if (report_) report_("interstitial");
    open("AdInterstitial", 0, {});
}

void SimulatedAdvertising::show(const std::string& placement, ShowOptions options) {
    untilReady_ = settings_.rewardedReadyAfter;
    if (!initialized_ || placement != kRewardedPlacement || showing()) {
        finish(ShowResult::Failed, std::move(options), placement);
        return;
    }
    // A result decided beforehand answers one call without a card and is then used up.
    if (decided_) {
        ShowResult result = *decided_;
        decided_.reset();
        finish(result, std::move(options), placement);
        return;
    }
    open("AdRewarded", settings_.rewardedVideoLength, std::move(options));
    if (!showing()) finish(ShowResult::Failed, {}, placement);
}

// The card is built in a local and moved into card_ at the very end, so a scene that fails to load
// or has no AdCard leaves card_ as it was. The move keeps the raw pointers in the lambdas valid,
// because the Card and its loader stay where they are on the heap.
void SimulatedAdvertising::open(const std::string& scene, float videoLength, ShowOptions options) {
    auto card = std::make_unique<Card>();
    card->world = std::make_unique<World>(services_);
    card->world->setUi(std::make_unique<CanvasUi>(*card->world));
    card->loader = std::make_unique<SceneLoader>(*card->world, *services_.resources, registry_);
    card->world->setSceneBuilder(
        [loader = card->loader.get()](World&, const std::string& name) { return loader->loadScene(name); });
    card->world->setLayoutBuilder([loader = card->loader.get()](const std::string& name, bool landscape) {
        return loader->loadScene(name, landscape);
    });
    // The screen from the latest update, set before loading so the scene is built for it.
    card->world->setScreen(screen_);
    card->options = std::move(options);
    card->rewarded = videoLength > 0;
    if (!card->world->loadSceneNow(scene)) return;
    AdCard* ad = card->world->findObjectOfType<AdCard>();
    if (!ad) {
        services_.log->error("The advertisement card '" + scene + "' has no AdCard");
        return;
    }
    // The wait is capped: a setting of 8 gives 5 seconds, a setting of 3 stays 3.
    ad->closeAfter = std::min(settings_.interstitialCloseAfter, 5.0f);
    ad->videoLength = videoLength;
    // Records the result and no more, as this is called from within the card world's own frame,
    // where destroying that world would pull it from under the running code.
    ad->onEnd = [raw = card.get()](ShowResult result) { raw->ended = result; };
    card_ = std::move(card);
}

void SimulatedAdvertising::finish(ShowResult result, ShowOptions options, const std::string& placement) {
    if (report_) report_(std::string("rewarded ") + placement + " " + toString(result));
    pending_ = std::make_pair(result, std::move(options));
}

// A card counts down on screen and a result waits for the next frame; a video becomes ready on time.
double SimulatedAdvertising::secondsUntilDue() const {
    // With an override set the timer changes nothing the game can see, so it is not reported as
    // due.
    if (card_ || pending_) return 0;
    if (initialized_ && untilReady_ > 0 && !readyOverride_) return untilReady_;
    return std::numeric_limits<double>::infinity();
}

void SimulatedAdvertising::update(float deltaTime, const Screen& screen, const PointerState& pointer) {
    screen_ = screen;
    if (initialized_ && untilReady_ > 0) untilReady_ -= deltaTime;
    if (card_) {
        card_->world->setScreen(screen);
        card_->world->setPointer(pointer);
        card_->world->frame(deltaTime);
        if (card_->ended) {
            std::unique_ptr<Card> ended = std::move(card_);
            // An interstitial's end restarts the rewarded wait too, whatever was left of it.
            untilReady_ = settings_.rewardedReadyAfter;
            if (ended->rewarded) finish(*ended->ended, std::move(ended->options), kRewardedPlacement);
        }
        return;
    }
    if (!pending_) return;
    // Taken out and cleared before the call, so a callback that asks for another video can store a
    // new pending result without losing it.
    auto [result, options] = std::move(*pending_);
    pending_.reset();
    if (options.resultCallback) options.resultCallback(result);
}

}  // namespace sd
