#pragma once

#include <glm/vec3.hpp>

namespace fw {

class Collider;

// What a ray or a sweep met first.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};   // world space
    glm::vec3 normal{0.0f};  // of the surface that was hit, pointing back at the ray
    float distance = 0.0f;   // travelled from the origin before the hit
};

}  // namespace fw
