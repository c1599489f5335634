/*
 * Passes settings between the component and its Bullet twin, the body pointer, which exists only
 * while the component takes part in the world. Velocity getters read the twin when there is one
 * and the stored fields otherwise; setters fill the field first, then the twin. Enabling,
 * disabling and kinematic switches go to PhysicsWorld, if the engine has one.
 */
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "platform/core/Engine.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"

namespace fw {

// Velocities, driven and body keep their defaults, so a clone starts at rest and never shares its
// source's twin.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Cloneable(other),
      mass(other.mass),
      useGravity(other.useGravity),
      drag(other.drag),
      angularDrag(other.angularDrag),
      kinematic(other.kinematic) {}

void Rigidbody::SetKinematic(bool value) {
    if (kinematic == value) {
        return;
    }
    kinematic = value;
    if (PhysicsWorld* world = World()) {
        world->OnKinematicChanged(*this);
    }
}

glm::vec3 Rigidbody::Velocity() const {
    return body ? ToGlm(body->getLinearVelocity()) : velocity;
}

void Rigidbody::SetVelocity(glm::vec3 value) {
    velocity = value;
    // A twin that is kinematic in Bullet is left alone; activate wakes a sleeping one, which would
    // not move otherwise.
    if (body && !body->isKinematicObject()) {
        body->setLinearVelocity(ToBullet(value));
        body->activate(true);
    }
}

glm::vec3 Rigidbody::AngularVelocity() const {
    return body ? ToGlm(body->getAngularVelocity()) : angularVelocity;
}

void Rigidbody::SetAngularVelocity(glm::vec3 value) {
    angularVelocity = value;
    if (body && !body->isKinematicObject()) {
        body->setAngularVelocity(ToBullet(value));
        body->activate(true);
    }
}

bool Rigidbody::IsSleeping() const {
    return body && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = World()) {
        world->AddBody(*this);
    }
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* world = World()) {
        world->RemoveBody(*this);
    }
}

PhysicsWorld* Rigidbody::World() const {
    return GetEngine().System<PhysicsWorld>();
}

}  // namespace fw
