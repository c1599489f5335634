/*
 * Numbers each mesh from a shared counter and works out its bounding sphere once, at construction.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace fw {

namespace {
std::atomic<std::uint32_t> nextId{1};
}  // namespace

Mesh::Mesh(std::vector<Vertex> v, std::vector<std::uint32_t> i)
    : id(nextId.fetch_add(1)), vertices(std::move(v)), indices(std::move(i)) {
    // An empty mesh keeps the header's zero centre and radius.
    if (vertices.empty()) {
        return;
    }
    glm::vec3 low = vertices.front().position;
    glm::vec3 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // This is the bounding box's middle, so the sphere may not be the smallest.
    centre = (low + high) * 0.5f;
    for (const Vertex& vertex : vertices) {
        radius = std::max(radius, glm::distance(vertex.position, centre));
    }
}

}  // namespace fw
