#include "platform/backends/desktop/frame_clock.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace sd {

FrameClock::FrameClock()
    : frequency_(static_cast<double>(SDL_GetPerformanceFrequency())), last_(SDL_GetPerformanceCounter()) {}

void FrameClock::restart() {
    last_ = SDL_GetPerformanceCounter();
    waited_ = 0;
}

double FrameClock::secondsSince(std::uint64_t counter) const {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) / frequency_;
}

float FrameClock::tick() {
    std::uint64_t now = SDL_GetPerformanceCounter();
    double elapsed = static_cast<double>(now - last_) / frequency_;
    last_ = now;
    double longest = kLongestFrame + std::exchange(waited_, 0);
    return static_cast<float>(std::min(elapsed, longest));
}

void FrameClock::pace(int refreshRate) const {
    double period = 1.0 / (refreshRate > 0 ? refreshRate : 60);
    // At 60 Hz, 5 ms of work leaves 11.67 ms, cut to an 11 ms sleep.
    double left = period - secondsSince(last_);
    // Under a millisecond left: presenting waited for the display, as it should.
    if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

void FrameClock::waitForEvent(double seconds, double slice, const std::function<void()>& between) {
    waited_ = seconds;
    for (double left = seconds - secondsSince(last_); left > 0; left = seconds - secondsSince(last_)) {
        // Whole milliseconds, rounded up: waking a little late is due on time, a little early is not.
        auto timeout = static_cast<int>(std::ceil(std::min(left, slice) * 1000));
        if (SDL_WaitEventTimeout(nullptr, timeout)) return;
        if (between) between();
    }
}

}  // namespace sd
