#include "scenes/HubYard.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>
#include <string>

#include "gameplay/TreeSway.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshKit.h"
#include "platform/render/Palette.h"
#include "scenes/AnimalKit.h"
#include "scenes/BuildingModels.h"
#include "scenes/Models.h"
#include "scenes/PlaceModels.h"
#include "scenes/VehicleKit.h"
#include "scenes/WorldKit.h"

namespace fw {

namespace {
using Kind = BuildingModels::Kind;
using Look = MeshKit::Look;

// The yard's layout. The camera looks north (+z) from the south; the bank stands west, the
// farmer shop east and the vehicle shop north of the yard's crossing.
constexpr float kTrackLift = 0.01f;
// Smaller patches of lighter and darker grass over the yard than the farm's wide ones.
constexpr glm::vec3 kYardGrass{130.0f, 1.0f, 130.0f};
constexpr float kYardGrassLift = 0.007f;  // under the yard's own tracks, over the grass patches
// A lane across the farm through the yard, and one coming up from the south to it.
constexpr glm::vec3 kLaneCentre{0.0f, 0.0f, 6.0f};
constexpr glm::vec3 kLaneSize{420.0f, 1.0f, 4.0f};
constexpr glm::vec3 kSouthLaneCentre{0.0f, 0.0f, -60.0f};
constexpr glm::vec3 kSouthLaneSize{4.0f, 1.0f, 110.0f};
// Aprons of dirt from the yard's track to the bank's and the shop's doors.
constexpr glm::vec3 kApronSize{7.0f, 1.0f, 3.0f};
constexpr float kApronZ = 9.5f;
constexpr float kDoorX = 20.0f;
// Landmarks behind the yard, out of the shop cameras' views of the lot: the windmill behind
// the bank, the silo behind the farmer shop.
constexpr glm::vec3 kMillSpot{-30.0f, 0.0f, 32.0f};
constexpr float kMillHeading = 15.0f;
constexpr float kRotorSpin = 35.0f;  // degrees per second
constexpr glm::vec3 kSiloSpot{32.0f, 0.0f, 44.0f};
// The paddock west of the yard, its cows grazing.
constexpr glm::vec3 kPaddockCentre{-29.5f, 0.0f, -5.0f};
constexpr glm::vec3 kPaddockSize{14.0f, 1.0f, 12.0f};
constexpr glm::vec3 kCows[] = {{-32.5f, 0.0f, -8.0f}, {-26.5f, 0.0f, -3.5f}, {-31.0f, 0.0f, -1.5f}};
constexpr float kCowRange = 1.5f;  // metres each grazes about its spot, inside the paddock
// Fence lines of whole stretches: along the lane's north side east of the farmer shop, and
// west of the bank; each from its start, heading its way (0 is +z, 90 is +x).
struct FenceLine {
    glm::vec3 from;
    float heading;
    int stretches;
};
constexpr FenceLine kFenceLines[] = {{{27.0f, 0.0f, 10.0f}, 90.0f, 3},
                                     {{-27.0f, 0.0f, 10.0f}, 0.0f, 2}};
// The tractor and its trolley parked on the grass south-east of the yard, facing it.
constexpr glm::vec3 kTrolleySpot{17.0f, 0.0f, -5.0f};
constexpr float kTrolleyHeading = -60.0f;
// Bales stacked south-west of the yard, and beside the farmer shop.
constexpr glm::vec3 kBaleStacks[] = {{-14.0f, 0.0f, -6.0f}, {28.0f, 0.0f, 18.0f}};
// Hens pecking about south of the bales.
constexpr glm::vec3 kHens[] = {
    {-11.0f, 0.0f, -9.0f}, {-13.0f, 0.0f, -10.5f}, {-9.5f, 0.0f, -11.0f}};
constexpr float kHenLook = 1.6f;   // drawn larger, as on the farm, to read from the yard camera
constexpr float kHenRange = 1.0f;  // clear of the farmer's walks
// Hedges either side of the lane from the south where it meets the yard, one stretch each.
constexpr float kHedgeX = 6.0f;
constexpr float kHedgeZ = -14.0f;
// Flower beds on the bank's and the shop's outer side of their doors and along their inner side
// walls, clear of the walk between them; lamps where the track leaves for the vehicle shop.
struct FlowerBedSpot {
    glm::vec3 at;
    float heading;
};
constexpr FlowerBedSpot kFlowerBeds[] = {{{-25.5f, 0.0f, 9.5f}, 0.0f},
                                         {{-14.2f, 0.0f, 12.5f}, 90.0f},
                                         {{14.2f, 0.0f, 12.5f}, 90.0f},
                                         {{25.5f, 0.0f, 9.5f}, 0.0f}};
constexpr glm::vec3 kLamps[] = {{-5.5f, 0.0f, 11.0f}, {5.5f, 0.0f, 11.0f}};
// Trees: a ragged line far behind, clumps west and east of the buildings, two at the front and
// two on the lot between the shop cameras' views.
constexpr int kTreeLine = 18;
constexpr float kTreeLineZ = 78.0f;
constexpr float kTreeLineHalfWidth = 110.0f;
constexpr glm::vec3 kTrees[] = {
    {-40.0f, 0.0f, 16.0f},  {-44.0f, 0.0f, 26.0f}, {-42.0f, 0.0f, 40.0f}, {-52.0f, 0.0f, 12.0f},
    {38.0f, 0.0f, 28.0f},   {46.0f, 0.0f, 20.0f},  {24.0f, 0.0f, 34.0f},  {54.0f, 0.0f, 34.0f},
    {-30.0f, 0.0f, -14.0f}, {34.0f, 0.0f, -12.0f}, {-16.0f, 0.0f, 68.0f}, {0.0f, 0.0f, 70.0f}};

// The fence's build: posts at most kPostGap apart and two rails, chunky enough to read.
constexpr float kFenceHeight = 1.3f;
constexpr float kFencePost = 0.22f;
constexpr float kPostGap = 2.6f;
constexpr float kPaddockGate = 5.0f;
constexpr float kStretch = 8.0f;

Look Colour(glm::vec4 colour, float occlusion = 0.3f) {
    return MeshKit::Color(colour, occlusion);
}

void FenceRun(MeshKit& kit, glm::vec3 from, glm::vec3 to) {
    const glm::vec3 along = to - from;
    const float length = glm::length(along);
    const int posts = static_cast<int>(std::ceil(length / kPostGap)) + 1;
    for (int i = 0; i < posts; ++i) {
        const glm::vec3 at = from + along * (static_cast<float>(i) / static_cast<float>(posts - 1));
        kit.Box({at + glm::vec3(0, kFenceHeight * 0.5f, 0)}, {kFencePost, kFenceHeight, kFencePost},
                0.05f, Colour(Palette::kWood, 0.35f));
    }
    const float heading = glm::degrees(std::atan2(along.x, along.z));
    for (const float height : {0.55f, 1.05f}) {
        kit.Box({(from + to) * 0.5f + glm::vec3(0, height, 0), {0, heading, 0}},
                {0.14f, 0.18f, length}, 0.04f, Colour(Palette::kCream, 0.1f));
    }
}

// The paddock's fence round its centre, its gate open toward the yard (+x).
const MeshRef& PaddockFence() {
    static const MeshRef mesh = [] {
        MeshKit kit;
        const float x = kPaddockSize.x * 0.5f;
        const float z = kPaddockSize.z * 0.5f;
        FenceRun(kit, {-x, 0, -z}, {x, 0, -z});
        FenceRun(kit, {-x, 0, z}, {x, 0, z});
        FenceRun(kit, {-x, 0, -z}, {-x, 0, z});
        FenceRun(kit, {x, 0, -z}, {x, 0, -kPaddockGate * 0.5f});
        FenceRun(kit, {x, 0, kPaddockGate * 0.5f}, {x, 0, z});
        return kit.Build();
    }();
    return mesh;
}

// One stretch of a long fence, along z from its start; a line is a row of them.
const MeshRef& FenceStretch() {
    static const MeshRef mesh = [] {
        MeshKit kit;
        FenceRun(kit, {0, 0, 0}, {0, 0, kStretch});
        return kit.Build();
    }();
    return mesh;
}

// Three round bales, two lying side by side and one on top.
const MeshRef& BaleStack() {
    static const MeshRef mesh = [] {
        MeshKit kit;
        const glm::vec3 spots[] = {{-0.75f, 0.7f, 0}, {0.75f, 0.7f, 0}, {0, 1.9f, 0}};
        for (const glm::vec3 at : spots) {
            kit.Cylinder({at, {90.0f, 0, 0}}, 0.7f, 0.7f, 1.3f, 10, Colour(Palette::kStraw, 0.3f));
            kit.Cylinder({at, {90.0f, 0, 0}}, 0.42f, 0.42f, 1.34f, 8,
                         Colour(Palette::kStraw * 0.82f, 0.1f));
        }
        return kit.Build();
    }();
    return mesh;
}

// A low bed edged with wood, its flowers chunky balls of three colours.
const MeshRef& FlowerBed() {
    static const MeshRef mesh = [] {
        MeshKit kit;
        kit.Box({{0, 0.15f, 0}}, {3.2f, 0.3f, 1.4f}, 0.06f, Colour(Palette::kWood, 0.3f));
        kit.Box({{0, 0.31f, 0}}, {2.9f, 0.04f, 1.1f}, 0.0f, Colour(Palette::kSoil, 0.0f));
        const glm::vec4 petals[] = {Palette::kShirt, Palette::kCream, Palette::kBlossom};
        for (int i = 0; i < 6; ++i) {
            const float t = static_cast<float>(i);
            const glm::vec3 at{-1.1f + 0.44f * t, 0.55f, 0.25f * std::sin(t * 2.1f)};
            kit.Ball({at + glm::vec3(0, -0.15f, 0)}, 0.22f, 6, Colour(Palette::kLeaves, 0.2f));
            kit.Ball({at + glm::vec3(0, 0.08f, 0)}, 0.2f, 6, Colour(petals[i % 3], 0.0f));
        }
        return kit.Build();
    }();
    return mesh;
}

// A yard lamp: a post on a foot with a lantern under a little roof.
const MeshRef& Lamp() {
    static const MeshRef mesh = [] {
        MeshKit kit;
        kit.Box({{0, 0.2f, 0}}, {0.5f, 0.4f, 0.5f}, 0.06f, Colour(Palette::kDarkSteel, 0.3f));
        kit.Cylinder({{0, 1.9f, 0}}, 0.12f, 0.09f, 3.2f, 6, Colour(Palette::kDarkSteel, 0.2f));
        kit.Box({{0, 3.75f, 0}}, {0.5f, 0.6f, 0.5f}, 0.05f, Colour(Palette::kLamp, 0.0f));
        kit.Cylinder({{0, 4.2f, 0}}, 0.45f, 0.1f, 0.35f, 4, Colour(Palette::kDarkSteel, 0.1f));
        return kit.Build();
    }();
    return mesh;
}

void Tracks(Scene& scene, GameObject& yard) {
    WorldKit::Model(scene, yard, "YardGrass", BuildingModels::GrassPatches(),
                    Material::Make("Yard grass", Palette::kGrass),
                    {{0.0f, kYardGrassLift, 0.0f}, kYardGrass})
        .castShadows = false;
    GameObject& tracks = WorldKit::Group(scene, "Lanes", &yard);
    const MaterialRef dirt = Material::Make("Lane", Palette::kTrack);
    const glm::vec3 lift{0.0f, kTrackLift, 0.0f};
    WorldKit::GroundCover(scene, tracks, "AcrossFarm", dirt, {kLaneCentre + lift, kLaneSize});
    WorldKit::GroundCover(scene, tracks, "FromSouth", dirt,
                          {kSouthLaneCentre + lift, kSouthLaneSize});
    for (const float side : {-1.0f, 1.0f}) {
        WorldKit::GroundCover(scene, tracks, side < 0 ? "BankApron" : "ShopApron", dirt,
                              {{side * kDoorX, 0.02f, kApronZ}, kApronSize});
    }
}

void Landmarks(Scene& scene, GameObject& yard) {
    const MaterialRef white = Material::Make("Yard white wood", Palette::kCream);
    GameObject& mill = WorldKit::Group(scene, "Windmill", &yard, kMillSpot, kMillHeading);
    WorldKit::Model(scene, mill, "Tower", BuildingModels::Windmill(), white, {});
    GameObject& rotor = WorldKit::Group(scene, "Rotor", &mill, {0.0f, 10.0f, -0.8f});
    rotor.AddComponent<Animation>().SetSpin({0.0f, 0.0f, 1.0f}, kRotorSpin);
    WorldKit::Model(scene, rotor, "Blades", BuildingModels::WindmillRotor(), white, {});
    WorldKit::Model(scene, yard, "Silo", BuildingModels::Of(Kind::Silo), white, {kSiloSpot});
}

void Paddock(Scene& scene, GameObject& yard) {
    const MaterialRef wood = Material::Make("Yard fence", Palette::kWood);
    WorldKit::Model(scene, yard, "Paddock", PaddockFence(), wood, {kPaddockCentre});
    int stretch = 0;
    for (const FenceLine& line : kFenceLines) {
        const float a = glm::radians(line.heading);
        const glm::vec3 along{std::sin(a), 0.0f, std::cos(a)};
        for (int i = 0; i < line.stretches; ++i) {
            WorldKit::Model(scene, yard, "Fence" + std::to_string(stretch++), FenceStretch(), wood,
                            {line.from + along * (kStretch * static_cast<float>(i)),
                             glm::vec3(1.0f),
                             {0.0f, line.heading, 0.0f}});
        }
    }
    const MaterialRef coat = Material::Make("Yard cow", Palette::kCowWhite);
    GameObject& herd = WorldKit::Group(scene, "Herd", &yard);
    for (std::size_t i = 0; i < std::size(kCows); ++i) {
        const float f = static_cast<float>(i);
        AnimalKit::Alive(scene, herd, "Cow" + std::to_string(i), AnimalKit::Animal::Cow,
                         {kCows[i], 60.0f + 95.0f * f, kCowRange}, coat);
    }
}

void Machines(Scene& scene, GameObject& yard) {
    const VehicleKit::Paint paint{Material::Make("Yard tractor", Palette::kTractorGreen),
                                  Material::Make("Yard trim", Palette::kDarkSteel),
                                  Material::Make("Yard tyre", Palette::kTyre),
                                  Material::Make("Yard glass", Palette::kGlass)};
    VehicleKit::Trolley(scene, "YardTrolley", kTrolleySpot, kTrolleyHeading, paint, false)
        .root->SetParent(&yard);
}

void Props(Scene& scene, GameObject& yard) {
    const MaterialRef straw = Material::Make("Yard straw", Palette::kStraw);
    for (std::size_t i = 0; i < std::size(kBaleStacks); ++i) {
        WorldKit::Model(scene, yard, "Bales" + std::to_string(i), BaleStack(), straw,
                        {kBaleStacks[i], glm::vec3(1.0f), {0.0f, 25.0f + 50.0f * i, 0.0f}});
    }
    const MaterialRef bed = Material::Make("Yard flowers", Palette::kWood);
    for (std::size_t i = 0; i < std::size(kFlowerBeds); ++i) {
        WorldKit::Model(scene, yard, "FlowerBed" + std::to_string(i), FlowerBed(), bed,
                        {kFlowerBeds[i].at, glm::vec3(1.0f), {0.0f, kFlowerBeds[i].heading, 0.0f}});
    }
    const MaterialRef steel = Material::Make("Yard lamp", Palette::kDarkSteel);
    for (std::size_t i = 0; i < std::size(kLamps); ++i) {
        WorldKit::Model(scene, yard, "Lamp" + std::to_string(i), Lamp(), steel, {kLamps[i]});
    }
}

void Life(Scene& scene, GameObject& yard) {
    AnimalKit::Hens(scene, yard, {kHens, -40.0f, 80.0f, kHenRange, kHenLook});
    const MaterialRef hedge = Material::Make("Yard hedge", Palette::kLeaves);
    for (const float side : {-1.0f, 1.0f}) {
        WorldKit::Model(scene, yard, side < 0 ? "HedgeWest" : "HedgeEast", BuildingModels::Hedge(),
                        hedge,
                        {{side * kHedgeX, 0.0f, kHedgeZ}, glm::vec3(1.0f), {0.0f, 90.0f, 0.0f}});
    }
}

void Trees(Scene& scene, GameObject& yard) {
    const MaterialRef leaves = Material::Make("Yard leaves", Palette::kLeaves);
    const MeshRef kinds[] = {BuildingModels::Pine(), BuildingModels::LeafyTree(),
                             BuildingModels::RoundTree()};
    GameObject& trees = WorldKit::Group(scene, "Trees", &yard);
    trees.AddComponent<TreeSway>();
    const auto plant = [&](int i, glm::vec3 spot) {
        const float size = 0.9f + 0.15f * static_cast<float>((i * 5) % 4);
        WorldKit::Model(scene, trees, "Tree" + std::to_string(i), kinds[i % 3], leaves,
                        {spot, glm::vec3(size), {0.0f, 41.0f * static_cast<float>(i), 0.0f}});
    };
    for (int i = 0; i < kTreeLine; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(kTreeLine - 1);
        // A ragged line: each tree a little nearer or further.
        plant(i, {-kTreeLineHalfWidth + 2.0f * kTreeLineHalfWidth * along, 0.0f,
                  kTreeLineZ + 7.0f * std::sin(static_cast<float>(i) * 2.3f)});
    }
    for (std::size_t i = 0; i < std::size(kTrees); ++i) {
        plant(kTreeLine + static_cast<int>(i), kTrees[i]);
    }
}
}  // namespace

GameObject& HubYard::Build(Scene& scene) {
    GameObject& yard = WorldKit::Group(scene, "Scenery");
    Tracks(scene, yard);
    Landmarks(scene, yard);
    Paddock(scene, yard);
    Props(scene, yard);
    Life(scene, yard);
    Trees(scene, yard);
    Machines(scene, yard);
    return yard;
}

}  // namespace fw
