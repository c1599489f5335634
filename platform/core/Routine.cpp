/*
 * Manages ownership of coroutine frames and has each awaiter record in the suspended routine's
 * promise what it waits for, without resuming anything itself.
 */
#include "platform/core/Routine.h"

namespace fw {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) {
            handle.destroy();
        }
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) {
        handle.destroy();
    }
}

void Routine::await_suspend(Handle parent) noexcept {
    auto& p = parent.promise();
    p.wait = WaitKind::Child;
    // The handle passes to the parent's promise, so this Routine's destructor no longer destroys
    // the child's frame.
    p.child = Release();
}

namespace {
void SetTimedWait(Routine::Handle h, Routine::WaitKind kind, float seconds) {
    auto& p = h.promise();
    p.wait = kind;
    p.seconds = seconds;
    // A resume time left from an earlier wait must not serve this one.
    p.resumeAtKnown = false;
}
}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    SetTimedWait(h, Routine::WaitKind::ScaledSeconds, seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    SetTimedWait(h, Routine::WaitKind::UnscaledSeconds, seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = Routine::WaitKind::NextFrame;
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = Routine::WaitKind::Until;
    // await_ready has already returned false; from here on the promise keeps the condition.
    h.promise().until = std::move(condition);
}

}  // namespace fw
