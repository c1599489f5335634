/*
 * Builds small meshes with MeshKit and checks the vertices and indices that come out. The first
 * test builds each shape alone and walks its triangles, testing winding, normals and paint while
 * it looks for the lowest and highest vertex to compare their brightness. The second puts a
 * coloured and a painted box in one mesh and tells them apart by the side they lie on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "platform/render/MeshKit.h"

namespace fw {
namespace {

struct Shape {
    std::string name;
    std::function<void(MeshKit&, const MeshKit::Look&)> add;
};

// Each part is convex and centred on the origin, so every face must look away from it.
TEST(MeshKitTest, EveryPartFacesOutwardWithFlatNormalsAndDarkensTowardItsFoot) {
    const std::vector<Shape> shapes{
        {"bevelled box",
         [](MeshKit& k, const auto& l) {
             k.Box({}, {2.0f, 1.0f, 3.0f}, 0.2f, l);
         }},
        {"turned box",
         [](MeshKit& k, const auto& l) {
             k.Box({{}, {30, 40, 50}}, {1.0f, 2.0f, 1.0f}, 0.1f, l);
         }},
        {"tapered cylinder",
         [](MeshKit& k, const auto& l) { k.Cylinder({}, 1.0f, 0.6f, 2.0f, 10, l); }},
        {"ball", [](MeshKit& k, const auto& l) { k.Ball({}, 1.0f, 8, l); }},
        {"lathe",
         [](MeshKit& k, const auto& l) {
             k.Lathe({}, {{0.0f, -1.0f}, {1.0f, -0.5f}, {0.8f, 1.0f}}, 9, l);
         }},
        {"extrusion",
         [](MeshKit& k, const auto& l) {
             // The outline has to hold its own origin for the outward check: at height 0 this
             // triangle spans -0.5 to 0.5.
             k.Extrude({}, {{-1.0f, -1.0f}, {1.0f, -1.0f}, {0.0f, 1.0f}}, 1.0f, l);
         }},
    };
    for (const Shape& shape : shapes) {
        MeshKit kit;
        shape.add(kit, MeshKit::Paint(0.4f));
        const MeshRef mesh = kit.Build();
        const auto& v = mesh->Vertices();
        const auto& index = mesh->Indices();
        // Without triangles the loop below would check nothing and pass.
        ASSERT_FALSE(index.empty()) << shape.name;
        const Mesh::Vertex* foot = &v.front();
        const Mesh::Vertex* top = &v.front();
        for (std::size_t i = 0; i + 2 < index.size(); i += 3) {
            const Mesh::Vertex& a = v[index[i]];
            const Mesh::Vertex& b = v[index[i + 1]];
            const Mesh::Vertex& c = v[index[i + 2]];
            // Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1), so they run counter-clockwise seen
            // from the normal's side. A triangle without area gives zero and fails the first
            // check.
            const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            const glm::vec3 middle = (a.position + b.position + c.position) / 3.0f;
            EXPECT_GT(glm::dot(face, a.normal), 0.0f) << shape.name << " winds with its normal";
            EXPECT_GT(glm::dot(a.normal, middle), 0.0f) << shape.name << " faces outward";
            EXPECT_EQ(a.normal, b.normal) << shape.name << " is flat-shaded";
            EXPECT_EQ(a.color.a, 1.0f) << shape.name << " is painted";
            // The pointers lead into the mesh's own vertices, so foot and top stay valid after
            // this triangle.
            for (const Mesh::Vertex* p : {&a, &b, &c}) {
                foot = p->position.y < foot->position.y ? p : foot;
                top = p->position.y > top->position.y ? p : top;
            }
        }
        // With a top at 1.0 the foot has to be below 0.7.
        EXPECT_LT(foot->color.r, top->color.r - 0.3f)
            << shape.name << " bakes occlusion at its foot";
    }
}

TEST(MeshKitTest, UnpaintedPartsKeepTheirColourAndTheBoundsHoldEveryVertex) {
    MeshKit kit;
    // The colour goes in with alpha 1, yet its vertices must carry 0: vertex alpha marks paint,
    // not opacity.
    kit.Box({{3.0f, 0.0f, 0.0f}}, glm::vec3(1.0f), 0.1f, MeshKit::Color({1.0f, 0.0f, 0.0f, 1.0f}));
    kit.Box({{-3.0f, 0.0f, 0.0f}}, glm::vec3(1.0f), 0.1f, MeshKit::Paint());
    const MeshRef mesh = kit.Build();
    for (const Mesh::Vertex& vertex : mesh->Vertices()) {
        // The boxes sit at x 3 and -3, too far out to cross zero, so the sign tells which box a
        // vertex belongs to.
        const bool painted = vertex.position.x < 0.0f;
        EXPECT_EQ(vertex.color.a, painted ? 1.0f : 0.0f);
        // Paint is a grey, with green equal to red, while the red box keeps its green at 0.
        EXPECT_EQ(vertex.color.g, painted ? vertex.color.r : 0.0f);
        EXPECT_LE(glm::distance(vertex.position, mesh->BoundsCentre()),
                  mesh->BoundsRadius() + 1e-5f);
    }
    // The same kit is built again with nothing added, so equal contents must still get a new id.
    EXPECT_NE(mesh->Id(), kit.Build()->Id()) << "each built mesh has its own id";
}

}  // namespace
}  // namespace fw
