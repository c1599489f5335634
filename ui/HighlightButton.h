#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"

namespace fw {

class Button;

// Gives a button the selection focus on its first frame, so the panel opens with it lit.
class HighlightButton : public Behaviour {
  public:
    Button* button = nullptr;
    glm::vec4 newColor{1.0f};

    void Start() override;
};

}  // namespace fw
