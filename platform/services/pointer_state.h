// The pointer a backend hands the engine each frame.
#pragma once

#include "platform/base/math.h"

namespace sd {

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
};

}  // namespace sd
