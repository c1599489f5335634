#pragma once

namespace fw {

class PhysicsWorld;

// Code that moves kinematic bodies at the physics rate: the world calls every registered driver
// on each fixed step, before Bullet steps, so that its moves are seen by that step's contacts.
class PhysicsDriver {
  public:
    virtual ~PhysicsDriver() = default;
    virtual void PhysicsStep(PhysicsWorld& world, float fixedDelta) = 0;
};

}  // namespace fw
