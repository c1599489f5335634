#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// Counts the field checkpoints its object's volume passes once the grains button has been
// pressed; the flag is shared by every helper of the scene.
class CheckpointHelper : public Behaviour {
  public:
    static inline bool CollectCheckPoint = false;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace fw
