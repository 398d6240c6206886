/*
 * Translates SDL's mouse, wheel, touch and focus events into calls on the latch, tagged with their
 * source, with positions in the game's coordinates. The latch gathers them until takeFrame, so the
 * events meant for a frame have to be handled before it is taken.
 */
#include "platform/backends/desktop/sdl_pointer.h"

namespace sd {

namespace {

// Scales to pixels, then flips y: with a 400 x 800 window on an 800 x 1600 drawable, (100, 200)
// becomes (200, 1200). A window size of 0 gives a scale of 1 instead of a division by zero.
Vec2 fromWindow(int x, int y, WindowSize drawable, WindowSize window) {
    float sx = window.width > 0 ? static_cast<float>(drawable.width) / static_cast<float>(window.width) : 1;
    float sy =
        window.height > 0 ? static_cast<float>(drawable.height) / static_cast<float>(window.height) : 1;
    return {static_cast<float>(x) * sx, static_cast<float>(drawable.height) - static_cast<float>(y) * sy};
}

// Fractions need no window size: (0.25, 0.1) on an 800 x 1600 drawable is (200, 1440).
Vec2 fromTouch(float x, float y, WindowSize drawable) {
    return {x * static_cast<float>(drawable.width), (1 - y) * static_cast<float>(drawable.height)};
}

}  // namespace

void PointerTracker::handle(const SDL_Event& e, WindowSize drawable, WindowSize window) {
    using Source = PointerLatch::Source;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches also arrive as synthetic mouse events; the finger events below count them once.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            Vec2 at = fromWindow(e.button.x, e.button.y, drawable, window);
            if (e.type == SDL_MOUSEBUTTONDOWN) latch_.press(Source::Mouse, at);
            else latch_.release(Source::Mouse, at);
            return;
        }
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            latch_.move(Source::Mouse, fromWindow(e.motion.x, e.motion.y, drawable, window));
            return;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // SDL reports the opposite sign for a flipped ("natural") wheel; negating it gives
            // both kinds the same meaning.
            latch_.wheel(
                static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            Vec2 at = fromTouch(e.tfinger.x, e.tfinger.y, drawable);
            if (e.type == SDL_FINGERDOWN) latch_.press(Source::Finger, at, e.tfinger.fingerId);
            else if (e.type == SDL_FINGERUP) latch_.release(Source::Finger, at, e.tfinger.fingerId);
            else latch_.move(Source::Finger, at, e.tfinger.fingerId);
            return;
        }
        case SDL_WINDOWEVENT:
            // A press the window loses the focus under never comes up here (the window may not see
            // its release): it is no tap.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) latch_.cancel(Source::None);
            return;
        default:
            return;
    }
}

}  // namespace sd
