#include "scenes/PlaceModels.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "platform/render/MeshKit.h"
#include "platform/render/Palette.h"
#include "scenes/SignKit.h"

namespace fw {

namespace {
using Kind = PlaceModels::Kind;
using Look = MeshKit::Look;
using Picture = SignKit::Picture;

constexpr float kFenceHeight = 1.3f;
constexpr float kFencePost = 0.2f;
constexpr float kPostGap = 2.6f;  // metres between fence posts at most
constexpr float kGate = 6.0f;     // the opening a trolley turns in at
constexpr float kWallHeight = 1.0f;
constexpr float kWallThickness = 0.6f;
constexpr float kFloorLift = 0.03f;  // above the grass and the roads' edges
constexpr float kSignOut = 1.0f;     // how far in front of the fence its sign stands
constexpr float kSignIn = 3.5f;      // how far in from the front's end

Look Colour(glm::vec4 c, float occlusion = 0.25f) {
    return MeshKit::Color(c, occlusion);
}

// A run of fence between two points on the ground: posts at most kPostGap apart and two rails.
void FenceRun(MeshKit& kit, glm::vec3 from, glm::vec3 to) {
    const glm::vec3 along = to - from;
    const float length = glm::length(along);
    const int posts = std::max(2, static_cast<int>(std::ceil(length / kPostGap)) + 1);
    const Look post = Colour(Palette::kWood, 0.35f);
    for (int i = 0; i < posts; ++i) {
        const glm::vec3 at = from + along * (static_cast<float>(i) / static_cast<float>(posts - 1));
        kit.Box({at + glm::vec3(0, kFenceHeight * 0.5f, 0)}, {kFencePost, kFenceHeight, kFencePost},
                0.04f, post);
    }
    const float heading = glm::degrees(std::atan2(along.x, along.z));
    for (const float height : {0.55f, 1.05f}) {
        kit.Box({(from + to) * 0.5f + glm::vec3(0, height, 0), {0, heading, 0}},
                {0.12f, 0.16f, length}, 0.03f, Colour(Palette::kCream, 0.1f));
    }
}

// A dry stone wall between two points, with a capping of flatter stones.
void WallRun(MeshKit& kit, glm::vec3 from, glm::vec3 to) {
    const glm::vec3 along = to - from;
    const float heading = glm::degrees(std::atan2(along.x, along.z));
    const glm::vec3 middle = (from + to) * 0.5f;
    const float length = glm::length(along);
    kit.Box({middle + glm::vec3(0, kWallHeight * 0.5f, 0), {0, heading, 0}},
            {kWallThickness, kWallHeight, length}, 0.12f, Colour(Palette::kStone, 0.45f));
    kit.Box({middle + glm::vec3(0, kWallHeight + 0.08f, 0), {0, heading, 0}},
            {kWallThickness + 0.15f, 0.18f, length + 0.15f}, 0.06f,
            Colour(Palette::kStone * 0.85f, 0.1f));
}

// The four sides of a place, the front (-z) open in the middle for its gate.
template <typename Run>
void Enclose(MeshKit& kit, glm::vec3 size, Run run) {
    const float x = size.x * 0.5f;
    const float z = size.z * 0.5f;
    run(kit, {-x, 0, -z}, {-kGate * 0.5f, 0, -z});
    run(kit, {kGate * 0.5f, 0, -z}, {x, 0, -z});
    run(kit, {-x, 0, z}, {x, 0, z});
    run(kit, {-x, 0, -z}, {-x, 0, z});
    run(kit, {x, 0, -z}, {x, 0, z});
}

// A flat patch of ground (grass, straw, gravel) with its corners cut.
void Floor(MeshKit& kit, glm::vec3 size, glm::vec4 colour) {
    const float x = size.x * 0.5f - 0.3f;
    const float z = size.z * 0.5f - 0.3f;
    const float cut = std::min(x, z) * 0.3f;
    const std::vector<glm::vec2> outline{{-x + cut, -z}, {x - cut, -z}, {x, -z + cut},
                                         {x, z - cut},   {x - cut, z},  {-x + cut, z},
                                         {-x, z - cut},  {-x, -z + cut}};
    kit.Extrude({{0, kFloorLift, 0}, {90.0f, 0, 0}}, outline, 0.0f, Colour(colour, 0.0f));
}

// The place's sign stands before its front, towards one end (-1 its left, 1 its right): the
// end a driver on its road reaches after the gate, so the sign lies ahead as he stops there.
void FrontSign(MeshKit& kit, glm::vec3 size, float end, Picture picture) {
    SignKit::Post(kit, {end * (size.x * 0.5f - kSignIn), 0, -size.z * 0.5f - kSignOut},
                  Palette::kWood, picture);
}

void Trough(MeshKit& kit, glm::vec3 at, float heading) {
    kit.Box({at + glm::vec3(0, 0.35f, 0), {0, heading, 0}}, {0.9f, 0.7f, 3.0f}, 0.08f,
            Colour(Palette::kWood, 0.35f));
    kit.Box({at + glm::vec3(0, 0.71f, 0), {0, heading, 0}}, {0.6f, 0.04f, 2.7f}, 0.0f,
            Colour(Palette::kWindow, 0.0f));
}

void HayBale(MeshKit& kit, glm::vec3 at) {
    kit.Cylinder({at + glm::vec3(0, 0.7f, 0), {0, 0, 90.0f}}, 0.7f, 0.7f, 1.2f, 10,
                 Colour(Palette::kStraw, 0.3f));
    kit.Cylinder({at + glm::vec3(0, 0.7f, 0), {0, 0, 90.0f}}, 0.45f, 0.45f, 1.24f, 8,
                 Colour(Palette::kStraw * 0.85f, 0.1f));
}

MeshRef PastureModel() {
    MeshKit kit;
    const glm::vec3 size = PlaceModels::SizeOf(Kind::Pasture);
    Floor(kit, size, Palette::kGrassLight * 1.06f);
    Enclose(kit, size, FenceRun);
    // The gate stands swung open inside the fence.
    kit.Box({{kGate * 0.5f - 1.4f, 0.8f, -size.z * 0.5f + 1.2f}, {0, -60.0f, 0}},
            {0.12f, 1.0f, 2.9f}, 0.03f, Colour(Palette::kCream, 0.2f));
    Trough(kit, {size.x * 0.5f - 2.0f, 0, 2.0f}, 0.0f);
    HayBale(kit, {-size.x * 0.5f + 2.5f, 0, size.z * 0.5f - 2.5f});
    HayBale(kit, {-size.x * 0.5f + 4.3f, 0, size.z * 0.5f - 2.2f});
    FrontSign(kit, size, 1.0f, Picture::Cow);
    return kit.Build();
}

MeshRef SheepPenModel() {
    MeshKit kit;
    const glm::vec3 size = PlaceModels::SizeOf(Kind::SheepPen);
    Floor(kit, size, Palette::kStraw * 0.92f);
    Enclose(kit, size, FenceRun);
    Trough(kit, {0, 0, size.z * 0.5f - 1.2f}, 90.0f);
    // A low shelter in the back corner.
    const glm::vec3 shelter{-size.x * 0.5f + 2.2f, 0, size.z * 0.5f - 2.0f};
    kit.Box({shelter + glm::vec3(0, 0.9f, 0.9f)}, {3.6f, 1.8f, 0.2f}, 0.05f,
            Colour(Palette::kWood, 0.3f));
    kit.Box({shelter + glm::vec3(0, 1.95f, 0), {-15.0f, 0, 0}}, {4.0f, 0.2f, 2.6f}, 0.06f,
            Colour(Palette::kRoofRed, 0.1f));
    FrontSign(kit, size, -1.0f, Picture::Sheep);
    return kit.Build();
}

MeshRef SheepFoldModel() {
    MeshKit kit;
    const glm::vec3 size = PlaceModels::SizeOf(Kind::SheepFold);
    Floor(kit, size, Palette::kGrassDark);
    Enclose(kit, size, WallRun);
    HayBale(kit, {size.x * 0.5f - 2.0f, 0, size.z * 0.5f - 2.0f});
    FrontSign(kit, size, -1.0f, Picture::Sheep);
    return kit.Build();
}

void Log(MeshKit& kit, glm::vec3 at, float length, float radius) {
    kit.Cylinder({at, {90.0f, 0, 0}}, radius, radius * 0.95f, length, 8,
                 Colour(Palette::kTrunk, 0.2f));
    for (const float end : {-1.0f, 1.0f}) {
        kit.Cylinder({at + glm::vec3(0, 0, end * length * 0.5f), {90.0f, 0, 0}}, radius * 0.8f,
                     radius * 0.8f, 0.04f, 8, Colour(Palette::kStraw, 0.0f));
    }
}

MeshRef WoodModel() {
    MeshKit kit;
    const glm::vec3 size = PlaceModels::SizeOf(Kind::Wood);
    Floor(kit, size, Palette::kSoil * 1.1f);
    // The log pile by the gate, three rows high, with chocks at its foot.
    const glm::vec3 pile{-size.x * 0.5f + 4.0f, 0, -size.z * 0.5f + 3.0f};
    for (int row = 0; row < 3; ++row) {
        const int logs = 4 - row;
        for (int i = 0; i < logs; ++i) {
            const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(logs - 1)) * 0.7f;
            Log(kit, pile + glm::vec3(x, 0.35f + 0.6f * static_cast<float>(row), 0), 3.2f, 0.35f);
        }
    }
    for (const float x : {-1.6f, 1.6f}) {
        kit.Box({pile + glm::vec3(x, 0.25f, 0)}, {0.25f, 0.5f, 2.8f}, 0.04f,
                Colour(Palette::kWood, 0.3f));
    }
    // Stumps of trees already felled, and the chopping block with its axe.
    const glm::vec3 stumps[] = {{2.0f, 0, -1.0f}, {5.0f, 0, 3.0f}, {-4.0f, 0, 2.0f}};
    for (const glm::vec3 stump : stumps) {
        kit.Cylinder({stump + glm::vec3(0, 0.3f, 0)}, 0.55f, 0.45f, 0.6f, 8,
                     Colour(Palette::kTrunk, 0.3f));
        kit.Cylinder({stump + glm::vec3(0, 0.61f, 0)}, 0.4f, 0.4f, 0.03f, 8,
                     Colour(Palette::kStraw, 0.0f));
    }
    const glm::vec3 block{size.x * 0.5f - 5.0f, 0, -size.z * 0.5f + 3.0f};
    kit.Cylinder({block + glm::vec3(0, 0.4f, 0)}, 0.5f, 0.5f, 0.8f, 8,
                 Colour(Palette::kTrunk, 0.3f));
    kit.Box({block + glm::vec3(0.1f, 1.15f, 0), {0, 0, -25.0f}}, {0.12f, 1.0f, 0.12f}, 0.02f,
            Colour(Palette::kWood, 0.1f));
    kit.Box({block + glm::vec3(-0.1f, 1.62f, 0), {0, 0, -25.0f}}, {0.4f, 0.22f, 0.1f}, 0.02f,
            Colour(Palette::kSteel, 0.0f));
    FrontSign(kit, size, -1.0f, Picture::Logs);
    return kit.Build();
}

MeshRef PluckerYardModel() {
    MeshKit kit;
    const glm::vec3 size = PlaceModels::SizeOf(Kind::PluckerYard);
    Floor(kit, size, Palette::kTrack);
    const float x = size.x * 0.5f;
    const float z = size.z * 0.5f;
    // Fenced on its left, the shelter's side, and at the front behind it; the tractor drives
    // out of the open back towards the fields, the road runs past its right.
    FenceRun(kit, {-x, 0, -z}, {-x / 3.0f, 0, -z});
    FenceRun(kit, {-x, 0, -z}, {-x, 0, z});
    // An open shelter along the left where the plucker is kept out of the rain.
    const float shelter = -x + 2.4f;
    for (const float pz : {-1.0f, 0.0f, 1.0f}) {
        kit.Box({{shelter + 1.8f, 1.5f, pz * (z - 1.0f)}}, {0.3f, 3.0f, 0.3f}, 0.05f,
                Colour(Palette::kWood, 0.3f));
    }
    kit.Box({{shelter, 3.3f, 0}, {0, 0, 12.0f}}, {4.6f, 0.22f, size.z - 1.0f}, 0.08f,
            Colour(Palette::kRoofRed, 0.15f));
    kit.Box({{-x + 0.4f, 1.6f, 0}}, {0.2f, 3.2f, size.z - 1.0f}, 0.06f,
            Colour(Palette::kWood, 0.4f));
    // Crates of pulled onions stacked along the front, waiting for the market.
    for (int i = 0; i < 5; ++i) {
        const glm::vec3 crate{2.5f + 1.5f * static_cast<float>(i % 3),
                              0.4f + 0.8f * static_cast<float>(i / 3), -z + 1.2f};
        kit.Box({crate}, {1.3f, 0.8f, 1.0f}, 0.05f, Colour(Palette::kWood, 0.3f));
        for (const float ox : {-0.3f, 0.3f}) {
            kit.Ball({crate + glm::vec3(ox, 0.42f, 0)}, 0.28f, 8, Colour(Palette::kRoofRed, 0.2f));
        }
    }
    // Its sign stands at the open back, right of the way out, facing the tractor that starts
    // here, so it is read over the bonnet instead of blocking the view behind.
    SignKit::Post(kit, {x - kSignIn + 1.5f, 0, z}, Palette::kWood, Picture::Onions);
    return kit.Build();
}

MeshRef PlaceOf(Kind kind) {
    switch (kind) {
        case Kind::Pasture:
            return PastureModel();
        case Kind::SheepPen:
            return SheepPenModel();
        case Kind::SheepFold:
            return SheepFoldModel();
        case Kind::Wood:
            return WoodModel();
        case Kind::PluckerYard:
            break;
    }
    return PluckerYardModel();
}
}  // namespace

glm::vec3 PlaceModels::SizeOf(Kind kind) {
    switch (kind) {
        case Kind::Pasture:
            return {24.0f, 0.0f, 14.0f};
        case Kind::SheepPen:
            return {16.0f, 0.0f, 14.0f};
        case Kind::SheepFold:
            return {14.0f, 0.0f, 12.0f};
        case Kind::Wood:
            return {18.0f, 0.0f, 14.0f};
        case Kind::PluckerYard:
            break;
    }
    return {14.0f, 0.0f, 12.0f};
}

const MeshRef& PlaceModels::Of(Kind kind) {
    static const MeshRef kinds[] = {PlaceOf(Kind::Pasture), PlaceOf(Kind::SheepPen),
                                    PlaceOf(Kind::SheepFold), PlaceOf(Kind::Wood),
                                    PlaceOf(Kind::PluckerYard)};
    return kinds[static_cast<int>(kind)];
}

}  // namespace fw
