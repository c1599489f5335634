/*
 * Builds the farm yard in 3D: main camera, sky, ground, three buildings, the farmer, and the
 * vehicles for rent with a camera for each. The farmer is two objects, a player that an Animator
 * carries along fixed paths and a drawn figure beneath it with an Animator for its poses. Paths,
 * door triggers and waypoint markers share the same position constants, so a run ends inside the
 * trigger it is meant to set off. What the game needs later is stored as pointers in the
 * GameManager, the PlayerController and the CameraManager.
 */
#include "scenes/HubWorld.h"

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "gameplay/CameraManager.h"
#include "hub/BankEntrance.h"
#include "hub/FarmerShopEnterance.h"
#include "hub/FarmerStride.h"
#include "hub/GameManager.h"
#include "hub/PlayerController.h"
#include "hub/VehicleShopEnterence.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Palette.h"
#include "scenes/BuildingModels.h"
#include "scenes/FarmWorld.h"
#include "scenes/HubYard.h"
#include "scenes/Models.h"
#include "scenes/VehicleKit.h"
#include "scenes/WorldKit.h"

namespace fw {

namespace {
// Where the farmer starts and where the doors are; each route ends inside its door volume.
constexpr glm::vec3 kPlayerStart{0.0f, 0.0f, -4.0f};
// Spots are where buildings stand, and each door lies on the yard side of its spot: 7 units in
// front of the bank and the farmer shop, 9 in front of the vehicle shop.
constexpr glm::vec3 kBankSpot{-20.0f, 0.0f, 16.0f};
constexpr glm::vec3 kBankDoor{-20.0f, 0.0f, 9.0f};
constexpr glm::vec3 kFShopSpot{20.0f, 0.0f, 16.0f};
constexpr glm::vec3 kFShopDoor{20.0f, 0.0f, 9.0f};
constexpr glm::vec3 kVehicleShopSpot{0.0f, 0.0f, 36.0f};
constexpr glm::vec3 kVehicleShopDoor{0.0f, 0.0f, 27.0f};
// Used by both the farmer's paths and the waypoint routes, so moving a bend moves both together.
constexpr glm::vec3 kBankBend{-8.0f, 0.0f, 2.0f};
constexpr glm::vec3 kFShopBend{8.0f, 0.0f, 2.0f};
constexpr glm::vec3 kYardCentre{0.0f, 0.0f, 6.0f};
constexpr glm::vec3 kDoorVolume{3.0f, 3.0f, 2.0f};
// Half the volume's height, so a trigger stands on the ground and reaches from 0 to 3. Along z the
// bank's covers 8 to 10, around its door at 9.
constexpr float kDoorVolumeHeight = 1.5f;
constexpr float kRunSpeed = 4.0f;
// The farmer faces the bank after the loan and the yard after his purchase.
constexpr float kFacingBuilding = 0.0f;
// Heading 0 looks along +z, where the buildings stand behind their doors; 180 looks back over the
// yard toward the main camera.
constexpr float kFacingYard = 180.0f;
constexpr glm::vec3 kFarmerBody{0.8f, 1.8f, 0.8f};
// The farmer is drawn a little larger than his body so that he reads from the yard camera.
constexpr float kFarmerLook = 1.6f;
// Measured before scaling: in the yard the hips are at 0.72 * 1.6 = 1.15. Body and legs both start
// at this height.
constexpr float kFarmerHips = 0.72f;

constexpr glm::vec3 kHubCameraSpot{0.0f, 24.0f, -26.0f};
constexpr glm::vec3 kHubCameraTarget{0.0f, 0.0f, 12.0f};
// 13 units in front of the vehicle shop's door and 7 up, looking at the door.
constexpr glm::vec3 kShopCameraSpot{0.0f, 7.0f, 14.0f};
constexpr float kShopVehicleSpacing = 16.0f;
// The vehicles for rent stand on a lot behind the shop, clear of its walls, so each camera
// frames its vehicle whole.
constexpr glm::vec3 kShopLot = kVehicleShopSpot + glm::vec3(0.0f, 0.0f, 18.0f);
// Added to each vehicle's own position. The tractor at (-16, 0, 54) is seen from (-11, 3.5, 45), a
// spot between the shop at z 36 and the lot.
constexpr glm::vec3 kShopViewOffset{5.0f, 3.5f, -9.0f};
constexpr glm::vec3 kShopViewTarget{0.0f, 1.2f, 0.0f};
constexpr glm::vec3 kSunAngles{48.0f, 35.0f, 0.0f};
// The grass runs on far past the fog's end, so the yard fades into the haze instead of ending.
constexpr glm::vec3 kGroundSize{600.0f, 1.0f, 600.0f};
constexpr float kFogStart = 70.0f;
constexpr float kFogEnd = 190.0f;

const glm::vec4 kSky = Palette::kSkyHorizon;
const glm::vec4 kGrass = Palette::kGrass;
const glm::vec4 kTrack = Palette::kTrack;
const glm::vec4 kTractorRed{0.80f, 0.16f, 0.12f, 1.0f};
const glm::vec4 kHarvesterGreen{0.20f, 0.55f, 0.22f, 1.0f};
const glm::vec4 kTrolleyBlue{0.20f, 0.40f, 0.75f, 1.0f};
const glm::vec4 kTrimGrey{0.25f, 0.25f, 0.27f, 1.0f};
const glm::vec4 kTyreBlack{0.08f, 0.08f, 0.08f, 1.0f};
const glm::vec4 kGlass{0.60f, 0.80f, 0.90f, 1.0f};

// An empty group that serves as a marker: only its position and heading matter.
GameObject& Pose(Scene& scene, GameObject& parent, const std::string& name, glm::vec3 at,
                 float heading) {
    return WorldKit::Group(scene, name, &parent, at, heading);
}

// The group stands on the ground and the box is centred half its height above it, so walls 6 tall
// would be centred at 3 with their base at 0. The size comes from the model's kind, which keeps
// box and model in step.
void Building(Scene& scene, const std::string& name, glm::vec3 at, BuildingModels::Kind kind) {
    const glm::vec3 size = BuildingModels::SizeOf(kind);
    GameObject& building = WorldKit::Group(scene, name, nullptr, at);
    WorldKit::Building(scene, building, "Walls", BuildingModels::Of(kind),
                       {{0, size.y * 0.5f, 0}, size});
}

// A template because each door carries its own type of component. It returns that component and
// not the object, so the caller can set its controller in the same statement.
template <class Entrance>
Entrance& Door(Scene& scene, GameObject& parent, const std::string& name, glm::vec3 at) {
    GameObject& door = WorldKit::Trigger(scene, parent, name, "Untagged",
                                         at + glm::vec3(0, kDoorVolumeHeight, 0), kDoorVolume);
    return door.AddComponent<Entrance>();
}

void BuildYard(Scene& scene) {
    GameObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetLocalEulerAngles(kSunAngles);
    sun.AddComponent<Light>();
    WorldKit::Ground(scene, kGroundSize, kGrass);
    GameObject& track = WorldKit::Group(scene, "Track");
    const MaterialRef dirt = Material::Make("Track", kTrack);
    // Covers x from -23 to 23 and z from 3 to 9, so it reaches the two side doors at x -20 and 20.
    WorldKit::GroundCover(scene, track, "AcrossYard", dirt,
                          {{0, 0.02f, 6.0f}, {46.0f, 1.0f, 6.0f}});
    // Covers z from 12 - 17 = -5 to 29, which takes in both the farmer's start at -4 and the
    // vehicle shop's door at 27.
    WorldKit::GroundCover(scene, track, "ToVehicleShop", dirt,
                          {{0, 0.02f, 12.0f}, {6.0f, 1.0f, 34.0f}});
    Building(scene, "Bank", kBankSpot, BuildingModels::Kind::Bank);
    Building(scene, "FarmerShop", kFShopSpot, BuildingModels::Kind::FarmShop);
    Building(scene, "VehicleShop", kVehicleShopSpot, BuildingModels::Kind::VehicleShop);
    HubYard::Build(scene);
}

// Hangs the figure under the player, so it travels along while its larger scale leaves the
// player's collider alone. Head and arms are children of the body and follow it; the legs have a
// group of their own, so a moving body does not drag them. The figure is stored in the controller,
// and its pose Animator is returned for the caller to store.
Animator& FarmerModel(Scene& scene, GameObject& player, PlayerController& controller) {
    GameObject& farmer = WorldKit::Group(scene, "Farmer", &player);
    farmer.GetTransform().SetLocalScale(glm::vec3(kFarmerLook));
    const MaterialRef clothes = Material::Make("Clothes", Palette::kOveralls);
    FarmerStride& stride = farmer.AddComponent<FarmerStride>();
    GameObject& legs = WorldKit::Group(scene, "Legs", &farmer);
    GameObject& body =
        WorldKit::Model(scene, farmer, "Body", Models::FarmerBody(), clothes, {{0, kFarmerHips, 0}})
            .Owner();
    WorldKit::Model(scene, body, "Head", Models::FarmerHead(), clothes, {{0, 0.8f, 0}});
    for (std::size_t side = 0; side < 2; ++side) {
        // Side 0 is left, at negative x, and side 1 is right, for legs and arms alike, so both
        // arrays in the stride share one order.
        const float x = side == 0 ? -1.0f : 1.0f;
        stride.legs[side] =
            &WorldKit::Model(scene, legs, side == 0 ? "LegLeft" : "LegRight", Models::FarmerLeg(),
                             clothes, {{x * 0.16f, kFarmerHips, 0}})
                 .Owner();
        stride.arms[side] = &WorldKit::Model(scene, body, side == 0 ? "ArmLeft" : "ArmRight",
                                             Models::FarmerArm(), clothes, {{x * 0.4f, 0.66f, 0}})
                                 .Owner();
    }
    Animator& poses = farmer.AddComponent<Animator>();
    // Each bool leads into the state of its name, so a change has to set one and clear the other.
    // With both true, the conditions for leaving Idle and for leaving Run would hold at once.
    poses.AddBool("Idle", true);
    poses.AddBool("Run");
    poses.AddState("Idle").AddTransition({"Run", {{"Run", true}}, false});
    poses.AddState("Run").AddTransition({"Idle", {{"Idle", true}}, false});
    stride.poses = &poses;
    controller.farmer = &farmer;
    return poses;
}

// Moves the player himself. From Idle, Bank or FShop starts a run, and from the bank only
// BankToFShop leads on, so setting FShop there has no effect. No transition returns to Idle or
// tests the Idle bool.
Animator& Routes(GameObject& player) {
    Animator& routes = player.AddComponent<Animator>();
    for (const char* parameter : {"Bank", "FShop", "BankToFShop"}) {
        routes.AddBool(parameter);
    }
    routes.AddBool("Idle", true);
    // World space lets the paths use the yard's constants as they are, wherever the player stands.
    // The lists name only the points ahead and leave out the place he sets off from.
    const auto path = [](std::vector<glm::vec3> points) {
        return AnimationPath{std::move(points), AnimationPath::Space::World, kRunSpeed, true};
    };
    routes.AddState("Idle")
        .AddTransition({"Bank", {{"Bank", true}}, false})
        .AddTransition({"FShop", {{"FShop", true}}, false});
    routes.AddState("Bank")
        .SetPath(path({kBankBend, kBankDoor}))
        .AddTransition({"BankToFShop", {{"BankToFShop", true}}, false});
    routes.AddState("FShop").SetPath(path({kFShopBend, kFShopDoor}));
    routes.AddState("BankToFShop").SetPath(path({kYardCentre, kFShopDoor}));
    return routes;
}

// The player and his controller come first, because the hub and two of the doors keep pointers to
// the controller.
void BuildFarmer(Scene& scene, GameManager& hub) {
    GameObject& player = WorldKit::Group(scene, "Player", nullptr, kPlayerStart);
    Rigidbody& body = player.AddComponent<Rigidbody>();
    // The Animator's paths move the player, so forces and gravity must not. Body and collider let
    // the door triggers notice him.
    body.SetKinematic(true);
    body.useGravity = false;
    BoxCollider& box = player.AddComponent<BoxCollider>();
    box.SetSize(kFarmerBody);
    // Raised by half the height, 0.9, so that the box starts at the feet, where the player's
    // origin is.
    box.SetCenter({0.0f, kFarmerBody.y * 0.5f, 0.0f});
    PlayerController& controller = player.AddComponent<PlayerController>();
    // Two separate Animators: this one carries the player along a route, the next switches the
    // figure between standing and running. Nothing here links them, so each has to be set for
    // itself.
    controller.animator = &Routes(player);
    controller.farmerAnimator = &FarmerModel(scene, player, controller);
    hub.playerController = &controller;

    GameObject& spots = WorldKit::Group(scene, "Spots");
    hub.playerStartPosition = &Pose(scene, spots, "PlayerStartPosition", kPlayerStart, kFacingYard);
    hub.farmerBankPosition = &Pose(scene, spots, "FarmerBankPosition", kBankDoor, kFacingBuilding);
    // This marker and the next share place and heading; the hub has one field for the position and
    // one for the rotation.
    hub.farmerFShopPosition = &Pose(scene, spots, "FarmerFShopPosition", kFShopDoor, kFacingYard);
    hub.farmerFShopRotation = &Pose(scene, spots, "FarmerFShopRotation", kFShopDoor, kFacingYard);

    GameObject& doors = WorldKit::Group(scene, "Doors");
    Door<BankEntrance>(scene, doors, "BankEntrance", kBankDoor).playerController = &controller;
    Door<FarmerShopEnterance>(scene, doors, "FarmerShopEnterance", kFShopDoor).playerController =
        &controller;
    // Unlike the other two doors, this one is given no controller.
    Door<VehicleShopEnterence>(scene, doors, "VehicleShopEnterence", kVehicleShopDoor);

    GameObject& markers = WorldKit::Group(scene, "Waypoints");
    // These routes repeat the points of the paths in Routes, with the starting point added. A bend
    // added to one has to be added to the other by hand.
    hub.bankWaypoints =
        &FarmWorld::Route(scene, markers, "BankWaypoints", {kPlayerStart, kBankBend, kBankDoor});
    hub.farmerShopWaypoints = &FarmWorld::Route(scene, markers, "FarmerShopWaypoints",
                                                {kPlayerStart, kFShopBend, kFShopDoor});
    hub.bankToFarmerShopWaypoints = &FarmWorld::Route(scene, markers, "BankToFarmerShopWaypoints",
                                                      {kBankDoor, kYardCentre, kFShopDoor});
    // Routes has no path for this last leg; it is laid out by markers alone.
    hub.vehicleShopWaypoint = &FarmWorld::Route(scene, markers, "VehicleShopWaypoint",
                                                {kFShopDoor, kYardCentre, kVehicleShopDoor});
}

// Starts switched off, so the main camera keeps the view. The object is returned and not its
// Camera, so a view can be chosen by activating it.
GameObject& ShopCamera(Scene& scene, const std::string& name, glm::vec3 at, glm::vec3 target,
                       float depth) {
    GameObject& camera = scene.CreateObject(name);
    camera.GetTransform().SetLocalPosition(at);
    camera.GetTransform().LookAt(target);
    Camera& view = camera.AddComponent<Camera>();
    view.clearColor = kSky;
    view.depth = depth;
    camera.SetActive(false);
    return camera;
}

void BuildShop(Scene& scene, CameraManager& cameras) {
    const MaterialRef trim = Material::Make("Trim", kTrimGrey);
    const MaterialRef tyre = Material::Make("Tyre", kTyreBlack);
    const MaterialRef glass = Material::Make("Glass", kGlass);
    // The three stand in a row at z 54, with the tractor at x -16, the harvester at 0 and the
    // trolley at 16.
    const glm::vec3 tractorAt = kShopLot + glm::vec3(-kShopVehicleSpacing, 0, 0);
    const glm::vec3 harvesterAt = kShopLot;
    const glm::vec3 trolleyAt = kShopLot + glm::vec3(kShopVehicleSpacing, 0, 0);
    // Turned by 180 to face its camera, which stands 9 units nearer the yard. The materials go in
    // the order paint, trim, tyre, glass, and only the paint differs between the vehicles.
    VehicleKit::Tractor(scene, "ShopTractor", tractorAt, 180.0f,
                        {Material::Make("Tractor", kTractorRed), trim, tyre, glass}, false);
    VehicleKit::Harvester(scene, "ShopHarvester", harvesterAt, 180.0f,
                          {Material::Make("Harvester", kHarvesterGreen), trim, tyre, glass}, false);
    VehicleKit::Trolley(scene, "ShopTrolley", trolleyAt, 180.0f,
                        {Material::Make("Trolley", kTrolleyBlue), trim, tyre, glass}, false);
    cameras.tractor_Cam = &ShopCamera(scene, "TractorCam", tractorAt + kShopViewOffset,
                                      tractorAt + kShopViewTarget, 2.0f);
    cameras.harvestor_Cam = &ShopCamera(scene, "HarvestorCam", harvesterAt + kShopViewOffset,
                                        harvesterAt + kShopViewTarget, 2.0f);
    cameras.trolley_Cam = &ShopCamera(scene, "TrolleyCam", trolleyAt + kShopViewOffset,
                                      trolleyAt + kShopViewTarget, 2.0f);
    // Gets depth 3, above the 2 that the vehicle cameras share.
    cameras.ShopCam = &ShopCamera(scene, "ShopCam", kShopCameraSpot, kVehicleShopDoor, 3.0f);
}
}  // namespace

// Fills in the pointers of the hub and the cameras, so it has to run before either of them uses
// those. The main camera is kept as a Camera component, the shop cameras as objects.
void HubWorld::Build(Scene& scene, GameManager& hub, CameraManager& cameras) {
    GameObject& main = scene.CreateObject("MainCamera");
    main.GetTransform().SetLocalPosition(kHubCameraSpot);
    main.GetTransform().LookAt(kHubCameraTarget);
    Camera& view = main.AddComponent<Camera>();
    view.clearColor = kSky;
    cameras.mainCamera = &view;
    WorldKit::FarmSky(scene, kFogStart, kFogEnd);
    BuildYard(scene);
    BuildFarmer(scene, hub);
    BuildShop(scene, cameras);
}

}  // namespace fw
