#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;
class PlayerController;

// The farmer-shop door: when the farmer runs in, he stops and the shop opens half a second
// later. It fires once a visit.
class FarmerShopEnterance : public Behaviour {
  public:
    FarmerShopEnterance();
    void OnTriggerEnter(Collider& other) override;
    // Opens the farmer shop.
    void FShopEnter();

    PlayerController* playerController = nullptr;
    GameObject* farmer = nullptr;
};

}  // namespace fw
