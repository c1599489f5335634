#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/render/MeshRenderer.h"

namespace fw {

// Vertices and triangles of the unit primitives, built in code. Every shape fits the box from
// -0.5 to 0.5 on each axis; triangles wind counter-clockwise seen from outside (right-hand
// rule around the outward normal).
struct PrimitiveGeometry {
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;

    // Round shapes are cut into `segments` around (and half as many rings for the sphere);
    // flat-sided shapes ignore it.
    static PrimitiveGeometry Build(PrimitiveMesh mesh, int segments = kSegmentsByDetail[0]);
    // How finely round shapes are cut at each level of detail: close up, middling, far away.
    static constexpr std::array<int, 3> kSegmentsByDetail{24, 10, 6};
};

}  // namespace fw
