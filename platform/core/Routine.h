#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace fw {

// A timed sequence: a coroutine owned by a behaviour and resumed by the engine between frames.
//
//   Routine Tractor::Honk() { co_await WaitForSeconds(0.5f); ... }
//   StartRoutine(Honk());
//
// A routine may wait for scaled or unscaled seconds, for the next frame, for a condition, or for
// another routine to finish (co_await OtherRoutine()).
class Routine {
  public:
    enum class WaitKind { None, NextFrame, ScaledSeconds, UnscaledSeconds, Until, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double seconds = 0.0;
        double resumeAt = 0.0;
        bool resumeAtKnown = false;
        std::uint64_t armedFrame = 0;
        std::function<bool()> until;
        std::coroutine_handle<promise_type> child;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }
    Handle Release() { return std::exchange(handle, {}); }

    // Awaiting a routine runs it as a child: the parent resumes when the child has finished.
    bool await_ready() const noexcept { return Done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

  private:
    Handle handle;
};

// Waits are measured from the moment the routine suspends, in the engine's clock.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

}  // namespace fw
