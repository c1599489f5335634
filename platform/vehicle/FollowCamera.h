#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// Keeps the camera object behind and above its target, looking at it. Each LateUpdate it swings
// towards the target's heading (smoothed by the frame's scaled delta, so the same deltas give
// the same path) and sits distance behind and height above the target. It snaps into place the
// first time it sees a target and whenever it is shown again. A wall, roof or bank of ground
// between the target and that place pulls it in at once to just short of it; it eases back out
// once the way is clear, so the view never looks out from inside a building.
class FollowCamera : public Cloneable<FollowCamera, Behaviour> {
  public:
    GameObject* target = nullptr;
    float distance = 8.0f;    // metres behind the target
    float height = 4.0f;      // metres above the target's origin
    float lookHeight = 1.0f;  // looks at this point above the target's origin
    float smoothing = 4.0f;   // how fast it swings behind a turning target, per second; 0 snaps
    float orbit = 0.0f;       // degrees round the target from behind it; 90 looks from its right

    // Places the camera at once, without smoothing.
    void SnapToTarget();

    void OnEnable() override;
    void LateUpdate() override;

  private:
    // release: how much of the way back out to its full distance it may go this time, 0..1.
    void Place(float release);
    float ClearShare(glm::vec3 eye, glm::vec3 wanted);

    const GameObject* placedFor = nullptr;
    float yaw = 0.0f;    // radians; the heading it looks along
    float share = 1.0f;  // how much of its distance it stands out from the target
};

}  // namespace fw
