// Timed routines: C++ coroutines that run across frames. A routine is written as a member function
// returning Routine and waits with one of
//     co_await seconds(0.6f);   // resume once that much game time has passed
//     co_await nextFrame();     // resume in the next frame, after the behaviours' frame step
//     co_await endOfFrame();    // resume at the end of this frame, after drawing
// A Routine does nothing until a behaviour starts it (Behaviour::startRoutine); its first step runs
// inside that call. It belongs to that behaviour and ends when the behaviour's object is deactivated
// or removed.
#pragma once

#include <exception>
#include <utility>

#include "platform/coroutine.h"

namespace sd {

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    float seconds = 0;
};

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool done() const { return !handle_ || handle_.done(); }
    // Runs the routine up to its next wait (or its end) and returns what it waits for.
    WaitRequest step() {
        if (done()) return {};
        handle_.promise().wait = {};
        handle_.resume();
        return done() ? WaitRequest{} : handle_.promise().wait;
    }

private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = request; }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter seconds(float s) { return {{WaitKind::Seconds, s}}; }
inline detail::WaitAwaiter nextFrame() { return {{WaitKind::NextFrame, 0}}; }
inline detail::WaitAwaiter endOfFrame() { return {{WaitKind::EndOfFrame, 0}}; }

}  // namespace sd
