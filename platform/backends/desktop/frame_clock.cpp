/*
 * Measures frames from one shared mark, last_: tick() moves it and pace() measures from it, so
 * pace() belongs after the same frame's tick().
 */
#include "platform/backends/desktop/frame_clock.h"

#include <SDL.h>

#include <algorithm>

namespace sd {

FrameClock::FrameClock()
    : frequency_(static_cast<double>(SDL_GetPerformanceFrequency())), last_(SDL_GetPerformanceCounter()) {}

void FrameClock::restart() { last_ = SDL_GetPerformanceCounter(); }

double FrameClock::secondsSince(std::uint64_t counter) const {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) / frequency_;
}

float FrameClock::tick() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    double elapsed = static_cast<double>(now - last_) / frequency_;
    last_ = now;
    // The mark has already moved, so time beyond the limit is dropped: a 2.5 s stall counts as 0.1
    // s.
    return static_cast<float>(std::min(elapsed, kLongestFrame));
}

void FrameClock::pace(int refreshRate) const {
    double period = 1.0 / (refreshRate > 0 ? refreshRate : 60);
    // At 60 Hz, 5 ms of work leaves 11.67 ms, cut to an 11 ms sleep.
    double left = period - secondsSince(last_);
    // Under a millisecond left: presenting waited for the display, as it should.
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

}  // namespace sd
