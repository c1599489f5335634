#pragma once

#include <functional>

#include "platform/core/Behaviour.h"

namespace fw {

// Plays the particle system on its object while `working` holds and stops it the frame it no
// longer does, so dust, seed or spray follow the job itself, never a timer. Particles already
// in the air finish their flight.
class MachineEffect : public Behaviour {
  public:
    void Update() override;

    std::function<bool()> working;
};

}  // namespace fw
