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
    grabAngle = PointerAngle(event);
    grabWheel = angle;
}

void SteeringWheel::OnDrag(PointerEvent& event) {
    float turn = PointerAngle(event) - grabAngle;
    turn = std::remainder(turn, 360.0f);
    angle = std::clamp(grabWheel + turn, -maxAngle, maxAngle);
}

void SteeringWheel::OnPointerUp(PointerEvent& /*event*/) {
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
