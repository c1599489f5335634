#pragma once

#include <glm/vec3.hpp>
#include <vector>

namespace fw {

// A route for an animator state: from wherever the object is when the state begins, through
// the waypoints in order at a steady speed.
struct AnimationPath {
    enum class Space { Local, World };

    std::vector<glm::vec3> waypoints;
    Space space = Space::Local;  // Local: positions relative to the object's parent
    float speed = 1.0f;          // units per second of scaled time
    // Turns the object about the vertical axis to face the way it is going.
    bool faceAlongPath = false;
};

}  // namespace fw
