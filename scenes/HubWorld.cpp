#include "scenes/HubWorld.h"

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "gameplay/CameraManager.h"
#include "hub/BankEntrance.h"
#include "hub/FarmerShopEnterance.h"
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
#include "scenes/FarmWorld.h"
#include "scenes/VehicleKit.h"
#include "scenes/WorldKit.h"

namespace fw {

namespace {
// Where the farmer starts and where the doors are; each route ends inside its door volume.
constexpr glm::vec3 kPlayerStart{0.0f, 0.0f, -4.0f};
constexpr glm::vec3 kBankSpot{-20.0f, 0.0f, 16.0f};
constexpr glm::vec3 kBankDoor{-20.0f, 0.0f, 9.0f};
constexpr glm::vec3 kFShopSpot{20.0f, 0.0f, 16.0f};
constexpr glm::vec3 kFShopDoor{20.0f, 0.0f, 9.0f};
constexpr glm::vec3 kVehicleShopSpot{0.0f, 0.0f, 36.0f};
constexpr glm::vec3 kVehicleShopDoor{0.0f, 0.0f, 27.0f};
constexpr glm::vec3 kBankBend{-8.0f, 0.0f, 2.0f};
constexpr glm::vec3 kFShopBend{8.0f, 0.0f, 2.0f};
constexpr glm::vec3 kYardCentre{0.0f, 0.0f, 6.0f};
constexpr glm::vec3 kDoorVolume{3.0f, 3.0f, 2.0f};
constexpr float kDoorVolumeHeight = 1.5f;
constexpr float kRunSpeed = 4.0f;
// The farmer faces the bank after the loan and the yard after his purchase.
constexpr float kFacingBuilding = 0.0f;
constexpr float kFacingYard = 180.0f;
constexpr glm::vec3 kFarmerBody{0.8f, 1.8f, 0.8f};

constexpr glm::vec3 kHubCameraSpot{0.0f, 24.0f, -26.0f};
constexpr glm::vec3 kHubCameraTarget{0.0f, 0.0f, 12.0f};
constexpr glm::vec3 kShopCameraSpot{0.0f, 7.0f, 14.0f};
constexpr float kShopVehicleSpacing = 9.0f;
constexpr glm::vec3 kShopViewOffset{5.0f, 3.5f, -9.0f};
constexpr glm::vec3 kShopViewTarget{0.0f, 1.2f, 0.0f};
constexpr glm::vec3 kSunAngles{48.0f, 35.0f, 0.0f};
constexpr glm::vec3 kGroundSize{140.0f, 1.0f, 140.0f};

const glm::vec4 kSky{0.56f, 0.77f, 0.93f, 1.0f};
const glm::vec4 kGrass{0.36f, 0.62f, 0.27f, 1.0f};
const glm::vec4 kTrack{0.70f, 0.62f, 0.45f, 1.0f};
const glm::vec4 kBankStone{0.78f, 0.76f, 0.70f, 1.0f};
const glm::vec4 kShopWood{0.72f, 0.48f, 0.26f, 1.0f};
const glm::vec4 kGarageBlue{0.30f, 0.45f, 0.65f, 1.0f};
const glm::vec4 kRoofGrey{0.35f, 0.33f, 0.32f, 1.0f};
const glm::vec4 kDoorDark{0.25f, 0.18f, 0.12f, 1.0f};
const glm::vec4 kShirt{0.20f, 0.45f, 0.80f, 1.0f};
const glm::vec4 kTrousers{0.25f, 0.22f, 0.40f, 1.0f};
const glm::vec4 kSkin{0.93f, 0.75f, 0.60f, 1.0f};
const glm::vec4 kHat{0.85f, 0.70f, 0.30f, 1.0f};
const glm::vec4 kTractorRed{0.80f, 0.16f, 0.12f, 1.0f};
const glm::vec4 kHarvesterGreen{0.20f, 0.55f, 0.22f, 1.0f};
const glm::vec4 kTrolleyBlue{0.20f, 0.40f, 0.75f, 1.0f};
const glm::vec4 kTrimGrey{0.25f, 0.25f, 0.27f, 1.0f};
const glm::vec4 kTyreBlack{0.08f, 0.08f, 0.08f, 1.0f};
const glm::vec4 kGlass{0.60f, 0.80f, 0.90f, 1.0f};

GameObject& Pose(Scene& scene, GameObject& parent, const std::string& name, glm::vec3 at,
                 float heading) {
    return WorldKit::Group(scene, name, &parent, at, heading);
}

void Building(Scene& scene, const std::string& name, glm::vec3 at, glm::vec3 size,
              const glm::vec4& colour) {
    GameObject& building = WorldKit::Group(scene, name, nullptr, at);
    WorldKit::Wall(scene, building, "Walls", Material::Make(name, colour),
                   {{0, size.y * 0.5f, 0}, size});
    WorldKit::Part(scene, building, "Roof", PrimitiveMesh::Box, Material::Make("Roof", kRoofGrey),
                   {{0, size.y + 0.4f, 0}, {size.x + 1.0f, 0.8f, size.z + 1.0f}});
    WorldKit::Part(scene, building, "Door", PrimitiveMesh::Box, Material::Make("Door", kDoorDark),
                   {{0, 1.5f, -size.z * 0.5f - 0.05f}, {2.4f, 3.0f, 0.1f}});
}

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
    WorldKit::GroundCover(scene, track, "AcrossYard", dirt,
                          {{0, 0.02f, 6.0f}, {46.0f, 1.0f, 6.0f}});
    WorldKit::GroundCover(scene, track, "ToVehicleShop", dirt,
                          {{0, 0.02f, 12.0f}, {6.0f, 1.0f, 34.0f}});
    Building(scene, "Bank", kBankSpot, {10.0f, 7.0f, 10.0f}, kBankStone);
    Building(scene, "FarmerShop", kFShopSpot, {10.0f, 5.0f, 10.0f}, kShopWood);
    Building(scene, "VehicleShop", kVehicleShopSpot, {30.0f, 8.0f, 14.0f}, kGarageBlue);
}

Animator& FarmerModel(Scene& scene, GameObject& player, PlayerController& controller) {
    GameObject& farmer = WorldKit::Group(scene, "Farmer", &player);
    WorldKit::Part(scene, farmer, "Legs", PrimitiveMesh::Box, Material::Make("Trousers", kTrousers),
                   {{0, 0.45f, 0}, {0.5f, 0.9f, 0.3f}});
    WorldKit::Part(scene, farmer, "Body", PrimitiveMesh::Box, Material::Make("Shirt", kShirt),
                   {{0, 1.2f, 0}, {0.6f, 0.7f, 0.35f}});
    WorldKit::Part(scene, farmer, "Head", PrimitiveMesh::Sphere, Material::Make("Skin", kSkin),
                   {{0, 1.7f, 0}, {0.35f, 0.35f, 0.35f}});
    WorldKit::Part(scene, farmer, "Hat", PrimitiveMesh::Cylinder, Material::Make("Hat", kHat),
                   {{0, 1.9f, 0}, {0.6f, 0.1f, 0.6f}});
    Animator& poses = farmer.AddComponent<Animator>();
    poses.AddBool("Idle", true);
    poses.AddBool("Run");
    poses.AddState("Idle").AddTransition({"Run", {{"Run", true}}, false});
    poses.AddState("Run").AddTransition({"Idle", {{"Idle", true}}, false});
    controller.farmer = &farmer;
    return poses;
}

Animator& Routes(GameObject& player) {
    Animator& routes = player.AddComponent<Animator>();
    for (const char* parameter : {"Bank", "FShop", "BankToFShop"}) {
        routes.AddBool(parameter);
    }
    routes.AddBool("Idle", true);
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

void BuildFarmer(Scene& scene, GameManager& hub) {
    GameObject& player = WorldKit::Group(scene, "Player", nullptr, kPlayerStart);
    Rigidbody& body = player.AddComponent<Rigidbody>();
    body.SetKinematic(true);
    body.useGravity = false;
    BoxCollider& box = player.AddComponent<BoxCollider>();
    box.size = kFarmerBody;
    box.center = {0.0f, kFarmerBody.y * 0.5f, 0.0f};
    PlayerController& controller = player.AddComponent<PlayerController>();
    controller.animator = &Routes(player);
    controller.farmerAnimator = &FarmerModel(scene, player, controller);
    hub.playerController = &controller;

    GameObject& spots = WorldKit::Group(scene, "Spots");
    hub.playerStartPosition = &Pose(scene, spots, "PlayerStartPosition", kPlayerStart, kFacingYard);
    hub.farmerBankPosition = &Pose(scene, spots, "FarmerBankPosition", kBankDoor, kFacingBuilding);
    hub.farmerFShopPosition = &Pose(scene, spots, "FarmerFShopPosition", kFShopDoor, kFacingYard);
    hub.farmerFShopRotation = &Pose(scene, spots, "FarmerFShopRotation", kFShopDoor, kFacingYard);

    GameObject& doors = WorldKit::Group(scene, "Doors");
    Door<BankEntrance>(scene, doors, "BankEntrance", kBankDoor).playerController = &controller;
    Door<FarmerShopEnterance>(scene, doors, "FarmerShopEnterance", kFShopDoor).playerController =
        &controller;
    Door<VehicleShopEnterence>(scene, doors, "VehicleShopEnterence", kVehicleShopDoor);

    GameObject& markers = WorldKit::Group(scene, "Waypoints");
    hub.bankWaypoints =
        &FarmWorld::Route(scene, markers, "BankWaypoints", {kPlayerStart, kBankBend, kBankDoor});
    hub.farmerShopWaypoints = &FarmWorld::Route(scene, markers, "FarmerShopWaypoints",
                                                {kPlayerStart, kFShopBend, kFShopDoor});
    hub.bankToFarmerShopWaypoints = &FarmWorld::Route(scene, markers, "BankToFarmerShopWaypoints",
                                                      {kBankDoor, kYardCentre, kFShopDoor});
    hub.vehicleShopWaypoint = &FarmWorld::Route(scene, markers, "VehicleShopWaypoint",
                                                {kFShopDoor, kYardCentre, kVehicleShopDoor});
}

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
    const glm::vec3 tractorAt = kVehicleShopSpot + glm::vec3(-kShopVehicleSpacing, 0, 0);
    const glm::vec3 harvesterAt = kVehicleShopSpot;
    const glm::vec3 trolleyAt = kVehicleShopSpot + glm::vec3(kShopVehicleSpacing, 0, 0);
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
    cameras.ShopCam = &ShopCamera(scene, "ShopCam", kShopCameraSpot, kVehicleShopDoor, 3.0f);
}
}  // namespace

void HubWorld::Build(Scene& scene, GameManager& hub, CameraManager& cameras) {
    GameObject& main = scene.CreateObject("MainCamera");
    main.GetTransform().SetLocalPosition(kHubCameraSpot);
    main.GetTransform().LookAt(kHubCameraTarget);
    Camera& view = main.AddComponent<Camera>();
    view.clearColor = kSky;
    cameras.mainCamera = &view;
    BuildYard(scene);
    BuildFarmer(scene, hub);
    BuildShop(scene, cameras);
}

}  // namespace fw
