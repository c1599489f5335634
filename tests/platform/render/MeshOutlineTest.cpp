/*
 * Builds two boxes and a finely divided wheel with MeshKit, takes a MeshOutline of each at one
 * cell size and compares it with its source mesh. Each case goes through the same checks: triangle
 * count, corner positions, reach in both directions of every axis, and index range. The helpers
 * turn a mesh into a plain point list and a point list into its far corner.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <glm/common.hpp>
#include <string>
#include <vector>

#include "platform/render/MeshKit.h"
#include "platform/render/MeshOutline.h"

namespace fw {
namespace {

// Gives the largest coordinate on each axis for sign 1 and the smallest for sign -1, by flipping
// the points, taking the maximum and flipping back: x values -2 and 3 with sign -1 become 2 and
// -3, and the maximum 2 returns as -2. The list must not be empty, as front() starts the search.
glm::vec3 Extent(const std::vector<glm::vec3>& points, float sign) {
    glm::vec3 most = points.front() * sign;
    for (const glm::vec3& p : points) {
        most = glm::max(most, p * sign);
    }
    return most * sign;
}

std::vector<glm::vec3> PositionsOf(const Mesh& mesh) {
    std::vector<glm::vec3> points;
    for (const Mesh::Vertex& v : mesh.Vertices()) {
        points.push_back(v.position);
    }
    return points;
}

// Every corner of an outline is one of the mesh's own, and the outline reaches as far as the
// mesh does to within a cell on every side.
TEST(MeshOutlineTest, KeepsTheShapeToWithinACellWithFewerTrianglesWhereItIsFine) {
    const float cell = 0.18f;
    const MeshKit::Look look = MeshKit::Color(glm::vec4(1.0f));
    const struct {
        std::string name;
        std::function<void(MeshKit&)> add;
        bool coarser;  // every corner in a cell of its own: nothing to merge
    } cases[] = {
        {"box, off the grid",
         [&](MeshKit& k) {
             k.Box({{0.05f, 0.3f, -0.2f}}, {2.0f, 1.0f, 3.0f}, 0.0f, look);
         },
         true},
        {"box across the origin",
         [&](MeshKit& k) {
             k.Box({}, {1.0f, 1.0f, 1.0f}, 0.0f, look);
         },
         true},
        {"finely turned wheel",
         [&](MeshKit& k) {
             k.Cylinder({{}, {90, 0, 0}}, 0.7f, 0.7f, 0.4f, 64, look);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MeshKit kit;
        c.add(kit);
        const MeshRef mesh = kit.Build();
        const MeshOutline outline = MeshOutline::Of(*mesh, cell);
        const std::vector<glm::vec3> original = PositionsOf(*mesh);
        const std::size_t triangles = mesh->Indices().size() / 3;
        if (c.coarser) {
            EXPECT_EQ(outline.indices.size() / 3, triangles);
        } else {
            EXPECT_LT(outline.indices.size() / 3, triangles / 2);
        }
        for (const glm::vec3& p : outline.positions) {
            // The comparison is exact, so a corner averaged from the points of its cell would fail
            // here.
            EXPECT_NE(std::find(original.begin(), original.end(), p), original.end());
        }
        for (const float sign : {1.0f, -1.0f}) {
            const glm::vec3 gap =
                glm::abs(Extent(original, sign) - Extent(outline.positions, sign));
            EXPECT_LE(std::max({gap.x, gap.y, gap.z}), cell);
        }
        for (const std::uint32_t i : outline.indices) {
            ASSERT_LT(i, outline.positions.size());
        }
    }
}

}  // namespace
}  // namespace fw
