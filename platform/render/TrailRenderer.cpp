/*
 * Keeps a queue of points in order of birth: new ones join at the back and expired ones leave from
 * the front, so LateUpdate can stop at the first one still young enough. Opacity reads the same
 * clock, so fading needs no stored state.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace fw {

void TrailRenderer::LateUpdate() {
    const double now = GetTime().Now();
    // Runs before the emitting test, so a stopped trail still ages away.
    while (!points.empty() && now - points.front().born > lifetime) {
        points.pop_front();
    }
    if (!emitting) {
        return;
    }
    const glm::vec3 position = GetTransform().Position();
    if (!Inside(position)) {
        broken = true;
        return;
    }
    // A first point, or one after a gap, ignores the spacing.
    if (points.empty() || broken ||
        glm::distance(points.back().position, position) >= minVertexDistance) {
        points.push_back({position, now, !points.empty() && !broken});
        broken = false;
    }
}

bool TrailRenderer::Inside(glm::vec3 p) const {
    return areas.empty() || std::any_of(areas.begin(), areas.end(), [&](const glm::vec4& a) {
               return p.x >= a.x && p.z >= a.y && p.x <= a.z && p.z <= a.w;
           });
}

float TrailRenderer::Opacity(const Point& point) const {
    // Also keeps the division below from a zero lifetime.
    if (lifetime <= 0.0f) {
        return 0.0f;
    }
    const double age = GetTime().Now() - point.born;
    return std::clamp(1.0f - static_cast<float>(age) / lifetime, 0.0f, 1.0f);
}

}  // namespace fw
