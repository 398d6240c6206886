// The pointer a backend hands the engine each frame, and how far a tap may wander.
#pragma once

#include <algorithm>
#include <optional>

#include "platform/base/math.h"
#include "platform/services/screen.h"

namespace sd {

// How far a press may wander and still be a tap: about 2 mm on a phone, whose shorter side is about
// 65 mm, in the screen's pixels.
inline float tapSlop(const Screen& screen) {
    return static_cast<float>(std::min(screen.width, screen.height)) / 32;
}

// The primary pointer (the first mouse button, or a touch) during one frame. Positions are screen
// pixels with the origin at the lower left, y up, like the safe area. A press the system took away
// (a call coming in, a system gesture, the window losing the focus) ends cancelled, never up: it is
// no tap.
struct PointerState {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    Vec2 position;
    bool cancelled = false;
    // Where this press came down, when a backend saw it apart from `position` (a press and its
    // release between two frames). The world fills it in for every frame of the press.
    std::optional<Vec2> pressPosition{};
    // A second finger on the screen beside the one holding the pointer.
    std::optional<Vec2> second{};
    // Mouse wheel steps in this frame, positive away from the player.
    float wheel = 0;
    // Filled in by the world over the frames of one press: the farthest the pointer has gone from
    // where it came down, in pixels, whether a second finger has joined it, and whether something
    // over the game (an advertisement card) took it from the game meanwhile.
    float travel = 0;
    bool joined = false;
    bool taken = false;

    // Whether the press is (so far) the game's tap: it stayed within `slop` pixels, alone.
    bool isTap(float slop) const { return !cancelled && !taken && !joined && travel <= slop; }
};

}  // namespace sd
