#pragma once

#include "platform/physics/Collider.h"

namespace fw {

// A ball around center; a non-uniform scale stretches it by its largest axis.
class SphereCollider : public Cloneable<SphereCollider, Collider> {
  public:
    float Radius() const { return radius; }
    void SetRadius(float value);

    std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const override;
    glm::vec3 ShapeSize() const override { return glm::vec3(radius); }

  private:
    float radius = 0.5f;
};

}  // namespace fw
