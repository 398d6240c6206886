// The pointer a backend hands the engine each frame.
#pragma once

#include "platform/base/math.h"

namespace sd {

// The primary pointer (the first mouse button, or a touch) during one frame. Positions are screen
// pixels with the origin at the lower left, y up, like the safe area.
struct PointerState {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    Vec2 position;
};

}  // namespace sd
