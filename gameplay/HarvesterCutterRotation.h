#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// Spins the harvester's reel about its own x axis by a fixed step every frame while the
// harvester is switched on.
class HarvesterCutterRotation : public Behaviour {
  public:
    void Update() override;

    float degreesPerFrame = 10.0f;
};

}  // namespace fw
