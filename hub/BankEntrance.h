#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;
class PlayerController;

// The bank door: when the farmer runs in, he stops and the hub pays the loan half a second
// later. It fires once a visit.
class BankEntrance : public Behaviour {
  public:
    BankEntrance();
    void OnTriggerEnter(Collider& other) override;
    // Hands the loan over to the hub.
    void TakeLoan();

    PlayerController* playerController = nullptr;
    GameObject* farmer = nullptr;
};

}  // namespace fw
