#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// The field entrance: arriving there opens the field's instructions, once.
class finaltrig : public Behaviour {
  public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace fw
