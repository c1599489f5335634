#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// A place where driving ends: the HUD goes, the tractor freezes and its engine falls silent.
class GameplayOff : public Behaviour {
  public:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace fw
