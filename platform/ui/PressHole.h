#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/core/Component.h"

namespace fw {

class GameObject;

// Lets presses through an image that takes them everywhere else: over each opening that shows
// on screen, a press goes on to whatever lies underneath. A spotlight's backdrop holds back every
// control but the lit one this way.
class PressHole : public Cloneable<PressHole, Component> {
  public:
    std::vector<const GameObject*> openings;

    bool LetsThrough(glm::vec2 point) const;
};

}  // namespace fw
