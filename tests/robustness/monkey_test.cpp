// Thirty minutes of game time of the monkey (monkey.h), every rule holding, and every scene and
// pop-up of the game reached on the way. SPOTDIFF_MONKEY_SEED picks another play; `make soak`
// plays for hours.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/robustness/monkey.h"

namespace sd::test {
namespace {

std::uint64_t seedFromEnvironment() {
    const char* seed = std::getenv("SPOTDIFF_MONKEY_SEED");
    return seed ? std::stoull(seed) : 1;
}

TEST(Monkey, HalfAnHourOfRandomPlayKeepsEveryRuleAndReachesEveryScene) {
    Monkey monkey(seedFromEnvironment());
    monkey.play(30 * 60);
    const MonkeyReport& report = monkey.report();
    std::printf("%s\n", report.summary().c_str());
    EXPECT_EQ(report.failure, "");
    for (const char* scene :
         {"Splash", "MainMenu", "GamePlay", "GamePlay_iPhoneX", "GamePlay_Ipad", "GamePlay_Landscape"})
        EXPECT_GT(report.scenes.count(scene), 0u) << scene;
    for (const char* popUp : {"SettingsPanel", "PausePanel", "LevelCompletedPanel", "LevelFailedPanel",
                              "AdInterstitial", "AdRewarded"})
        EXPECT_GT(report.popUps.count(popUp), 0u) << popUp;
}

}  // namespace
}  // namespace sd::test
