#include "scenes/GameplayScene.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "ads/WatchAds.h"
#include "campaign/OnBoarding.h"
#include "gameplay/AttachMachines.h"
#include "gameplay/CameraManager.h"
#include "gameplay/CheckpointHelper.h"
#include "gameplay/DriveControls.h"
#include "gameplay/FieldArrows.h"
#include "gameplay/FieldProgressBar.h"
#include "gameplay/GameController.h"
#include "gameplay/GhostRunner.h"
#include "gameplay/GrainUnloading.h"
#include "gameplay/HarvesterCutterRotation.h"
#include "gameplay/HarvestorController.h"
#include "gameplay/StartMachine.h"
#include "gameplay/TrailController.h"
#include "gameplay/TrailManager.h"
#include "gameplay/UIManager.h"
#include "gameplay/tractorCon.h"
#include "garage/FarmingEquipements.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Palette.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/vehicle/FollowCamera.h"
#include "scenes/AdRig.h"
#include "scenes/ChoreSetUp.h"
#include "scenes/EffectsRig.h"
#include "scenes/FarmWorld.h"
#include "scenes/GameplayHud.h"
#include "scenes/GarageSetUp.h"
#include "scenes/GuidanceRig.h"
#include "scenes/HaulingSetUp.h"
#include "scenes/HintKit.h"
#include "scenes/Models.h"
#include "scenes/OffersRig.h"
#include "scenes/SoundRig.h"
#include "scenes/VehicleKit.h"
#include "scenes/WorldKit.h"
#include "sound/SoundManager.h"
#include "state/StringData.h"
#include "state/Wallet.h"

namespace fw {

namespace {
// What a play pays: level XP is mission × this (twice that for selling); chores pay this.
// Beside REVIVE WITH COINS and as wide, no taller than its words need: clear of the price
// above and NO THANKS below.
constexpr glm::vec2 kReviveOfferSpot{260.0f, -60.0f};
constexpr glm::vec2 kReviveOfferSize{460.0f, 160.0f};
constexpr glm::vec2 kXpOfferSpot{560.0f, -190.0f};

// What the machine help and the field entrance tell the player.
const char* const kPloughAttach = "Drive to the plough and back the tractor onto it to attach it";
const char* const kSeederAttach = "Drive to the seeder and back the tractor onto it to attach it";
const char* const kFertilizerAttach =
    "Drive to the seeder, now filled with fertilizer, and back the tractor onto it";
const char* const kWaterTankAttach =
    "Drive to the water tank and back the tractor onto it to attach it";
const char* const kSprayerAttach = "Drive to the sprayer and back the tractor onto it to attach it";
const char* const kPloughingField =
    "Lower the plough and drive over every marker to plough the field";
const char* const kSeedingField = "Start the seeder and drive over every marker to sow the field";
const char* const kFertilizingField =
    "Start the spreader and drive over every marker to fertilize the field";
const char* const kWateringField =
    "Start the water cannon and drive over every marker to water the field";
const char* const kSprayingField =
    "Start the sprayer and drive over every marker to protect the young crop";
const char* const kHarvestingField = "Switch the harvester on and cut all the ripe crop";
const char* const kLoadCropField = "Load the crop and take it to the market";

// Where machines ride on the tractor, behind its hitch.
constexpr glm::vec3 kMachineMount{0.0f, 0.0f, -3.2f};
constexpr glm::vec3 kHitchTrigger{1.2f, 1.2f, 1.2f};
constexpr glm::vec3 kMachineTrigger{3.0f, 2.0f, 2.0f};
constexpr glm::vec3 kSprayVolume{6.0f, 2.0f, 5.0f};
// Where the spray lands: on the ground behind the cannon.
constexpr glm::vec3 kSprayVolumeAt{0.0f, -2.1f, -2.4f};
constexpr float kPluckerSpin = 360.0f;  // degrees per second
// The plucker's elevator stands on its right back corner, lying back along its side while it
// lifts and swung out square to it to unload.
constexpr glm::vec3 kElevatorPivot{1.4f, 1.3f, -0.7f};
constexpr float kElevatorFolded = 90.0f;
constexpr float kElevatorOut = 0.0f;

// The panels that stop or end play cover every piece of the HUD, in this order from the bottom:
// the chores' gauges and buttons are built later and would otherwise draw over them.
constexpr std::array<const char*, 9> kCoveringPanels{
    "PausePanel",  "ObjectiveCompletePanel", "MissionCompletedPanel", "AllMissionCompleted",
    "RevivePanel", "NotEnoughCoins",         "FailedPanel",           "ScreenFade",
    "LoadingPanel"};

constexpr float kChaseDistance = 10.1f;
constexpr float kChaseHeight = 3.7f;
constexpr glm::vec3 kSunAngles{48.0f, 35.0f, 0.0f};
constexpr glm::vec4 kSky = Palette::kSkyHorizon;
constexpr float kFogStart = 90.0f;
constexpr float kFogEnd = 260.0f;
// In the standby trolley's frame: its trailer bed lies 4.3 behind it, the harvester to its left.
constexpr glm::vec3 kUnloadingViewFrom{7.5f, 6.5f, 2.5f};
constexpr glm::vec3 kUnloadingViewAt{-2.0f, 2.2f, -4.0f};
constexpr float kUnloadingViewDepth = 3.0f;  // above the completed field's view
constexpr glm::vec3 kCompletedViewOffset{0.0f, 22.0f, -30.0f};
constexpr glm::vec3 kCompletedViewAngles{32.0f, 0.0f, 0.0f};

// The first-time hints, each beside the HUD controls it names (paths under the HUD's canvas).
constexpr glm::vec2 kCardSize{600.0f, 240.0f};
struct PlayHint {
    HintKit::Hint hint;
    std::vector<const char*> lit;
};
const PlayHint kJoystickHint{
    {"JoystickHint", "Tap CAM to look at your tractor from another side.", kCardSize},
    {"GameplayPanel/CameraButton"}};
const PlayHint kWalletHint{
    {"WalletHint", "Your coins and bank loan. Tap XP to turn XP into coins.", kCardSize},
    {"WalletPanel"}};
const PlayHint kTimerHint{{"TimerHint", "Finish the work before the clock runs out.", kCardSize},
                          {"GameplayPanel/TimerStartPanel/TimerPanel"}};
const PlayHint kSteeringHint{{"SteeringHint", "Turn the wheel to steer.", kCardSize},
                             {"GameplayPanel/VehicleControls/SteerWheel"}};
const PlayHint kLeftRightHint{
    {"LeftRightHint", "Hold < and > to steer.", kCardSize},
    {"GameplayPanel/VehicleControls/LeftButton", "GameplayPanel/VehicleControls/RightButton"}};
const PlayHint kAcceleratorHint{{"AcceleratorHint", "Hold GO to drive.", kCardSize},
                                {"GameplayPanel/VehicleControls/Accelerator"}};
const PlayHint kBrakeHint{{"BrakeHint", "Hold BRAKE to slow down and back up.", kCardSize},
                          {"GameplayPanel/VehicleControls/Brake"}};
const PlayHint kHandleHint{{"HandleHint", "Press the lever to put the machine to work.", kCardSize},
                           {"GameplayPanel/TractorHandle"}};
const PlayHint kHarvestorSwitchHint{
    {"HarvestorSwitchHint", "Press START to switch the harvester on.", kCardSize},
    {"GameplayPanel/HarvestorIgnition"}};
const PlayHint kFuelHint{
    {"FuelHint", "At the pump, hold REFUEL until this gauge is full.", kCardSize}, {"FuelTank"}};

const glm::vec4 kTractorRed{0.80f, 0.16f, 0.12f, 1.0f};
const glm::vec4 kHarvesterGreen{0.20f, 0.55f, 0.22f, 1.0f};
const glm::vec4 kTrolleyBlue{0.20f, 0.40f, 0.75f, 1.0f};
const glm::vec4 kTrimGrey{0.25f, 0.25f, 0.27f, 1.0f};
const glm::vec4 kTyreBlack{0.08f, 0.08f, 0.08f, 1.0f};
const glm::vec4 kGlass{0.60f, 0.80f, 0.90f, 1.0f};
// The ghost of the best run: pale and see-through, so it never reads as a vehicle to avoid.
const glm::vec4 kGhostBody{0.80f, 0.92f, 1.0f, 0.5f};
const glm::vec4 kGhostDark{0.45f, 0.55f, 0.70f, 0.45f};
const glm::vec4 kDirt{0.42f, 0.30f, 0.18f, 1.0f};
const glm::vec4 kMachineOrange{0.95f, 0.55f, 0.12f, 1.0f};
const glm::vec4 kMachineSteel{0.62f, 0.64f, 0.66f, 1.0f};
const glm::vec4 kHighlight{1.0f, 0.85f, 0.25f, 1.0f};
const glm::vec3 kHighlightGlow{0.55f, 0.42f, 0.05f};
const glm::vec4 kPlucker{0.75f, 0.35f, 0.60f, 1.0f};
const glm::vec4 kFurrowColour{0.30f, 0.20f, 0.10f, 1.0f};

void SetFieldTexts(GameController& game) {
    game.ploughAttachInstruction = kPloughAttach;
    game.seederAttachInstruction = kSeederAttach;
    game.fertilizerAttachInstruction = kFertilizerAttach;
    game.waterTankerAttachInstruction = kWaterTankAttach;
    game.sprayerAttachInstruction = kSprayerAttach;
    game.ploughing_FieldInstruction = kPloughingField;
    game.seeding_FieldInstruction = kSeedingField;
    game.fertilizing_FieldInstruction = kFertilizingField;
    game.watering_FieldInstruction = kWateringField;
    game.spraying_FieldInstruction = kSprayingField;
    game.harvesting_FieldInstruction = kHarvestingField;
    game.loadCrop_FieldInstruction = kLoadCropField;
}

// The behaviours that let the driven vehicles work a field.
void EquipWorkingVehicles(const VehicleKit::Vehicle& tractor, const VehicleKit::Vehicle& harvester,
                          GameController& game) {
    // The checkpoint helper rides beside the field progress so that both see the same contacts.
    tractor.root->AddComponent<FieldArrows>();
    tractor.root->AddComponent<CheckpointHelper>();
    tractor.root->AddComponent<HarvestorController>();
    tractor.root->AddComponent<TrailController>();
    harvester.root->AddComponent<HarvestorController>();
    harvester.root->AddComponent<TrailController>();
    harvester.cutter->AddComponent<HarvesterCutterRotation>().SetEnabled(false);
    game.harvesterCutter = harvester.cutter;
}

void AddMachineTrigger(GameObject& machine, const std::string& tag) {
    machine.SetTag(tag);
    BoxCollider& box = machine.AddComponent<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(kMachineTrigger);
    box.SetCenter({0.0f, kMachineTrigger.y * 0.5f, 0.0f});
}

// Shown by the mission controller while its machine works (the water's wetting volume rides
// on the tanker's); the effects themselves are the effects rig's.
GameObject& AddWorkMarker(Scene& scene, GameObject& machine, const std::string& name,
                          glm::vec3 at) {
    GameObject& marker = WorldKit::Group(scene, name, &machine, at);
    marker.SetActive(false);
    return marker;
}

void AddTrails(Scene& scene, GameObject& machine, const std::vector<float>& xs) {
    TrailManager& manager = machine.AddComponent<TrailManager>();
    for (std::size_t i = 0; i < xs.size(); ++i) {
        GameObject& furrow =
            WorldKit::Group(scene, "Trail" + std::to_string(i), &machine, {xs[i], 0.05f, 0.0f});
        TrailRenderer& trail = furrow.AddComponent<TrailRenderer>();
        trail.emitting = false;
        trail.width = 0.35f;
        trail.color = kFurrowColour;
        trail.flat = true;
        // Furrows are cut in the fields only, never on the grass or the tracks between them.
        for (int mission = 1; mission <= FarmWorld::kMissions; ++mission) {
            const glm::vec3 centre = FarmWorld::FieldCentre(mission);
            const glm::vec3 half = FarmWorld::kFieldSize * 0.5f;
            trail.areas.push_back(
                {centre.x - half.x, centre.z - half.z, centre.x + half.x, centre.z + half.z});
        }
        manager.Trails.push_back(&furrow);
    }
}

// The hitch at the tractor's back and the poses the machines take there.
AttachMachines& BuildHitch(Scene& scene, GameController& game, GameObject& tank,
                           GameObject& sprayer) {
    GameObject& tractor = *game.realTractor;
    GameObject& hitch = *tractor.Find("Hitch");
    BoxCollider& box = hitch.AddComponent<BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(kHitchTrigger);
    AttachMachines& attach = hitch.AddComponent<AttachMachines>();
    attach.tractorTransform = &tractor.GetTransform();
    Transform* mount =
        &WorldKit::Group(scene, "MachineMount", &tractor, kMachineMount).GetTransform();
    attach.ploughTransform = attach.seederTransform = attach.canonTransform =
        attach.sprayerTransform = mount;
    attach.ploughMesh = game.ploughMesh;
    attach.seederMesh = game.seederMesh;
    attach.canonMesh = game.waterCanonMesh;
    attach.sprayerMesh = game.sprayerMesh;
    attach.ploughMat = game.ploughMesh->SharedMaterial();
    attach.seederMat = game.seederMesh->SharedMaterial();
    attach.canonMat = game.waterCanonMesh->SharedMaterial();
    attach.sprayerMat = game.sprayerMesh->SharedMaterial();
    AddMachineTrigger(*game.plough, attach.plough);
    AddMachineTrigger(*game.seeder, attach.seeder);
    AddMachineTrigger(tank, attach.waterTank);
    AddMachineTrigger(sprayer, attach.sprayer);
    return attach;
}

void BuildLightAndSky(Scene& scene) {
    GameObject& sun = scene.CreateObject("Sun");
    sun.GetTransform().SetLocalEulerAngles(kSunAngles);
    sun.AddComponent<Light>();
    WorldKit::FarmSky(scene, kFogStart, kFogEnd);
}

// One ghost for each drivable vehicle; the runner shows the one that stands in for the vehicle
// the play is driven with.
void BuildGhosts(Scene& scene, GameObject& managers, GameController& game) {
    const MaterialRef body = Material::Make("GhostBody", kGhostBody);
    const MaterialRef dark = Material::Make("GhostDark", kGhostDark);
    const VehicleKit::Paint paint{body, dark, dark, body};
    GhostRunner& runner = managers.AddComponent<GhostRunner>();
    runner.game = &game;
    game.ghostRunner = &runner;
    runner.ghosts = {
        {game.realTractor,
         VehicleKit::Tractor(scene, "GhostTractor", FarmWorld::kTractorSpawn, 0.0f, paint, false)
             .root},
        {game.realHarvester, VehicleKit::Harvester(scene, "GhostHarvester",
                                                   FarmWorld::kHarvesterSpawn, 0.0f, paint, false)
                                 .root},
        {game.realTrolley,
         VehicleKit::Trolley(scene, "GhostTrolley", FarmWorld::kTrolleySpawn, 0.0f, paint, false)
             .root},
    };
    for (const auto& [real, ghost] : runner.ghosts) {
        ghost->SetActive(false);
    }
}

// What carries a crop off a vehicle into a trolley: a pipe or elevator turning about y on its
// pivot between its folded and its out heading, with the spout at its end.
struct Unloader {
    GameObject* vehicle;
    GameObject* pivot;
    GameObject* spout;
    float folded;
    float out;
};

// Once the harvest is in, a trolley stands by the vehicle's spout to take its crop, heaped in
// its bed as `load`.
GrainUnloading& StandByToUnload(Scene& scene, const GameController& game, const std::string& name,
                                const Unloader& unloader, const MeshRef& load,
                                const VehicleKit::Paint& paint) {
    GameObject& trolley = *VehicleKit::Trolley(scene, name, {}, 0.0f, paint, false).root;
    trolley.SetActive(false);
    // A close view from the trolley's far side, looking down into its bed under the spout, above
    // the field view while the crop pours. Set up with the trolley at the origin, so its world
    // pose here is its pose on the trolley.
    GameObject& view = WorldKit::Group(scene, "UnloadingView", &trolley, kUnloadingViewFrom);
    view.GetTransform().LookAt(kUnloadingViewAt);
    Camera& camera = view.AddComponent<Camera>();
    camera.clearColor = kSky;
    camera.depth = kUnloadingViewDepth;
    GameObject& heap = WorldKit::Group(scene, "Grain", trolley.Find("Trailer/Load"));
    const MaterialRef crop = Material::Make("Harvested crop", Palette::kStraw);
    WorldKit::Model(scene, heap, "Heap", load, crop, {});
    GrainUnloading& unloading = unloader.vehicle->AddComponent<GrainUnloading>();
    // The load and the stream take the colour of the crop just lifted.
    GameObject& pour = *unloader.spout;
    unloading.drawnUp = [&game, &pour, crop] {
        crop->color = HaulingSetUp::CropColour(game.missionNumber);
        for (ParticleSystem* stream : pour.GetComponentsInChildren<ParticleSystem>()) {
            stream->color = crop->color;
        }
    };
    unloading.pipe = unloader.pivot;
    unloading.trolley = &trolley;
    unloading.heap = &heap;
    unloading.foldedHeading = unloader.folded;
    unloading.outHeading = unloader.out;
    // The trailer's bed under the spout swung out, the trolley's tractor clear of the vehicle.
    const Transform& pivot = unloader.pivot->GetTransform();
    const glm::vec3 out =
        pivot.LocalPosition() + Transform::QuatFromEuler({0.0f, unloader.out, 0.0f}) *
                                    unloader.spout->GetTransform().LocalPosition();
    const glm::vec3 spout =
        unloader.vehicle->GetTransform().InverseTransformPoint(pivot.Parent()->TransformPoint(out));
    unloading.alongside = {spout.x, 0.0f, spout.z + VehicleKit::kTrailerBehind};
    return unloading;
}

// Returns the trolley's paint, which the trolleys standing by to be loaded share.
VehicleKit::Paint BuildVehicles(Scene& scene, GameController& game) {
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
    game.tyreMaterial = tyre;
    game.dirtMaterial = Material::Make("Dirt", kDirt);
    EquipWorkingVehicles(tractor, harvester, game);
    GrainUnloading& unloading =
        StandByToUnload(scene, game, "StandbyTrolley",
                        {harvester.root, harvester.unloader, harvester.spout,
                         VehicleKit::kUnloaderFolded, VehicleKit::kUnloaderOut},
                        Models::GrainHeap(), trolleyPaint);
    const HarvestorController& cut = *harvester.root->GetComponent<HarvestorController>();
    unloading.harvestIn = [&cut] { return cut.collectCounter >= cut.target; };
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
    return trolleyPaint;
}

AttachMachines& BuildMachines(Scene& scene, GameController& game) {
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
    game.spreaderModel = Models::Spreader();
    game.waterCanonMesh = tank.mesh;
    game.sprayerMesh = sprayer.mesh;
    game.ploughHighlight = Material::Make("Plough highlight", kHighlight, kHighlightGlow);
    game.seederHighlight = Material::Make("Seeder highlight", kHighlight, kHighlightGlow);
    game.waterCanonHighlight = Material::Make("Water tank highlight", kHighlight, kHighlightGlow);
    game.sprayerHighlight = Material::Make("Sprayer highlight", kHighlight, kHighlightGlow);
    plough.root->AddComponent<StartMachine>();
    AddTrails(scene, *plough.root, {-0.9f, -0.3f, 0.3f, 0.9f});
    AddTrails(scene, *seeder.root, {-1.0f, 1.0f});
    game.seedParticles = &AddWorkMarker(scene, *seeder.root, "SeedParticles", {0.0f, 0.4f, -0.8f});
    game.waterParticles = &AddWorkMarker(scene, *tank.root, "WaterParticles", {0.0f, 2.6f, -1.6f});
    WorldKit::Trigger(scene, *game.waterParticles, "SprayVolume", "Canon", kSprayVolumeAt,
                      kSprayVolume);
    game.sprayParticles =
        &AddWorkMarker(scene, *sprayer.root, "SprayParticles", {0.0f, 0.9f, -0.8f});
    return BuildHitch(scene, game, *tank.root, *sprayer.root);
}

// The onion plucker rides behind the tractor; its rollers turn while it is switched on. Once the
// onions are in, its side elevator swings out over a trolley drawn up beside it and fills it.
void BuildPlucker(Scene& scene, GameController& game, const VehicleKit::Paint& trolleyPaint) {
    GameObject& plucker = WorldKit::Group(scene, "PluckerMachine", game.realTractor, kMachineMount);
    const MaterialRef pluckerPaint = Material::Make("Plucker", kPlucker);
    WorldKit::Model(scene, plucker, "Body", Models::Plucker(), pluckerPaint, {});
    GameObject& rollers = WorldKit::Group(scene, "Rollers", &plucker, {0.0f, 0.4f, -0.6f});
    WorldKit::Part(scene, rollers, "Roller", PrimitiveMesh::Cylinder,
                   Material::Make("Roller", kMachineSteel),
                   {{0, 0, 0}, {0.5f, 2.4f, 0.5f}, {0.0f, 0.0f, 90.0f}});
    Animation& spin = rollers.AddComponent<Animation>();
    spin.SetSpin({1.0f, 0.0f, 0.0f}, kPluckerSpin);
    spin.SetEnabled(false);
    GameObject& elevator =
        WorldKit::Group(scene, "ElevatorPivot", &plucker, kElevatorPivot, kElevatorFolded);
    WorldKit::Model(scene, elevator, "Elevator", Models::OnionElevator(), pluckerPaint, {});
    GameObject& spout = WorldKit::Group(scene, "Spout", &elevator, Models::ElevatorSpout());
    spout.GetTransform().SetLocalEulerAngles({180.0f, 0.0f, 0.0f});
    GrainUnloading& unloading =
        StandByToUnload(scene, game, "OnionTrolley",
                        {game.realTractor, &elevator, &spout, kElevatorFolded, kElevatorOut},
                        Models::OnionHeap(), trolleyPaint);
    const HarvestorController& lifted = *game.realTractor->GetComponent<HarvestorController>();
    unloading.harvestIn = [&game, &lifted] {
        return game.IsOnionHarvest() && lifted.collectCounter >= lifted.target;
    };
    plucker.SetActive(false);
    game.pluckerMachine = &plucker;
    game.pluckerYard = scene.Find("PluckerYard");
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
// The rewarded revive where the free revive used to be, triple XP on the completion panel, and
// the painter that puts the equipped skins on the vehicles.
void AddOffersAndPainter(Scene& scene, GameController& game, UIManager& hud) {
    WatchAds& offers = OffersRig::AddWatchAds(scene);
    offers.reviveGame = [] {
        if (GameController::instance) {
            GameController::instance->OnclickReviveAds();
        }
    };
    offers.levelXp = [&game] { return game.PerLevelXp(); };
    offers.xpGainedText = hud.xpGainedText;
    OffersRig::AddReviveOffer(*hud.revivePanel, offers, kReviveOfferSpot.x, kReviveOfferSpot.y,
                              kReviveOfferSize);
    OffersRig::AddXpOffer(*hud.objectiveCompletePanel, offers, kXpOfferSpot.x, kXpOfferSpot.y);
    // One dirt look for the wash chore, whichever of the two painters gets to the tractor last.
    FarmingEquipements& painter = GarageSetUp::AddGameplayPainter(
        scene, *game.realTractor, *game.fakeTractor, *game.realHarvester, *game.fakeHarvester,
        game.tyreMaterial);
    painter.dirtSkinMaterial = game.dirtMaterial;
    game.paintWashedTractor = [&painter] { painter.TractorSkinWashed(); };
}

void RaiseCoveringPanels(GameObject& canvas) {
    for (const char* name : kCoveringPanels) {
        canvas.Find(name)->GetTransform().SetAsLastSibling();
    }
}

// The play's hints; the mission controller calls for them when play starts, on the field and
// at the fuel chore.
void BuildHints(Scene& scene, GameController& game, GameObject& hud) {
    OnBoarding& hints = scene.CreateObject("OnBoarding").AddComponent<OnBoarding>();
    // The player reads each hint on a frozen play.
    hints.holdPlay = [](bool up) {
        if (GameController::instance) {
            GameController::instance->HoldForHints(up);
        }
    };
    GameObject& canvas = HintKit::Canvas(scene, hints);
    canvas.GetComponent<Canvas>()->leastRoom = GameplayHud::kLeastRoom;
    const auto add = [&canvas, &hud](const PlayHint& hint, std::function<void()> close) {
        std::vector<GameObject*> lit;
        for (const char* path : hint.lit) {
            lit.push_back(hud.Find(path));
        }
        return HintKit::Add(canvas, hint.hint, lit, std::move(close));
    };
    OnBoarding* const h = &hints;
    hints.joystickBoarding = add(kJoystickHint, [h] { h->CloseJoystickBoarding(); });
    hints.walletBoarding = add(kWalletHint, [h] { h->CloseWalletBoarding(); });
    hints.timerBoarding = add(kTimerHint, [h] { h->CloseTimerBoarding(); });
    hints.steeringBoarding = add(kSteeringHint, [h] { h->CloseSteeringBoarding(); });
    hints.leftRightBoarding = add(kLeftRightHint, [h] { h->CloseLeftRightBoarding(); });
    hints.acceleratorBoarding = add(kAcceleratorHint, [h] { h->CloseAcceleratorBoarding(); });
    hints.brakeBoarding = add(kBrakeHint, [h] { h->CloseBrakeBoarding(); });
    hints.handleBoarding = add(kHandleHint, [h] { h->CloseHandleBoarding(); });
    hints.harvestorSwitchBoarding =
        add(kHarvestorSwitchHint, [h] { h->CloseHarvestorSwitchBorading(); });
    hints.fuelBoarding = add(kFuelHint, [h] { h->CloseFuelBorading(); });
    game.onDrivingShown = [h] {
        h->CheckJoystickBoarding();
        h->CheckControlsBoarding();
    };
    game.onFuelChore = [h] { h->CheckFuelBorading(); };
    game.onMachineReady = [h] {
        h->CheckHarvestorSwitchBorading();
        h->CheckFieldBoarding();
    };
}
}  // namespace

void GameplayScene::Build(Scene& scene) {
    scene.CreateObject("StringData").AddComponent<StringData>();
    scene.CreateObject("Wallet").AddComponent<Wallet>();
    // The sound manager applies the stored volumes on its first frame, before play turns the
    // music down.
    SoundManager& sound = SoundRig::Build(scene, {});
    SoundRig::AddAmbience(scene, sound);
    SoundRig::AddEngine(scene, sound, &DriveControls::Driven);
    GameObject& managers = scene.CreateObject("Managers");
    GameController& game = managers.AddComponent<GameController>();
    UIManager& hud = managers.AddComponent<UIManager>();
    CameraManager& cameras = managers.AddComponent<CameraManager>();
    SetFieldTexts(game);
    AdRig::AddAdWrappers(scene);

    BuildLightAndSky(scene);
    FarmWorld::BuildGround(scene);
    FarmWorld::BuildYard(scene);
    FarmWorld::BuildFields(scene, game);
    FarmWorld::BuildRoutes(scene, game);
    const VehicleKit::Paint trolleyPaint = BuildVehicles(scene, game);
    BuildGhosts(scene, managers, game);
    AttachMachines& hitch = BuildMachines(scene, game);
    BuildPlucker(scene, game, trolleyPaint);
    BuildCameras(scene, cameras);
    EffectsRig::Build(scene, game);
    GameObject& canvas = GameplayHud::Build(scene, game, hud);
    hitch.notSuitableAlert = canvas.Find("NotSuitableAlert");
    HaulingSetUp::Build(scene, game, hud, cameras);
    ChoreSetUp::Build(scene, game, hud, cameras, canvas);
    GuidanceRig::Build(scene, game, *game.realTrolley->GetComponent<tractorCon>(), canvas);
    RaiseCoveringPanels(canvas);
    hud.progressBar->GetComponent<FieldProgressBar>()->bannerAd =
        &AdRig::AddBannerBackground(scene, canvas);
    AddOffersAndPainter(scene, game, hud);
    BuildHints(scene, game, canvas);
}

}  // namespace fw
