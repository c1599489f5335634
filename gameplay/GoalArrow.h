#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "platform/core/Behaviour.h"

namespace fw {

class Camera;
class Image;

// Points at the goal from the edge of its panel (the safe area) while the goal is off the
// screen; the world's marker shows it while it is on the screen.
class GoalArrow : public Behaviour {
  public:
    void LateUpdate() override;

    // Where a world point lands for a camera, in -1..1 across the screen each way, or nothing
    // when it is behind the camera. direction is where on screen it lies from the centre.
    struct Projection {
        glm::vec2 direction{0.0f};
        bool onScreen = false;
    };
    static Projection Project(const Camera& camera, glm::vec3 point, float aspect);

    Image* arrow = nullptr;
    float edgeInset = 90.0f;  // canvas units between the panel's edge and the arrow's centre

  private:
    void Hide();
};

}  // namespace fw
