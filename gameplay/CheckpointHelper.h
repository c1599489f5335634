#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// Carried by the working tractor beside its field progress: counts the checkpoints it drives
// over once the lever has been lowered (the flag is shared by every helper of the scene), and
// only while the machine works, so that it never hides a checkpoint the progress leaves.
class CheckpointHelper : public Behaviour {
  public:
    static inline bool CollectCheckPoint = false;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace fw
