#include "scenes/MenuBackdrop.h"

#include <cmath>
#include <glm/vec3.hpp>
#include <numbers>
#include <string>
#include <vector>

#include "gameplay/TreeSway.h"
#include "platform/animation/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshKit.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Palette.h"
#include "scenes/AnimalKit.h"
#include "scenes/BuildingModels.h"
#include "scenes/Models.h"
#include "scenes/VehicleKit.h"
#include "scenes/WorldKit.h"

namespace fw {

namespace {
// The menu camera stands south of the farm looking north (+z); the garage's turntable is at the
// origin, so everything stands clear of it.
constexpr glm::vec3 kGroundSize{400.0f, 1.0f, 400.0f};
// Smaller patches of lighter and darker grass before the camera than the wide ones far off, so
// the foreground is never one flat green; under the track, over the far patches.
constexpr glm::vec3 kNearGrassCentre{0.0f, 0.007f, 12.0f};
constexpr glm::vec3 kNearGrassSize{70.0f, 1.0f, 50.0f};
// A dirt track coming in from the front right of the picture up to the field.
constexpr glm::vec3 kTrackCentre{6.0f, 0.0f, 14.0f};
constexpr glm::vec3 kTrackSize{3.0f, 1.0f, 42.0f};
constexpr float kTrackHeading = -14.0f;
constexpr glm::vec3 kBarnSpot{26.0f, 0.0f, 46.0f};
constexpr float kBarnHeading = -35.0f;
constexpr glm::vec3 kSiloSpot{15.0f, 0.0f, 58.0f};
constexpr glm::vec3 kMillSpot{-30.0f, 0.0f, 56.0f};
constexpr float kMillHeading = 15.0f;
constexpr float kRotorSpin = 40.0f;  // degrees per second
constexpr glm::vec3 kFieldCentre{-4.0f, 0.0f, 44.0f};
constexpr glm::vec3 kFieldSize{34.0f, 1.0f, 18.0f};
// The wheat stands in ridges: far enough away that a ridge reads as a row of ears, at a
// fraction of the triangles of the play's crop clumps (the software renderer's memory grows
// with the triangles drawn).
constexpr int kRidges = 7;
constexpr glm::vec3 kRidgeSize{1.4f, 1.0f, 1.0f};
constexpr glm::vec3 kHerdSpot{-13.0f, 0.0f, 18.0f};
constexpr int kCows = 3;
constexpr float kCowRange = 1.5f;  // metres each grazes about its spot
// Hens pecking by the bales, clear of the track.
constexpr glm::vec3 kHens[] = {{11.5f, 0.0f, 7.5f}, {13.2f, 0.0f, 6.6f}, {12.0f, 0.0f, 5.4f}};
constexpr float kHenRange = 0.8f;
constexpr float kHenLook = 1.6f;  // drawn larger, to read from the menu's camera
constexpr int kTrees = 22;
// A fence along the meadow on the yard's right, straw bales by it.
constexpr float kFenceZ = 14.0f;
constexpr float kFenceFrom = 10.0f;
constexpr float kFenceTo = 34.0f;
constexpr float kPostSpacing = 2.5f;
constexpr glm::vec3 kPostSize{0.18f, 1.2f, 0.18f};
constexpr float kRailHeights[] = {0.55f, 0.95f};
constexpr glm::vec3 kBales[] = {{14.0f, 0.0f, 10.0f}, {15.6f, 0.0f, 9.2f}, {14.8f, 1.2f, 9.6f}};
constexpr glm::vec3 kBaleSize{1.2f, 1.4f, 1.2f};
constexpr float kTreeLineZ = 80.0f;
constexpr float kTreeLineHalfWidth = 90.0f;
// The tractor's round: an oval in front of the field, once every kRoundSeconds.
constexpr glm::vec3 kRoundCentre{0.0f, 0.0f, 30.0f};
constexpr float kRoundHalfWidth = 14.0f;
constexpr float kRoundHalfDepth = 5.0f;
constexpr float kRoundSeconds = 24.0f;
constexpr int kRoundKeys = 24;

const glm::vec4 kTrackDirt = Palette::kTrack;
const glm::vec4 kFieldSoil = Palette::kSoil;
const glm::vec4 kWheatGold{0.93f, 0.78f, 0.30f, 1.0f};

using Kind = BuildingModels::Kind;

void Buildings(Scene& scene, GameObject& farm) {
    const MaterialRef paint = Material::Make("Backdrop walls", Palette::kCream);
    WorldKit::Model(scene, farm, "Barn", BuildingModels::Of(Kind::Barn), paint,
                    {kBarnSpot, glm::vec3(1.0f), {0.0f, kBarnHeading, 0.0f}});
    WorldKit::Model(scene, farm, "Silo", BuildingModels::Of(Kind::Silo), paint,
                    {kSiloSpot, glm::vec3(1.0f), {}});
    const MaterialRef white = Material::Make("Backdrop white wood", Palette::kCream);
    GameObject& mill = WorldKit::Group(scene, "Windmill", &farm, kMillSpot, kMillHeading);
    WorldKit::Model(scene, mill, "Tower", BuildingModels::Windmill(), white, {});
    GameObject& rotor = WorldKit::Group(scene, "Rotor", &mill, {0.0f, 10.0f, -0.8f});
    rotor.AddComponent<Animation>().SetSpin({0.0f, 0.0f, 1.0f}, kRotorSpin);
    WorldKit::Model(scene, rotor, "Blades", BuildingModels::WindmillRotor(), white, {});
}

// Rows of ripe wheat across the field behind its front row, each a bevelled ridge with ears
// standing out of its top.
const MeshRef& Ridges() {
    static const MeshRef mesh = [] {
        MeshKit kit;
        const MeshKit::Look wheat = MeshKit::Paint(0.35f);
        const float spacing = (kFieldSize.z - 2.0f) / static_cast<float>(kRidges);
        for (int r = 0; r < kRidges; ++r) {
            const float z =
                -0.5f * (kFieldSize.z - 2.0f) + spacing * (static_cast<float>(r) + 0.5f);
            kit.Box({{0.0f, 0.5f * kRidgeSize.y, z}},
                    {kFieldSize.x - 1.0f, kRidgeSize.y, kRidgeSize.x}, 0.25f, wheat);
            for (int e = 0; e < 24; ++e) {
                const float x = -0.5f * kFieldSize.x + 1.0f +
                                static_cast<float>(e) * (kFieldSize.x - 2.0f) / 23.0f;
                kit.Box(
                    {{x, kRidgeSize.y + 0.15f, z + 0.2f * std::sin(static_cast<float>(e * 3 + r))}},
                    {0.18f, 0.4f, 0.18f}, 0.05f, wheat);
            }
        }
        return kit.Build();
    }();
    return mesh;
}

void Field(Scene& scene, GameObject& farm) {
    GameObject& field = WorldKit::Group(scene, "Field", &farm, kFieldCentre);
    WorldKit::GroundCover(scene, field, "Soil", Material::Make("Backdrop soil", kFieldSoil),
                          {{0.0f, 0.02f, 0.0f}, kFieldSize});
    const MaterialRef ripe = Material::Make("Backdrop wheat", kWheatGold);
    WorldKit::Model(scene, field, "Ridges", Ridges(), ripe, {});
}

void Herd(Scene& scene, GameObject& farm) {
    const MaterialRef white = Material::Make("Backdrop cow", Palette::kCowWhite);
    GameObject& herd = WorldKit::Group(scene, "Herd", &farm, kHerdSpot);
    for (int i = 0; i < kCows; ++i) {
        const float f = static_cast<float>(i);
        AnimalKit::Alive(scene, herd, "Cow" + std::to_string(i), AnimalKit::Animal::Cow,
                         {{4.0f * f - 4.0f, 0.0f, 2.5f * f}, 35.0f + 70.0f * f, kCowRange}, white);
    }
}

void Trees(Scene& scene, GameObject& farm) {
    const MaterialRef leaves = Material::Make("Backdrop leaves", Palette::kLeaves);
    const MeshRef kinds[] = {BuildingModels::Pine(), BuildingModels::LeafyTree(),
                             BuildingModels::RoundTree()};
    GameObject& trees = WorldKit::Group(scene, "Trees", &farm);
    trees.AddComponent<TreeSway>();
    for (int i = 0; i < kTrees; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(kTrees - 1);
        // A ragged line: each tree a little nearer or further, bigger or smaller.
        const glm::vec3 spot{-kTreeLineHalfWidth + 2.0f * kTreeLineHalfWidth * along, 0.0f,
                             kTreeLineZ + 6.0f * std::sin(static_cast<float>(i) * 2.3f)};
        const float size = 0.9f + 0.15f * static_cast<float>((i * 5) % 4);
        WorldKit::Model(scene, trees, "Tree" + std::to_string(i), kinds[i % 3], leaves,
                        {spot, glm::vec3(size), {0.0f, 41.0f * static_cast<float>(i), 0.0f}});
    }
}

void Fence(Scene& scene, GameObject& farm) {
    const MaterialRef wood = Material::Make("Backdrop fence", Palette::kWood);
    GameObject& fence = WorldKit::Group(scene, "Fence", &farm);
    int post = 0;
    for (float x = kFenceFrom; x <= kFenceTo; x += kPostSpacing, ++post) {
        WorldKit::Part(scene, fence, "Post" + std::to_string(post), PrimitiveMesh::Box, wood,
                       {{x, 0.5f * kPostSize.y, kFenceZ}, kPostSize});
    }
    const float length = kFenceTo - kFenceFrom;
    int rail = 0;
    for (const float height : kRailHeights) {
        WorldKit::Part(scene, fence, "Rail" + std::to_string(rail++), PrimitiveMesh::Box, wood,
                       {{0.5f * (kFenceFrom + kFenceTo), height, kFenceZ}, {length, 0.12f, 0.06f}});
    }
    const MaterialRef straw = Material::Make("Backdrop straw", Palette::kStraw);
    int bale = 0;
    for (const glm::vec3 spot : kBales) {
        // Round bales lie on their side, their axis across the yard.
        WorldKit::Part(
            scene, fence, "Bale" + std::to_string(bale++), PrimitiveMesh::Cylinder, straw,
            {spot + glm::vec3(0.0f, 0.5f * kBaleSize.x, 0.0f), kBaleSize, {0.0f, 0.0f, 90.0f}});
    }
}

// Keys round the oval, the tractor facing the way it goes (0 faces +z, turning right is +).
std::vector<Animation::Keyframe> Round() {
    std::vector<Animation::Keyframe> keys;
    for (int k = 0; k <= kRoundKeys; ++k) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) /
                        static_cast<float>(kRoundKeys);
        const glm::vec3 at = kRoundCentre + glm::vec3(kRoundHalfWidth * std::cos(a), 0.0f,
                                                      kRoundHalfDepth * std::sin(a));
        // Driving anticlockwise seen from above: the way ahead is the oval's tangent.
        const glm::vec3 ahead{-kRoundHalfWidth * std::sin(a), 0.0f, kRoundHalfDepth * std::cos(a)};
        const float heading = std::atan2(ahead.x, ahead.z) * 180.0f / std::numbers::pi_v<float>;
        keys.push_back({kRoundSeconds * static_cast<float>(k) / static_cast<float>(kRoundKeys),
                        at,
                        {0.0f, heading, 0.0f}});
    }
    return keys;
}

void Tractor(Scene& scene) {
    const VehicleKit::Paint paint{Material::Make("Backdrop tractor", Palette::kMachineRed),
                                  Material::Make("Backdrop trim", Palette::kDarkSteel),
                                  Material::Make("Backdrop tyre", Palette::kTyre),
                                  Material::Make("Backdrop glass", Palette::kGlass)};
    const VehicleKit::Vehicle tractor =
        VehicleKit::Tractor(scene, "BackdropTractor", kRoundCentre, 0.0f, paint, false);
    tractor.root->AddComponent<Animation>().SetKeyframes(Round());
}
}  // namespace

void MenuBackdrop::Build(Scene& scene) {
    WorldKit::Ground(scene, kGroundSize, Palette::kGrass);
    GameObject& farm = WorldKit::Group(scene, "Farm");
    WorldKit::Model(scene, farm, "NearGrass", BuildingModels::GrassPatches(),
                    Material::Make("Backdrop grass", Palette::kGrass),
                    {kNearGrassCentre, kNearGrassSize})
        .castShadows = false;
    WorldKit::GroundCover(
        scene, farm, "Track", Material::Make("Backdrop track", kTrackDirt),
        {kTrackCentre + glm::vec3(0.0f, 0.01f, 0.0f), kTrackSize, {0.0f, kTrackHeading, 0.0f}});
    Buildings(scene, farm);
    Field(scene, farm);
    Herd(scene, farm);
    AnimalKit::Hens(scene, farm, {kHens, -70.0f, 120.0f, kHenRange, kHenLook});
    Trees(scene, farm);
    Fence(scene, farm);
    Tractor(scene);
}

}  // namespace fw
