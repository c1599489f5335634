#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace fw {

// A scene's ambient light, sky and fog; each scene sets its own.
struct Environment {
    // The fill that surfaces facing up get from the sky; those facing down get the ground's
    // bounce, and the rest a blend of the two.
    glm::vec3 ambientColor{0.45f, 0.47f, 0.52f};
    glm::vec3 groundAmbientColor{0.45f, 0.47f, 0.52f};
    // With a sky gradient the camera's clear colour is the horizon and this the zenith.
    bool skyGradient = false;
    glm::vec4 skyTopColor{0.29f, 0.56f, 0.89f, 1.0f};
    bool fog = false;
    glm::vec4 fogColor{0.75f, 0.82f, 0.88f, 1.0f};
    float fogStart = 40.0f;
    float fogEnd = 220.0f;
};

}  // namespace fw
