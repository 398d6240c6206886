// The game's one pointer, from a device's presses and moves: whatever presses first (the mouse's
// first button or the first finger) holds it until that same source releases it, and a press and a
// release between two frames both reach the game. Each backend turns its own events into these calls,
// with positions already in screen pixels from the lower left.
#pragma once

#include "platform/services/pointer_state.h"

namespace sd {

class PointerLatch {
public:
    enum class Source { None, Mouse, Finger };

    void press(Source source, Vec2 position);
    void move(Source source, Vec2 position);
    void release(Source source, Vec2 position);
    // The system took the press away: it ends without a release, and no press or release since the
    // last frame counts. Source::None cancels whatever holds the pointer, and drops a tap made since
    // the last frame even when nothing holds it now (touches made while nothing could be seen).
    void cancel(Source source);
    Source holder() const { return holder_; }
    // The pointer during the frame that is starting: a press and a release since the last frame both
    // count, even when they came in the same frame.
    PointerState takeFrame();
    // Whether anything pressed, moved or released the pointer since the last frame took it.
    bool changedSinceFrame() const { return changed_; }

private:
    PointerState state_;
    bool changed_ = false;
    Source holder_ = Source::None;  // what holds the pointer down, if anything
};

}  // namespace sd
