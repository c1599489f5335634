/*
 * Assembles tractors, harvesters, trolleys and field machines as object trees: a root group at the
 * given position and heading, with meshes, wheels and empty pivot groups placed below it in local
 * coordinates, where +z is forward. The builders return plain structs of pointers into that tree,
 * through which other code can turn, recolour or attach parts; a part the vehicle lacks stays
 * null. The three vehicles share Wheel and MakeDrivable, and Trolley starts from a finished
 * Tractor.
 */
#include "scenes/VehicleKit.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "scenes/Models.h"
#include "scenes/WorldKit.h"

namespace fw {

namespace {
// Collision boxes for the drivable vehicles, as width, height and length; they do not scale the
// meshes.
constexpr glm::vec3 kTractorSize{2.4f, 2.6f, 3.8f};
constexpr glm::vec3 kHarvesterSize{3.6f, 3.6f, 6.0f};
constexpr glm::vec3 kTrolleySize{2.6f, 2.8f, 7.6f};
constexpr float kTractorSpeed = 8.0f;
constexpr float kHarvesterSpeed = 6.0f;
constexpr float kTrolleySpeed = 9.0f;
constexpr float kVehicleMass = 4000.0f;
// The harvester's pipe: its pivot at the grain tank's right shoulder, its length and how far it
// leans from straight up, so it climbs a little to the spout.
constexpr glm::vec3 kUnloaderPivot{1.1f, 3.7f, -1.4f};
constexpr float kUnloaderLength = 3.4f;
constexpr float kUnloaderLean = 75.0f;
using Pose = WorldKit::Pose;
}  // namespace

// The position is the wheel's centre, so a wheel stands on the ground when its height is half its
// diameter, as with 0.8 for the tractor's 1.6 rear tyres.
MeshRenderer& VehicleKit::Wheel(Scene& scene, GameObject& parent, const std::string& name,
                                glm::vec3 position, float diameter, float width,
                                const MaterialRef& tyre) {
    // A cylinder stands along y; turned on its side its axle runs along x.
    return WorldKit::Model(scene, parent, name, Models::Wheel(), tyre,
                           {position, {diameter, width, diameter}, {0.0f, 0.0f, 90.0f}});
}

// Needs vehicle.root to be set. It also fills in vehicle.rigidbody, which therefore stays null on
// a display copy.
void VehicleKit::MakeDrivable(Vehicle& vehicle, glm::vec3 size, float maxSpeed) {
    BoxCollider& box = vehicle.root->AddComponent<BoxCollider>();
    box.SetSize(size);
    // Half the height puts the box's bottom at the root's level, and the extra 0.1 lifts it clear
    // of the ground: the tractor's 2.6 high box runs from 0.1 to 2.7.
    box.SetCenter({0.0f, size.y * 0.5f + 0.1f, 0.0f});
    Rigidbody& body = vehicle.root->AddComponent<Rigidbody>();
    body.mass = kVehicleMass;
    // A kinematic body is not moved by gravity or collisions, only by code that sets its motion.
    body.SetKinematic(true);
    vehicle.rigidbody = &body;
    vehicle.root->AddComponent<VehicleController>().maxForwardSpeed = maxSpeed;
}

VehicleKit::Vehicle VehicleKit::Tractor(Scene& scene, const std::string& name, glm::vec3 position,
                                        float heading, const Paint& paint, bool drivable) {
    Vehicle v;
    v.root = &WorldKit::Group(scene, name, nullptr, position, heading);
    GameObject& root = *v.root;
    v.body = &WorldKit::Model(scene, root, "Body", Models::TractorBody(), paint.body, {});
    // The order matters to code that picks a tyre by index: here the rear pair comes first, on the
    // harvester the front pair. In both cases the larger wheels are at 0 and 1, left before right.
    v.tyres = {&Wheel(scene, root, "TyreRearLeft", {-1.0f, 0.8f, -0.8f}, 1.6f, 0.55f, paint.tyre),
               &Wheel(scene, root, "TyreRearRight", {1.0f, 0.8f, -0.8f}, 1.6f, 0.55f, paint.tyre),
               &Wheel(scene, root, "TyreFrontLeft", {-0.85f, 0.5f, 1.35f}, 1.0f, 0.4f, paint.tyre),
               &Wheel(scene, root, "TyreFrontRight", {0.85f, 0.5f, 1.35f}, 1.0f, 0.4f, paint.tyre)};
    // An empty attachment point 1.9 behind the middle, which is the rear face of the 3.8 long
    // collision box.
    v.hitch = &WorldKit::Group(scene, "Hitch", &root, {0.0f, 0.6f, -1.9f});
    if (drivable) {
        MakeDrivable(v, kTractorSize, kTractorSpeed);
    }
    return v;
}

VehicleKit::Vehicle VehicleKit::Harvester(Scene& scene, const std::string& name, glm::vec3 position,
                                          float heading, const Paint& paint, bool drivable) {
    Vehicle v;
    v.root = &WorldKit::Group(scene, name, nullptr, position, heading);
    GameObject& root = *v.root;
    v.body = &WorldKit::Model(scene, root, "Body", Models::HarvesterBody(), paint.body,
                              {{0, 1.9f, -0.5f}});
    WorldKit::Model(scene, root, "Cabin", Models::HarvesterCab(), paint.glass, {{0, 3.6f, 1.2f}});
    WorldKit::Model(scene, root, "GrainTank", Models::GrainTank(), paint.trim, {{0, 3.4f, -1.4f}});
    // Pipe and spout both hang from this pivot, so turning it about y swings them together. It
    // starts at the folded angle.
    v.unloader = &WorldKit::Group(scene, "UnloaderPivot", &root, kUnloaderPivot, kUnloaderFolded);
    const float lean = glm::radians(kUnloaderLean);
    // The pipe's direction seen from the pivot: at 75 degrees it is about (0.97, 0.26, 0), mostly
    // sideways and a little up.
    const glm::vec3 along{std::sin(lean), std::cos(lean), 0.0f};
    // Placed at half its length, so that one end meets the pivot and the other the spout. The turn
    // of -75 about z tips the upright model onto the same direction as along, so the two must
    // change together.
    WorldKit::Model(scene, *v.unloader, "Unloader", Models::Unloader(), paint.trim,
                    {along * (kUnloaderLength * 0.5f),
                     {0.3f, kUnloaderLength, 0.3f},
                     {0.0f, 0.0f, -kUnloaderLean}});
    // Parented to the pivot and not to the pipe's mesh, whose stretched scale it would otherwise
    // inherit. At 3.4 along the pipe it ends up about 3.28 out and 0.88 above the pivot.
    v.spout = &WorldKit::Group(scene, "Spout", v.unloader, along * kUnloaderLength);
    // Half a turn about x makes the spout's up axis point down.
    v.spout->GetTransform().SetLocalEulerAngles({180.0f, 0.0f, 0.0f});
    GameObject& cutter = WorldKit::Group(scene, "Cutter", &root, {0.0f, 0.7f, 2.6f});
    WorldKit::Model(scene, cutter, "Header", Models::Header(), paint.trim, {{0, 0, 0.2f}});
    // The returned cutter is this inner pivot, not the "Cutter" group around it, so spinning it
    // turns the reel and leaves the header still.
    v.cutter = &WorldKit::Group(scene, "ReelPivot", &cutter, {0.0f, 0.45f, 0.3f});
    WorldKit::Model(scene, *v.cutter, "Reel", Models::Reel(), paint.body, {});
    v.tyres = {&Wheel(scene, root, "TyreFrontLeft", {-1.5f, 0.9f, 0.9f}, 1.8f, 0.7f, paint.tyre),
               &Wheel(scene, root, "TyreFrontRight", {1.5f, 0.9f, 0.9f}, 1.8f, 0.7f, paint.tyre),
               &Wheel(scene, root, "TyreRearLeft", {-1.3f, 0.6f, -2.1f}, 1.2f, 0.5f, paint.tyre),
               &Wheel(scene, root, "TyreRearRight", {1.3f, 0.6f, -2.1f}, 1.2f, 0.5f, paint.tyre)};
    if (drivable) {
        MakeDrivable(v, kHarvesterSize, kHarvesterSpeed);
    }
    return v;
}

VehicleKit::Vehicle VehicleKit::Trolley(Scene& scene, const std::string& name, glm::vec3 position,
                                        float heading, const Paint& paint, bool drivable) {
    // A small tractor with its trailer as one rigid vehicle: easy to steer on a phone.
    Vehicle v = Tractor(scene, name, position, heading, paint, false);
    GameObject& root = *v.root;
    GameObject& trailer = WorldKit::Group(scene, "Trailer", &root, {0.0f, 0.0f, -kTrailerBehind});
    WorldKit::Model(scene, trailer, "Body", Models::Trailer(), paint.body, {});
    // These two wheels are not added to v.tyres, which keeps just the tractor's four.
    Wheel(scene, trailer, "TrailerTyreLeft", {-1.3f, 0.55f, 0}, 1.1f, 0.4f, paint.tyre);
    Wheel(scene, trailer, "TrailerTyreRight", {1.3f, 0.55f, 0}, 1.1f, 0.4f, paint.tyre);
    // An empty group that marks the trailer's bed; the returned struct has no pointer to it, so it
    // has to be found by name.
    WorldKit::Group(scene, "Load", &trailer, {0.0f, 1.4f, 0.0f});
    if (drivable) {
        // The tractor was built as a display copy, so this adds the single box and body that cover
        // tractor and trailer together.
        MakeDrivable(v, kTrolleySize, kTrolleySpeed);
        // MakeDrivable centres the box on the root, which is the tractor's middle. Moved back by
        // 1.9, the 7.6 long box reaches from 1.9 in front to 5.7 behind, over the trailer as well.
        // This must follow MakeDrivable, which creates the collider.
        root.GetComponent<BoxCollider>()->SetCenter({0.0f, kTrolleySize.y * 0.5f + 0.1f, -1.9f});
    }
    return v;
}

// The returned mesh is the machine's main part; extra parts such as the chassis or boom are
// reachable only through the root. No collider or body is added, and the metal material is used
// just by the water tank and the sprayer.
VehicleKit::Machine VehicleKit::MachineAt(Scene& scene, MachineKind kind, const std::string& name,
                                          glm::vec3 position, float heading,
                                          const MaterialRef& paint, const MaterialRef& metal) {
    Machine m;
    m.root = &WorldKit::Group(scene, name, nullptr, position, heading);
    GameObject& root = *m.root;
    switch (kind) {
        case MachineKind::Plough:
            m.mesh =
                &WorldKit::Model(scene, root, "Frame", Models::Plough(), paint, {{0, 0.6f, 0}});
            break;
        case MachineKind::Seeder:
            m.mesh =
                &WorldKit::Model(scene, root, "Hopper", Models::Seeder(), paint, {{0, 1.0f, 0}});
            break;
        case MachineKind::WaterTank:
            // The model is stretched to 3.0 along its own y axis, and the quarter turn about x
            // then lays that length front to back.
            m.mesh = &WorldKit::Model(scene, root, "Tank", Models::WaterTank(), paint,
                                      {{0, 1.5f, 0}, {1.8f, 3.0f, 1.8f}, {90.0f, 0.0f, 0.0f}});
            WorldKit::Model(scene, root, "Chassis", Models::TankerChassis(), paint, {});
            // Turned by -50 about x, the upright cylinder leans towards the rear.
            WorldKit::Part(scene, root, "Canon", PrimitiveMesh::Cylinder, metal,
                           {{0, 2.6f, -1.2f}, {0.25f, 1.2f, 0.25f}, {-50.0f, 0.0f, 0.0f}});
            break;
        case MachineKind::Sprayer:
            m.mesh =
                &WorldKit::Model(scene, root, "Tank", Models::Sprayer(), paint, {{0, 1.1f, 0}});
            WorldKit::Model(scene, root, "Boom", Models::SprayBoom(), metal, {});
            break;
    }
    return m;
}

}  // namespace fw
