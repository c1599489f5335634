#include "scenes/GuidanceRig.h"

#include <array>
#include <cmath>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "gameplay/GameController.h"
#include "gameplay/GoalArrow.h"
#include "gameplay/GoalGuide.h"
#include "gameplay/MiniMap.h"
#include "gameplay/VehicleRescue.h"
#include "gameplay/tractorCon.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputMap.h"
#include "platform/render/Palette.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "scenes/FarmWorld.h"
#include "scenes/UiKit.h"
#include "scenes/WorldKit.h"
#include "ui/SafeAreaUI.h"

namespace fw {

namespace {
// The goal marker: an arrow pointing down at the goal, bobbing and turning so it catches the
// eye from any side.
constexpr glm::vec3 kMarkerBob{0.0f, 0.6f, 0.0f};
constexpr float kMarkerBobPeriod = 1.2f;
constexpr float kMarkerSpin = 90.0f;  // degrees per second
constexpr glm::vec3 kHeadSize{2.4f, 2.2f, 2.4f};
constexpr glm::vec3 kShaftSize{1.0f, 2.0f, 1.0f};

// The drop place's ring (flat bars round a circle), pole and flag.
constexpr int kRingBars = 12;
constexpr float kRingRadius = 3.0f;
constexpr glm::vec3 kRingBar{1.7f, 0.08f, 0.35f};
constexpr glm::vec3 kPoleAt{3.4f, 1.6f, 0.0f};
constexpr glm::vec3 kPoleSize{0.15f, 3.2f, 0.15f};
constexpr glm::vec3 kFlagAt{3.4f, 2.8f, 0.7f};
constexpr glm::vec3 kFlagSize{0.08f, 0.9f, 1.4f};

// The edge arrow, in canvas units, and how far out towards the safe area's edge it goes: far
// enough to read as "over there", short of the controls along the edges.
constexpr UiKit::Box kArrowBox{UiKit::kCentre, {0.0f, 0.0f}, {120.0f, 120.0f}};
constexpr glm::vec2 kArrowReach{0.46f, 0.42f};

// The reset control over the brake, and the offer when the vehicle is stuck: a card over the
// small map's corner, above its MAP control, between the steering (wheel or buttons) and the
// machine's lever and below the field's progress, so it meets none of them on the narrowest and
// shortest screens. Its RESET is a thumb tall, its question above it.
constexpr UiKit::Box kResetBox{UiKit::kBottomRight, {-250.0f, 245.0f}, {200.0f, 80.0f}};
constexpr UiKit::Box kOfferBox{UiKit::kBottomLeft, {395.0f, 118.0f}, {270.0f, 136.0f}};
constexpr UiKit::Box kOfferTextBox{UiKit::kTop, {0.0f, -4.0f}, {250.0f, 44.0f}};
constexpr UiKit::Box kOfferButtonBox{UiKit::kBottom, {0.0f, 4.0f}, {250.0f, 80.0f}};
constexpr float kOfferTextSize = 32.0f;
const char* const kResetLabel = "RESET";
const char* const kOfferText = "Stuck?";

// The small map beside the wheel, and in its lower left corner (empty farmland) the control
// that hides it and stays to show it again. It shows the whole farm, from the market in the
// south to the hedge behind the fields and out to the loop road, with its roads drawn wide
// enough to read.
constexpr UiKit::Box kMapButtonBox{UiKit::kBottomLeft, {410.0f, 30.0f}, {100.0f, 80.0f}};
constexpr UiKit::Box kMapBox{UiKit::kBottomLeft, {410.0f, 30.0f}, {180.0f, 180.0f}};
constexpr glm::vec2 kMapCentre{0.0f, -80.0f};
constexpr float kMapHalf = 260.0f;
constexpr float kMapRoadWidth = 14.0f;  // metres: a road's true width is a hair on the map
constexpr int kMapPoints = 34;          // the most checkpoints a field has
constexpr float kPointDot = 12.0f;
constexpr float kGoalDot = 30.0f;
constexpr float kVehicleDot = 30.0f;
const char* const kGoalSprite = "IconGoal";
constexpr glm::vec3 kYardSize{60.0f, 0.0f, 30.0f};
constexpr glm::vec3 kYardCentre{0.0f, 0.0f, -4.0f};
constexpr glm::vec3 kMarketSize{22.0f, 0.0f, 12.0f};
const char* const kMapLabel = "MAP";

const char* const kRoutes[] = {"Mission1Waypoints", "Mission2Waypoints", "Mission3Waypoints",
                               "Mission4Waypoints", "Mission5Waypoints"};

// The accent glows a little, so the goal stands out of shadow too.
constexpr glm::vec3 kAccentGlow{0.45f, 0.36f, 0.02f};

MaterialRef Accent() {
    static const MaterialRef accent = Material::Make("Guidance", Palette::kAccent, kAccentGlow);
    return accent;
}
}  // namespace

void GuidanceRig::Build(Scene& scene, GameController& game, tractorCon& hauling,
                        GameObject& canvas) {
    BuildGuide(scene, game, hauling);
    BuildArrow(canvas);
    // The offer to reset is drawn over the map it covers while it shows.
    BuildMap(canvas);
    BuildRescue(game, canvas);
}

void GuidanceRig::BuildGuide(Scene& scene, GameController& game, tractorCon& hauling) {
    GoalGuide& guide = scene.CreateObject("GoalGuide").AddComponent<GoalGuide>();
    guide.machines = {game.plough, game.seeder, game.seeder, scene.Find("WaterTank"),
                      scene.Find("Sprayer")};
    GameObject& routes = *scene.Find("Routes");
    for (std::size_t m = 0; m < guide.fieldEntrances.size(); ++m) {
        GameObject& route = *routes.Find(kRoutes[m]);
        guide.fieldEntrances[m] = route.Find("FieldEntrance");
        guide.checkpoints[m] = route.Find("Checkpoints");
    }
    guide.ripeCrops = {game.harvestingWheat, game.harvestingRice, game.harvestingSunflower,
                       game.harvestingOnions, game.harvestingCotton};
    guide.cropLoaders = {hauling.wheatToLoad, hauling.riceToLoad, hauling.sunflowerToLoad,
                         hauling.onionsToLoad, hauling.cottonToLoad};
    guide.choreLoaders = {hauling.cowsToLoad,
                          hauling.logsToLoad,
                          game.FC3_waypoints->Find("GrainLoader"),
                          hauling.sheepsToLoad,
                          hauling.milkContainerEmptyToLoad,
                          hauling.milkContainerFullToLoad,
                          hauling.eggsToLoad,
                          game.FC8_waypoints->Find("FuelStation"),
                          hauling.tyreToLoad,
                          nullptr};
    guide.choreDropPlaces = hauling.choreDropPoints;
    guide.market = hauling.dropCropPoint;
    guide.washBay = game.FC10_waypoints->Find("WashBayEntry");
    guide.hauling = &hauling;
    guide.marker = &BuildMarker(scene);
}

GameObject& GuidanceRig::BuildMarker(Scene& scene) {
    GameObject& marker = WorldKit::Group(scene, "GoalMarker");
    GameObject& bob = WorldKit::Group(scene, "Bob", &marker);
    bob.AddComponent<Animation>().SetBob(kMarkerBob, kMarkerBobPeriod);
    GameObject& spin = WorldKit::Group(scene, "Spin", &bob);
    spin.AddComponent<Animation>().SetSpin({0.0f, 1.0f, 0.0f}, kMarkerSpin);
    WorldKit::Part(scene, spin, "Head", PrimitiveMesh::Cone, Accent(),
                   {{0, kHeadSize.y * 0.5f, 0}, kHeadSize, {180.0f, 0.0f, 0.0f}});
    WorldKit::Part(scene, spin, "Shaft", PrimitiveMesh::Cylinder, Accent(),
                   {{0, kHeadSize.y + kShaftSize.y * 0.5f, 0}, kShaftSize});
    marker.SetActive(false);
    return marker;
}

void GuidanceRig::BuildArrow(GameObject& canvas) {
    // First in the driving panel, so the controls and every panel of the HUD lie over the arrow.
    GameObject& guidance = UiKit::Fill(*canvas.Find("GameplayPanel"), "Guidance");
    guidance.GetTransform().SetAsFirstSibling();
    guidance.AddComponent<SafeAreaUI>();
    GoalArrow& pointer = guidance.AddComponent<GoalArrow>();
    Image& arrow = UiKit::AddImage(guidance, "GoalArrow", kArrowBox, Palette::kAccent);
    arrow.sprite = "ArrowRight";
    arrow.raycastTarget = false;
    arrow.Owner().SetActive(false);
    pointer.arrow = &arrow;
    pointer.reach = kArrowReach;
}

void GuidanceRig::BuildRescue(GameController& game, GameObject& canvas) {
    GameObject& panel = *canvas.Find("GameplayPanel");
    const auto reset = [] {
        if (VehicleRescue* rescue = VehicleRescue::OfDriven()) {
            rescue->Reset();
        }
    };
    Button& button = UiKit::AddButton(panel, "ResetButton", kResetBox, kResetLabel, reset);
    GameObject& offer = UiKit::Panel(panel, "ResetOffer", kOfferBox);
    UiKit::AddText(offer, "Text", kOfferTextBox, kOfferText, kOfferTextSize);
    // R takes the offer first when it shows, and the control below the panel otherwise.
    UiKit::BindAction(
        UiKit::AddButton(offer, "Reset", kOfferButtonBox, kResetLabel, reset, Palette::kAccent),
        Action::Reset);
    UiKit::BindAction(button, Action::Reset);
    offer.SetActive(false);
    for (GameObject* vehicle : {game.realTractor, game.realHarvester, game.realTrolley}) {
        vehicle->AddComponent<VehicleRescue>().offer = &offer;
    }
}

namespace {
// A patch of the farm on the map: a rectangle of the world, centre and size in metres.
void MapPatch(GameObject& map, const std::string& name, glm::vec3 centre, glm::vec3 size,
              glm::vec4 colour) {
    const glm::vec2 mapSize = kMapBox.size;
    const glm::vec2 at = MiniMap::MapPoint(centre, kMapCentre, kMapHalf, mapSize);
    const glm::vec2 span = glm::vec2(size.x, size.z) / (2.0f * kMapHalf) * mapSize;
    UiKit::AddImage(map, name, {UiKit::kCentre, at, span}, colour).raycastTarget = false;
}

Image& MapDot(GameObject& map, const std::string& name, float size, glm::vec4 colour,
              const char* sprite) {
    Image& dot = UiKit::AddImage(map, name, {UiKit::kCentre, {0.0f, 0.0f}, {size, size}}, colour);
    dot.sprite = sprite;
    dot.raycastTarget = false;
    return dot;
}
}  // namespace

void GuidanceRig::BuildMap(GameObject& canvas) {
    GameObject& panel = *canvas.Find("GameplayPanel");
    GameObject& map = UiKit::Panel(panel, "MiniMap", kMapBox, Palette::kGrassDark);
    map.GetComponent<Image>()->raycastTarget = false;
    MiniMap& mini = map.AddComponent<MiniMap>();
    mini.map = &map;
    mini.worldCentre = kMapCentre;
    mini.worldHalf = kMapHalf;
    for (const FarmWorld::Road& road : FarmWorld::Roads()) {
        const glm::vec3 wide = glm::max(road.size, glm::vec3(kMapRoadWidth, 0.0f, kMapRoadWidth));
        MapPatch(map, road.name, road.centre, wide, Palette::kTrack);
    }
    MapPatch(map, "Yard", kYardCentre, kYardSize, Palette::kTrack);
    MapPatch(map, "Market", FarmWorld::kMarketSpot, kMarketSize, Palette::kBarnRed);
    for (int m = 1; m <= FarmWorld::kMissions; ++m) {
        MapPatch(map, "Field" + std::to_string(m), FarmWorld::FieldCentre(m), FarmWorld::kFieldSize,
                 Palette::kSoil);
    }
    for (int i = 0; i < kMapPoints; ++i) {
        mini.pointDots.push_back(
            &MapDot(map, "Point" + std::to_string(i), kPointDot, Palette::kCream, "Dot"));
        mini.pointDots.back()->Owner().SetActive(false);
    }
    // Points, goal and vehicle differ by shape as well as colour: dots, a target, an arrow.
    mini.goalDot = &MapDot(map, "Goal", kGoalDot, Palette::kAccent, kGoalSprite);
    mini.goalDot->Owner().SetActive(false);
    mini.vehicleDot = &MapDot(map, "Vehicle", kVehicleDot, Palette::kPanel, "ArrowUp");
    UiKit::AddButton(panel, "MapButton", kMapButtonBox, kMapLabel, [&mini] { mini.ToggleMap(); });
}

void GuidanceRig::DropMark(Scene& scene, GameObject& place, glm::vec3 ground) {
    static const MaterialRef pole = Material::Make("Flag pole", Palette::kCream);
    GameObject& mark = WorldKit::Group(scene, "DropMark", &place, ground);
    for (int i = 0; i < kRingBars; ++i) {
        const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(kRingBars);
        const float radians = glm::radians(angle);
        const glm::vec3 at{std::sin(radians) * kRingRadius, 0.05f, std::cos(radians) * kRingRadius};
        WorldKit::GroundCover(scene, mark, "Ring" + std::to_string(i), Accent(),
                              {at, kRingBar, {0.0f, angle + 90.0f, 0.0f}});
    }
    WorldKit::Part(scene, mark, "Pole", PrimitiveMesh::Cylinder, pole, {kPoleAt, kPoleSize});
    WorldKit::Part(scene, mark, "Flag", PrimitiveMesh::Box, Accent(), {kFlagAt, kFlagSize});
}

}  // namespace fw
