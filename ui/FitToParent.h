#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"

namespace fw {

// Keeps a panel inside its parent on any screen shape and at any UI scale. The panel is laid
// out for minSize canvas units; when the parent, less insets (left, top, right, bottom, in
// canvas units), has less room than that, the panel is scaled down as a whole, so its rows and
// labels keep their places relative to each other. An axis the panel stretches along still
// spans the room it is given. Worked out every frame: nothing to go stale when the screen, the
// banner or the UI scale changes.
class FitToParent : public Behaviour {
  public:
    glm::vec2 minSize{0.0f};
    glm::vec4 insets{0.0f};

    void Awake() override { Fit(); }
    void Update() override { Fit(); }
    void Fit();
};

}  // namespace fw
