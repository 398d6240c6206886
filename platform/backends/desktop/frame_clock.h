// The desktop game's frame clock: each frame's elapsed time from SDL's performance counter, clamped
// so a stall (a dragged window, a slow disk) does not jump the game, and a pacer for displays where
// presenting does not wait for the vertical blank (the software renderer, virtual displays), so an
// idle game does not spin a core drawing frames nobody sees.
#pragma once

#include <cstdint>

namespace sd {

class FrameClock {
public:
    static constexpr double kLongestFrame = 0.1;  // seconds

    FrameClock();
    // Starts timing afresh: the next tick measures from now. After the window was hidden.
    void restart();
    // The seconds since the last tick or restart, at most kLongestFrame.
    float tick();
    // Sleeps out the rest of one refresh period when the frame, presented, took less than that.
    void pace(int refreshRate) const;

private:
    double secondsSince(std::uint64_t counter) const;

    double frequency_;
    std::uint64_t last_;
};

}  // namespace sd
