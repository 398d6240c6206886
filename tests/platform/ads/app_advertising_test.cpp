// Any advertising provider plugs into App behind the interface: the game's calls reach it, App
// steps it before each frame, and the game stands still while its advertisement covers the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/app.h"
#include "platform/store/memory_storage.h"
#include "tests/support/test_game.h"
#include "platform/testing/null_platform.h"
#include "platform/testing/recording_log.h"

namespace sd::test {
namespace {

// Stands in for a real provider: it writes down the initialize and show calls in order, counts its
// updates, and reports as showing whatever the test puts in `covering`. It has no card world, so
// covering the game here is nothing but that flag.
class StubProvider : public AdvertisingProvider {
public:
    std::vector<std::string> calls;
    int updates = 0;
    bool covering = false;

    void initialize(const std::string& gameId, bool) override { calls.push_back("initialize " + gameId); }
    bool isReady(const std::string&) override { return true; }
    void show() override { calls.push_back("show"); }
    // The options are dropped, so no result callback runs from this stub.
    void show(const std::string& placement, ShowOptions) override { calls.push_back("show " + placement); }
    void update(float, const Screen&, const PointerState&) override { ++updates; }
    bool showing() const override { return covering; }
    World* cardWorld() const override { return nullptr; }
    double secondsUntilDue() const override { return 0; }
};

// The log and the platform are declared before the App that holds pointers to them, so they are
// destroyed after it.
TEST(AppAdvertising, AProviderOfItsOwnIsSteppedBeforeTheGameAndCoversIt) {
    TempContent content;
    RecordingLog log;
    NullPlatform platform;
    StubProvider* provider = nullptr;
    AppConfig config;
    config.contentDir = content.dir();
    config.storage = std::make_unique<MemoryStorage>();
    config.log = &log;
    config.platform = &platform;
    // App's constructor runs this factory, which is why `provider` can be checked right after it.
    // The unique_ptr hands ownership over; the test keeps a plain pointer to look inside, good
    // while the App lives.
    config.advertising = [&](const WorldServices&) {
        auto made = std::make_unique<StubProvider>();
        provider = made.get();
        return made;
    };
    App app(std::move(config));
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(app.simulatedAds(), nullptr);

    app.world().ads().initialize("42", false);
    app.world().ads().show("rewardedVideo", {});
    EXPECT_EQ(provider->calls, (std::vector<std::string>{"initialize 42", "show rewardedVideo"}));

    // 0.25 is exact in binary, so the clock can be compared without a tolerance.
    app.frame(0.25f);
    EXPECT_EQ(provider->updates, 1);
    EXPECT_DOUBLE_EQ(app.world().time(), 0.25);
    // From here the update count must go on to 2 while the world's time stays at 0.25.
    provider->covering = true;
    app.frame(0.25f);
    EXPECT_EQ(provider->updates, 2);
    EXPECT_DOUBLE_EQ(app.world().time(), 0.25) << "the game stands still under the advertisement";
}

}  // namespace
}  // namespace sd::test
