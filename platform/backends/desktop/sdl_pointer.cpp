#include "platform/backends/desktop/sdl_pointer.h"

namespace sd {

namespace {

Vec2 fromWindow(int x, int y, WindowSize drawable, WindowSize window) {
    float sx = window.width > 0 ? static_cast<float>(drawable.width) / static_cast<float>(window.width) : 1;
    float sy = window.height > 0 ? static_cast<float>(drawable.height) / static_cast<float>(window.height) : 1;
    return {static_cast<float>(x) * sx, static_cast<float>(drawable.height) - static_cast<float>(y) * sy};
}

Vec2 fromTouch(float x, float y, WindowSize drawable) {
    return {x * static_cast<float>(drawable.width), (1 - y) * static_cast<float>(drawable.height)};
}

}  // namespace

void PointerTracker::handle(const SDL_Event& e, WindowSize drawable, WindowSize window) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches also arrive as synthetic mouse events; the finger events below count them once.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
        if (e.type == SDL_MOUSEBUTTONDOWN) press(Source::Mouse, fromWindow(e.button.x, e.button.y, drawable, window));
        else release(Source::Mouse, fromWindow(e.button.x, e.button.y, drawable, window));
        return;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        move(Source::Mouse, fromWindow(e.motion.x, e.motion.y, drawable, window));
        return;
    case SDL_FINGERDOWN:
        if (holder_ != Source::None) return;
        finger_ = e.tfinger.fingerId;
        press(Source::Finger, fromTouch(e.tfinger.x, e.tfinger.y, drawable));
        return;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (holder_ != Source::Finger || e.tfinger.fingerId != finger_) return;
        if (e.type == SDL_FINGERUP) release(Source::Finger, fromTouch(e.tfinger.x, e.tfinger.y, drawable));
        else move(Source::Finger, fromTouch(e.tfinger.x, e.tfinger.y, drawable));
        return;
    default: return;
    }
}

void PointerTracker::press(Source source, Vec2 position) {
    if (holder_ != Source::None) return;
    holder_ = source;
    state_.held = true;
    state_.wentDown = true;
    state_.position = position;
}

void PointerTracker::move(Source source, Vec2 position) {
    // A hovering mouse moves the pointer too; anything else only while it holds the pointer.
    if (holder_ == source || (holder_ == Source::None && source == Source::Mouse)) state_.position = position;
}

void PointerTracker::release(Source source, Vec2 position) {
    if (holder_ != source) return;
    holder_ = Source::None;
    state_.held = false;
    state_.wentUp = true;
    state_.position = position;
}

PointerState PointerTracker::takeFrame() {
    PointerState frame = state_;
    state_.wentDown = false;
    state_.wentUp = false;
    return frame;
}

}  // namespace sd
