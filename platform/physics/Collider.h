#pragma once

#include <cstddef>
#include <glm/vec3.hpp>
#include <memory>

#include "platform/core/Behaviour.h"

class btCollisionShape;

namespace fw {

class PhysicsWorld;
class Rigidbody;

// A solid or trigger volume on an object. It moves with the nearest Rigidbody on its object or
// above it; without one it is static (it stays where its transform puts it, and follows that
// transform when code moves it). Hidden objects and disabled colliders take no part.
// Its settings change through setters, which tell the physics world, so a step looks only at
// the colliders that changed or moved; a change takes effect at the next physics step.
class Collider : public Behaviour {
  public:
    Collider() = default;
    Collider(const Collider& other);
    Collider& operator=(const Collider&) = delete;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    glm::vec3 Center() const { return center; }  // in the object's space
    void SetCenter(glm::vec3 value);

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

  protected:
    // A setting the shape is made from changed: the world remakes the collider's part.
    void MarkChanged();

  private:
    friend class PhysicsWorld;

    bool isTrigger = false;
    glm::vec3 center{0.0f};
    PhysicsWorld* world = nullptr;  // the world it is registered with, and its record there
    std::size_t worldSlot = 0;
};

}  // namespace fw
