#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// The wash bay's trigger: the dirty tractor that drives in is parked and gets the wash controls.
class WashBay : public Behaviour {
  public:
    void OnTriggerEnter(Collider& other) override;

    GameObject* vehicle = nullptr;
    GameObject* washControls = nullptr;
};

}  // namespace fw
