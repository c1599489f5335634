#pragma once

#include <glm/vec3.hpp>
#include <string>

namespace fw {

class Collider;
class GameObject;

// A new solid contact, as told to one side about the other.
struct Collision {
    // The other side: the object of its Rigidbody, or of its collider when it has no body.
    GameObject* gameObject = nullptr;
    Collider* collider = nullptr;  // the other side's collider
    std::string tag;               // gameObject's tag
    glm::vec3 point{0.0f};         // where they touch, world space
    // The other side's velocity minus this side's, as they met.
    glm::vec3 relativeVelocity{0.0f};
};

}  // namespace fw
