#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace fw {

// An axis-aligned rectangle in screen pixels: origin bottom-left, y up.
struct Rect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    bool IsEmpty() const { return size.x <= 0.0f || size.y <= 0.0f; }
    // Half-open on the far edges so that two rectangles sharing an edge never both take a point.
    bool Contains(glm::vec2 point) const {
        const glm::vec2 max = Max();
        return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
    }
    Rect Intersect(const Rect& other) const {
        const glm::vec2 lo = glm::max(min, other.min);
        const glm::vec2 hi = glm::min(Max(), other.Max());
        return Rect{lo, glm::max(hi - lo, glm::vec2(0.0f))};
    }
};

}  // namespace fw
