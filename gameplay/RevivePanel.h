#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// Holds the revive panel's coins and no-thanks buttons back for a few seconds after the panel
// first shows, so the offer is read before it can be dismissed.
class RevivePanel : public Behaviour {
  public:
    void Start() override;
    void OnDisable() override;

    GameObject* noThankButton = nullptr;
    GameObject* coinsButton = nullptr;
    float holdBack = 5.0f;  // seconds

  private:
    Routine Activate();

    RoutineId activating = 0;
};

}  // namespace fw
