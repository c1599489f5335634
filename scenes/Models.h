#pragma once

#include <glm/vec3.hpp>

#include "platform/render/Mesh.h"

namespace fw {

// The farm's models, each built once from the mesh kit and shared by every scene that shows it.
// Each fits the frame its object had as a primitive part, so colliders and paths stay as they
// were; painted faces take the renderer's material, so skins and highlights still apply.
class Models {
  public:
    // The whole tractor but its wheels: chassis, bonnet, cab with windows, mudguards, exhaust,
    // front weights and hitch. The body panels are painted.
    static const MeshRef& TractorBody();
    // A wheel in the unit cylinder's frame (axle along y): a treaded tyre, painted, on a hub.
    static const MeshRef& Wheel();
    static const MeshRef& HarvesterBody();
    static const MeshRef& HarvesterCab();
    static const MeshRef& GrainTank();
    // A mound of crop filling a trolley's bed, 2.2 by 3.4 and 0.6 high at its crown, painted.
    static constexpr glm::vec3 kHeapSize{2.2f, 0.6f, 3.4f};
    static const MeshRef& GrainHeap();
    // The unloading pipe in the unit cylinder's frame, with its spout at the top.
    static const MeshRef& Unloader();
    // The reel in the unit cylinder's frame: a shaft with spokes and bats.
    static const MeshRef& Reel();
    static const MeshRef& Header();
    // The machines on the machine's ground spot, 0.6 m (plough) and 1 m (seeder, spreader) up.
    static const MeshRef& Plough();
    static const MeshRef& Seeder();
    // The fertilizer spreader: twin hoppers over spinning discs, the seeder's stand-in for
    // fertilizing.
    static const MeshRef& Spreader();
    // The trolley's trailer on its ground, front (+z) to the tractor, without its wheels: the
    // sides and tailgate painted.
    static const MeshRef& Trailer();
    static const MeshRef& WaterTank();
    // The water tanker's wheels, mudguards (painted) and drawbar on its ground, front (+z) to
    // the tractor.
    static const MeshRef& TankerChassis();
    static const MeshRef& Sprayer();
    // The sprayer's boom, a truss in the sprayer's frame; painted.
    static const MeshRef& SprayBoom();
    // The onion plucker on its ground, front (+z) to the hitch, without its rollers; painted.
    static const MeshRef& Plucker();
    // The plucker's side elevator from its foot (at the origin) rising out along +x at
    // `kElevatorRise` degrees for `kElevatorLength` metres to the chute at its head, where the
    // crop drops off; its walls painted.
    static constexpr float kElevatorLength = 3.0f;
    static constexpr float kElevatorRise = 35.0f;
    static const MeshRef& OnionElevator();
    // Under the chute's mouth, in the elevator's frame: where the crop leaves it.
    static glm::vec3 ElevatorSpout();
    // Pulled onions heaped in a trolley's bed, about the grain heap's size; the bulbs painted.
    static const MeshRef& OnionHeap();
    // The farmer in pieces that move: a body standing on the hips (at the origin), a head with
    // its straw hat sitting on the neck, and an arm and a leg hanging from their pivots.
    static const MeshRef& FarmerBody();
    static const MeshRef& FarmerHead();
    static const MeshRef& FarmerArm();
    static const MeshRef& FarmerLeg();
    // A ploughed strip in the unit plane's frame: furrows running along z, painted.
    static const MeshRef& Furrows();
    // A sown strip in the same frame: rolled soil with a drill line along each row, painted.
    static const MeshRef& SownRows();
    // Young plants and a ripe crop in the unit box's frame (spreading past it, to fill the
    // field between pieces), the crop's own colour painted: 1 wheat, 2 rice, 3 sunflower,
    // 4 onions, 5 cotton.
    static const MeshRef& Sprouts();
    static const MeshRef& RipeCrop(int mission);
    // The stubble a harvested crop piece leaves, in the ripe crop's frame.
    static const MeshRef& Stubble();
    // What lifted onions leave instead: their dry tops lying on the soil, in the same frame.
    static const MeshRef& LiftedTops();
};

}  // namespace fw
