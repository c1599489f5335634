/*
 * Each frame closes a fraction of the remaining angle equal to the frame time, so the motion slows
 * as it nears the resting pose.
 */
#include "gameplay/StopMachine.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace fw {

namespace {
float LerpAngle(float from, float to, float t) {
    // From 350 to 10 the difference is -340, which wraps to 20, so the turn goes forward through
    // 360.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    } else if (delta < -180.0f) {
        delta += 360.0f;
    }
    return from + delta * std::fmin(std::fmax(t, 0.0f), 1.0f);
}
}  // namespace

void StopMachine::Start() {
    currentAngle = Owner().GetTransform().EulerAngles();
}

void StopMachine::Update() {
    const float t = GetTime().DeltaTime();
    currentAngle = {LerpAngle(currentAngle.x, restAngle.x, t),
                    LerpAngle(currentAngle.y, restAngle.y, t),
                    LerpAngle(currentAngle.z, restAngle.z, t)};
    Owner().GetTransform().SetEulerAngles(currentAngle);
}

}  // namespace fw
