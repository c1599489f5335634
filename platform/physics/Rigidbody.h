#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

class btRigidBody;

namespace fw {

class PhysicsWorld;

// A body moved by the physics step, made of the solid colliders on its object and its children
// (down to the next Rigidbody). A dynamic body is moved by gravity, velocity and contacts and
// writes its pose back to its transform; a kinematic body follows its transform, is moved only
// by code and pushes dynamic bodies aside. Leaving the world (hidden, disabled) stops it.
// A body that a driver moves (a VehicleController) is kinematic inside the world whatever its
// switch says; the switch then tells the driver to hold it still.
class Rigidbody : public Cloneable<Rigidbody, Behaviour> {
  public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);

    // Read at every physics step.
    float mass = 1.0f;  // kilograms
    bool useGravity = true;
    float drag = 0.0f;          // share of the linear velocity lost per second, 0..1
    float angularDrag = 0.05f;  // the same for spin

    bool IsKinematic() const { return kinematic; }
    // Switching a moving dynamic body to kinematic stops it dead where it is; switching back
    // starts it from rest.
    void SetKinematic(bool value);

    // Metres per second. A kinematic body reports the motion code gave it in the last step.
    glm::vec3 Velocity() const;
    void SetVelocity(glm::vec3 value);
    // Radians per second about world axes.
    glm::vec3 AngularVelocity() const;
    void SetAngularVelocity(glm::vec3 value);
    // A dynamic body at rest long enough is put to sleep until something touches it.
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    PhysicsWorld* World() const;

    bool kinematic = false;
    bool driven = false;       // a registered driver moves it
    glm::vec3 velocity{0.0f};  // kept while out of the world
    glm::vec3 angularVelocity{0.0f};
    btRigidBody* body = nullptr;  // the world's twin while this takes part
};

}  // namespace fw
