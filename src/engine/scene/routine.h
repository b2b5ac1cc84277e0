#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace zv {

/// What a routine waits for; make one with NextFrame, WaitSeconds, WaitRealSeconds or WaitUntil.
struct Wait {
    float GameSeconds = 0;
    float RealSeconds = 0;
    std::function<bool()> Condition;
};

/// A coroutine that a behaviour starts with StartRoutine and that is resumed after the frame's updates.
/// Write it as a method and take its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait Waiting;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait wait) {
            Waiting = std::move(wait);
            return {};
        }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    bool IsDone() const { return handle_.done(); }
    /// Counts a frame off the wait and, when that is over, runs to the next one. Rethrows what the routine throws.
    void Advance();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

inline Wait NextFrame() {
    return {};
}
inline Wait WaitSeconds(float seconds) {
    return {seconds, 0, nullptr};
}
inline Wait WaitRealSeconds(float seconds) {
    return {0, seconds, nullptr};
}
/// The condition is first tested in the next frame.
inline Wait WaitUntil(std::function<bool()> condition) {
    return {0, 0, std::move(condition)};
}

}  // namespace zv
