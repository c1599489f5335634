/*
 * Relays pointer events to listeners, with the pressed state linking a down to its up.
 */
#include "platform/ui/Button.h"

namespace fw {

void Button::OnPointerDown(PointerEvent& /*event*/) {
    if (!Interactable()) {
        return;
    }
    SetPressed(true);
    onPointerDown.Invoke();
}

void Button::OnPointerUp(PointerEvent& /*event*/) {
    // Read before it is cleared, so a release without an accepted press stays silent.
    const bool wasPressed = IsPressed();
    SetPressed(false);
    if (wasPressed) {
        onPointerUp.Invoke();
    }
}

void Button::OnPointerClick(PointerEvent& /*event*/) {
    if (Interactable()) {
        onClick.Invoke();
    }
}

}  // namespace fw
