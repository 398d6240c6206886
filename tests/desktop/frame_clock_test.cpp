/*
 * Runs FrameClock against real SDL sleeps: tick() must return the time since the last tick or
 * restart, capped at the longest frame, and pace() must sleep only what is left of a refresh
 * period.
 */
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

}  // namespace
}  // namespace sd
