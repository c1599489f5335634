#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class Animator;
class Collider;
class GameObject;

// The farmer of the hub. He is not steered: the hub sends him along the routes of his route
// animator (start to bank, start to farmer shop, bank to farmer shop), running as he goes.
class PlayerController : public Behaviour {
  public:
    void Start() override;

    void GotoBank();
    void GotoFShop();
    void BanktoFShop();

    // Movement tuning and input; nothing drives the farmer by hand yet.
    float turnSpeed = 0.0f;
    float forwardSpeed = 0.0f;
    float backwardSpeed = 0.0f;
    float forwardVelocity = 0.0f;
    float turnVelocity = 0.0f;
    float horizontalInput = 0.0f;
    float verticalInput = 0.0f;
    float moveX = 0.0f;
    float moveZ = 0.0f;
    // The body that meets the door volumes.
    Collider* characterController = nullptr;
    // Carries the player object along the routes.
    Animator* animator = nullptr;
    // The farmer model's standing and running poses.
    Animator* farmerAnimator = nullptr;
    GameObject* farmer = nullptr;

  private:
    void Run();
};

}  // namespace fw
