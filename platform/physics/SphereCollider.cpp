/*
 * Sizes a Bullet sphere from the radius and the object's scale, and reports radius changes through
 * MarkChanged.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace fw {

namespace {
constexpr float kMinRadius = 0.005f;
}  // namespace

void SphereCollider::SetRadius(float value) {
    if (value == radius) {
        return;
    }
    radius = value;
    MarkChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(glm::vec3 scale) const {
    const float largest = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    // Signs are dropped: radius 0.5 under scale (1, -3, 2) gives 1.5, and a zero scale gives
    // kMinRadius.
    return std::make_unique<btSphereShape>(std::max(std::abs(radius) * largest, kMinRadius));
}

}  // namespace fw
