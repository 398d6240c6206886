// The game's one pointer, from a device's presses and moves: whatever presses first (the mouse's
// first button or the first finger) holds it until that same source releases it, and a press and a
// release between two frames both reach the game. A second finger down while a finger holds the
// pointer is reported beside it, for pinches; further fingers are not. Each backend turns its own
// events into these calls, with positions already in screen pixels from the lower left, and names
// its fingers by the ids its platform gives them.
#pragma once

#include "platform/services/pointer_state.h"
#include <cstdint>

namespace sd {

class PointerLatch {
public:
    enum class Source { None, Mouse, Finger };

    void press(Source source, Vec2 position, std::int64_t finger = 0);
    void move(Source source, Vec2 position, std::int64_t finger = 0);
    void release(Source source, Vec2 position, std::int64_t finger = 0);
    // The system took the press away: it ends without a release, and no press or release since the
    // last frame counts. Source::None cancels whatever holds the pointer, and drops a tap made since
    // the last frame even when nothing holds it now (touches made while nothing could be seen).
    void cancel(Source source, std::int64_t finger = 0);
    // Steps of the mouse wheel, positive away from the player, at the pointer's position.
    void wheel(float steps) {
        state_.wheel += steps;
        changed_ = true;
    }
    Source holder() const { return holder_; }
    // The pointer during the frame that is starting: a press and a release since the last frame both
    // count, even when they came in the same frame.
    PointerState takeFrame();
    // Whether anything pressed, moved or released the pointer since the last frame took it.
    bool changedSinceFrame() const { return changed_; }

private:
    bool holds(Source source, std::int64_t finger) const {
        return holder_ == source && (source != Source::Finger || finger == finger_);
    }
    bool isSecond(Source source, std::int64_t finger) const {
        return source == Source::Finger && state_.second && finger == second_;
    }

    PointerState state_;
    bool changed_ = false;
    Source holder_ = Source::None;  // what holds the pointer down, if anything
    std::int64_t finger_ = 0;       // the finger that holds it, when a finger does
    std::int64_t second_ = 0;       // the second finger, while state_.second says there is one
};

}  // namespace sd
