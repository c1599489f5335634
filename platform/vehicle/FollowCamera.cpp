#include "platform/vehicle/FollowCamera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"

namespace fw {

namespace {

// Stands this far short of what it would be inside, so the near plane stays out of the wall.
constexpr float kClearance = 0.4f;
// Never closer to the look point than this share of its distance.
constexpr float kNearestShare = 0.1f;
// How fast it goes back out once the way is clear, per second.
constexpr float kReleaseRate = 2.5f;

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
    Place(1.0f);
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
    Place(1.0f - std::exp(-kReleaseRate * dt));
}

void FollowCamera::Place(float release) {
    const glm::vec3 focus = target->GetTransform().Position();
    const float around = yaw + glm::radians(orbit);
    const glm::vec3 behind{-std::sin(around), 0.0f, -std::cos(around)};
    const glm::vec3 eye = focus + glm::vec3(0.0f, lookHeight, 0.0f);
    const glm::vec3 wanted = focus + behind * distance + glm::vec3(0.0f, height, 0.0f);
    const float clear = ClearShare(eye, wanted);
    // In at once, out gently: a post passing between does not jerk the view back and forth.
    share = clear < share ? clear : share + (clear - share) * release;
    Transform& transform = GetTransform();
    transform.SetPosition(eye + (wanted - eye) * share);
    transform.LookAt(eye);
}

float FollowCamera::ClearShare(glm::vec3 eye, glm::vec3 wanted) {
    auto* physics = GetEngine().System<PhysicsWorld>();
    const float length = glm::length(wanted - eye);
    RaycastHit hit;
    if (!physics || length < 1e-4f || !physics->RaycastStatic(eye, wanted - eye, length, hit)) {
        return 1.0f;
    }
    return std::max(kNearestShare, (hit.distance - kClearance) / length);
}

}  // namespace fw
