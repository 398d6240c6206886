// The desktop game's frame clock: each frame's elapsed time from SDL's performance counter, clamped
// so a stall (a dragged window, a slow disk) does not jump the game; a pacer for displays where
// presenting does not wait for the vertical blank (the software renderer, virtual displays), so a
// moving picture does not spin a core drawing frames nobody sees; and the wait of a still one, for
// input or for the game's next due moment, whose length the next frame counts in full.
#pragma once

#include <cstdint>
#include <functional>

namespace sd {

class FrameClock {
public:
    static constexpr double kLongestFrame = 0.1;  // seconds

    FrameClock();
    // Starts timing afresh: the next tick measures from now. After the window was hidden.
    void restart();
    // The seconds since the last tick or restart: at most kLongestFrame more than was waited for.
    float tick();
    // Sleeps out the rest of one refresh period when the frame, presented, took less than that.
    void pace(int refreshRate) const;
    // Waits until `seconds` after the last tick, or until an event comes (it stays in the queue),
    // calling `between` every `slice` seconds meanwhile (the sound is fed while the game waits).
    void waitForEvent(double seconds, double slice, const std::function<void()>& between);

private:
    double secondsSince(std::uint64_t counter) const;

    double frequency_;
    std::uint64_t last_;
    double waited_ = 0;  // what the next tick may count besides kLongestFrame
};

}  // namespace sd
