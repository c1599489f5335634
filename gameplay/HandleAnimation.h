#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// Once the field hint has been seen, points a hand at the machine lever a few seconds after it
// went down, and takes the hand away when the lever comes up.
class HandleAnimation : public Behaviour {
  public:
    HandleAnimation();
    void Update() override;
    void HandAnimation();

    GameObject* leverDown = nullptr;
    GameObject* hand = nullptr;
    bool active = false;
};

}  // namespace fw
