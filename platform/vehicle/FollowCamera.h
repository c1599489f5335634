#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// Keeps the camera object behind and above its target, looking at it. Each LateUpdate it swings
// towards the target's heading (smoothed by the frame's scaled delta, so the same deltas give
// the same path) and sits distance behind and height above the target. It snaps into place the
// first time it sees a target and whenever it is shown again.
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
    void Place();

    const GameObject* placedFor = nullptr;
    float yaw = 0.0f;  // radians; the heading it looks along
};

}  // namespace fw
