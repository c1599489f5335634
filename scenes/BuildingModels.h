#pragma once

#include <glm/vec3.hpp>

#include "platform/render/Mesh.h"

namespace fw {

// The farm's buildings as models: walls on a plinth, a roof, a door, windows and a sign whose
// picture names the building. Each stands on its ground centre with its door facing -z and
// fills the size its solid walls have in the scene.
class BuildingModels {
  public:
    enum class Kind {
        Bank,
        FarmShop,
        VehicleShop,
        Barn,
        Shed,
        Market,
        Silo,
        Dairy,
        Workshop,
        HenHouse
    };

    static const MeshRef& Of(Kind kind);
    // The walls' size (x across the front, y up, z deep) each model is built to.
    static glm::vec3 SizeOf(Kind kind);

    // The wash bay's frame, brushes, spray arch, roof and sign over a pad, open along z, the
    // sign over the way in at -z; and its size between the posts.
    static constexpr glm::vec3 kWashBaySize{5.0f, 4.5f, 6.0f};
    static const MeshRef& WashBay();
    // The fuel station's island and canopy (its fascia painted) on four posts; and its size.
    static constexpr glm::vec3 kFuelCanopySize{8.0f, 4.2f, 6.0f};
    static const MeshRef& FuelCanopy();
    // The market's striped awning over stalls of produce, from the hall's front (z = 0) out
    // along -z; and its width, height at the wall and depth.
    static constexpr glm::vec3 kAwningSize{20.0f, 5.4f, 5.0f};
    static const MeshRef& MarketAwning();
    // A sign naming the market by the road, its picture on both faces.
    static const MeshRef& MarketSign();
    // One stretch of hedge, its size along x, painted; a long hedge is a row of them.
    static constexpr glm::vec3 kHedgeStretch{10.0f, 1.4f, 1.2f};
    static const MeshRef& Hedge();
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
