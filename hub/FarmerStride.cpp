/*
 * Each update eases the swing amplitude towards its target, advances a shared phase and turns the
 * four limbs by the resulting sine.
 */
#include "hub/FarmerStride.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace fw {

namespace {
void Turn(GameObject* limb, float degrees) {
    if (limb) {
        limb->GetTransform().SetLocalEulerAngles({degrees, 0.0f, 0.0f});
    }
}
}  // namespace

void FarmerStride::Update() {
    const float dt = GetTime().DeltaTime();
    const bool running = poses && poses->CurrentState() == "Run";
    const float target = running ? swingDegrees : 0.0f;
    // At 0.05 s a frame this closes 40% of the gap; the cap at 1 stops long frames from
    // overshooting the target.
    swing += (target - swing) * std::min(dt * settlePerSecond, 1.0f);
    phase = std::fmod(phase + dt * stridesPerSecond * glm::two_pi<float>(), glm::two_pi<float>());
    const float angle = std::sin(phase) * swing;
    Turn(arms[0], angle);
    Turn(arms[1], -angle);
    Turn(legs[0], -angle);
    Turn(legs[1], angle);
}

}  // namespace fw
