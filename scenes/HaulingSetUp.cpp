/*
 * Sets up the props of the hauling plays and records them in the tractorCon component that Build
 * adds to the player's trolley. Most loads are made as separate objects for their stages: one
 * waiting by a loader trigger, a hidden one in the trolley's bed and, for some chores, a hidden
 * one at the drop place. Build shapes the trolley and finds its load slot before the other steps,
 * which fill the component's pointers and two fixed cameras. Positions and headings come from
 * FarmWorld's spots and routes, so loaders, drop places and rigs line up with the roads the
 * trolley drives.
 */
#include "scenes/HaulingSetUp.h"
#include "scenes/AnimalKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "chores/DropEggsDetection.h"
#include "gameplay/CameraManager.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "gameplay/tractorCon.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Palette.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/FarmWorld.h"
#include "scenes/GuidanceRig.h"
#include "scenes/Models.h"
#include "scenes/PlaceModels.h"
#include "scenes/VehicleKit.h"
#include "scenes/WorldKit.h"
#include "state/CampaignTable.h"

namespace fw {

namespace {
using Campaign = CampaignTable;

// The trolley's solid shape: the tractor's box and an open trailer bed, so a load can sit in it.
constexpr glm::vec3 kTractorBoxCenter{0.0f, 1.4f, 0.0f};
// With the centre at 1.4 the box spans heights 0.1 to 2.7, so its underside stays just off the
// ground.
constexpr glm::vec3 kTractorBoxSize{2.4f, 2.6f, 3.8f};
// The bed spans heights 0.1 to 1.325 and the walls below start at exactly 1.325 (1.725 - 0.4).
// Change one and the others must follow, or a gap or overlap opens.
constexpr glm::vec3 kBedCenter{0.0f, 0.7125f, 0.0f};
constexpr glm::vec3 kBedSize{2.4f, 1.225f, 3.6f};
// The wall covers x from 1.1 to 1.2, flush with the edge of the 2.4 wide bed. ShapeTrolley mirrors
// it for the other side, which leaves 2.2 between the walls.
constexpr glm::vec3 kSideCenter{1.15f, 1.725f, 0.0f};
constexpr glm::vec3 kSideSize{0.1f, 0.8f, 3.6f};
// Front is +z. There is no matching wall at -z, so the bed is open at the back.
constexpr glm::vec3 kFrontCenter{0.0f, 1.725f, 1.75f};
constexpr glm::vec3 kFrontSize{2.4f, 0.8f, 0.1f};
// A path below the trolley's root. The grain load puts the trolley's own name in front of it to
// search from the scene.
const char* const kLoadSlot = "Trailer/Load";

// Loading and drop places: trigger boxes the trolley drives into.
constexpr glm::vec3 kLoaderSize{5.0f, 3.0f, 2.0f};
constexpr glm::vec3 kDropSize{6.0f, 3.0f, 4.0f};
constexpr glm::vec3 kMarkerTriggerSize{2.0f, 2.0f, 2.0f};
const char* const kRouteMarkerTag = "checkpoint";
const char* const kMarkerName = "Marker";
const char* const kLoaderTag = "Loader";
const char* const kDropTag = "DropPoint";
constexpr float kCropPileSide = 6.0f;

// The market: the unloading rig stands beside the drop place and the view looks at it.
constexpr glm::vec3 kMarketDropOffset{0.0f, 0.0f, 2.0f};
// Measured from FarmWorld::kMarketSpot, while the drop offset above is local to the Market object.
constexpr glm::vec3 kSellRigOffset{9.0f, 0.0f, -1.0f};
constexpr float kSellRigHeading = 90.0f;
// Measured from the unloading rig, which is also what the view is aimed at.
constexpr glm::vec3 kCropDropViewOffset{18.0f, 7.0f, 12.0f};
constexpr float kViewDepth = 3.0f;

// Sideways distance from a loader or drop place to its pile, along the place's own x axis. The
// loader box reaches 2.5 to each side, so a pile's centre lies 2.0 beyond its edge.
constexpr float kLoadAside = 4.5f;
// Local to the silo, so it turns with the silo's heading before it becomes a world position.
constexpr glm::vec3 kGrainViewOffset{14.0f, 9.0f, -10.0f};
constexpr float kGrainStreamRate = 60.0f;

const glm::vec4 kMarketSand{0.80f, 0.72f, 0.52f, 1.0f};
const glm::vec4 kCowWhite{0.95f, 0.95f, 0.93f, 1.0f};
const glm::vec4 kLogBrown{0.50f, 0.33f, 0.18f, 1.0f};
const glm::vec4 kGrainGold{0.90f, 0.75f, 0.35f, 1.0f};
const glm::vec4 kWool{0.93f, 0.92f, 0.86f, 1.0f};
const glm::vec4 kSteelCan{0.80f, 0.82f, 0.85f, 1.0f};
const glm::vec4 kMilkWhite{0.98f, 0.98f, 0.96f, 1.0f};
const glm::vec4 kEggShell{0.96f, 0.90f, 0.78f, 1.0f};
const glm::vec4 kCrate{0.70f, 0.55f, 0.32f, 1.0f};
const glm::vec4 kTyreBlack{0.08f, 0.08f, 0.08f, 1.0f};
const glm::vec4 kRigBlue{0.20f, 0.40f, 0.75f, 1.0f};
const glm::vec4 kRigTrim{0.25f, 0.25f, 0.27f, 1.0f};
const glm::vec4 kRigGlass{0.60f, 0.80f, 0.90f, 1.0f};
const glm::vec4 kSky = Palette::kSkyHorizon;

constexpr glm::vec3 kEggCrateSize{1.8f, 0.4f, 1.8f};
constexpr float kEggCrateMass = 20.0f;

// Crop heaps, by mission: wheat, rice, sunflower, onions, cotton.
const std::array<glm::vec4, FarmWorld::kMissions> kCropColour{{{0.93f, 0.78f, 0.30f, 1.0f},
                                                               {0.85f, 0.80f, 0.45f, 1.0f},
                                                               {0.98f, 0.82f, 0.10f, 1.0f},
                                                               {0.80f, 0.50f, 0.60f, 1.0f},
                                                               {0.97f, 0.97f, 0.95f, 1.0f}}};
// Same order as the colours above. The names also become part of the object names, such as
// WheatToLoad or FakeTT_SellWheat.
const std::array<const char*, FarmWorld::kMissions> kCropNames{"Wheat", "Rice", "Sunflower",
                                                               "Onions", "Cotton"};

// Returns the object it was given, so a build call can be wrapped and its address stored in one
// expression.
GameObject& Hidden(GameObject& object) {
    object.SetActive(false);
    return object;
}

// The view comes back inactive, so whoever holds the pointer must switch it on. The position is
// set before LookAt because the aim depends on where the camera stands.
GameObject& FixedView(Scene& scene, const std::string& name, glm::vec3 at, glm::vec3 lookAt) {
    GameObject& view = scene.CreateObject(name);
    Camera& camera = view.AddComponent<Camera>();
    camera.clearColor = kSky;
    camera.depth = kViewDepth;
    view.GetTransform().SetPosition(at);
    view.GetTransform().LookAt(lookAt);
    return Hidden(view);
}

// A crop heaped where it waits, rides or is sold: the farm's heap of grain (or of onions)
// stretched to `size`.
GameObject& CropHeap(Scene& scene, GameObject& parent, const std::string& name,
                     const MeshRef& model, glm::vec4 colour, glm::vec3 at, glm::vec3 size) {
    GameObject& heap = WorldKit::Group(scene, name, &parent, at);
    // Scale is the wanted size divided by the model's own size, axis by axis. Passing
    // Models::kHeapSize therefore gives scale 1, as the heaps in the trolley's bed do.
    WorldKit::Model(scene, heap, "Heap", model, Material::Make(name, colour),
                    {glm::vec3(0.0f), size / Models::kHeapSize});
    return heap;
}

// Only the onion mission has its own mesh; the other crops share the grain heap and differ by
// colour.
const MeshRef& HeapOf(int mission) {
    return mission == Campaign::kOnionMission ? Models::OnionHeap() : Models::GrainHeap();
}

// A plain box rather than a crop model. Its centre is raised by half its height so that it stands
// on `at`: a 0.6 high box is centred at 0.3.
GameObject& Heap(Scene& scene, GameObject& parent, const std::string& name, glm::vec4 colour,
                 glm::vec3 at, glm::vec3 size) {
    GameObject& heap = WorldKit::Group(scene, name, &parent, at);
    WorldKit::Part(scene, heap, "Heap", PrimitiveMesh::Box, Material::Make(name, colour),
                   {{0, size.y * 0.5f, 0}, size});
    return heap;
}

}  // namespace

glm::vec4 HaulingSetUp::CropColour(int mission) {
    // Clamping keeps the index inside the table: mission 0 gives the first crop's colour, and a
    // number past the last mission gives the last one.
    return kCropColour[static_cast<std::size_t>(std::clamp(mission, 1, FarmWorld::kMissions) - 1)];
}

GameObject& HaulingSetUp::Cows(Scene& scene, GameObject& parent, const std::string& name,
                               glm::vec3 at, int count, float spacing) {
    // Made on the first call and shared by every herd after it.
    static const MaterialRef white = Material::Make("Cow", kCowWhite);
    GameObject& herd = WorldKit::Group(scene, name, &parent, at);
    for (int i = 0; i < count; ++i) {
        // Centres the row on the herd's origin. Two cows 1.4 apart stand at -0.7 and 0.7, a single
        // cow stands at 0, and a count of 0 leaves an empty group.
        const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(count - 1)) * spacing;
        GameObject& cow = WorldKit::Group(scene, "Cow" + std::to_string(i + 1), &herd, {x, 0, 0});
        WorldKit::Model(scene, cow, "Body", AnimalKit::Whole(AnimalKit::Animal::Cow), white, {});
    }
    return herd;
}

GameObject& HaulingSetUp::Cans(Scene& scene, GameObject& parent, const std::string& name,
                               glm::vec3 at, glm::vec4 colour) {
    GameObject& cans = WorldKit::Group(scene, name, &parent, at);
    const MaterialRef look = Material::Make(name, colour);
    for (int i = 0; i < 4; ++i) {
        // A two by two grid: i % 2 picks the column and i / 2 the row, so can 2 (i = 1) is at x
        // 0.6, z -0.6 and can 3 at x -0.6, z 0.6. Height 0.4 is half a can, which puts its base on
        // the ground.
        const glm::vec3 spot{-0.6f + 1.2f * static_cast<float>(i % 2), 0.4f,
                             -0.6f + 1.2f * static_cast<float>(i / 2)};
        WorldKit::Part(scene, cans, "Can" + std::to_string(i + 1), PrimitiveMesh::Cylinder, look,
                       {spot, {0.6f, 0.8f, 0.6f}});
    }
    return cans;
}

namespace {

GameObject& Logs(Scene& scene, GameObject& parent, const std::string& name, glm::vec3 at) {
    GameObject& logs = WorldKit::Group(scene, name, &parent, at);
    const MaterialRef bark = Material::Make("Logs", kLogBrown);
    for (int i = 0; i < 3; ++i) {
        // The quarter turn about x lays the cylinder along z, so 3.0 is the log's length. Logs are
        // 0.6 apart and 0.55 thick, which leaves a 0.05 gap between neighbours.
        WorldKit::Part(scene, logs, "Log" + std::to_string(i + 1), PrimitiveMesh::Cylinder, bark,
                       {{-0.6f + 0.6f * static_cast<float>(i), 0.3f, 0},
                        {0.55f, 3.0f, 0.55f},
                        {90.0f, 0.0f, 0.0f}});
    }
    return logs;
}

GameObject& Sheep(Scene& scene, GameObject& parent, const std::string& name, glm::vec3 at) {
    static const MaterialRef wool = Material::Make("Wool", kWool);
    GameObject& flock = WorldKit::Group(scene, name, &parent, at);
    // Three head to tail, so they fit a trailer bed as well as a roadside.
    const glm::vec3 spots[] = {{-0.55f, 0, -1.1f}, {0.55f, 0, 0.05f}, {-0.45f, 0, 1.2f}};
    for (std::size_t i = 0; i < std::size(spots); ++i) {
        // Each sheep is turned 25 degrees from the one before, giving headings of 20, -5 and -30,
        // so they don't stand in line.
        WorldKit::Model(
            scene, flock, "Sheep" + std::to_string(i + 1),
            AnimalKit::Whole(AnimalKit::Animal::Sheep), wool,
            {spots[i], glm::vec3(0.85f), {0.0f, 20.0f - 25.0f * static_cast<float>(i), 0.0f}});
    }
    return flock;
}

// The tyre lies flat: its axis is upright and its 0.6 thickness is centred at 0.3.
GameObject& Tyre(Scene& scene, GameObject& parent, const std::string& name, glm::vec3 at) {
    GameObject& tyre = WorldKit::Group(scene, name, &parent, at);
    WorldKit::Part(scene, tyre, "Tyre", PrimitiveMesh::Cylinder,
                   Material::Make("Spare tyre", kTyreBlack), {{0, 0.3f, 0}, {1.6f, 0.6f, 1.6f}});
    return tyre;
}

// The egg crate rides loose in the trailer bed: a body of its own that drops out when driven
// roughly, and fails the chore when it lands.
GameObject& EggCrate(Scene& scene, GameObject& slot) {
    GameObject& crate = WorldKit::Group(scene, "EggsLoaded", &slot);
    WorldKit::Part(scene, crate, "Crate", PrimitiveMesh::Box, Material::Make("Egg crate", kCrate),
                   {{0, 0.15f, 0}, {kEggCrateSize.x, 0.3f, kEggCrateSize.z}});
    // The eggs have a group of their own, apart from the crate's box, because the drop detection
    // is handed just the eggs.
    GameObject& eggs = WorldKit::Group(scene, "Eggs", &crate);
    const MaterialRef shell = Material::Make("Egg", kEggShell);
    // Three by three, with i % 3 across and i / 3 along: i = 5 lands at x 0.5, z 0. The eggs are
    // centred above the crate's 0.3 high top, so they show.
    for (int i = 0; i < 9; ++i) {
        WorldKit::Part(scene, eggs, "Egg" + std::to_string(i + 1), PrimitiveMesh::Sphere, shell,
                       {{-0.5f + 0.5f * static_cast<float>(i % 3), 0.4f,
                         -0.5f + 0.5f * static_cast<float>(i / 3)},
                        {0.3f, 0.38f, 0.3f}});
    }
    BoxCollider& box = crate.AddComponent<BoxCollider>();
    box.SetSize(kEggCrateSize);
    // Raised by half its height so that the collider's bottom, like the drawn crate's, is at the
    // slot's origin.
    box.SetCenter({0.0f, kEggCrateSize.y * 0.5f, 0.0f});
    crate.AddComponent<Rigidbody>().mass = kEggCrateMass;
    crate.AddComponent<DropEggsDetection>().eggsLoaded = &eggs;
    // Already hidden here, so the caller stores the pointer without wrapping it again.
    return Hidden(crate);
}

// Loads and loaders hang under their play's route, so they take part only in that play.
GameObject& SellRoute(GameController& game, int mission) {
    // The pointers are copied from the controller on each call, so its routes must be set before
    // Build runs. The mission must be 1 to 5, as the index isn't clamped.
    const std::array routes{game.mission1_SellCropWaypoints, game.mission2_SellCropWaypoints,
                            game.mission3_SellCropWaypoints, game.mission4_SellCropWaypoints,
                            game.mission5_SellCropWaypoints};
    return *routes[static_cast<std::size_t>(mission - 1)];
}

// Takes chores 1 to 10, again without clamping, and needs that chore's route to be set.
GameObject& ChoreRoute(GameController& game, int chore) {
    const std::array routes{game.FC1_waypoints, game.FC2_waypoints, game.FC3_waypoints,
                            game.FC4_waypoints, game.FC5_waypoints, game.FC6_waypoints,
                            game.FC7_waypoints, game.FC8_waypoints, game.FC9_waypoints,
                            game.FC10_waypoints};
    return *routes[static_cast<std::size_t>(chore - 1)];
}

// The trigger hangs under the load, so it goes on and off with it. Its centre is at half its
// height, 1.5, which rests the box on the ground.
GameObject& Loader(Scene& scene, GameObject& load) {
    return WorldKit::Trigger(scene, load, "Loader", kLoaderTag, {0, kLoaderSize.y * 0.5f, 0},
                             kLoaderSize);
}
}  // namespace

namespace {
// The heading of a path's last leg, from the point before its end (or from `start`).
float ArrivalHeading(glm::vec3 start, const std::vector<glm::vec3>& path) {
    // With a single point there is no earlier one, so the leg runs from `start`. The path must not
    // be empty, because back() needs an element.
    const glm::vec3 from = path.size() > 1 ? path[path.size() - 2] : start;
    const glm::vec3 way = path.back() - from;
    // x comes first, so the angle is measured from +z towards +x: a leg along +z gives 0 and one
    // along +x gives 90.
    return glm::degrees(std::atan2(way.x, way.z));
}
}  // namespace

glm::vec3 HaulingSetUp::ChoreLoaderSpot(int chore) {
    return FarmWorld::ChoreSpot(chore);
}

// A chore with no drop route uses its loading place instead, so callers get a usable spot either
// way.
glm::vec3 HaulingSetUp::ChoreDropSpot(int chore) {
    const std::vector<glm::vec3> drop = FarmWorld::ChoreDropRoute(chore);
    return drop.empty() ? ChoreLoaderSpot(chore) : drop.back();
}

// The spawn point matters only when the load route has one point. The route itself must have at
// least one.
float HaulingSetUp::ChoreHeading(int chore) {
    return ArrivalHeading(FarmWorld::kTrolleySpawn, FarmWorld::ChoreLoadRoute(chore));
}

// The empty check comes first because ArrivalHeading can't take an empty path; such a chore keeps
// its loading heading. Otherwise the drive starts at the loader, not at the spawn.
float HaulingSetUp::ChoreDropHeading(int chore) {
    const std::vector<glm::vec3> drop = FarmWorld::ChoreDropRoute(chore);
    return drop.empty() ? ChoreHeading(chore) : ArrivalHeading(ChoreLoaderSpot(chore), drop);
}

// Needs game.realTrolley to be set, with a BoxCollider and a Trailer/Load child, and the Market
// object to be in the scene already. These are dereferenced without a null check.
void HaulingSetUp::Build(Scene& scene, GameController& game, UIManager& hud,
                         CameraManager& cameras) {
    GameObject& trolley = *game.realTrolley;
    ShapeTrolley(trolley);
    tractorCon& hauling = trolley.AddComponent<tractorCon>();
    hauling.gameplayPanel = hud.gameplayPanel;
    // The loaded copies are parented here, so they ride with the trailer.
    GameObject& slot = *trolley.Find(kLoadSlot);
    MarkRoutes(game);
    BuildCrops(scene, game, hauling, slot);
    BuildMarket(scene, hauling, cameras);
    BuildChoreLoads(scene, game, hauling, slot);
    BuildGrainSilo(scene, game, hauling, cameras);
    BuildDropPlaces(scene, hauling);
}

void HaulingSetUp::ShapeTrolley(GameObject& trolley) {
    // Reshapes the collider the trolley already has instead of adding a second one.
    BoxCollider& body = *trolley.GetComponent<BoxCollider>();
    body.SetCenter(kTractorBoxCenter);
    body.SetSize(kTractorBoxSize);
    GameObject& trailer = *trolley.Find("Trailer");
    // Bed, right wall, left wall and front wall, which become Solid1 to Solid4. The left wall is
    // the right one with x negated.
    const std::array<std::pair<glm::vec3, glm::vec3>, 4> parts{
        {{kBedCenter, kBedSize},
         {kSideCenter, kSideSize},
         {{-kSideCenter.x, kSideCenter.y, kSideCenter.z}, kSideSize},
         {kFrontCenter, kFrontSize}}};
    int i = 0;
    for (const auto& [center, size] : parts) {
        // Each box gets its own child object under the trailer, so the solid bed moves with the
        // trailer rather than with the tractor's box.
        GameObject& part = trolley.GetScene().CreateObject("Solid" + std::to_string(++i), &trailer);
        BoxCollider& box = part.AddComponent<BoxCollider>();
        box.SetCenter(center);
        box.SetSize(size);
    }
}

void HaulingSetUp::BuildCrops(Scene& scene, GameController& game, tractorCon& hauling,
                              GameObject& slot) {
    // Addresses of the component's pointer fields in mission order, so one loop can fill fields
    // that have separate names. The order must match kCropNames and kCropColour.
    std::array<GameObject**, FarmWorld::kMissions> waiting{
        &hauling.wheatToLoad, &hauling.riceToLoad, &hauling.sunflowerToLoad, &hauling.onionsToLoad,
        &hauling.cottonToLoad};
    std::array<GameObject**, FarmWorld::kMissions> carried{
        &hauling.wheatLoaded, &hauling.riceLoaded, &hauling.sunflowerLoaded, &hauling.onionsLoaded,
        &hauling.cottonLoaded};
    for (int m = 1; m <= FarmWorld::kMissions; ++m) {
        const auto i = static_cast<std::size_t>(m - 1);
        const std::string name = kCropNames[i];
        GameObject& load = WorldKit::Group(scene, name + "ToLoad", &SellRoute(game, m),
                                           FarmWorld::FieldEntrance(m));
        // The pile is 3 wide and centred 6 to the side, so it begins at 4.5, clear of the loader
        // box that ends at 2.5.
        CropHeap(scene, load, name + "Pile", HeapOf(m), kCropColour[i], {kCropPileSide, 0, 0},
                 {3, 1.5f, 3});
        Loader(scene, load);
        *waiting[i] = &load;
        *carried[i] = &Hidden(CropHeap(scene, slot, name + "Loaded", HeapOf(m), kCropColour[i],
                                       {0, 0, 0}, Models::kHeapSize));
    }
}

void HaulingSetUp::BuildMarket(Scene& scene, tractorCon& hauling, CameraManager& cameras) {
    GameObject& market = *scene.Find("Market");
    GameObject& drop =
        WorldKit::Trigger(scene, market, "CropDropPoint", kDropTag,
                          kMarketDropOffset + glm::vec3(0, kDropSize.y * 0.5f, 0), kDropSize);
    // The trigger object's origin is 1.5 above the ground, so the mark is moved down by the same
    // amount.
    GuidanceRig::DropMark(scene, drop, {0, -kDropSize.y * 0.5f, 0});
    hauling.dropCropPoint = &Hidden(drop);
    const MaterialRef trim = Material::Make("Rig trim", kRigTrim);
    // One set of materials, shared by all the crop rigs made below.
    const VehicleKit::Paint paint{Material::Make("Rig", kRigBlue), trim,
                                  Material::Make("Rig tyre", kTyreBlack),
                                  Material::Make("Rig glass", kRigGlass)};
    std::array<GameObject**, FarmWorld::kMissions> rigs{
        &hauling.fakeTT_SellWheat, &hauling.fakeTT_SellRice, &hauling.fakeTT_SellSunflower,
        &hauling.fakeTT_SellOnions, &hauling.fakeTT_SellCotton};
    // All the crop rigs stand on this same spot, so no more than one should be shown at a time.
    const glm::vec3 rigSpot = FarmWorld::kMarketSpot + kSellRigOffset;
    for (int m = 1; m <= FarmWorld::kMissions; ++m) {
        const auto i = static_cast<std::size_t>(m - 1);
        const std::string name = kCropNames[i];
        GameObject& rig = *VehicleKit::Trolley(scene, "FakeTT_Sell" + name, rigSpot,
                                               kSellRigHeading, paint, false)
                               .root;
        // Smaller than the heap in the player's trolley and set towards the open back of the bed.
        CropHeap(scene, *rig.Find("Trailer/Load"), name + "Unloading", HeapOf(m), kCropColour[i],
                 {0, 0, -1.0f}, {2.2f, 0.8f, 2.0f});
        // This heap lies on the ground 7 behind the rig's origin. It is a child of the rig, so it
        // appears together with it.
        CropHeap(scene, rig, name + "Sold", HeapOf(m), kCropColour[i], {0, 0, -7.0f},
                 {3.0f, 1.2f, 2.5f});
        *rigs[i] = &Hidden(rig);
    }
    cameras.cropDropCamera =
        &FixedView(scene, "CropDropCamera", rigSpot + kCropDropViewOffset, rigSpot);
}

void HaulingSetUp::BuildChoreLoads(Scene& scene, GameController& game, tractorCon& hauling,
                                   GameObject& slot) {
    // Makes the chore's waiting group at its loader spot, turned to the heading the trolley
    // arrives with, and adds the trigger. What is put in it afterwards is placed in that turned
    // space.
    const auto waiting = [&](int chore, const std::string& name) -> GameObject& {
        GameObject& load = WorldKit::Group(scene, name, &ChoreRoute(game, chore),
                                           ChoreLoaderSpot(chore), ChoreHeading(chore));
        Loader(scene, load);
        return load;
    };
    const glm::vec3 aside{kLoadAside, 0, 0};
    hauling.cowsToLoad = &waiting(Campaign::kCowsChore, "CowsToLoad");
    Cows(scene, *hauling.cowsToLoad, "Herd", aside, 2, 1.4f);
    // Closer together than the waiting herd: at 1.0 apart the cows stand at -0.5 and 0.5, between
    // the bed walls.
    hauling.cowsLoaded = &Hidden(Cows(scene, slot, "CowsLoaded", {0, 0, 0}, 2, 1.0f));

    hauling.logsToLoad = &waiting(Campaign::kLogsChore, "LogsToLoad");
    Logs(scene, *hauling.logsToLoad, "Pile", aside);
    hauling.woodsLoaded = &Hidden(Logs(scene, slot, "WoodsLoaded", {0, 0, 0}));

    hauling.sheepsToLoad = &waiting(Campaign::kSheepChore, "SheepsToLoad");
    Sheep(scene, *hauling.sheepsToLoad, "Flock", aside);
    hauling.sheepsLoaded = &Hidden(Sheep(scene, slot, "SheepsLoaded", {0, 0, 0}));

    // Two chores carry cans. This one takes the steel coloured empties, and the milk haul below
    // takes the white full ones.
    hauling.milkContainerEmptyToLoad = &waiting(Campaign::kMilkChore, "MilkContainerEmptyToLoad");
    Cans(scene, *hauling.milkContainerEmptyToLoad, "Cans", aside, kSteelCan);
    hauling.milkContainerEmptyLoaded =
        &Hidden(Cans(scene, slot, "MilkContainerEmptyLoaded", {0, 0, 0}, kSteelCan));

    hauling.milkContainerFullToLoad = &waiting(Campaign::kMilkHaulChore, "MilkContainerFullToLoad");
    Cans(scene, *hauling.milkContainerFullToLoad, "Cans", aside, kMilkWhite);
    hauling.milkContainerFullLoaded =
        &Hidden(Cans(scene, slot, "MilkContainerFullLoaded", {0, 0, 0}, kMilkWhite));

    hauling.eggsToLoad = &waiting(Campaign::kEggChore, "EggsToLoad");
    // The waiting eggs are only a plain box; the crate with a body and drop detection is the
    // loaded one.
    Heap(scene, *hauling.eggsToLoad, "Crates", kCrate, aside, {1.8f, 0.6f, 1.8f});
    hauling.eggsLoaded = &EggCrate(scene, slot);

    hauling.tyreToLoad = &waiting(Campaign::kTyreChore, "TyreToLoad");
    Tyre(scene, *hauling.tyreToLoad, "Spare", aside);
    hauling.tyreLoaded = &Hidden(Tyre(scene, slot, "TyreLoaded", {0, 0, 0}));

    // The fuel station's pump is the refuelling chore's loader: it stops play for the task.
    waiting(Campaign::kFuelChore, "FuelStation");
}

void HaulingSetUp::BuildGrainSilo(Scene& scene, GameController& game, tractorCon& hauling,
                                  CameraManager& cameras) {
    const glm::vec3 spot = ChoreLoaderSpot(Campaign::kGrainChore);
    // No parent, so the silo isn't tied to the chore's route. The loader just below does hang
    // under the route and follows its state.
    GameObject& silo =
        WorldKit::Group(scene, "GrainSilo", nullptr, spot, ChoreHeading(Campaign::kGrainChore));
    Loader(scene, WorldKit::Group(scene, "GrainLoader", &ChoreRoute(game, Campaign::kGrainChore),
                                  spot, ChoreHeading(Campaign::kGrainChore)));
    const float heading = ChoreHeading(Campaign::kGrainChore);
    // Has the same spot and heading as the trolley's arrival at the loader, so the two would
    // overlap if both were shown.
    GameObject& rig = *VehicleKit::Trolley(scene, "FakeTT_SellGrains", spot, heading,
                                           {Material::Make("Grain rig", kRigBlue),
                                            Material::Make("Grain rig trim", kRigTrim),
                                            Material::Make("Grain rig tyre", kTyreBlack),
                                            Material::Make("Grain rig glass", kRigGlass)},
                                           false)
                           .root;
    hauling.fakeTT_SellGrains = &Hidden(rig);
    hauling.grainsToLoad =
        &Hidden(CropHeap(scene, *rig.Find("Trailer/Load"), "GrainsToLoad", Models::GrainHeap(),
                         kGrainGold, {0, 0, 0}, {2.2f, 0.5f, 3.4f}));
    // The slot isn't passed to this method, so it is looked up by path; the trolley must be named
    // RealTrolley for this to work.
    hauling.grainsLoaded = &Hidden(
        CropHeap(scene, *scene.Find("RealTrolley/" + std::string(kLoadSlot)), "GrainsLoaded",
                 Models::GrainHeap(), kGrainGold, {0, 0, 0}, Models::kHeapSize));
    GameObject& stream = WorldKit::Group(scene, "ParticlesGrains", &silo, {-3.0f, 5.8f, 0});
    // Half a turn about x points the emitter's up axis at the ground.
    stream.GetTransform().SetLocalEulerAngles({180.0f, 0.0f, 0.0f});
    ParticleSystem& grains = stream.AddComponent<ParticleSystem>();
    grains.rate = kGrainStreamRate;
    grains.color = kGrainGold;
    hauling.particlesGrains = &Hidden(stream);
    // The offset goes through the silo's transform, so the camera keeps the same side of the rig
    // whatever the road's heading is.
    const glm::vec3 view = silo.GetTransform().TransformPoint(kGrainViewOffset);
    cameras.grainCamera = &FixedView(scene, "GrainCamera", view, spot);
}

void HaulingSetUp::BuildDropPlaces(Scene& scene, tractorCon& hauling) {
    GameObject& drops = WorldKit::Group(scene, "ChoreDropPoints");
    // Every hauling chore ends at a drop place; refuelling and washing end at their task.
    for (int chore : {Campaign::kCowsChore, Campaign::kLogsChore, Campaign::kGrainChore,
                      Campaign::kSheepChore, Campaign::kMilkChore, Campaign::kMilkHaulChore,
                      Campaign::kEggChore, Campaign::kTyreChore}) {
        // The place's origin is on the ground, so the trigger is raised by half its height and the
        // mark needs no offset, unlike at the market.
        GameObject& place = WorldKit::Group(scene, "DropPoint" + std::to_string(chore), &drops,
                                            ChoreDropSpot(chore), ChoreDropHeading(chore));
        WorldKit::Trigger(scene, place, "Trigger", kDropTag, {0, kDropSize.y * 0.5f, 0}, kDropSize);
        GuidanceRig::DropMark(scene, place, {0, 0, 0});
        // Indexed by chore number less one. Entries for chores outside the list above are left as
        // they were.
        hauling.choreDropPoints[static_cast<std::size_t>(chore - 1)] = &Hidden(place);
    }
    GameObject& dropped = WorldKit::Group(scene, "ChoreDropped");
    const glm::vec3 aside{kLoadAside, 0, 0};
    // Makes an active parent at the chore's drop spot and heading for a dropped load to stand in.
    const auto at = [&](int chore, const std::string& name) -> GameObject& {
        return WorldKit::Group(scene, name, &dropped, ChoreDropSpot(chore),
                               ChoreDropHeading(chore));
    };
    // Hidden applies to the herd, not to its CowsDropped parent, so switching on the stored
    // pointer is enough to show it. The loads below work the same way.
    hauling.cowsDropped =
        &Hidden(Cows(scene, at(Campaign::kCowsChore, "CowsDropped"), "Herd", aside, 2, 1.4f));
    hauling.logsDropped =
        &Hidden(Logs(scene, at(Campaign::kLogsChore, "LogsDropped"), "Pile", aside));
    hauling.sheepsDropped =
        &Hidden(Sheep(scene, at(Campaign::kSheepChore, "SheepsDropped"), "Flock", aside));
    hauling.milkContainerDropped = &Hidden(
        Cans(scene, at(Campaign::kMilkChore, "MilkContainerDropped"), "Cans", aside, kSteelCan));
    hauling.tyreDropped =
        &Hidden(Tyre(scene, at(Campaign::kTyreChore, "TyreDropped"), "Spare", aside));
}

void HaulingSetUp::MarkRoutes(GameController& game) {
    // The trolley collects the markers of its routes as it passes them.
    for (GameObject* route :
         {game.mission1_SellCropWaypoints, game.mission2_SellCropWaypoints,
          game.mission3_SellCropWaypoints, game.mission4_SellCropWaypoints,
          game.mission5_SellCropWaypoints, game.FC1_waypoints, game.FC2_waypoints,
          game.FC3_waypoints, game.FC4_waypoints, game.FC5_waypoints, game.FC6_waypoints,
          game.FC7_waypoints, game.FC8_waypoints, game.FC9_waypoints}) {
        for (GameObject* marker : route->Children()) {
            // A match at position 0 means the name starts with the prefix: Marker3 passes, while a
            // load such as WheatToLoad under the same route is skipped.
            if (marker->Name().rfind(kMarkerName, 0) != 0) {
                continue;
            }
            marker->SetTag(kRouteMarkerTag);
            // A collider is added on each call, so this should run once per scene.
            BoxCollider& box = marker->AddComponent<BoxCollider>();
            box.SetTrigger(true);
            box.SetSize(kMarkerTriggerSize);
            // The box is 2 high and raised by 1, so it stands on the marker's origin.
            box.SetCenter({0.0f, kMarkerTriggerSize.y * 0.5f, 0.0f});
        }
    }
}

}  // namespace fw
