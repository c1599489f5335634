#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// A burst of coins over the XP conversion button each time it is pressed.
class CoinSpawning : public Behaviour {
  public:
    void InstantiateCoins();

    GameObject* coin = nullptr;
    GameObject* convertXpPanel = nullptr;
    GameObject* convertButton = nullptr;
    float lifetime = 1.1f;  // seconds
};

}  // namespace fw
