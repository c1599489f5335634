#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/render/Mesh.h"

namespace fw {

// A coarse copy of a mesh's triangles, for a pass that sees only its outline, such as the sun's
// shadow map: the corners that fall in one cell of a grid become one, and the triangles that
// collapse go. A corner alone in its cell keeps its place, so a shape already coarser than the
// grid comes through unchanged.
struct MeshOutline {
    std::vector<glm::vec3> positions;
    std::vector<std::uint32_t> indices;

    static MeshOutline Of(const Mesh& mesh, float cell);
};

}  // namespace fw
