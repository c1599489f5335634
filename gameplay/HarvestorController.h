#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// Carried by the harvesting vehicle: counts the ripe crop pieces it cuts while switched on and
// completes the harvest on the last one.
class HarvestorController : public Behaviour {
  public:
    void OnTriggerEnter(Collider& other) override;

    float collectCounter = 0.0f;
    float target = 15.0f;
};

}  // namespace fw
