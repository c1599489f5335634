#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <glm/common.hpp>

#include "platform/physics/BulletConvert.h"

namespace fw {

namespace {
// Bullet cannot collide a flat box; keep every side at least this thick.
constexpr float kMinHalfExtent = 0.005f;
}  // namespace

void BoxCollider::SetSize(glm::vec3 value) {
    if (value == size) {
        return;
    }
    size = value;
    MarkChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(glm::vec3 scale) const {
    const glm::vec3 half = glm::max(glm::abs(size * scale) * 0.5f, glm::vec3(kMinHalfExtent));
    return std::make_unique<btBoxShape>(ToBullet(half));
}

}  // namespace fw
