#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace fw {

// A directional light shining along its object's forward axis (the sun).
class Light : public Cloneable<Light, Component> {
  public:
    glm::vec3 color{1.0f, 0.96f, 0.88f};
    float intensity = 1.0f;
    bool enabled = true;
};

}  // namespace fw
