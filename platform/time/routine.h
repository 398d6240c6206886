// Timed routines: C++ coroutines that run across frames. A routine is written as a member function
// returning Routine and waits with one of
//     co_await seconds(0.6f);   // resume once that much game time has passed
//     co_await nextFrame();     // resume in the next frame, after the behaviours' frame step
//     co_await endOfFrame();    // resume at the end of this frame, after drawing
//     co_await other(...);      // run another routine to its end, then go on
// A Routine does nothing until a behaviour starts it (Behaviour::startRoutine); its first step runs
// inside that call. It belongs to that behaviour and ends when the behaviour's object is deactivated
// or removed.
//
// An awaited routine (the child) takes its first step at once, inside the parent's step; its waits
// are the parent's waits, and the step in which it ends goes on with the parent, in the same frame.
// A child that ends in its first step costs the parent no frame. The parent owns its child: ending
// the parent ends the child.
#pragma once

#include <exception>
#include <utility>

#include "platform/time/coroutine.h"

namespace sd {

namespace detail {
struct ChildAwaiter;
}

enum class WaitKind { None, Seconds, NextFrame, EndOfFrame };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    float seconds = 0;
};

class Routine {
public:
    struct promise_type;
    using Handle = co::coroutine_handle<promise_type>;
    struct promise_type {
        WaitRequest wait;
        Handle child;  // the routine this one awaits, owned
        promise_type() = default;
        promise_type(const promise_type&) = delete;
        ~promise_type() {
            if (child) child.destroy();
        }
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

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
    // Runs the routine up to its next wait (or its end) and returns what it waits for. While it
    // awaits a child, the child steps; when the child ends, the routine goes on in the same step.
    WaitRequest step() {
        if (done()) return {};
        promise_type& promise = handle_.promise();
        if (promise.child) {
            Routine child(std::exchange(promise.child, {}));
            WaitRequest wait = child.step();
            if (!child.done()) {
                promise.child = child.release();
                return wait;
            }
        }
        promise.wait = {};
        handle_.resume();
        return done() ? WaitRequest{} : promise.wait;
    }

private:
    friend struct detail::ChildAwaiter;
    Handle release() { return std::exchange(handle_, {}); }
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

// Awaiting a routine: its first step runs at once; if that ends it, the parent does not suspend.
struct ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return child.done(); }
    bool await_suspend(Routine::Handle parent) {
        WaitRequest wait = child.step();
        if (child.done()) return false;
        parent.promise().wait = wait;
        parent.promise().child = child.release();
        return true;
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::ChildAwaiter operator co_await(Routine&& child) { return {std::move(child)}; }
inline detail::WaitAwaiter operator co_await(WaitRequest request) { return {request}; }

inline detail::WaitAwaiter seconds(float s) { return {{WaitKind::Seconds, s}}; }
inline detail::WaitAwaiter nextFrame() { return {{WaitKind::NextFrame, 0}}; }
inline detail::WaitAwaiter endOfFrame() { return {{WaitKind::EndOfFrame, 0}}; }

}  // namespace sd
