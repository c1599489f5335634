#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// Spins its object about its own up axis, in scaled time.
class Rotation : public Behaviour {
  public:
    float speed = 30.0f;  // degrees per second

    void Update() override;
};

}  // namespace fw
