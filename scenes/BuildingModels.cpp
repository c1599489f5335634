/*
 * Builds the farm's buildings, road furniture, trees, clouds and grass as meshes out of simple
 * shapes. For most buildings a Plan gives size, colours and options, House draws the shared body
 * from it, and a picture function and an optional yard function add what sets the building apart;
 * the silo and the other models are drawn by functions of their own. Fronts look along -z and the
 * ground is at y = 0. The public accessors at the end build on first use and hand out the same
 * mesh from then on.
 */
#include "scenes/BuildingModels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <vector>

#include "platform/render/MeshKit.h"
#include "platform/render/Palette.h"
#include "scenes/SignKit.h"

namespace fw {

namespace {
using Kind = BuildingModels::Kind;
using Look = MeshKit::Look;
// Doors, windows and columns take their heights from the plinth's top, so changing this lifts them
// all together.
constexpr float kPlinth = 0.4f;
constexpr float kEaves = 0.6f;  // how far a roof reaches past the walls
// The usual door; a plan with wideDoor gets one sized from its walls instead.
constexpr glm::vec3 kDoor{2.4f, 3.0f, 0.12f};
// The size of the pane. The frame adds 0.3 to the width and height, so the opening takes 1.7 by
// 1.5 on the wall.
constexpr glm::vec3 kWindow{1.4f, 1.2f, 0.1f};
constexpr int kGrassCells = 14;  // across and along
constexpr glm::vec3 kSignBoard = SignKit::kBoard;
constexpr float kIcon = SignKit::kIcon;

// Gives a part its own colour. Parts that should take the material's colour use MeshKit::Paint
// instead, as the pump's body, the canopy and the hedge do.
Look Colour(glm::vec4 c, float occlusion = 0.25f) {
    return MeshKit::Color(c, occlusion);
}

// What House needs to know about a building. PlanOf fills it by position and leaves off trailing
// fields, so a new field belongs at the end with a default.
struct Plan {
    glm::vec3 size;
    glm::vec4 wall;
    glm::vec4 roof;
    glm::vec4 trim;
    // When false, Roof draws a flat slab with a parapet and does not read roofRise.
    bool gable = true;
    // Height of the ridge above the top of the walls.
    float roofRise = 2.5f;
    // Windows on each of the two side walls, spread evenly; 0 leaves both walls bare.
    int sideWindows = 1;
    bool wideDoor = false;
    bool columns = false;  // a portico of round columns before the door
};

// A framed window with a cross of glazing bars, standing out of a wall by `out` along `normal`.
void Window(MeshKit& kit, glm::vec3 at, float heading, const glm::vec4& trim) {
    const glm::vec3 turn{0.0f, heading, 0.0f};
    // Frame, pane and bars share one centre and differ in depth: 0.1, 0.16 and 0.2. Each therefore
    // stands a little in front of the last, by 0.03 and then 0.02, and their faces never fall in
    // one plane and flicker. As the window is the same front and back, one heading serves opposite
    // walls.
    kit.Box({at, turn}, kWindow + glm::vec3(0.3f, 0.3f, 0.0f), 0.04f, Colour(trim, 0.1f));
    kit.Box({at, turn}, kWindow + glm::vec3(0.0f, 0.0f, 0.06f), 0.0f,
            Colour(Palette::kWindow, 0.35f));
    kit.Box({at, turn}, {0.08f, kWindow.y, kWindow.z + 0.1f}, 0.0f, Colour(trim, 0.0f));
    kit.Box({at, turn}, {kWindow.x, 0.08f, kWindow.z + 0.1f}, 0.0f, Colour(trim, 0.0f));
}

void Roof(MeshKit& kit, const Plan& p) {
    // Half the width of the roof, from the middle to the tip of the eaves.
    const float w = p.size.x * 0.5f + kEaves;
    const Look roof = Colour(p.roof, 0.2f);
    if (!p.gable) {
        // The slab is 0.5 thick and centred 0.25 above the walls, so it rests on their top.
        kit.Box({{0, p.size.y + 0.25f, 0}}, {p.size.x + 2 * kEaves, 0.5f, p.size.z + 2 * kEaves},
                0.15f, roof);
        // A low parapet round the edge of the flat roof.
        for (const float z : {-1.0f, 1.0f}) {
            // Moved in by half its own thickness of 0.3, so its outer face is flush with the
            // slab's edge. It starts 0.45 above the walls, 0.05 inside the slab, which leaves no
            // seam.
            kit.Box({{0, p.size.y + 0.7f, z * (p.size.z * 0.5f + kEaves - 0.15f)}},
                    {p.size.x + 2 * kEaves, 0.5f, 0.3f}, 0.08f, Colour(p.trim, 0.1f));
        }
        for (const float x : {-1.0f, 1.0f}) {
            kit.Box({{x * (p.size.x * 0.5f + kEaves - 0.15f), p.size.y + 0.7f, 0}},
                    {0.3f, 0.5f, p.size.z + 2 * kEaves}, 0.08f, Colour(p.trim, 0.1f));
        }
        return;
    }
    // A triangle in x and y, drawn out along z past both end walls. Its lower edge is 0.15 under
    // the top of the walls, so no gap opens between wall and roof.
    kit.Extrude({{0, p.size.y, 0}}, {{-w, -0.15f}, {w, -0.15f}, {0.0f, p.roofRise}},
                p.size.z + 2 * kEaves, roof);
    // The gable ends in the wall's colour, under the roof's edge.
    kit.Extrude({{0, p.size.y, 0}},
                {{-p.size.x * 0.5f, -0.2f}, {p.size.x * 0.5f, -0.2f}, {0.0f, p.roofRise - 0.3f}},
                p.size.z, Colour(p.wall, 0.0f));
    // A cap over the ridge, 0.1 longer than the roof so that its ends do not share a plane with
    // the roof's ends. It hides the sharp edge where the two slopes meet.
    kit.Box({{0, p.size.y + p.roofRise - 0.05f, 0}}, {0.35f, 0.3f, p.size.z + 2 * kEaves + 0.1f},
            0.08f, Colour(p.trim, 0.0f));
}

using Extras = std::function<void(MeshKit&, const Plan&)>;

// Draws the body in layers from the ground up, then the front, the side windows and the sign, and
// last the yard. The icon function must be set, as it is called each time; extras may be left
// empty.
MeshRef House(const Plan& p, const std::function<void(MeshKit&, glm::vec3)>& icon,
              const Extras& extras = {}) {
    MeshKit kit;
    const glm::vec3 h = p.size * 0.5f;
    // Reaches 0.15 past the walls on each side, which shows as a step round the foot of the
    // building.
    kit.Box({{0, kPlinth * 0.5f, 0}}, {p.size.x + 0.3f, kPlinth, p.size.z + 0.3f}, 0.08f,
            Colour(Palette::kStone, 0.3f));
    // The walls start at the ground, not on the plinth, so p.size.y is the height of the wall top
    // above the ground.
    kit.Box({{0, h.y, 0}}, p.size, 0.12f, Colour(p.wall, 0.3f));
    for (const float x : {-h.x, h.x}) {
        for (const float z : {-h.z, h.z}) {
            // Centred on the corner, so half of its 0.4 width stands outside the walls and covers
            // the edge where they meet.
            kit.Box({{x, h.y, z}}, {0.4f, p.size.y, 0.4f}, 0.08f, Colour(p.trim, 0.2f));
        }
    }
    Roof(kit, p);
    // Just ahead of the front wall, since -z is forward. What belongs to the front is placed from
    // here, with a larger step for what should stand further out.
    const float front = -h.z - 0.02f;
    // A wide door follows the walls: the barn, 16 wide and 8 high, gets one of 7.2 by 4.96.
    const glm::vec3 door =
        p.wideDoor ? glm::vec3(p.size.x * 0.45f, p.size.y * 0.62f, 0.12f) : kDoor;
    // The frame shares the door's centre and is larger by 0.4 and 0.3, so a border shows 0.2 wide
    // at the sides and 0.15 at the top.
    kit.Box({{0, kPlinth + door.y * 0.5f, front}}, door + glm::vec3(0.4f, 0.3f, 0.0f), 0.05f,
            Colour(p.trim, 0.1f));
    kit.Box({{0, kPlinth + door.y * 0.5f, front - 0.06f}}, door, 0.03f,
            Colour(Palette::kDoor, 0.4f));
    // Planks or slats across the door.
    for (int plank = 1; plank < 4; ++plank) {
        kit.Box({{0, kPlinth + door.y * static_cast<float>(plank) / 4.0f, front - 0.13f}},
                {door.x - 0.1f, 0.07f, 0.04f}, 0.0f, Colour(Palette::kDoor * 0.7f, 0.0f));
    }
    if (p.columns) {
        // The inner pair leaves the usual door free: a column at 1.5 with a foot radius of 0.28
        // ends at 1.22, and the door's edge is at 1.2. A wide door would run behind the columns.
        for (const float x : {-2.2f, -1.5f, 1.5f, 2.2f}) {
            kit.Cylinder({{x, kPlinth + 2.4f, front - 0.5f}}, 0.28f, 0.22f, 4.8f, 10,
                         Colour(Palette::kCream, 0.3f));
        }
        // The beam starts 4.75 above the plinth and the columns end at 4.8, so they meet without a
        // gap.
        kit.Box({{0, kPlinth + 5.0f, front - 0.5f}}, {5.4f, 0.5f, 1.2f}, 0.1f,
                Colour(Palette::kCream, 0.1f));
    }
    const float windowY = kPlinth + 1.9f;
    // The larger of two distances from the middle: clear of the door, or a little past halfway to
    // the corner. For the shed these are 1.2 + 1.6 = 2.8 and 6 * 0.55 = 3.3, so 3.3 is used.
    const float beside = std::max(door.x * 0.5f + 1.6f, h.x * 0.55f);
    // Leaves the front windows out when a pane would come within 0.3 of the corner.
    if (beside + kWindow.x * 0.5f < h.x - 0.3f) {
        for (const float x : {-beside, beside}) {
            Window(kit, {x, windowY, front}, 0.0f, p.trim);
        }
    }
    for (int i = 0; i < p.sideWindows; ++i) {
        // Each window stands in the middle of its share of the wall: two on a wall 10 long come at
        // -2.5 and 2.5. With no windows the loop does not run, so nothing is divided by 0.
        const float z =
            -h.z + p.size.z * (static_cast<float>(i) + 0.5f) / static_cast<float>(p.sideWindows);
        for (const float x : {-h.x - 0.02f, h.x + 0.02f}) {
            Window(kit, {x, windowY, z}, 90.0f, p.trim);
        }
    }
    // The sign above the door, with the picture that names the building.
    // Under the eaves of a low roof, or on the portico's front where there is one.
    const float signY = std::min(kPlinth + door.y + 0.45f + kSignBoard.y * 0.5f,
                                 p.size.y - kSignBoard.y * 0.5f - 0.1f);
    // On a portico the beam's face is 1.1 ahead of the front, so the sign goes 1.2 ahead; on a
    // plain wall 0.2 is enough.
    const glm::vec3 sign{0, p.columns ? kPlinth + 5.0f : signY, front - (p.columns ? 1.2f : 0.2f)};
    // Board draws the sign and returns the point where the picture goes, so the board is in the
    // kit before the icon function runs.
    icon(kit, SignKit::Board(kit, sign, p.trim));
    // An empty function tests false; calling it without this check would throw.
    if (extras) {
        extras(kit, p);
    }
    return kit.Build();
}

// Sign pictures, drawn on the board's face (which looks along -z) around `at`.
void CoinIcon(MeshKit& kit, glm::vec3 at) {
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        // Turned by 90 degrees about x, the disc shows its round face to the front. kIcon scales
        // the offset as well as the shape, so the picture keeps its proportions at any size.
        kit.Cylinder({at + kIcon * glm::vec3(x, 0, 0), {90.0f, 0, 0}, glm::vec3(kIcon)}, 0.4f, 0.4f,
                     0.1f, 12, Colour(Palette::kCoinEdge, 0.0f));
        // The smaller disc is set 0.03 forward, before kIcon is applied, so it shows in front of
        // the larger one and leaves that as a rim.
        kit.Cylinder({at + kIcon * glm::vec3(x, 0, -0.03f), {90.0f, 0, 0}, glm::vec3(kIcon)}, 0.3f,
                     0.3f, 0.1f, 12, Colour(Palette::kCoin, 0.0f));
    }
}

void AppleIcon(MeshKit& kit, glm::vec3 at) {
    for (const float x : {-0.9f, 0.0f, 0.9f}) {
        // Comparing floats for equality is sound here, as x takes its value straight from the
        // list: the middle apple gets one colour and the outer two the other. The scale of 0.5 in
        // z flattens them against the board.
        kit.Ball({at + kIcon * glm::vec3(x, -0.05f, 0), {}, kIcon * glm::vec3(1.0f, 0.95f, 0.5f)},
                 0.36f, 10, Colour(x == 0.0f ? Palette::kGood : Palette::kBad, 0.0f));
        kit.Box(
            {at + kIcon * glm::vec3(x + 0.08f, 0.36f, -0.05f), {0, 0, -30.0f}, glm::vec3(kIcon)},
            {0.22f, 0.1f, 0.06f}, 0.0f, Colour(Palette::kLeaves, 0.0f));
    }
}

void WheelIcon(MeshKit& kit, glm::vec3 at) {
    // A large wheel on the left, a small one on the right and a red body between them make a
    // tractor seen from the side.
    kit.Cylinder({at + kIcon * glm::vec3(-0.7f, 0, 0), {90.0f, 0, 0}, glm::vec3(kIcon)}, 0.45f,
                 0.45f, 0.1f, 14, Colour(Palette::kTyre, 0.0f));
    kit.Cylinder({at + kIcon * glm::vec3(-0.7f, 0, -0.04f), {90.0f, 0, 0}, glm::vec3(kIcon)}, 0.22f,
                 0.22f, 0.1f, 10, Colour(Palette::kHub, 0.0f));
    kit.Cylinder({at + kIcon * glm::vec3(0.8f, -0.15f, 0), {90.0f, 0, 0}, glm::vec3(kIcon)}, 0.3f,
                 0.3f, 0.1f, 12, Colour(Palette::kTyre, 0.0f));
    kit.Box({at + kIcon * glm::vec3(0.2f, 0.1f, -0.02f), {}, glm::vec3(kIcon)},
            {1.2f, 0.35f, 0.08f}, 0.04f, Colour(Palette::kMachineRed, 0.0f));
}

void HayIcon(MeshKit& kit, glm::vec3 at) {
    for (const float x : {-0.9f, 0.0f, 0.9f}) {
        // The round bales are seen end on, with a darker and smaller disc in front for the core.
        kit.Cylinder({at + kIcon * glm::vec3(x, 0, 0), {90.0f, 0, 0}, glm::vec3(kIcon)}, 0.38f,
                     0.38f, 0.12f, 10, Colour(Palette::kStraw, 0.0f));
        kit.Cylinder({at + kIcon * glm::vec3(x, 0, -0.03f), {90.0f, 0, 0}, glm::vec3(kIcon)}, 0.18f,
                     0.18f, 0.12f, 8, Colour(Palette::kStraw * 0.8f, 0.0f));
    }
}

void CrateIcon(MeshKit& kit, glm::vec3 at) {
    // One colour for each crate, picked by the loop's index, so the list must hold at least as
    // many as the loop draws.
    const glm::vec4 crops[] = {Palette::kStraw, Palette::kBad, Palette::kGood};
    for (int i = 0; i < 3; ++i) {
        const float x = -1.0f + static_cast<float>(i);
        kit.Box({at + kIcon * glm::vec3(x, -0.15f, 0), {}, glm::vec3(kIcon)}, {0.8f, 0.5f, 0.1f},
                0.04f, Colour(Palette::kWood, 0.0f));
        kit.Ball(
            {at + kIcon * glm::vec3(x, 0.15f, -0.02f), {}, kIcon * glm::vec3(1.0f, 0.6f, 0.4f)},
            0.32f, 8, Colour(crops[i], 0.0f));
    }
}

void ToolIcon(MeshKit& kit, glm::vec3 at) {
    // Two bars through the same centre, turned 45 degrees either way, form a cross.
    kit.Box({at, {0, 0, 45.0f}, glm::vec3(kIcon)}, {1.4f, 0.16f, 0.1f}, 0.03f,
            Colour(Palette::kDarkSteel, 0.0f));
    kit.Box({at, {0, 0, -45.0f}, glm::vec3(kIcon)}, {1.4f, 0.16f, 0.1f}, 0.03f,
            Colour(Palette::kWood, 0.0f));
}

// Passes on to SignKit for the pictures it keeps. House wants a function of kit and point alone,
// so the callers wrap this in a lambda that fixes the picture.
void Picture(MeshKit& kit, glm::vec3 at, SignKit::Picture picture) {
    SignKit::Draw(kit, at, picture);
}

// The dairy's cooling tank lies along its side, churns wait by the door.
void DairyYard(MeshKit& kit, const Plan& p) {
    const glm::vec3 h = p.size * 0.5f;
    // With a radius of 1.2 and its centre 1.8 from the wall, the tank leaves a gap of 0.6 beside
    // the building, and its underside is 0.4 above the ground.
    const glm::vec3 tank{h.x + 1.8f, 1.6f, 0.5f};
    kit.Cylinder({tank, {90.0f, 0, 0}}, 1.2f, 1.2f, 5.0f, 12, Colour(Palette::kSteel, 0.3f));
    for (const float z : {-1.0f, 1.0f}) {
        // The sign of z turns the dome to face outwards at either end: the tank is 5 long, so the
        // domes start 2.5 from its centre, with the tank's own radius of 1.2.
        kit.Lathe({tank + glm::vec3(0, 0, z * 2.5f), {z * 90.0f, 0, 0}},
                  {{1.2f, 0.0f}, {0.8f, 0.35f}, {0.0f, 0.45f}}, 12, Colour(Palette::kSteel, 0.1f));
        kit.Box({tank + glm::vec3(0, -1.0f, z * 1.8f)}, {1.6f, 0.9f, 0.25f}, 0.04f,
                Colour(Palette::kDarkSteel, 0.3f));
    }
    for (const float x : {-h.x + 1.0f, -h.x + 2.0f, h.x - 1.2f}) {
        kit.Cylinder({{x, kPlinth + 0.45f, -h.z - 0.8f}}, 0.32f, 0.26f, 0.9f, 10,
                     Colour(Palette::kSteel, 0.3f));
        // The churn's neck begins where its body of 0.9 ends: 0.98 less half of 0.16 is 0.9.
        kit.Cylinder({{x, kPlinth + 0.98f, -h.z - 0.8f}}, 0.2f, 0.2f, 0.16f, 8,
                     Colour(Palette::kDarkSteel, 0.0f));
    }
}

// Spare tyres stacked by the workshop's door and an oil drum beside them.
void WorkshopYard(MeshKit& kit, const Plan& p) {
    const glm::vec3 h = p.size * 0.5f;
    for (int tyre = 0; tyre < 3; ++tyre) {
        const glm::vec3 at{h.x - 1.3f, 0.25f + 0.5f * static_cast<float>(tyre), -h.z - 1.4f};
        // The tyres are 0.46 thick and set 0.5 apart, which leaves a thin gap that tells them
        // apart in the stack.
        kit.Cylinder({at}, 0.75f, 0.75f, 0.46f, 12, Colour(Palette::kTyre, 0.2f));
        // The hub is 0.02 thicker than the tyre, so it stands out 0.01 at each end instead of
        // sharing the tyre's face.
        kit.Cylinder({at}, 0.35f, 0.35f, 0.48f, 8, Colour(Palette::kHub, 0.0f));
    }
    kit.Cylinder({{-h.x + 1.0f, 0.6f, -h.z - 1.2f}}, 0.45f, 0.45f, 1.2f, 10,
                 Colour(Palette::kMachineRed, 0.3f));
    // The lid dips slightly into the drum, whose top is at 1.2, and is narrower, so the drum's red
    // edge shows round it.
    kit.Cylinder({{-h.x + 1.0f, 1.22f, -h.z - 1.2f}}, 0.4f, 0.4f, 0.05f, 10,
                 Colour(Palette::kDarkSteel, 0.0f));
}

// Nest boxes along the hen house's side, an egg in each, and the hens' ramp to their door.
void HenRun(MeshKit& kit, const Plan& p) {
    const glm::vec3 h = p.size * 0.5f;
    for (int box = 0; box < 3; ++box) {
        // Each box is 1.4 along the wall and the step is 1.6, so 0.2 stays free between two. The
        // centre is half a box's width from the wall, so the back touches it. PlanOf gives the hen
        // house no side windows, which keeps this wall clear.
        const glm::vec3 at{h.x + 0.55f, kPlinth + 1.1f,
                           -h.z + 1.4f + 1.6f * static_cast<float>(box)};
        kit.Box({at}, {1.1f, 1.0f, 1.4f}, 0.06f, Colour(Palette::kWood, 0.3f));
        kit.Box({at + glm::vec3(0.1f, 0.4f, 0)}, {1.05f, 0.12f, 1.5f}, 0.03f,
                Colour(Palette::kRoofRed, 0.0f));
        // The straw reaches 0.05 past the open side of the box, so it can be seen from outside,
        // and the egg lies on it.
        kit.Box({at + glm::vec3(0.3f, -0.3f, 0)}, {0.6f, 0.2f, 1.1f}, 0.0f,
                Colour(Palette::kStraw, 0.0f));
        kit.Ball({at + glm::vec3(0.35f, -0.1f, 0), {}, {0.8f, 1.0f, 0.8f}}, 0.16f, 8,
                 Colour(Palette::kEgg, 0.1f));
    }
    const glm::vec3 hole{-h.x + 1.2f, kPlinth + 0.9f, -h.z - 0.05f};
    kit.Box({hole}, {0.8f, 0.8f, 0.1f}, 0.03f, Colour(Palette::kDoor, 0.3f));
    // Tilted by -35 degrees about x, the ramp rises towards the house: with a length of 2.0 its
    // ends are about 0.57 above and below the middle, so it runs from near the ground up to the
    // door.
    kit.Box({hole + glm::vec3(0, -0.65f, -0.9f), {-35.0f, 0, 0}}, {0.7f, 0.1f, 2.0f}, 0.02f,
            Colour(Palette::kWood, 0.2f));
}

// Colours are given as wall, roof and trim. Flat roofs pass false and a rise of 0, and the fields
// left off keep Plan's defaults.
Plan PlanOf(Kind kind) {
    const glm::vec3 size = BuildingModels::SizeOf(kind);
    switch (kind) {
        case Kind::Bank:
            // The one plan that asks for columns, so every field before that one has to be written
            // out.
            return {
                size, Palette::kStone, Palette::kRoofBlue, Palette::kCream, false, 0.0f, 2, false,
                true};
        case Kind::FarmShop:
            return {size, Palette::kWood, Palette::kRoofRed, Palette::kCream, true, 2.6f, 2};
        case Kind::VehicleShop:
            return {size, Palette::kCream, Palette::kRoofBlue, Palette::kRoofBlue, false, 0.0f, 3,
                    true};
        case Kind::Barn:
            return {size, Palette::kBarnRed, Palette::kRoof, Palette::kCream, true, 4.0f, 2, true};
        case Kind::Shed:
            return {size, Palette::kCream, Palette::kRoof, Palette::kWood, true, 2.2f, 2};
        case Kind::Market:
            return {size, Palette::kCream, Palette::kMachineOrange, Palette::kWood, true, 2.0f, 1,
                    true};
        case Kind::Dairy:
            return {size, Palette::kCream, Palette::kRoofBlue, Palette::kRoofBlue, true, 2.4f, 2};
        case Kind::Workshop:
            return {size, Palette::kStone, Palette::kRoof, Palette::kMachineOrange, false, 0.0f, 1,
                    true};
        case Kind::HenHouse:
            return {size, Palette::kWood, Palette::kRoofRed, Palette::kCream, true, 1.8f, 0};
        case Kind::Silo:
            break;
    }
    return {size, Palette::kSteel, Palette::kRoof, Palette::kDarkSteel};
}

// A round body, so it does not go through House. The size's x gives the diameter; for a height of
// 12 the wall goes up to 10.8 and the roof starts there.
MeshRef SiloModel() {
    MeshKit kit;
    const glm::vec3 size = BuildingModels::SizeOf(Kind::Silo);
    const float r = size.x * 0.5f;
    kit.Cylinder({{0, size.y * 0.45f, 0}}, r, r, size.y * 0.9f, 14, Colour(Palette::kSteel, 0.3f));
    // Five hoops at even steps of 0.15 of the height, here 1.8 apart from 1.8 to 9.0, each
    // standing out 0.05 from the wall.
    for (int band = 1; band < 6; ++band) {
        kit.Cylinder({{0, size.y * 0.15f * static_cast<float>(band), 0}}, r + 0.05f, r + 0.05f,
                     0.15f, 14, Colour(Palette::kDarkSteel, 0.0f));
    }
    // The profile is pairs of radius and height, from the eaves up. It begins 0.1 wider than the
    // wall and closes at radius 0, so the roof has no hole at the top.
    kit.Lathe({{0, size.y * 0.9f, 0}},
              {{r + 0.1f, 0.0f}, {r * 0.7f, 0.9f}, {0.3f, 1.4f}, {0.0f, 1.5f}}, 14,
              Colour(Palette::kRoofRed, 0.1f));
    // Its sign stands before it, by the road.
    SignKit::Post(kit, {r + 2.2f, 0, -r - 1.6f}, Palette::kDarkSteel, SignKit::Picture::Grain);
    return kit.Build();
}

// Pairs each kind with its sign picture and, for three of them, a yard. The silo leaves the switch
// and is built on its own. A new kind needs an entry here, in PlanOf, in SizeOf and in the table
// in Of.
MeshRef BuildingOf(Kind kind) {
    switch (kind) {
        case Kind::Bank:
            return House(PlanOf(kind), CoinIcon);
        case Kind::FarmShop:
            return House(PlanOf(kind), AppleIcon);
        case Kind::VehicleShop:
            return House(PlanOf(kind), WheelIcon);
        case Kind::Barn:
            return House(PlanOf(kind), HayIcon);
        case Kind::Shed:
            return House(PlanOf(kind), ToolIcon);
        case Kind::Market:
            return House(PlanOf(kind), CrateIcon);
        case Kind::Dairy:
            return House(
                PlanOf(kind),
                [](MeshKit& kit, glm::vec3 at) { Picture(kit, at, SignKit::Picture::MilkCans); },
                DairyYard);
        case Kind::Workshop:
            return House(
                PlanOf(kind),
                [](MeshKit& kit, glm::vec3 at) { Picture(kit, at, SignKit::Picture::Spanner); },
                WorkshopYard);
        case Kind::HenHouse:
            return House(
                PlanOf(kind),
                [](MeshKit& kit, glm::vec3 at) { Picture(kit, at, SignKit::Picture::Eggs); },
                HenRun);
        case Kind::Silo:
            break;
    }
    return SiloModel();
}

MeshRef FuelPumpModel() {
    MeshKit kit;
    kit.Box({{0, 0.1f, 0}}, {1.2f, 0.2f, 1.0f}, 0.04f, Colour(Palette::kStone, 0.3f));
    // Painted by the material, so one mesh can serve pumps of different colours, while the parts
    // around it keep their own.
    kit.Box({{0, 1.1f, 0}}, {0.9f, 1.8f, 0.7f}, 0.12f, MeshKit::Paint(0.3f));
    kit.Box({{0, 1.45f, -0.36f}}, {0.6f, 0.45f, 0.06f}, 0.03f, Colour(Palette::kSign, 0.0f));
    // Set further forward than the panel behind it, so the dark strip is not lost in the panel.
    kit.Box({{0, 1.45f, -0.4f}}, {0.4f, 0.12f, 0.04f}, 0.0f, Colour(Palette::kSignInk, 0.0f));
    kit.Box({{0, 2.1f, 0}}, {1.0f, 0.25f, 0.8f}, 0.08f, Colour(Palette::kCream, 0.0f));
    kit.Box({{0.5f, 1.0f, 0}}, {0.12f, 0.35f, 0.2f}, 0.03f, Colour(Palette::kDarkSteel, 0.1f));
    kit.Cylinder({{0.55f, 0.6f, -0.1f}, {0, 0, 10.0f}}, 0.04f, 0.04f, 0.9f, 6,
                 Colour(Palette::kTyre, 0.0f));
    return kit.Build();
}

// A drop of water for the wash bay's sign: a lathe round its point, facing -z.
void DropIcon(MeshKit& kit, glm::vec3 at) {
    // The profile runs from the round bottom at -0.45 to the point at 0.5. A scale of 0.3 in z
    // presses the turned shape flat, so it reads as a picture on the board.
    kit.Lathe({at, {}, glm::vec3(kIcon, kIcon, kIcon * 0.3f)},
              {{0.0f, -0.45f}, {0.28f, -0.35f}, {0.36f, -0.12f}, {0.24f, 0.18f}, {0.0f, 0.5f}}, 10,
              Colour(Palette::kRoofBlue, 0.0f));
    for (const glm::vec3 bubble : {glm::vec3(-0.75f, 0.2f, 0), glm::vec3(0.7f, -0.2f, 0),
                                   glm::vec3(0.8f, 0.35f, 0), glm::vec3(-0.65f, -0.3f, 0)}) {
        kit.Ball({at + kIcon * bubble, {}, glm::vec3(kIcon, kIcon, kIcon * 0.4f)}, 0.14f, 6,
                 Colour(Palette::kWindow, 0.0f));
    }
}

// A sign board on the face that looks along -z, its picture drawn by `icon`.
void Board(MeshKit& kit, glm::vec3 at, glm::vec4 trim,
           const std::function<void(MeshKit&, glm::vec3)>& icon) {
    // The backing is 0.2 larger and 0.04 thinner than the board, and the board is moved 0.04
    // forward, so the backing shows as a border behind it.
    kit.Box({at}, kSignBoard + glm::vec3(0.2f, 0.2f, -0.04f), 0.05f, Colour(trim, 0.0f));
    kit.Box({at - glm::vec3(0, 0, 0.04f)}, kSignBoard, 0.04f, Colour(Palette::kSign, 0.0f));
    // Puts the picture 0.01 in front of the board's face: the face is half the depth plus 0.04
    // from the centre, and this point half the depth plus 0.05.
    icon(kit, at - glm::vec3(0, 0, kSignBoard.z * 0.5f + 0.05f));
}

MeshRef WashBayModel() {
    MeshKit kit;
    const glm::vec3 size = BuildingModels::kWashBaySize;
    const glm::vec3 h = size * 0.5f;
    const Look frame = Colour(Palette::kCream, 0.25f);
    // A concrete pad with a drain down the middle, thin enough to drive onto.
    kit.Box({{0, 0.02f, 0}}, {size.x + 1.0f, 0.04f, size.z + 1.0f}, 0.0f,
            Colour(Palette::kStone, 0.0f));
    // The pad's top is at 0.04 and the drain spans 0.04 to 0.05, so it lies on the pad and does
    // not flicker with it.
    kit.Box({{0, 0.045f, 0}}, {0.4f, 0.01f, size.z}, 0.0f, Colour(Palette::kDarkSteel, 0.0f));
    for (const float x : {-h.x, h.x}) {
        for (const float z : {-h.z, 0.0f, h.z}) {
            kit.Box({{x, h.y, z}}, {0.35f, size.y, 0.35f}, 0.08f, frame);
        }
        kit.Box({{x, size.y - 0.2f, 0}}, {0.4f, 0.4f, size.z + 0.35f}, 0.08f, frame);
        // Low side walls in the roof's blue, so the bay reads as a place to drive into.
        kit.Box({{x, 0.6f, 0}}, {0.2f, 1.2f, size.z}, 0.05f, Colour(Palette::kRoofBlue, 0.3f));
        // The big round brushes, striped so their turn would show.
        const float in = x - (x > 0 ? 0.7f : -0.7f);
        // The brush spans from 0.7 above the ground to 0.3 below the frame's top, and stands 0.7
        // in from the side posts.
        kit.Cylinder({{in, h.y + 0.2f, -0.8f}}, 0.42f, 0.42f, size.y - 1.0f, 10,
                     Colour(Palette::kHub, 0.3f));
        // The stripes are 0.04 wider than the brush all round. They sit at fixed heights of 1.0,
        // 1.8, 2.6 and 3.4, so a lower bay would need fewer.
        for (int band = 0; band < 4; ++band) {
            kit.Cylinder({{in, 1.0f + 0.8f * static_cast<float>(band), -0.8f}}, 0.46f, 0.46f, 0.18f,
                         10, Colour(Palette::kRoofBlue, 0.0f));
        }
        kit.Cylinder({{in, size.y - 0.35f, -0.8f}}, 0.08f, 0.08f, 0.4f, 6,
                     Colour(Palette::kDarkSteel, 0.0f));
    }
    // Shares z = -0.8 with the brushes, so their spindles end in this beam.
    kit.Box({{0, size.y - 0.2f, -0.8f}}, {size.x, 0.3f, 0.3f}, 0.05f, frame);
    // The spray arch: a steel pipe over the middle with its nozzles.
    kit.Cylinder({{0, size.y - 0.6f, 1.2f}, {0, 0, 90.0f}}, 0.1f, 0.1f, size.x - 0.4f, 8,
                 Colour(Palette::kSteel, 0.0f));
    for (int nozzle = 0; nozzle < 6; ++nozzle) {
        // Six nozzles 0.7 apart run from -1.75 to 1.75, even about the middle. The wider radius is
        // at the lower end, and the upper end reaches into the pipe.
        kit.Cylinder({{-1.75f + 0.7f * static_cast<float>(nozzle), size.y - 0.78f, 1.2f}}, 0.06f,
                     0.03f, 0.2f, 6, Colour(Palette::kDarkSteel, 0.0f));
    }
    // A rounded roof reaching past the frame, and the sign over the way in.
    kit.Extrude({{0, size.y, 0}},
                {{-h.x - kEaves, -0.05f},
                 {h.x + kEaves, -0.05f},
                 {h.x + kEaves - 0.3f, 0.45f},
                 {h.x * 0.5f, 0.85f},
                 {0.0f, 0.95f},
                 {-h.x * 0.5f, 0.85f},
                 {-h.x - kEaves + 0.3f, 0.45f}},
                size.z + 2.0f * kEaves, Colour(Palette::kRoofBlue, 0.2f));
    // Placed 0.2 ahead of the roof's front edge, so the eaves do not cut through the sign.
    Board(kit, {0, size.y + 0.2f, -h.z - kEaves - 0.2f}, Palette::kCream, DropIcon);
    return kit.Build();
}

// The fuel station's roof over the pump island: a canopy on four posts, its fascia painted.
MeshRef FuelCanopyModel() {
    MeshKit kit;
    const glm::vec3 size = BuildingModels::kFuelCanopySize;
    const glm::vec3 h = size * 0.5f;
    // The island under the pump, which stands at the canopy's -x edge.
    kit.Box({{-h.x + 0.5f, 0.1f, 0}}, {1.8f, 0.2f, size.z * 0.6f}, 0.05f,
            Colour(Palette::kStone, 0.3f));
    for (const float x : {-h.x + 0.6f, h.x - 0.6f}) {
        for (const float z : {-h.z + 0.6f, h.z - 0.6f}) {
            kit.Box({{x, 0.15f, z}}, {0.7f, 0.3f, 0.7f}, 0.06f, Colour(Palette::kStone, 0.3f));
            // The posts run from the ground to size.y, which is where the roof slab starts, so
            // size.y is the clear height under the canopy.
            kit.Cylinder({{x, size.y * 0.5f, z}}, 0.2f, 0.2f, size.y, 10,
                         Colour(Palette::kCream, 0.3f));
        }
    }
    kit.Box({{0, size.y + 0.3f, 0}}, {size.x, 0.6f, size.z}, 0.1f, MeshKit::Paint(0.15f));
    // Larger than the slab by 0.06, so the stripe stands out 0.03 on each side and shows over the
    // painted fascia.
    kit.Box({{0, size.y + 0.3f, 0}}, {size.x + 0.06f, 0.16f, size.z + 0.06f}, 0.0f,
            Colour(Palette::kCream, 0.0f));
    // A thin lit panel under the slab, filling the 0.04 just below it and kept 0.3 in from each
    // edge.
    kit.Box({{0, size.y - 0.02f, 0}}, {size.x - 0.6f, 0.04f, size.z - 0.6f}, 0.0f,
            Colour(Palette::kLamp, 0.0f));
    return kit.Build();
}

// The market's striped awning over the stalls before the hall (whose front is at z = 0, the
// awning reaching out along -z), on wooden posts, with crates of produce on the tables.
MeshRef MarketAwningModel() {
    MeshKit kit;
    const glm::vec3 size = BuildingModels::kAwningSize;
    constexpr int kStripes = 11;
    const float stripe = size.x / kStripes;
    // The cloth falls 1.2 over the awning's depth; for a depth of 4 that is about 16.7 degrees.
    const float slope = glm::degrees(std::atan2(1.2f, size.z));
    for (int i = 0; i < kStripes; ++i) {
        const float x = -size.x * 0.5f + stripe * (static_cast<float>(i) + 0.5f);
        // An odd number of stripes puts the same red at both ends.
        const Look cloth = Colour(i % 2 == 0 ? Palette::kMachineRed : Palette::kCream, 0.1f);
        // Centred halfway along the fall, 0.6 below the top: the back edge meets the wall near
        // size.y and the front edge hangs near size.y - 1.2. The negative angle is what lowers the
        // -z end.
        kit.Box({{x, size.y - 0.6f, -size.z * 0.5f}, {-slope, 0, 0}},
                {stripe, 0.12f, size.z + 0.3f}, 0.0f, cloth);
        // The valance: a short flap hanging from the front edge.
        kit.Box({{x, size.y - 1.45f, -size.z - 0.1f}}, {stripe, 0.5f, 0.08f}, 0.0f, cloth);
    }
    const Look wood = Colour(Palette::kWood, 0.3f);
    for (int post = 0; post < 4; ++post) {
        const float x = -size.x * 0.5f + 0.4f + (size.x - 0.8f) * static_cast<float>(post) / 3.0f;
        // The posts stop at size.y - 1.2, the height of the front edge they carry, so this figure
        // has to change along with the slope above.
        kit.Box({{x, (size.y - 1.2f) * 0.5f, -size.z}}, {0.25f, size.y - 1.2f, 0.25f}, 0.05f, wood);
    }
    kit.Box({{0, size.y - 1.25f, -size.z}}, {size.x, 0.2f, 0.25f}, 0.05f, wood);
    const glm::vec4 produce[] = {Palette::kStraw, Palette::kBad, Palette::kGood, Palette::kCream,
                                 Palette::kMachineOrange};
    for (int table = 0; table < 3; ++table) {
        const float x = -6.0f + 6.0f * static_cast<float>(table);
        // Each layer rests on the one below: the legs end at 0.84, the top spans 0.84 to 0.96, and
        // the crates stand from 0.96 to 1.36 with the produce heaped over their rim.
        kit.Box({{x, 0.9f, -size.z * 0.45f}}, {3.6f, 0.12f, 1.4f}, 0.03f, wood);
        for (const float lx : {-1.6f, 1.6f}) {
            kit.Box({{x + lx, 0.42f, -size.z * 0.45f}}, {0.12f, 0.84f, 1.2f}, 0.02f, wood);
        }
        // The colour index runs on from table to table and wraps at 5: the first table has 0, 1,
        // 2, the second 3, 4, 0 and the third 1, 2, 3, so no two tables look alike.
        for (int crate = 0; crate < 3; ++crate) {
            const float cx = x - 1.1f + 1.1f * static_cast<float>(crate);
            kit.Box({{cx, 1.16f, -size.z * 0.45f}}, {0.9f, 0.4f, 0.9f}, 0.04f,
                    Colour(Palette::kWood * 0.85f, 0.2f));
            kit.Ball({{cx, 1.38f, -size.z * 0.45f}, {}, {1.0f, 0.45f, 1.0f}}, 0.38f, 8,
                     Colour(produce[(table * 3 + crate) % 5], 0.2f));
        }
    }
    return kit.Build();
}

// A tall sign by the road, the market's picture on both faces, on two posts.
MeshRef MarketSignModel() {
    MeshKit kit;
    const Look wood = Colour(Palette::kWood, 0.3f);
    for (const float x : {-2.4f, 2.4f}) {
        kit.Box({{x, 2.3f, 0}}, {0.3f, 4.6f, 0.3f}, 0.06f, wood);
    }
    kit.Box({{0, 4.7f, 0}}, {5.6f, 0.3f, 0.5f}, 0.08f, Colour(Palette::kMachineRed, 0.1f));
    // This draws the board and the picture towards -z. The picture towards +z is added separately,
    // as Board draws on one face only.
    Board(kit, {0, 3.5f, 0}, Palette::kWood, CrateIcon);
    // The pictures are as deep as they are tall, so the same one reads from the other side.
    CrateIcon(kit, {0, 3.5f, kSignBoard.z * 0.5f + 0.05f});
    return kit.Build();
}

// One stretch of hedge on its ground, along x: a clipped, bevelled body of leaves with lumps
// of lighter and darker leaves along its top and sides, so the hedge is no flat wall.
MeshRef HedgeModel() {
    MeshKit kit;
    const glm::vec3 size = BuildingModels::kHedgeStretch;
    // The body takes the material's colour and fills the lower 80 percent of the height; the lumps
    // make up the rest.
    kit.Box({{0, size.y * 0.4f, 0}}, {size.x, size.y * 0.8f, size.z}, 0.25f, MeshKit::Paint(0.45f));
    constexpr int kLumps = 5;
    for (int i = 0; i < kLumps; ++i) {
        // The lumps sit in the middle of five equal parts: a stretch 10 long has them at -4, -2,
        // 0, 2 and 4. The end ones keep off the edge by half a step, so the spacing carries on
        // when stretches are laid end to end.
        const float x = -size.x * 0.5f + size.x * (static_cast<float>(i) + 0.5f) / kLumps;
        const glm::vec4 leaves = i % 2 == 0 ? Palette::kLeaves : Palette::kPine;
        // Each ball is turned 30 degrees further than the last, so the flat faces of these coarse
        // balls do not line up.
        kit.Ball(
            {{x, size.y * 0.78f, 0}, {0, 30.0f * static_cast<float>(i), 0}, {1.4f, 0.7f, 0.9f}},
            size.z * 0.6f, 6, Colour(leaves, 0.3f));
    }
    return kit.Build();
}

MeshRef WindmillModel() {
    MeshKit kit;
    kit.Cylinder({{0, 4.5f, 0}}, 0.9f, 0.55f, 9.0f, 8, Colour(Palette::kCream, 0.35f));
    // The cap starts at the tower's top, 9.0, and is wider than the 0.55 the tower has there, so
    // it overhangs.
    kit.Lathe({{0, 9.0f, 0}}, {{0.8f, 0.0f}, {0.75f, 0.4f}, {0.0f, 1.4f}}, 8,
              Colour(Palette::kRoofRed, 0.1f));
    kit.Box({{0, 1.0f, -0.78f}, {-5.0f, 0, 0}}, {0.9f, 1.8f, 0.1f}, 0.03f, Colour(Palette::kDoor));
    kit.Box({{0, 10.0f, -0.4f}}, {0.5f, 0.5f, 0.9f}, 0.08f, Colour(Palette::kDarkSteel, 0.0f));
    return kit.Build();
}

MeshRef WindmillRotorModel() {
    MeshKit kit;
    // The hub is at the mesh's origin with its axis along z, so turning the rotor's object about z
    // spins the blades in place. That is why it is a mesh apart from the tower.
    kit.Cylinder({{0, 0, 0}, {90.0f, 0, 0}}, 0.35f, 0.35f, 0.4f, 8,
                 Colour(Palette::kDarkSteel, 0.0f));
    for (int blade = 0; blade < 4; ++blade) {
        const float angle = 45.0f + 90.0f * static_cast<float>(blade);
        // A box is long in y, and a turn by `angle` about z points that axis at angle + 90. The
        // centres have to move out in this direction for the blade to start at the hub.
        const float a = glm::radians(angle + 90.0f);
        const glm::vec3 along{std::cos(a), std::sin(a), 0.0f};
        kit.Box({along * 1.9f, {0, 0, angle}}, {0.12f, 3.6f, 0.12f}, 0.02f,
                Colour(Palette::kWood, 0.0f));
        // The sail covers 0.8 to 3.6 from the hub, while its spar goes from 0.1 to 3.7, so bare
        // wood shows at both ends.
        kit.Box({along * 2.2f + glm::vec3(0, 0, -0.05f), {0, 0, angle}}, {0.7f, 2.8f, 0.06f}, 0.02f,
                Colour(Palette::kCream, 0.1f));
    }
    return kit.Build();
}

MeshRef LeafyTreeModel() {
    MeshKit kit;
    kit.Cylinder({{0, 1.5f, 0}}, 0.35f, 0.25f, 3.0f, 7, Colour(Palette::kTrunk, 0.3f));
    // Flattened to 0.85, the crown reaches down to about 2.73, below the trunk's top at 3.0, so
    // the two join. The smaller balls break up its round outline.
    kit.Ball({{0, 4.6f, 0}, {}, {1.0f, 0.85f, 1.0f}}, 2.2f, 8, Colour(Palette::kLeaves, 0.35f));
    kit.Ball({{1.2f, 3.9f, 0.5f}, {0, 40.0f, 0}}, 1.3f, 7, Colour(Palette::kLeavesLight, 0.3f));
    kit.Ball({{-1.0f, 4.2f, -0.8f}, {0, 20.0f, 0}}, 1.2f, 7, Colour(Palette::kLeavesLight, 0.3f));
    return kit.Build();
}

MeshRef PineModel() {
    MeshKit kit;
    kit.Cylinder({{0, 1.0f, 0}}, 0.3f, 0.2f, 2.0f, 6, Colour(Palette::kTrunk, 0.3f));
    for (int tier = 0; tier < 3; ++tier) {
        const float t = static_cast<float>(tier);
        // The tiers overlap as they shrink: the first spans 1.7 to 4.3, the second 3.45 to 5.75
        // and the third 5.2 to 7.2. The extra turn of 25 degrees keeps their edges from lining up.
        kit.Cylinder({{0, 3.0f + 1.6f * t, 0}, {0, 25.0f * t, 0}}, 2.2f - 0.55f * t, 0.1f,
                     2.6f - 0.3f * t, 7,
                     Colour(tier % 2 == 0 ? Palette::kPine : Palette::kLeaves, 0.45f));
    }
    return kit.Build();
}

MeshRef RoundTreeModel() {
    MeshKit kit;
    kit.Cylinder({{0, 1.2f, 0}}, 0.3f, 0.22f, 2.4f, 6, Colour(Palette::kTrunk, 0.3f));
    kit.Ball({{0, 4.0f, 0}, {}, {1.0f, 1.3f, 1.0f}}, 1.8f, 7, Colour(Palette::kLeavesLight, 0.4f));
    return kit.Build();
}
MeshRef CloudModel() {
    MeshKit kit;
    const Look white = Colour(Palette::kCloud, 0.15f);
    // Flattened balls that overlap round the origin; the mesh has no foot on the ground, so its
    // height in the sky comes from where it is placed.
    kit.Ball({{0, 0, 0}, {}, {1.6f, 0.7f, 1.0f}}, 6.0f, 8, white);
    kit.Ball({{6.0f, -1.0f, 1.0f}, {0, 30.0f, 0}, {1.3f, 0.6f, 1.0f}}, 4.5f, 7, white);
    kit.Ball({{-6.5f, -1.2f, -0.5f}, {0, 60.0f, 0}, {1.2f, 0.55f, 1.0f}}, 4.2f, 7, white);
    kit.Ball({{1.5f, 2.2f, 0.5f}, {0, 15.0f, 0}, {1.1f, 0.7f, 1.0f}}, 3.8f, 7, white);
    return kit.Build();
}

// One patch in each cell of a grid, jittered by a fixed sequence (a small linear congruential
// one) so every run lays the same grass; patches never overlap, so none flicker over another.
MeshRef GrassPatchesModel() {
    MeshKit kit;
    std::uint32_t seed = 12345u;
    const auto next = [&seed] {
        // Unsigned arithmetic wraps at 32 bits by rule, so the sequence is the same on every
        // platform.
        seed = seed * 1664525u + 1013904223u;
        // Drops the weak low bits and keeps 24, which a float holds exactly; dividing by 2^24
        // gives 0 up to just under 1.
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    // The grid fills a square of side 1 about the origin, so the ground it covers is set by the
    // scale it is placed with.
    const float cell = 1.0f / static_cast<float>(kGrassCells);
    for (int i = 0; i < kGrassCells * kGrassCells; ++i) {
        // The radius is 0.2 to 0.4 of a cell, always under half, so there is room left to move the
        // patch.
        const float size = cell * (0.2f + 0.2f * next());
        // The jitter uses only the room left over: a radius of 0.3 cells leaves 0.4, so the centre
        // moves at most 0.2 and the edge just reaches the cell's border. Values in braces are
        // worked out from left to right, so x always draws before z.
        const glm::vec3 at{(static_cast<float>(i % kGrassCells) + 0.5f) * cell - 0.5f +
                               (next() - 0.5f) * (cell - 2.0f * size),
                           0.0f,
                           (static_cast<float>(i / kGrassCells) + 0.5f) * cell - 0.5f +
                               (next() - 0.5f) * (cell - 2.0f * size)};
        std::vector<glm::vec2> outline;
        for (int corner = 0; corner < 7; ++corner) {
            const float a = glm::two_pi<float>() * static_cast<float>(corner) / 7.0f;
            // Each corner is 75 to 100 percent of the radius out and never beyond it, which the
            // rule about not overlapping depends on.
            const float r = size * (0.75f + 0.25f * next());
            outline.push_back({std::cos(a) * r, std::sin(a) * r});
        }
        const glm::vec4 colour = next() < 0.5f ? Palette::kGrassLight : Palette::kGrassDark;
        // The outline is drawn in x and y; a quarter turn about x lays it flat on the ground. With
        // a depth of 0 it is a sheet with no sides.
        kit.Extrude({at, {90.0f, 0, 0}}, outline, 0.0f, Colour(colour, 0.0f));
    }
    return kit.Build();
}
}  // namespace

// Width along the front, height of the walls and depth. PlanOf and SiloModel read their sizes from
// here, so a change reshapes the model; roofs, signs and yards reach beyond these figures.
glm::vec3 BuildingModels::SizeOf(Kind kind) {
    switch (kind) {
        case Kind::Bank:
            return {10.0f, 7.0f, 10.0f};
        case Kind::FarmShop:
            return {10.0f, 5.0f, 10.0f};
        case Kind::VehicleShop:
            return {30.0f, 8.0f, 14.0f};
        case Kind::Barn:
            return {16.0f, 8.0f, 12.0f};
        case Kind::Shed:
            return {12.0f, 6.0f, 10.0f};
        case Kind::Market:
            return {20.0f, 6.0f, 8.0f};
        case Kind::Dairy:
            return {12.0f, 6.0f, 10.0f};
        case Kind::Workshop:
            return {12.0f, 6.5f, 10.0f};
        case Kind::HenHouse:
            return {9.0f, 5.5f, 7.0f};
        case Kind::Silo:
            break;
    }
    return {5.0f, 12.0f, 5.0f};
}

const MeshRef& BuildingModels::Of(Kind kind) {
    // The first call builds all ten, whichever was asked for. The value of Kind is the index, so
    // the order here must be that of the enum, which the compiler does not check.
    static const MeshRef kinds[] = {BuildingOf(Kind::Bank),        BuildingOf(Kind::FarmShop),
                                    BuildingOf(Kind::VehicleShop), BuildingOf(Kind::Barn),
                                    BuildingOf(Kind::Shed),        BuildingOf(Kind::Market),
                                    BuildingOf(Kind::Silo),        BuildingOf(Kind::Dairy),
                                    BuildingOf(Kind::Workshop),    BuildingOf(Kind::HenHouse)};
    return kinds[static_cast<int>(kind)];
}

const MeshRef& BuildingModels::FuelPump() {
    // Made on the first call and kept until the program ends, so callers can hold the reference.
    // The accessors below work the same way.
    static const MeshRef mesh = FuelPumpModel();
    return mesh;
}

const MeshRef& BuildingModels::WashBay() {
    static const MeshRef mesh = WashBayModel();
    return mesh;
}

const MeshRef& BuildingModels::FuelCanopy() {
    static const MeshRef mesh = FuelCanopyModel();
    return mesh;
}

const MeshRef& BuildingModels::MarketAwning() {
    static const MeshRef mesh = MarketAwningModel();
    return mesh;
}

const MeshRef& BuildingModels::MarketSign() {
    static const MeshRef mesh = MarketSignModel();
    return mesh;
}

const MeshRef& BuildingModels::Hedge() {
    static const MeshRef mesh = HedgeModel();
    return mesh;
}

const MeshRef& BuildingModels::Windmill() {
    static const MeshRef mesh = WindmillModel();
    return mesh;
}

const MeshRef& BuildingModels::WindmillRotor() {
    static const MeshRef mesh = WindmillRotorModel();
    return mesh;
}

const MeshRef& BuildingModels::LeafyTree() {
    static const MeshRef mesh = LeafyTreeModel();
    return mesh;
}

const MeshRef& BuildingModels::Pine() {
    static const MeshRef mesh = PineModel();
    return mesh;
}

const MeshRef& BuildingModels::Cloud() {
    static const MeshRef mesh = CloudModel();
    return mesh;
}

const MeshRef& BuildingModels::GrassPatches() {
    static const MeshRef mesh = GrassPatchesModel();
    return mesh;
}

const MeshRef& BuildingModels::RoundTree() {
    static const MeshRef mesh = RoundTreeModel();
    return mesh;
}

}  // namespace fw
