#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// Rides with the egg load on the trolley: eggs that touch the ground fail the egg chore.
class DropEggsDetection : public Behaviour {
  public:
    void OnCollisionEnter(Collision& collision) override;
    void OnDisable() override;

    GameObject* eggsLoaded = nullptr;

  private:
    Routine MissionFailed();
};

}  // namespace fw
