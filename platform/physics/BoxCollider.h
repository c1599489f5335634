#pragma once

#include "platform/physics/Collider.h"

namespace fw {

// A box of the given size around center, aligned with its object.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
  public:
    glm::vec3 Size() const { return size; }
    void SetSize(glm::vec3 value);

    std::unique_ptr<btCollisionShape> CreateShape(glm::vec3 scale) const override;
    glm::vec3 ShapeSize() const override { return size; }

  private:
    glm::vec3 size{1.0f};
};

}  // namespace fw
