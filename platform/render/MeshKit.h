#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/render/Mesh.h"

namespace fw {

// Builds a low-poly model from a few solid parts, each with its own colour: bevelled boxes,
// tapered cylinders, lathes and extrusions. Every face is flat-shaded, and each part bakes its
// own ambient occlusion: it darkens toward its lowest point, where it meets what lies below it,
// and on faces that look down.
class MeshKit {
  public:
    struct Look {
        glm::vec4 color{1.0f};
        bool painted = false;    // the renderer's material colours it (skins repaint it)
        float occlusion = 0.3f;  // how much darker the part's foot is than its top
    };
    // Where a part sits in the model: scaled, then turned (degrees about x, y, z), then moved.
    struct Spot {
        glm::vec3 position{0.0f};
        glm::vec3 euler{0.0f};
        glm::vec3 scale{1.0f};
    };

    static Look Color(glm::vec4 color, float occlusion = 0.3f) { return {color, false, occlusion}; }
    static Look Paint(float occlusion = 0.3f) { return {glm::vec4(1.0f), true, occlusion}; }

    // A box of the given size with every edge cut at 45 degrees by `bevel` (left square when
    // the bevel is too narrow to see).
    MeshKit& Box(const Spot& spot, glm::vec3 size, float bevel, const Look& look);
    // Standing along y, centred on the spot; the radii may differ for a taper.
    MeshKit& Cylinder(const Spot& spot, float bottomRadius, float topRadius, float height,
                      int sides, const Look& look);
    // A profile of (radius, height) points from bottom to top, turned about y; open ends with a
    // radius are closed with flat caps.
    MeshKit& Lathe(const Spot& spot, const std::vector<glm::vec2>& profile, int sides,
                   const Look& look);
    // A low-poly ball (a lathed half circle).
    MeshKit& Ball(const Spot& spot, float radius, int sides, const Look& look);
    // A convex outline in x-y, counter-clockwise, pushed out along z by `depth`, centred.
    MeshKit& Extrude(const Spot& spot, const std::vector<glm::vec2>& outline, float depth,
                     const Look& look);

    MeshRef Build() const;

  private:
    struct Face {
        std::vector<glm::vec3> points;
        glm::vec3 outward{0.0f};
    };
    void Emit(const std::vector<Face>& faces, const Spot& spot, const Look& look);

    std::vector<Mesh::Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

}  // namespace fw
