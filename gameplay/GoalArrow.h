#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "platform/core/Behaviour.h"

namespace fw {

class Camera;
class Image;

// Points at the goal from near the edge of its panel (the safe area) while the goal is off the
// screen; the world's marker shows it while it is on the screen. The arrow rides an ellipse
// round the panel's centre, on the goal's side, turned to point out at it.
class GoalArrow : public Behaviour {
  public:
    void LateUpdate() override;

    // Where a world point lies for a camera: direction is where on screen it is from the
    // centre (-1..1 spans the screen each way in front of the camera; behind it, just the way),
    // and onScreen holds when it is in front and well inside the screen's edges.
    struct Projection {
        glm::vec2 direction{0.0f};
        bool onScreen = false;
    };
    static Projection Project(const Camera& camera, glm::vec3 point, float aspect);

    Image* arrow = nullptr;
    glm::vec2 reach{0.6f};  // the ellipse's radii, as fractions of the panel's half size

  private:
    void Hide();
};

}  // namespace fw
