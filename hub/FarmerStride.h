#pragma once

#include <array>

#include "platform/core/Behaviour.h"

namespace fw {

class Animator;
class GameObject;

// Swings the farmer's arms and legs while his pose animator is in its running state, opposite
// arm to leg, and lets them settle back to rest when he stops.
class FarmerStride : public Behaviour {
  public:
    void Update() override;

    // How far the limbs swing now, in degrees either side of rest.
    float Swing() const { return swing; }

    Animator* poses = nullptr;
    std::array<GameObject*, 2> arms{};  // left, right
    std::array<GameObject*, 2> legs{};
    float stridesPerSecond = 1.7f;
    float swingDegrees = 38.0f;
    float settlePerSecond = 8.0f;

  private:
    float phase = 0.0f;
    float swing = 0.0f;
};

}  // namespace fw
