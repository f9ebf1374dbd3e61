#pragma once

#include "ui/coroutine.h"

#include <exception>

namespace ui {

// A routine on the main loop: a coroutine that waits with `co_await ui::wait(seconds)` and goes on
// in a later frame. It runs at once until its first wait when started (Component::startRoutine).
class Routine {
public:
    struct promise_type {
        double requestedWait = 0;
        std::exception_ptr failure;

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : m_handle(other.release()) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Gives up ownership of the coroutine, for the scheduler that runs it.
    Handle release() noexcept;

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

// What `co_await ui::wait(seconds)` suspends on: the routine goes on at the first frame at which
// the scene clock has advanced by `seconds`.
struct Wait {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept {
        routine.promise().requestedWait = seconds;
    }
    void await_resume() const noexcept {}
};

// Suspends the routine for `seconds` of scene time (0 means the next frame).
inline Wait wait(double seconds) {
    return Wait{seconds};
}

} // namespace ui
