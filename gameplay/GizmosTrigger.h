#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"

namespace fw {

// Marks a trigger volume for an editing view, which draws the object's unit box filled and as
// a wireframe. Play never reads it.
class GizmosTrigger : public Behaviour {
  public:
    struct Gizmo {
        glm::mat4 box;  // the unit box's placement in the world
        glm::vec4 colour;
    };
    Gizmo DrawGizmo() const;

    static constexpr glm::vec4 kColour{0.0f, 0.9f, 1.0f, 0.5f};
};

}  // namespace fw
