#pragma once

#include <deque>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Behaviour.h"

namespace fw {

// A fading ribbon behind a moving object. While emitting it drops a point every frame the
// object has moved; points older than lifetime fade out and go.
class TrailRenderer : public Cloneable<TrailRenderer, Behaviour> {
  public:
    struct Point {
        glm::vec3 position;
        double born;
    };

    void LateUpdate() override;
    void Clear() { points.clear(); }
    const std::deque<Point>& Points() const { return points; }
    // How opaque a point is now, 1 when new, 0 at the end of its life.
    float Opacity(const Point& point) const;

    bool emitting = true;
    float lifetime = 4.0f;
    float width = 1.0f;
    float minVertexDistance = 0.1f;
    glm::vec4 color{0.35f, 0.22f, 0.12f, 1.0f};

  private:
    std::deque<Point> points;
};

}  // namespace fw
