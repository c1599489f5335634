#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <vector>

namespace fw {

// A model's triangles, built once (see MeshKit) and shared by every renderer that draws it.
// Vertices are flat-shaded: each face has its own, with the face's normal. A vertex's colour
// carries its baked occlusion; its alpha is the paint weight: at 1 the renderer's material
// colour paints it (times the occlusion in rgb), at 0 it keeps its own colour.
class Mesh {
  public:
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
        glm::vec4 color;
    };

    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    // Unique for the life of the program, so a renderer can keep its copy under it.
    std::uint32_t Id() const { return id; }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    // The sphere around every vertex, in the mesh's own frame.
    glm::vec3 BoundsCentre() const { return centre; }
    float BoundsRadius() const { return radius; }

  private:
    std::uint32_t id;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};

using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace fw
