#include "scenes/GameplayScene.h"

#include "gameplay/CameraManager.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/vehicle/FollowCamera.h"
#include "scenes/AdRig.h"
#include "scenes/FarmWorld.h"
#include "scenes/GameplayHud.h"
#include "scenes/SoundRig.h"
#include "scenes/VehicleKit.h"
#include "scenes/WorldKit.h"
#include "state/StringData.h"

namespace fw {

namespace {
// What a play pays: level XP is mission × this (twice that for selling); chores pay this.
constexpr int kXpGained = 120;
constexpr int kChoreXpGained = 250;
constexpr int kReviveCoins = 300;

constexpr float kChaseDistance = 10.1f;
constexpr float kChaseHeight = 3.7f;
constexpr glm::vec3 kSunAngles{48.0f, 35.0f, 0.0f};
constexpr glm::vec4 kSky{0.56f, 0.77f, 0.93f, 1.0f};
constexpr float kFogStart = 90.0f;
constexpr float kFogEnd = 260.0f;
constexpr glm::vec3 kCompletedViewOffset{0.0f, 22.0f, -30.0f};
constexpr glm::vec3 kCompletedViewAngles{32.0f, 0.0f, 0.0f};

const glm::vec4 kTractorRed{0.80f, 0.16f, 0.12f, 1.0f};
const glm::vec4 kHarvesterGreen{0.20f, 0.55f, 0.22f, 1.0f};
const glm::vec4 kTrolleyBlue{0.20f, 0.40f, 0.75f, 1.0f};
const glm::vec4 kTrimGrey{0.25f, 0.25f, 0.27f, 1.0f};
const glm::vec4 kTyreBlack{0.08f, 0.08f, 0.08f, 1.0f};
const glm::vec4 kGlass{0.60f, 0.80f, 0.90f, 1.0f};
const glm::vec4 kDirt{0.42f, 0.30f, 0.18f, 1.0f};
const glm::vec4 kMachineOrange{0.95f, 0.55f, 0.12f, 1.0f};
const glm::vec4 kMachineSteel{0.62f, 0.64f, 0.66f, 1.0f};
const glm::vec4 kHighlight{1.0f, 0.85f, 0.25f, 1.0f};
const glm::vec3 kHighlightGlow{0.55f, 0.42f, 0.05f};
const glm::vec4 kPlucker{0.75f, 0.35f, 0.60f, 1.0f};

void BuildLightAndSky(Scene& scene) {
    GameObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetLocalEulerAngles(kSunAngles);
    sun.AddComponent<Light>();
    Environment& environment = scene.GetEnvironment();
    environment.fog = true;
    environment.fogColor = kSky;
    environment.fogStart = kFogStart;
    environment.fogEnd = kFogEnd;
}

void BuildVehicles(Scene& scene, GameController& game) {
    const MaterialRef trim = Material::Make("Trim", kTrimGrey);
    const MaterialRef tyre = Material::Make("Tyre", kTyreBlack);
    const MaterialRef glass = Material::Make("Glass", kGlass);
    const VehicleKit::Paint tractorPaint{Material::Make("Tractor", kTractorRed), trim, tyre, glass};
    const VehicleKit::Paint harvesterPaint{Material::Make("Harvester", kHarvesterGreen), trim, tyre,
                                           glass};
    const VehicleKit::Paint trolleyPaint{Material::Make("Trolley", kTrolleyBlue), trim, tyre,
                                         glass};
    const auto tractor = VehicleKit::Tractor(scene, "RealTractor", FarmWorld::kTractorSpawn, 0.0f,
                                             tractorPaint, true);
    const auto harvester = VehicleKit::Harvester(scene, "RealHarvester", FarmWorld::kHarvesterSpawn,
                                                 0.0f, harvesterPaint, true);
    const auto trolley = VehicleKit::Trolley(scene, "RealTrolley", FarmWorld::kTrolleySpawn, 0.0f,
                                             trolleyPaint, true);
    game.realTractor = tractor.root;
    game.realHarvester = harvester.root;
    game.realTrolley = trolley.root;
    game.tractorRb = tractor.rigidbody;
    game.harvesterRb = harvester.rigidbody;
    game.trolleyRb = trolley.rigidbody;
    game.tractorMesh = tractor.body;
    game.tyre1 = tractor.tyres[0];
    game.tyre2 = tractor.tyres[1];
    game.tyre3 = tractor.tyres[2];
    game.tyre4 = tractor.tyres[3];
    game.tractorMaterial = tractorPaint.body;
    game.tyreMaterial = tyre;
    game.dirtMaterial = Material::Make("Dirt", kDirt);
    for (GameObject* real : {game.realTractor, game.realHarvester, game.realTrolley}) {
        real->SetActive(false);
    }
    game.fakeTractor = VehicleKit::Tractor(scene, "FakeTractor", FarmWorld::kTractorSpawn, 0.0f,
                                           tractorPaint, false)
                           .root;
    game.fakeHarvester = VehicleKit::Harvester(scene, "FakeHarvester", FarmWorld::kHarvesterSpawn,
                                               0.0f, harvesterPaint, false)
                             .root;
    game.fakeTrolley = VehicleKit::Trolley(scene, "FakeTrolley", FarmWorld::kTrolleySpawn, 0.0f,
                                           trolleyPaint, false)
                           .root;
}

void BuildMachines(Scene& scene, GameController& game) {
    using Kind = VehicleKit::MachineKind;
    const MaterialRef paint = Material::Make("Machine", kMachineOrange);
    const MaterialRef steel = Material::Make("Steel", kMachineSteel);
    const auto plough = VehicleKit::MachineAt(scene, Kind::Plough, "Plough", FarmWorld::kPloughSpot,
                                              180.0f, paint, steel);
    const auto seeder = VehicleKit::MachineAt(scene, Kind::Seeder, "Seeder", FarmWorld::kSeederSpot,
                                              180.0f, paint, steel);
    const auto tank = VehicleKit::MachineAt(scene, Kind::WaterTank, "WaterTank",
                                            FarmWorld::kWaterTankSpot, 180.0f, paint, steel);
    const auto sprayer = VehicleKit::MachineAt(scene, Kind::Sprayer, "Sprayer",
                                               FarmWorld::kSprayerSpot, 180.0f, paint, steel);
    game.plough = plough.root;
    game.seeder = seeder.root;
    game.ploughMesh = plough.mesh;
    game.seederMesh = seeder.mesh;
    game.waterCanonMesh = tank.mesh;
    game.sprayerMesh = sprayer.mesh;
    game.ploughHighlight = Material::Make("Plough highlight", kHighlight, kHighlightGlow);
    game.seederHighlight = Material::Make("Seeder highlight", kHighlight, kHighlightGlow);
    game.waterCanonHighlight = Material::Make("Water tank highlight", kHighlight, kHighlightGlow);
    game.sprayerHighlight = Material::Make("Sprayer highlight", kHighlight, kHighlightGlow);
    GameObject& plucker = WorldKit::Group(scene, "PluckerMachine", nullptr,
                                          FarmWorld::FieldEntrance(4) + glm::vec3(4, 0, 0));
    WorldKit::Part(scene, plucker, "Body", PrimitiveMesh::Box, Material::Make("Plucker", kPlucker),
                   {{0, 1.0f, 0}, {2.0f, 2.0f, 2.0f}});
    plucker.SetActive(false);
    game.pluckerMachine = &plucker;
}

void BuildCameras(Scene& scene, CameraManager& cameras) {
    GameObject& chase = scene.CreateObject("ChaseCamera");
    Camera& chaseView = chase.AddComponent<Camera>();
    chaseView.clearColor = kSky;
    chaseView.depth = 1.0f;
    FollowCamera& follow = chase.AddComponent<FollowCamera>();
    follow.distance = kChaseDistance;
    follow.height = kChaseHeight;
    cameras.chaseCamera = &chase;
    cameras.chaseCameraScript = &follow;

    GameObject& main = scene.CreateObject("MainCamera");
    Camera& mainView = main.AddComponent<Camera>();
    mainView.clearColor = kSky;
    mainView.enabled = false;
    cameras.mainCamera = &mainView;

    GameObject& completed = scene.CreateObject("LevelCompCamfield");
    completed.AddComponent<Camera>().clearColor = kSky;
    completed.GetComponent<Camera>()->depth = 2.0f;
    completed.SetActive(false);
    cameras.LevelCompCamfield = &completed;
    GameObject** poses[] = {&cameras.wheatCam, &cameras.riceCam, &cameras.sunflowerCam,
                            &cameras.onionsCam, &cameras.cottonsCam};
    for (int m = 1; m <= FarmWorld::kMissions; ++m) {
        GameObject& pose = scene.CreateObject("CompletedPose" + std::to_string(m));
        pose.GetTransform().SetLocalPosition(FarmWorld::FieldCentre(m) + kCompletedViewOffset);
        pose.GetTransform().SetLocalEulerAngles(kCompletedViewAngles);
        pose.SetActive(false);
        *poses[m - 1] = &pose;
    }
}
}  // namespace

void GameplayScene::Build(Scene& scene) {
    scene.CreateObject("StringData").AddComponent<StringData>();
    // The sound manager applies the stored volumes on its first frame, before play turns the
    // music down.
    SoundRig::Build(scene, {});
    GameObject& managers = scene.CreateObject("Managers");
    GameController& game = managers.AddComponent<GameController>();
    UIManager& hud = managers.AddComponent<UIManager>();
    CameraManager& cameras = managers.AddComponent<CameraManager>();
    game.xpGained = kXpGained;
    game.FC_XpGained = kChoreXpGained;
    game.reviveCoins = kReviveCoins;
    AdRig::AddAdWrappers(scene);

    BuildLightAndSky(scene);
    FarmWorld::BuildGround(scene);
    FarmWorld::BuildYard(scene);
    FarmWorld::BuildFields(scene, game);
    FarmWorld::BuildRoutes(scene, game);
    BuildVehicles(scene, game);
    BuildMachines(scene, game);
    BuildCameras(scene, cameras);
    GameObject& canvas = GameplayHud::Build(scene, game, hud);
    AdRig::AddBannerBackground(scene, canvas);
}

}  // namespace fw
