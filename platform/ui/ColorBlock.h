#pragma once

#include <glm/vec4.hpp>

namespace fw {

// The tints a control multiplies into its image for each of its states.
struct ColorBlock {
    glm::vec4 normal{1.0f, 1.0f, 1.0f, 1.0f};
    glm::vec4 pressed{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 selected{0.96f, 0.96f, 0.96f, 1.0f};
    glm::vec4 disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace fw
