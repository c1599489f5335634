#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// Carried by the working vehicle: counts the field checkpoints it drives over while the
// machine works, fills the progress bar and completes the level on the last one.
class FieldArrows : public Behaviour {
  public:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void SetTotalCollect();

    float collectCounter = 0.0f;
    float totalCollect = 25.0f;
};

}  // namespace fw
