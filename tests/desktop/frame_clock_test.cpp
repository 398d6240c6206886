#include "platform/backends/desktop/frame_clock.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace sd {
namespace {

double secondsSince(Uint64 counter) {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) / SDL_GetPerformanceFrequency();
}

TEST(FrameClock, AStallCountsAsOneLongestFrameAtMost) {
    FrameClock clock;
    SDL_Delay(150);
    EXPECT_FLOAT_EQ(clock.tick(), static_cast<float>(FrameClock::kLongestFrame));
}

TEST(FrameClock, MeasuresFromTheLastTickOrRestart) {
    FrameClock clock;
    SDL_Delay(30);
    clock.restart();
    float first = clock.tick();
    EXPECT_LT(first, 0.025f) << "the time before the restart does not count";
    SDL_Delay(20);
    float second = clock.tick();
    EXPECT_GE(second, 0.019f);
    EXPECT_LT(second, static_cast<float>(FrameClock::kLongestFrame));
}

TEST(FrameClock, PacingSleepsOutTheRestOfTheRefreshPeriodOnly) {
    FrameClock clock;
    clock.tick();
    Uint64 start = SDL_GetPerformanceCounter();
    clock.pace(50);  // 20 ms a frame
    EXPECT_GE(secondsSince(start), 0.017);
    // 25 ms is more than the 20 ms period at 50 Hz, whether counted from the tick or from the end
    // of the first pace, so nothing is left to sleep.
    SDL_Delay(25);
    start = SDL_GetPerformanceCounter();
    clock.pace(50);  // the frame already took longer than a period
    EXPECT_LT(secondsSince(start), 0.005);
}

// A still picture's wait: its length counts in full at the next tick, the sound is fed meanwhile, and
// an event ends it at once, staying in the queue for the frame.
TEST(FrameClock, AWaitForInputCountsInFullFeedsBetweenAndEndsAtAnEvent) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    FrameClock clock;
    clock.tick();
    int fed = 0;
    clock.waitForEvent(0.25, 0.02, [&] { ++fed; });
    float waited = clock.tick();
    EXPECT_GE(waited, 0.249f);
    EXPECT_LT(waited, 0.25f + static_cast<float>(FrameClock::kLongestFrame));
    EXPECT_GE(fed, 6);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Uint64 start = SDL_GetPerformanceCounter();
    clock.waitForEvent(0.5, 0.02, {});
    EXPECT_LT(secondsSince(start), 0.1);
    // The event stays in the queue for the loop's polls (a poll may first end a round of them).
    bool quitTaken = false;
    for (int round = 0; round < 2; ++round)
        for (SDL_Event taken{}; SDL_PollEvent(&taken);) quitTaken = quitTaken || taken.type == SDL_QUIT;
    EXPECT_TRUE(quitTaken);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
}  // namespace sd
