#pragma once

#include <deque>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/core/Behaviour.h"

namespace fw {

// A fading ribbon behind a moving object. While emitting it drops a point every frame the
// object has moved; points older than lifetime fade out and go. Given areas, it lies only
// inside them: outside it drops nothing, and where it comes back in a new stretch begins.
class TrailRenderer : public Cloneable<TrailRenderer, Behaviour> {
  public:
    struct Point {
        glm::vec3 position;
        double born;
        bool joined = false;  // drawn connected to the point before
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
    bool flat = false;  // lies on the ground instead of turning to the camera
    // Rectangles on the ground (min x, min z, max x, max z); none means anywhere.
    std::vector<glm::vec4> areas;

  private:
    bool Inside(glm::vec3 position) const;

    std::deque<Point> points;
    bool broken = false;  // left the areas since the last point
};

}  // namespace fw
