#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// The vehicle-shop door volume. The hub opens the vehicle shop from its controls, so a body
// entering here changes nothing.
class VehicleShopEnterence : public Behaviour {
  public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace fw
