// The primary pointer from the page's touch and mouse events on the canvas: the first finger down
// (or the mouse's first button) holds it, by PointerLatch's rules, with a second finger beside it and
// the mouse wheel; a touch the browser cancels is no tap. The browser reports positions in CSS pixels
// from the canvas's top left; the game wants drawing-buffer pixels from the lower left.
#pragma once

#include "platform/backends/common/pointer_latch.h"
#include "platform/services/pointer_state.h"

struct EmscriptenTouchEvent;
struct EmscriptenMouseEvent;
struct EmscriptenWheelEvent;

namespace sd {

// The canvas's drawing-buffer size in pixels and its size on the page in CSS pixels.
struct CanvasSize {
    int width = 1;
    int height = 1;
    double cssWidth = 1;
    double cssHeight = 1;
    friend bool operator==(const CanvasSize&, const CanvasSize&) = default;
};

class WebPointer {
public:
    // Listens to the canvas (a CSS selector, "#canvas"). The pointer must outlive the page.
    void listen(const char* canvas);
    void setCanvasSize(const CanvasSize& size) { size_ = size; }
    PointerState takeFrame() { return latch_.takeFrame(); }
    bool changedSinceFrame() const { return latch_.changedSinceFrame(); }
    // Whatever was pressed or tapped since the last frame does not count (PointerLatch::cancel).
    void cancelAll() { latch_.cancel(PointerLatch::Source::None); }

    // The event handlers; true when the event was the game's (the page does nothing more with it).
    bool touch(int eventType, const EmscriptenTouchEvent& event);
    bool mouse(int eventType, const EmscriptenMouseEvent& event);
    bool wheel(const EmscriptenWheelEvent& event);

private:
    Vec2 toScreen(double cssX, double cssY) const;

    PointerLatch latch_;
    CanvasSize size_;
};

}  // namespace sd
