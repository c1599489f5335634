#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <string>

#include "backends/sdl/PrimitiveGeometry.h"

namespace fw {
namespace {

struct Case {
    PrimitiveMesh mesh;
    const char* name;
    glm::vec3 extent;      // half size of the bounding box
    glm::vec3 flatNormal;  // for flat shapes, the side they face; zero for solids
};

const Case kCases[] = {
    {PrimitiveMesh::Box, "box", glm::vec3(0.5f), glm::vec3(0.0f)},
    {PrimitiveMesh::Cylinder, "cylinder", glm::vec3(0.5f), glm::vec3(0.0f)},
    {PrimitiveMesh::Sphere, "sphere", glm::vec3(0.5f), glm::vec3(0.0f)},
    {PrimitiveMesh::Cone, "cone", glm::vec3(0.5f), glm::vec3(0.0f)},
    {PrimitiveMesh::Plane, "plane", {0.5f, 0.0f, 0.5f}, {0.0f, 1.0f, 0.0f}},
    {PrimitiveMesh::Quad, "quad", {0.5f, 0.5f, 0.0f}, {0.0f, 0.0f, 1.0f}},
};

// At every level of detail each shape stays in the unit box (filling it at full detail), has
// no empty triangles, and every triangle faces outwards (for the solids, away from the centre),
// which is what back-face culling and lighting rely on.
TEST(PrimitiveGeometryTest, ShapesFillTheUnitBoxAndFaceOutwards) {
    for (const Case& c : kCases) {
        for (const int segments : PrimitiveGeometry::kSegmentsByDetail) {
            SCOPED_TRACE(std::string(c.name) + " cut in " + std::to_string(segments));
            const bool full = segments == PrimitiveGeometry::kSegmentsByDetail[0];
            const PrimitiveGeometry g = PrimitiveGeometry::Build(c.mesh, segments);
            ASSERT_FALSE(g.indices.empty());
            ASSERT_EQ(g.indices.size() % 3, 0u);
            glm::vec3 low{1e9f};
            glm::vec3 high{-1e9f};
            for (const auto& v : g.vertices) {
                low = glm::min(low, v.position);
                high = glm::max(high, v.position);
                EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
            }
            for (int axis = 0; axis < 3; ++axis) {
                EXPECT_LE(high[axis], c.extent[axis] + 1e-4f);
                EXPECT_GE(low[axis], -c.extent[axis] - 1e-4f);
                if (full) {
                    EXPECT_NEAR(high[axis], c.extent[axis], 1e-4f);
                    EXPECT_NEAR(low[axis], -c.extent[axis], 1e-4f);
                }
            }
            int faces = 0;
            for (std::size_t i = 0; i < g.indices.size(); i += 3) {
                const glm::vec3 a = g.vertices.at(g.indices[i]).position;
                const glm::vec3 b = g.vertices.at(g.indices[i + 1]).position;
                const glm::vec3 cc = g.vertices.at(g.indices[i + 2]).position;
                const glm::vec3 face = glm::cross(b - a, cc - a);
                ASSERT_GT(glm::length(face), 1e-7f) << "triangle " << i / 3 << " has no area";
                const glm::vec3 outward =
                    glm::length(c.flatNormal) > 0.0f ? c.flatNormal : (a + b + cc) / 3.0f;
                EXPECT_GT(glm::dot(face, outward), 0.0f) << "triangle " << i / 3;
                ++faces;
            }
            EXPECT_GE(faces, glm::length(c.flatNormal) > 0.0f ? 2 : 8);
        }
    }
}

}  // namespace
}  // namespace fw
