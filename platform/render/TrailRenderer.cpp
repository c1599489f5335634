#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace fw {

void TrailRenderer::LateUpdate() {
    const double now = GetTime().Now();
    while (!points.empty() && now - points.front().born > lifetime) {
        points.pop_front();
    }
    if (!emitting) {
        return;
    }
    const glm::vec3 position = GetTransform().Position();
    if (points.empty() || glm::distance(points.back().position, position) >= minVertexDistance) {
        points.push_back({position, now});
    }
}

float TrailRenderer::Opacity(const Point& point) const {
    if (lifetime <= 0.0f) {
        return 0.0f;
    }
    const double age = GetTime().Now() - point.born;
    return std::clamp(1.0f - static_cast<float>(age) / lifetime, 0.0f, 1.0f);
}

}  // namespace fw
