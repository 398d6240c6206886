#include "platform/backends/web/web_pointer.h"

#include <emscripten/html5.h>

namespace sd {

namespace {

EM_BOOL onTouch(int eventType, const EmscriptenTouchEvent* event, void* pointer) {
    return static_cast<WebPointer*>(pointer)->touch(eventType, *event);
}

EM_BOOL onMouse(int eventType, const EmscriptenMouseEvent* event, void* pointer) {
    return static_cast<WebPointer*>(pointer)->mouse(eventType, *event);
}

EM_BOOL onWheel(int, const EmscriptenWheelEvent* event, void* pointer) {
    return static_cast<WebPointer*>(pointer)->wheel(*event);
}

}  // namespace

void WebPointer::listen(const char* canvas) {
    emscripten_set_touchstart_callback(canvas, this, true, onTouch);
    emscripten_set_touchmove_callback(canvas, this, true, onTouch);
    emscripten_set_touchend_callback(canvas, this, true, onTouch);
    emscripten_set_touchcancel_callback(canvas, this, true, onTouch);
    emscripten_set_mousedown_callback(canvas, this, true, onMouse);
    emscripten_set_mouseup_callback(canvas, this, true, onMouse);
    emscripten_set_mousemove_callback(canvas, this, true, onMouse);
    emscripten_set_wheel_callback(canvas, this, true, onWheel);
}

Vec2 WebPointer::toScreen(double cssX, double cssY) const {
    // A canvas 400 CSS pixels wide over an 800-pixel buffer gives 2; a canvas with no size gives 1
    // instead of dividing by zero.
    double sx = size_.cssWidth > 0 ? size_.width / size_.cssWidth : 1;
    double sy = size_.cssHeight > 0 ? size_.height / size_.cssHeight : 1;
    // The flip to a lower-left origin: with a height of 600 and a scale of 2, cssY 100 becomes
    // 400.
    return {static_cast<float>(cssX * sx), static_cast<float>(size_.height - cssY * sy)};
}

// Handling the touches keeps the browser from scrolling, zooming and sending the same touch again as
// mouse events; a cancel is the browser's own doing, with no default to keep it from.
bool WebPointer::touch(int eventType, const EmscriptenTouchEvent& event) {
    using Source = PointerLatch::Source;
    for (int i = 0; i < event.numTouches; ++i) {
        const EmscriptenTouchPoint& t = event.touches[i];
        if (!t.isChanged) continue;
        Vec2 at = toScreen(t.targetX, t.targetY);
        if (eventType == EMSCRIPTEN_EVENT_TOUCHSTART) latch_.press(Source::Finger, at, t.identifier);
        else if (eventType == EMSCRIPTEN_EVENT_TOUCHMOVE) latch_.move(Source::Finger, at, t.identifier);
        else if (eventType == EMSCRIPTEN_EVENT_TOUCHCANCEL) latch_.cancel(Source::Finger, t.identifier);
        else latch_.release(Source::Finger, at, t.identifier);
    }
    return eventType != EMSCRIPTEN_EVENT_TOUCHCANCEL;
}

// A wheel over the canvas zooms the game's pictures, not the page. Browsers report pixels, lines or
// pages; one notch of a common mouse is about 100 pixels or 3 lines.
bool WebPointer::wheel(const EmscriptenWheelEvent& event) {
    double notches = event.deltaMode == DOM_DELTA_PIXEL  ? event.deltaY / 100
                     : event.deltaMode == DOM_DELTA_LINE ? event.deltaY / 3
                                                         : event.deltaY;
    latch_.move(PointerLatch::Source::Mouse, toScreen(event.mouse.targetX, event.mouse.targetY));
    latch_.wheel(static_cast<float>(-notches));
    return true;
}

bool WebPointer::mouse(int eventType, const EmscriptenMouseEvent& event) {
    using Source = PointerLatch::Source;
    Vec2 at = toScreen(event.targetX, event.targetY);
    if (eventType == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        latch_.move(Source::Mouse, at);
        return false;
    }
    if (event.button != 0) return false;
    if (eventType == EMSCRIPTEN_EVENT_MOUSEDOWN) latch_.press(Source::Mouse, at);
    else latch_.release(Source::Mouse, at);
    return true;
}

}  // namespace sd
