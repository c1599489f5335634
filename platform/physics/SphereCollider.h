#pragma once

#include "platform/physics/Collider.h"

namespace fw {

// A ball around center; a non-uniform scale stretches it by its largest axis.
class SphereCollider : public Cloneable<SphereCollider, Collider> {
  public:
    float radius = 0.5f;

    std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const override;
    glm::vec3 ShapeSize() const override { return glm::vec3(radius); }
};

}  // namespace fw
