#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// A route marker that goes once driven over.
class fieldway : public Behaviour {
  public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace fw
