#include "platform/backends/common/pointer_latch.h"

namespace sd {

void PointerLatch::press(Source source, Vec2 position, std::int64_t finger) {
    if (holder_ == Source::Finger && source == Source::Finger && !state_.second && finger != finger_) {
        second_ = finger;
        state_.second = position;
        changed_ = true;
        return;
    }
    if (holder_ != Source::None) return;
    holder_ = source;
    finger_ = finger;
    state_.held = true;
    state_.wentDown = true;
    state_.position = position;
    state_.pressPosition = position;
    changed_ = true;
}

void PointerLatch::move(Source source, Vec2 position, std::int64_t finger) {
    if (isSecond(source, finger)) {
        changed_ = changed_ || !(*state_.second == position);
        state_.second = position;
    }
    // A hovering mouse moves the pointer too; anything else only while it holds the pointer.
    if (holds(source, finger) || (holder_ == Source::None && source == Source::Mouse)) {
        changed_ = changed_ || !(state_.position == position);
        state_.position = position;
    }
}

// The second finger goes with the first: a pinch ends when either finger lifts, and the one left on
// the screen starts nothing until it too has lifted.
void PointerLatch::release(Source source, Vec2 position, std::int64_t finger) {
    if (isSecond(source, finger)) {
        state_.second.reset();
        changed_ = true;
        return;
    }
    if (!holds(source, finger)) return;
    holder_ = Source::None;
    state_.held = false;
    state_.wentUp = true;
    state_.position = position;
    state_.second.reset();
    changed_ = true;
}

// A cancelled second finger leaves the first holding the pointer, and the pinch stays a pinch.
void PointerLatch::cancel(Source source, std::int64_t finger) {
    if (isSecond(source, finger)) {
        state_.second.reset();
        changed_ = true;
        return;
    }
    if (source != Source::None && !holds(source, finger)) return;
    holder_ = Source::None;
    state_.second.reset();
    state_.held = false;
    state_.wentDown = false;
    state_.wentUp = false;
    state_.cancelled = true;
    changed_ = true;
}

PointerState PointerLatch::takeFrame() {
    PointerState frame = state_;
    state_.wentDown = false;
    state_.wentUp = false;
    state_.wheel = 0;
    changed_ = false;
    state_.cancelled = false;
    return frame;
}

}  // namespace sd
