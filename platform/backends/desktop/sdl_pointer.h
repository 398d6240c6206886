// The primary pointer from SDL's events: the first mouse button, or the first finger down on a touch
// screen (who holds it is PointerLatch's rule), a second finger beside it, and the mouse wheel. SDL reports mouse positions in window coordinates, top
// left origin, and touches as fractions of the window; the game wants drawable pixels with the origin
// at the lower left.
#pragma once

#include <SDL.h>

#include "platform/backends/common/pointer_latch.h"
#include "platform/backends/desktop/window_fit.h"
#include "platform/services/pointer_state.h"

namespace sd {

class PointerTracker {
public:
    // Takes one event. `drawable` is the renderer's output size in pixels, `window` the window's size
    // in screen coordinates (smaller on a high-density display).
    void handle(const SDL_Event& event, WindowSize drawable, WindowSize window);
    // The pointer during the frame that is starting: a press and a release since the last frame both
    // count, even when they came in the same frame.
    PointerState takeFrame() { return latch_.takeFrame(); }

private:
    PointerLatch latch_;
};

}  // namespace sd
