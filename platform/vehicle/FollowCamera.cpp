#include "platform/vehicle/FollowCamera.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace fw {

namespace {

float YawOf(glm::vec3 forward, float fallback) {
    // A target looking straight up or down has no heading; keep the last one.
    if (forward.x * forward.x + forward.z * forward.z < 1e-8f) {
        return fallback;
    }
    return std::atan2(forward.x, forward.z);
}

// The signed shortest turn from one heading to another, in -pi..pi.
float DeltaAngle(float from, float to) {
    const float turn = std::remainder(to - from, glm::two_pi<float>());
    return turn;
}

}  // namespace

void FollowCamera::SnapToTarget() {
    if (!target) {
        return;
    }
    yaw = YawOf(target->GetTransform().Forward(), yaw);
    placedFor = target;
    Place();
}

void FollowCamera::OnEnable() {
    placedFor = nullptr;
}

void FollowCamera::LateUpdate() {
    if (!target) {
        return;
    }
    if (target != placedFor) {
        SnapToTarget();
        return;
    }
    const float goal = YawOf(target->GetTransform().Forward(), yaw);
    const float dt = GetTime().DeltaTime();
    const float blend = smoothing > 0.0f ? 1.0f - std::exp(-smoothing * dt) : 1.0f;
    yaw += DeltaAngle(yaw, goal) * blend;
    Place();
}

void FollowCamera::Place() {
    const glm::vec3 focus = target->GetTransform().Position();
    const float around = yaw + glm::radians(orbit);
    const glm::vec3 behind{-std::sin(around), 0.0f, -std::cos(around)};
    Transform& transform = GetTransform();
    transform.SetPosition(focus + behind * distance + glm::vec3(0.0f, height, 0.0f));
    transform.LookAt(focus + glm::vec3(0.0f, lookHeight, 0.0f));
}

}  // namespace fw
