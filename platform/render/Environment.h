#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace fw {

// A scene's ambient light and fog; each scene sets its own.
struct Environment {
    glm::vec3 ambientColor{0.45f, 0.47f, 0.52f};
    bool fog = false;
    glm::vec4 fogColor{0.75f, 0.82f, 0.88f, 1.0f};
    float fogStart = 40.0f;
    float fogEnd = 220.0f;
};

}  // namespace fw
