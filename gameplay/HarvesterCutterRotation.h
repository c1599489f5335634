#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// Spins the harvester's reel about its own x axis while the harvester is switched on, by the
// game clock, so it turns as fast at 30 frames a second as at 120.
class HarvesterCutterRotation : public Behaviour {
  public:
    void Update() override;

    float degreesPerSecond = 600.0f;
};

}  // namespace fw
