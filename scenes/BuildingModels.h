#pragma once

#include <glm/vec3.hpp>

#include "platform/render/Mesh.h"

namespace fw {

// The farm's buildings as models: walls on a plinth, a roof, a door, windows and a sign whose
// picture names the building. Each stands on its ground centre with its door facing -z and
// fills the size its solid walls have in the scene.
class BuildingModels {
  public:
    enum class Kind { Bank, FarmShop, VehicleShop, Barn, Shed, Market, Silo };

    static const MeshRef& Of(Kind kind);
    // The walls' size (x across the front, y up, z deep) each model is built to.
    static glm::vec3 SizeOf(Kind kind);

    // Roadside and yard pieces.
    static const MeshRef& FuelPump();
    static const MeshRef& Windmill();
    static const MeshRef& WindmillRotor();
    static const MeshRef& LeafyTree();
    static const MeshRef& Pine();
    static const MeshRef& RoundTree();
    // A low-poly cloud: a few flattened puffs.
    static const MeshRef& Cloud();
    // Patches of lighter and darker grass scattered over the unit square (x and z from -0.5 to
    // 0.5), to be scaled to the ground they lie on.
    static const MeshRef& GrassPatches();
};

}  // namespace fw
