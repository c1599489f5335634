/*
 * Simplifies a mesh in two passes: the first maps each vertex to the one that stands for its grid
 * cell, the second rewrites the triangles through that map.
 */
#include "platform/render/MeshOutline.h"

#include <cmath>
#include <unordered_map>

namespace fw {

namespace {

// A cell of the grid, packed into one key: 21 bits for each axis.
std::uint64_t CellKey(glm::vec3 position, float cell) {
    const auto axis = [&](float v) {
        // Rounding down keeps the cells on both sides of zero apart: with a cell of 0.1, -0.05
        // falls in -1 and 0.05 in 0.
        const auto index = static_cast<std::int64_t>(std::floor(v / cell));
        return static_cast<std::uint64_t>(index & 0x1fffff);
    };
    return axis(position.x) | axis(position.y) << 21 | axis(position.z) << 42;
}

}  // namespace

MeshOutline MeshOutline::Of(const Mesh& mesh, float cell) {
    MeshOutline outline;
    const auto& vertices = mesh.Vertices();
    std::vector<std::uint32_t> merged(vertices.size());
    std::unordered_map<std::uint64_t, std::uint32_t> cells;
    for (std::size_t v = 0; v < vertices.size(); ++v) {
        const glm::vec3 p = vertices[v].position;
        // The first vertex in a cell sets its position; later ones find its index.
        const auto [at, added] = cells.try_emplace(
            CellKey(p, cell), static_cast<std::uint32_t>(outline.positions.size()));
        if (added) {
            outline.positions.push_back(p);
        }
        merged[v] = at->second;
    }
    const auto& indices = mesh.Indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = merged[indices[i]];
        const std::uint32_t b = merged[indices[i + 1]];
        const std::uint32_t c = merged[indices[i + 2]];
        // Two corners in one cell leave no area.
        if (a != b && b != c && a != c) {
            outline.indices.insert(outline.indices.end(), {a, b, c});
        }
    }
    return outline;
}

}  // namespace fw
