/*
 * Adds held time to a bar and ends the hold when the pointer is released.
 */
#include "chores/HoldToFill.h"

#include "platform/input/Input.h"
#include "platform/ui/Image.h"

namespace fw {

bool HoldToFill::Fill(Image& bar, float deltaTime) {
    if (bar.fillAmount >= 1.0f) {
        return false;
    }
    bar.SetFillAmount(bar.fillAmount + deltaTime * kFillRate);
    // The bar's clamp stops it at exactly 1, so equality is enough.
    return bar.fillAmount == 1.0f;
}

bool HoldToFill::StillHeld(bool& held, const Input& input) {
    if (held && input.PrimaryPointerReleasedThisFrame()) {
        held = false;
    }
    return held;
}

}  // namespace fw
