#include "gameplay/SteeringWheel.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/core/Engine.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/RectTransform.h"

namespace fw {

float SteeringWheel::PointerAngle(const PointerEvent& event) const {
    const glm::vec2 centre = RectTransform::FrameOf(Owner()).rect.Center();
    const glm::vec2 arm = event.position - centre;
    // Clockwise from straight up, as a driver turns a wheel.
    return glm::degrees(std::atan2(arm.x, arm.y));
}

void SteeringWheel::OnPointerDown(PointerEvent& event) {
    held = true;
    thumbAngle = PointerAngle(event);
}

void SteeringWheel::OnDrag(PointerEvent& event) {
    // The wheel follows the thumb's way round, so a turn can go on past the bottom.
    const float now = PointerAngle(event);
    angle = std::clamp(angle + std::remainder(now - thumbAngle, 360.0f), -maxAngle, maxAngle);
    thumbAngle = now;
}

void SteeringWheel::OnPointerUp(PointerEvent& /*event*/) {
    held = false;
    onLetGo.Invoke();
}

void SteeringWheel::OnDisable() {
    // Hidden under a thumb, it hears no release: let go, so it springs back when shown again.
    held = false;
}

void SteeringWheel::Update() {
    if (!held) {
        const float step = returnSpeed * GetTime().UnscaledDeltaTime();
        angle = angle > 0.0f ? std::max(0.0f, angle - step) : std::min(0.0f, angle + step);
    }
    GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -angle});
}

}  // namespace fw
