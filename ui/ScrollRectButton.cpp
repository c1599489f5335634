/*
 * A press latches the hold and its direction; Update then moves the scroll position until the
 * release.
 */
#include "ui/ScrollRectButton.h"

#include "platform/core/Engine.h"
#include "platform/ui/ScrollRect.h"

namespace fw {

void ScrollRectButton::OnPointerDown(PointerEvent& /*event*/) {
    isMouseDown = true;
    isLeft = isLeftButton;
    isRight = !isLeftButton;
}

void ScrollRectButton::Update() {
    if (!isMouseDown) {
        return;
    }
    // Tested before the step, so the release frame does not scroll.
    if (GetEngine().GetInput().PrimaryPointerReleasedThisFrame()) {
        isMouseDown = false;
        return;
    }
    if (!scrollRect) {
        return;
    }
    // Going from 0 to 1 takes 50 held frames.
    const float step = isLeft ? -kStep : kStep;
    scrollRect->SetNormalizedPosition(scrollRect->NormalizedPosition() + step);
}

}  // namespace fw
