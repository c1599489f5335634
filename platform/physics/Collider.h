#pragma once

#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/Behaviour.h"

class btCollisionShape;

namespace fw {

class Rigidbody;

// A solid or trigger volume on an object. It moves with the nearest Rigidbody on its object or
// above it; without one it is static (it stays where its transform puts it, and follows that
// transform when code moves it). Hidden objects and disabled colliders take no part.
// Changes to isTrigger, center, size or scale take effect at the next physics step.
class Collider : public Behaviour {
  public:
    bool isTrigger = false;
    glm::vec3 center{0.0f};  // in the object's space

    Rigidbody* AttachedRigidbody() const;

    // The Bullet shape, at the given world scale of the object.
    virtual std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const = 0;
    // The parameters the shape is made from; the world rebuilds the shape when they change.
    virtual glm::vec3 ShapeSize() const = 0;

    void OnEnable() override;
    void OnDisable() override;
    // A collider has nothing to do each frame; the physics world steps it.
    void Update() final {}
    void LateUpdate() final {}
    bool HasFrameHooks() const final { return false; }
};

}  // namespace fw
