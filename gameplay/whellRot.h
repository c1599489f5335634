#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// Turns its object about its own z axis at a steady rate.
class whellRot : public Behaviour {
  public:
    void Update() override;

    float degreesPerSecond = 100.0f;
};

}  // namespace fw
