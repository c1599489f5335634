#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// Shows the completion panel's buttons a moment after the panel, so the award is seen first;
// the farm-chores button only while the completion has left a chore open.
class ObjectiveCompletedPanel : public Behaviour {
  public:
    ObjectiveCompletedPanel();
    void Start() override;
    void Activate();

    GameObject* mainMenuButton = nullptr;
    GameObject* continueButton = nullptr;
    GameObject* farmChoresButton = nullptr;
    float holdBack = 1.5f;  // seconds
};

}  // namespace fw
