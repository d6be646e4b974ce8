#pragma once

#include <coroutine>
#include <exception>
#include <utility>

/// `co_await NextFrame{}` resumes a routine in the next frame.
struct NextFrame {};

/// `co_await Wait{0.5f}` resumes a routine after that much scaled time, in the next frame at the earliest.
struct Wait {
    float seconds;
    bool unscaled = false;
};

/// A function that runs over several frames; see `Component::StartRoutine`. It takes its arguments by value, and is
/// never a lambda with captures: either would be gone by the time it resumes.
class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
        std::suspend_always await_transform(NextFrame) { return await_transform(Wait{0}); }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }

        Wait wait{0};
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle, other.handle);
        return *this;
    }
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

/// Names a started routine, so that it can be stopped. `RoutineId{}` names none.
enum class RoutineId : unsigned {};
