#pragma once

#include <glm/vec2.hpp>

namespace fw {

// One pointer's event as a behaviour receives it. Positions are screen pixels with the origin
// at the bottom-left corner and y growing upwards.
struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};
};

}  // namespace fw
