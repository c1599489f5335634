#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// Carried by a vehicle: entering a field shows that field's first child (the tyre tracks).
class TrailController : public Behaviour {
  public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace fw
