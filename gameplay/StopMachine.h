#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace fw {

// Eases its object towards a resting pose, each angle the short way round.
class StopMachine : public Behaviour {
  public:
    void Start() override;
    void Update() override;

    glm::vec3 currentAngle{0.0f};
    glm::vec3 restAngle{62.0f, 0.0f, 0.0f};
};

}  // namespace fw
