/*
 * Remembers the control's place in Awake, moves it out to an offset, and brings it back in Update
 * while actNow is set. OnEnable or Animate sets that flag and a delayed StopAnimation clears it.
 */
#include "ui/ButtonSlideAnimation.h"

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

namespace fw {

void ButtonSlideAnimation::Awake() {
    getRect = Owner().GetComponent<RectTransform>();
    if (!getRect) {
        return;
    }
    // Saved before SetOffset overwrites it, so later slides still aim for the scene's place.
    originalPosition = getRect->anchoredPosition;
    SetOffset();
}

void ButtonSlideAnimation::OnEnable() {
    if (!actWhenEnabled) {
        return;
    }
    SetOffset();
    actNow = true;
    endedAnimation = false;
}

void ButtonSlideAnimation::Update() {
    if (!actNow || !getRect) {
        return;
    }
    const glm::vec2 toTarget = originalPosition - getRect->anchoredPosition;
    const float distance = glm::length(toTarget);
    const float step = kSpeed * GetTime().UnscaledDeltaTime();
    // Landing on the target when it is within one step prevents overshoot, and a division by zero
    // once the control is there.
    getRect->anchoredPosition = distance <= step
                                    ? originalPosition
                                    : getRect->anchoredPosition + toTarget / distance * step;
    if (glm::length(originalPosition - getRect->anchoredPosition) < kSnapDistance) {
        getRect->anchoredPosition = originalPosition;
    }
    // Armed by the first moving frame; while it is pending, later frames and Animate do not extend
    // it.
    if (!IsInvoking("StopAnimation")) {
        Invoke("StopAnimation", kStopDelay);
    }
}

void ButtonSlideAnimation::OnDisable() {
    // A stop left over from this showing would end the next slide early.
    CancelInvoke("StopAnimation");
}

void ButtonSlideAnimation::Animate() {
    actNow = true;
}

void ButtonSlideAnimation::SetOffset() {
    if (!getRect) {
        return;
    }
    glm::vec2 start = originalPosition;
    switch (slideFrom) {
        case SlideFrom::Left:
            start.x = -kSideOffset;
            break;
        case SlideFrom::Right:
            start.x = kSideOffset;
            break;
        case SlideFrom::Top:
            start.y = kVerticalOffset;
            break;
        case SlideFrom::Buttom:
            start.y = -kVerticalOffset;
            break;
    }
    getRect->anchoredPosition = start;
}

void ButtonSlideAnimation::StopAnimation() {
    actNow = false;
}

}  // namespace fw
