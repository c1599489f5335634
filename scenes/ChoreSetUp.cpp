/*
 * Puts up the scenery of the milking, refuelling and washing chores and ties it to the chore
 * components, the cameras and the HUD. The entry method creates the three components on one
 * object, then hands them to a builder per place, which stores pointers to what it makes in their
 * fields or the managers'. The scene must already hold the trolley with its tractorCon, the fuel
 * station group, the wash route and the HUD's own panels. Cameras, markers and cans are built
 * inactive.
 */
#include "scenes/ChoreSetUp.h"

#include <array>
#include <string>

#include "chores/FuelRefilling.h"
#include "chores/MilkTheCows.h"
#include "chores/WashBay.h"
#include "chores/WashTractor.h"
#include "gameplay/CameraManager.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/tractorCon.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Palette.h"
#include "scenes/BuildingModels.h"
#include "scenes/ChoreHud.h"
#include "scenes/FarmWorld.h"
#include "scenes/HaulingSetUp.h"
#include "scenes/WorldKit.h"
#include "state/CampaignTable.h"

namespace fw {

namespace {

// The milking shed stands beside the milk chore's drop place; the cows face the cameras.
constexpr glm::vec3 kShedAside{-9.0f, 0.0f, 0.0f};
constexpr float kCowSpacing = 2.2f;
constexpr glm::vec3 kCansAside{0.0f, 0.0f, -3.0f};
// In the cow's own space, as is the point aimed at, 1 up: the view looks down by 1.2 over a run of
// 4.5, however the shed is turned.
constexpr glm::vec3 kCowViewOffset{0.0f, 2.2f, 4.5f};
constexpr glm::vec3 kDoneViewOffset{0.0f, 6.0f, 12.0f};
constexpr float kMilkingViewDepth = 4.0f;
constexpr glm::vec3 kPumpAside{-3.5f, 0.0f, 0.0f};
constexpr glm::vec3 kWashBaySize = BuildingModels::kWashBaySize;
const char* const kBayTag = "WashBay";
// Measured from the parent's centre. For the wash bay, 6 deep with its way in at -z, that is 8 - 3
// = 5 past the far end.
constexpr glm::vec3 kAfterChoreMarker{0.0f, 0.06f, 8.0f};

const glm::vec4 kShedWood{0.62f, 0.45f, 0.28f, 1.0f};
const glm::vec4 kSteelCan{0.80f, 0.82f, 0.85f, 1.0f};
const glm::vec4 kMilkWhite{0.98f, 0.98f, 0.96f, 1.0f};
const glm::vec4 kPumpRed{0.85f, 0.15f, 0.12f, 1.0f};
const glm::vec4 kMarkerYellow{1.0f, 0.85f, 0.10f, 1.0f};
const glm::vec4 kSky = Palette::kSkyHorizon;

// Takes both points in world space, so callers convert local offsets first. The position is set
// before LookAt because the aim depends on where the view stands.
GameObject& View(Scene& scene, GameObject& parent, const std::string& name, glm::vec3 at,
                 glm::vec3 lookAt) {
    GameObject& view = scene.CreateObject(name, &parent);
    Camera& camera = view.AddComponent<Camera>();
    camera.clearColor = kSky;
    camera.depth = kMilkingViewDepth;
    view.GetTransform().SetPosition(at);
    view.GetTransform().LookAt(lookAt);
    view.SetActive(false);
    return view;
}

// The quarter turn about x lays the cone flat: its 1.6 length runs along z and the 0.2 depth
// becomes its thickness.
GameObject& AfterChoreMarker(Scene& scene, GameObject& parent, const std::string& name) {
    GameObject& marker = WorldKit::Group(scene, name, &parent, kAfterChoreMarker);
    WorldKit::Part(scene, marker, "Arrow", PrimitiveMesh::Cone, Material::Make(name, kMarkerYellow),
                   {{0, 0.1f, 0}, {1.2f, 1.6f, 0.2f}, {90.0f, 0.0f, 0.0f}});
    marker.SetActive(false);
    return marker;
}

void BuildMilkingShed(Scene& scene, MilkTheCows& milking, CameraManager& cameras,
                      const tractorCon& hauling) {
    // The heading turns the whole shed, and the stalls, cows and cans are placed in its space, so
    // their offsets turn with it.
    const float heading = HaulingSetUp::ChoreDropHeading(CampaignTable::kMilkChore);
    GameObject& shed =
        WorldKit::Group(scene, "MilkingShed", nullptr,
                        HaulingSetUp::ChoreDropSpot(CampaignTable::kMilkChore), heading);
    GameObject& place = WorldKit::Group(scene, "Stalls", &shed, kShedAside);
    WorldKit::Part(scene, place, "Floor", PrimitiveMesh::Box, Material::Make("Shed", kShedWood),
                   {{0, 0.05f, 0}, {12.0f, 0.1f, 5.0f}});
    GameObject& herd =
        HaulingSetUp::Cows(scene, place, "Cows", {0, 0, 0}, MilkTheCows::kCows, kCowSpacing);
    milking.containersToFill =
        &HaulingSetUp::Cans(scene, place, "ContainersToFill", kCansAside, kSteelCan);
    milking.containersToFill->SetActive(false);
    // One disc of milk fewer than there are cows: with five cows, filled[0] to filled[3] sit in
    // Can1 to Can4. The lookup by name relies on the names HaulingSetUp::Cans gives.
    for (int i = 0; i < MilkTheCows::kCows - 1; ++i) {
        GameObject& full = *milking.containersToFill->Find("Can" + std::to_string(i + 1));
        // As a child of its can, the milk shows only while both it and the row of cans are active.
        GameObject& milk = WorldKit::Group(scene, "Filled" + std::to_string(i + 1), &full);
        WorldKit::Part(scene, milk, "Milk", PrimitiveMesh::Cylinder,
                       Material::Make("Milk", kMilkWhite), {{0, 0.55f, 0}, {0.9f, 0.1f, 0.9f}});
        milk.SetActive(false);
        milking.filled.push_back(&milk);
    }
    // Stands at the same offset as the cans to fill, so one row can take the other's place.
    milking.filledContainers =
        &HaulingSetUp::Cans(scene, place, "FilledContainers", kCansAside, kMilkWhite);
    milking.filledContainers->SetActive(false);
    milking.dropContainers = hauling.milkContainerDropped;

    GameObject& views = scene.CreateObject("MilkingCowsCamera");
    cameras.milkingCowsCamera = &views;
    // Slot order matches cow numbers. The list must hold exactly kCows entries: a larger kCows
    // would leave null slots that the loop below writes through.
    std::array<GameObject**, MilkTheCows::kCows> cowViews{&cameras.cow1_Cam, &cameras.cow2_Cam,
                                                          &cameras.cow3_Cam, &cameras.cow4_Cam,
                                                          &cameras.cow5_Cam};
    for (int i = 0; i < MilkTheCows::kCows; ++i) {
        const Transform& cow = herd.Find("Cow" + std::to_string(i + 1))->GetTransform();
        const glm::vec3 at = cow.TransformPoint(kCowViewOffset);
        *cowViews[static_cast<std::size_t>(i)] =
            &View(scene, views, "Cow" + std::to_string(i + 1) + "_Cam", at,
                  cow.TransformPoint({0, 1.0f, 0}));
    }
    const Transform& stalls = place.GetTransform();
    // Hangs under the shed instead of the cow views' parent, so switching that parent off leaves
    // this view alone.
    cameras.milkinDoneCamera = &View(scene, *scene.Find("MilkingShed"), "MilkinDoneCamera",
                                     stalls.TransformPoint(kDoneViewOffset), stalls.Position());
}

// The station stands where the hauling set-up put the refuelling chore's loader, on its route.
void BuildFuelStation(Scene& scene, const GameController& game, FuelRefilling& fuel) {
    // The group is found by name and used at once, so the hauling set-up has to run before this.
    GameObject& station = *game.FC8_waypoints->Find("FuelStation");
    WorldKit::Model(scene, station, "Pump", BuildingModels::FuelPump(),
                    Material::Make("Pump", kPumpRed), {kPumpAside});
    WorldKit::Model(scene, station, "Canopy", BuildingModels::FuelCanopy(),
                    Material::Make("Canopy", kPumpRed), {});
    fuel.afterFuelWaypoint = &AfterChoreMarker(scene, station, "AfterFuelWaypoint");
}

// The bay keeps heading 0 to line up with its trigger, which is given no heading. Raising the
// trigger by half its height, 2.25, makes it reach from the ground to 4.5.
void BuildWashBay(Scene& scene, GameController& game, WashTractor& wash, GameObject& controls) {
    GameObject& bay = WorldKit::Group(scene, "WashBay", nullptr,
                                      FarmWorld::ChoreSpot(CampaignTable::kWashChore), 0.0f);
    WorldKit::Model(scene, bay, "Frame", BuildingModels::WashBay(),
                    Material::Make("Wash bay", Palette::kRoofBlue), {});
    wash.afterWashWaypoints = &AfterChoreMarker(scene, bay, "AfterWashWaypoints");
    // The bay's trigger hangs under the wash route: it parks the tractor only in the wash chore.
    GameObject& entry = WorldKit::Trigger(
        scene, *game.FC10_waypoints, "WashBayEntry", kBayTag,
        FarmWorld::ChoreSpot(CampaignTable::kWashChore) + glm::vec3(0, kWashBaySize.y * 0.5f, 0),
        kWashBaySize);
    WashBay& entrance = entry.AddComponent<WashBay>();
    entrance.vehicle = game.realTractor;
    entrance.washControls = &controls;
    // ChoreHud leaves these controls active, unlike the milking and refuel panels, so they are
    // hidden here.
    controls.SetActive(false);
}
}  // namespace

void ChoreSetUp::Build(Scene& scene, GameController& game, UIManager& hud, CameraManager& cameras,
                       GameObject& canvas) {
    GameObject& chores = scene.CreateObject("Chores");
    MilkTheCows& milking = chores.AddComponent<MilkTheCows>();
    WashTractor& wash = chores.AddComponent<WashTractor>();
    FuelRefilling& fuel = chores.AddComponent<FuelRefilling>();
    BuildMilkingShed(scene, milking, cameras, *game.realTrolley->GetComponent<tractorCon>());
    BuildFuelStation(scene, game, fuel);
    ChoreHud::Build(canvas, hud, milking, wash, fuel);
    // Has to follow ChoreHud::Build, which sets washProgressBar.
    BuildWashBay(scene, game, wash, *hud.washProgressBar);
}

}  // namespace fw
