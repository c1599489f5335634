#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Component.h"

namespace fw {

// A view into the world. Among the cameras on active objects, the enabled one with the highest
// depth draws the frame.
class Camera : public Cloneable<Camera, Component> {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    glm::vec4 clearColor{0.53f, 0.75f, 0.92f, 1.0f};  // the sky
    float depth = 0.0f;
    bool enabled = true;
};

}  // namespace fw
