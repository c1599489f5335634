#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// Near a machine: the first body to arrive opens the machine's help, once.
class TriggerMachine : public Behaviour {
  public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace fw
