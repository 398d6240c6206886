#include "platform/backends/common/pointer_latch.h"

namespace sd {

void PointerLatch::press(Source source, Vec2 position) {
    if (holder_ != Source::None) return;
    holder_ = source;
    state_.held = true;
    state_.wentDown = true;
    state_.position = position;
    changed_ = true;
}

void PointerLatch::move(Source source, Vec2 position) {
    // A hovering mouse moves the pointer too; anything else only while it holds the pointer.
    if (holder_ == source || (holder_ == Source::None && source == Source::Mouse)) {
        changed_ = changed_ || !(state_.position == position);
        state_.position = position;
    }
}

void PointerLatch::release(Source source, Vec2 position) {
    if (holder_ != source) return;
    holder_ = Source::None;
    state_.held = false;
    state_.wentUp = true;
    state_.position = position;
    changed_ = true;
}

void PointerLatch::cancel(Source source) {
    if (source != Source::None && source != holder_) return;
    holder_ = Source::None;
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
    changed_ = false;
    state_.cancelled = false;
    return frame;
}

}  // namespace sd
