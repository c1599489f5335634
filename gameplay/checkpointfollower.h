#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// A route marker that, once driven over, goes and reveals the next one.
class checkpointfollower : public Behaviour {
  public:
    void OnTriggerEnter(Collider& other) override;

    GameObject* Nextcheckpoint = nullptr;
};

}  // namespace fw
