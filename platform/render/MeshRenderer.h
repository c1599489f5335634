#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace fw {

// The unit primitive shapes the world is built from. Each fits a 1x1x1 box centred on its
// object (the plane and quad lie flat in x-z and face +y, and +z respectively); scale shapes it.
enum class PrimitiveMesh { Box, Cylinder, Sphere, Cone, Plane, Quad };

// Draws a primitive, or a built model when one is set, with a list of materials (one per
// sub-part; the first colours a primitive, or a model's painted faces).
class MeshRenderer : public Cloneable<MeshRenderer, Component> {
  public:
    MeshRenderer() = default;
    MeshRenderer(PrimitiveMesh m, MaterialRef material) : mesh(m), materials{std::move(material)} {}

    const MaterialRef& SharedMaterial() const { return materials.front(); }
    void SetMaterial(MaterialRef material) { materials.assign(1, std::move(material)); }

    PrimitiveMesh mesh = PrimitiveMesh::Box;
    MeshRef model;  // drawn instead of the primitive when set
    std::vector<MaterialRef> materials;
    bool enabled = true;
    bool castShadows = true;
};

}  // namespace fw
