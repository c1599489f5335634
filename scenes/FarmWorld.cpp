/*
 * Lays out the farm as scene objects: ground and roads, the yard with its animals, the fields with
 * their crops, and the trails of arrows between them. The layout functions work out points from a
 * mission or chore number, and the build functions put models, triggers and behaviours at those
 * points, so fields, entrances and routes agree. Building the fields and routes also stores
 * pointers to the hidden crops and routes in the GameController. Order matters in two places:
 * animals are placed by looking up buildings and pens by name, and a route's markers must exist
 * before other children join it.
 */
#include "scenes/FarmWorld.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "gameplay/FieldStage.h"
#include "gameplay/GameController.h"
#include "gameplay/GameplayOff.h"
#include "gameplay/PloughedField.h"
#include "gameplay/StopMachine.h"
#include "gameplay/TreeSway.h"
#include "gameplay/TriggerMachine.h"
#include "gameplay/checkpointfollower.h"
#include "gameplay/fieldway.h"
#include "gameplay/finaltrig.h"
#include "gameplay/whellRot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshKit.h"
#include "platform/render/Palette.h"
#include "scenes/AnimalKit.h"
#include "scenes/BuildingModels.h"
#include "scenes/Models.h"
#include "scenes/PlaceModels.h"
#include "scenes/WorldKit.h"

namespace fw {

namespace {
using Kind = BuildingModels::Kind;
constexpr float kFieldSpacing = 34.0f;
constexpr float kFieldRow = 62.0f;
constexpr float kMarkerSpacing = 6.0f;
// Tied to CropSpots, which lays out three columns of five with fixed steps. A sixteenth piece
// would open a fourth column 18 metres to the side of the field's centre.
constexpr int kCropPieces = 15;
constexpr glm::vec3 kGroundSize{600.0f, 1.0f, 600.0f};

// Field work: rows of checkpoints the machine drives along, one ground strip per row.
constexpr int kCheckpointRows = 5;
// Shared over five rows, 25 points give five to a row. The 34 of the cotton field give seven to a
// row, with six in the last.
constexpr int kCheckpoints = 25;
constexpr int kCottonCheckpoints = 34;
// Also the width of each ground strip, so the five strips meet edge to edge and cover 12.5 metres
// to either side of the field's centre.
constexpr float kRowSpacing = 5.0f;
constexpr float kRowMargin = 3.0f;  // metres between a row's ends and the field's edge
constexpr glm::vec3 kCheckpointTrigger{2.6f, 2.0f, 2.6f};
// Multiplied by the ripe piece's scale of 1.6, this gives a box 1.6 metres square and 1.92 high.
constexpr glm::vec3 kCropTrigger{1.0f, 1.2f, 1.0f};  // in the piece's scaled frame
// The long side lies across the direction of travel, because each marker is turned to its leg's
// heading. It reaches 4 metres to either side of the arrow, so a vehicle need not drive exactly
// over it.
constexpr glm::vec3 kMarkerTrigger{8.0f, 3.0f, 3.0f};
constexpr glm::vec3 kEntranceTrigger{10.0f, 3.0f, 3.0f};
constexpr float kEntranceGap = 2.0f;  // metres from the gate to the field's near edge
constexpr glm::vec3 kMachineHelpTrigger{7.0f, 3.0f, 7.0f};
// Multiplied component by component: x and z keep the field's own size and only the height grows.
constexpr glm::vec3 kFieldTriggerHeight{1.0f, 20.0f, 1.0f};  // scales the field's flat size
constexpr glm::vec3 kWindmillSpot{34.0f, 0.0f, 20.0f};
constexpr glm::vec3 kChuteAngles{20.0f, 0.0f, 0.0f};  // it settles from here to rest
// The silo stands by the field road with its sign towards it and its chute over the road's
// edge, where the trolley stops under the grain.
constexpr glm::vec3 kSiloBesideRoad{0.0f, 0.0f, -8.5f};
// Measured from the silo's foot. The 2.5 is half the silo's depth of 5, so the chute hangs from
// the face of the silo and not from its middle.
constexpr glm::vec3 kChuteAbove{0.0f, 6.8f, 2.5f};
// Buildings along the lane have their fronts this far back from its middle, doors towards it.
constexpr float kFrontBehindLane = 10.0f;
// Fenced places: the pasture by the west loop, the sheep's new pen north of the lane, the
// sheepfold by the field road and the wood by the east loop, each with its gate on its road and
// standing clear of it, so nothing blocks a trolley; the plucker's yard lies by the market road.
constexpr float kPlaceBesideRoad = 6.0f;  // from a road's middle to a place's front
constexpr float kStallsBeforePasture = 16.0f;
// The house's front stands 10 metres back from its door point, so 7 metres back puts the hens 3
// metres in front of it.
constexpr glm::vec3 kHensBeforeHouse{0.0f, 0.0f, -7.0f};
constexpr int kHens = 5;
constexpr int kPenSheep = 3;
constexpr int kFoldSheep = 4;
constexpr int kPastureCows = 3;
// Metres each animal wanders about its spot, inside its pen, paddock or the hen house's run.
constexpr float kSheepRange = 1.0f;
constexpr float kCowRange = 1.5f;
constexpr float kHenRange = 1.0f;
constexpr float kHenLook = 1.6f;  // drawn larger, to read from the chase camera
// The market's hall (its walls' centre) with its front to the road, the awning along that
// front, and the sign that names it beside the road.
constexpr glm::vec3 kMarketHall{0.0f, 3.0f, -8.0f};
constexpr glm::vec3 kMarketAwning{0.0f, 0.0f, -4.0f};
constexpr glm::vec3 kMarketSignSpot{9.0f, 0.0f, 6.0f};
constexpr float kYardEdge = -2.0f;  // the market road runs south from here
constexpr float kRoadWidth = 8.0f;
// Lowest of a stack of thin covers that must keep their order to stay visible: roads at 0.02, soil
// at 0.04, tyre tracks at 0.05, ploughed strips at 0.06 and the watered layer 0.01 above its
// strip.
constexpr float kRoadLift = 0.02f;  // above the grass, under the fields' soil
// A hedge closes the fields off at the back, a few metres past their far edge.
constexpr float kHedgeBehindField = 14.0f;
constexpr glm::vec3 kHedgeSize{190.0f, 1.4f, 1.2f};

const glm::vec4 kGrass{0.36f, 0.62f, 0.27f, 1.0f};
const glm::vec4 kSoil{0.55f, 0.40f, 0.25f, 1.0f};
const glm::vec4 kTrack{0.70f, 0.62f, 0.45f, 1.0f};
const glm::vec4 kBarnRed{0.70f, 0.18f, 0.14f, 1.0f};
const glm::vec4 kRoofGrey{0.35f, 0.33f, 0.32f, 1.0f};
const glm::vec4 kWhiteWood{0.92f, 0.90f, 0.85f, 1.0f};
const glm::vec4 kTrunk{0.42f, 0.28f, 0.16f, 1.0f};
const glm::vec4 kLeaves{0.20f, 0.48f, 0.20f, 1.0f};
const glm::vec4 kHedge{0.17f, 0.40f, 0.17f, 1.0f};
const glm::vec4 kMarkerYellow{1.0f, 0.85f, 0.10f, 1.0f};
const glm::vec3 kMarkerGlow{0.5f, 0.4f, 0.0f};
const glm::vec4 kPloughed{0.36f, 0.24f, 0.13f, 1.0f};
const glm::vec4 kWatered{0.24f, 0.20f, 0.16f, 1.0f};
const glm::vec4 kTracks{0.45f, 0.33f, 0.20f, 1.0f};
// A checkpoint is a chalk-light hoop on the soil: light against the mid-value field in any
// stage, open so the furrows show through, low enough to drive over without hiding the ground.
// In the checkpoint's frame, which is its trigger's size.
constexpr int kHoopBars = 12;
// The trigger is 2.6 metres wide, so in its frame this makes a hoop of about 1.56 metres radius.
constexpr float kHoopRadius = 0.6f;
// Twelve bars share a circle of about 3.77, or 0.314 each. A length of 0.34 makes neighbours
// overlap slightly, which closes the ring.
constexpr glm::vec3 kHoopBar{0.34f, 0.06f, 0.13f};
constexpr float kHoopBevel = 0.02f;
const glm::vec3 kHoopGlow{0.12f, 0.11f, 0.09f};

// The mesh is built on the first call and kept in a static, so all checkpoints of all fields share
// one mesh.
MeshRef CheckpointHoop() {
    static const MeshRef hoop = [] {
        MeshKit kit;
        for (int i = 0; i < kHoopBars; ++i) {
            const float angle = 360.0f * static_cast<float>(i) / static_cast<float>(kHoopBars);
            const float radians = glm::radians(angle);
            // Bar 3 of 12 has an angle of 90 degrees and lies at x = 0.6, z = 0. The same angle
            // turns the bar, so its long side follows the circle. Half the bar's height as y rests
            // it on the ground plane.
            const glm::vec3 at{std::sin(radians) * kHoopRadius, kHoopBar.y * 0.5f,
                               std::cos(radians) * kHoopRadius};
            kit.Box({at, {0.0f, angle, 0.0f}}, kHoopBar, kHoopBevel,
                    MeshKit::Color(Palette::kCream, 0.15f));
        }
        return kit.Build();
    }();
    return hoop;
}

// Where the rows of a field lie, across its width, about its centre.
float RowX(int row) {
    // Rows are numbered from the -x side: row 0 gives -10, row 2 gives 0 and row 4 gives 10.
    // Checkpoints and ground strips both use this, which keeps each line of checkpoints in the
    // middle of its strip.
    return (static_cast<float>(row) - (kCheckpointRows - 1) * 0.5f) * kRowSpacing;
}

// Young and ripe crop colours by mission: wheat, rice, sunflower, onions, cotton.
const std::array<glm::vec4, FarmWorld::kMissions> kYoungCrop{{{0.45f, 0.75f, 0.30f, 1.0f},
                                                              {0.40f, 0.80f, 0.40f, 1.0f},
                                                              {0.35f, 0.70f, 0.25f, 1.0f},
                                                              {0.45f, 0.70f, 0.35f, 1.0f},
                                                              {0.40f, 0.65f, 0.30f, 1.0f}}};
const std::array<glm::vec4, FarmWorld::kMissions> kRipeCrop{{{0.93f, 0.78f, 0.30f, 1.0f},
                                                             {0.85f, 0.80f, 0.45f, 1.0f},
                                                             {0.98f, 0.82f, 0.10f, 1.0f},
                                                             {0.80f, 0.50f, 0.60f, 1.0f},
                                                             {0.97f, 0.97f, 0.95f, 1.0f}}};
// Indexed by mission minus one, like the two colour tables above and the pointer tables in
// BuildFields. All of them must keep the same crop order, or a field would get another crop's
// name, colour or game pointer.
const std::array<const char*, FarmWorld::kMissions> kCropNames{"Wheat", "Rice", "Sunflower",
                                                               "Onions", "Cotton"};
}  // namespace

// Missions count from 1, and the third field is centred on x = 0. Mission 1 lies at x = -68 and
// mission 5 at x = 68, all in one row at z = 62.
glm::vec3 FarmWorld::FieldCentre(int mission) {
    return {(static_cast<float>(mission) - 3.0f) * kFieldSpacing, 0.0f, kFieldRow};
}

// A point just short of the field on the yard's side, level with its centre. BuildFieldWork relies
// on the same gap to centre a second trigger on the field, so the two must change together.
glm::vec3 FarmWorld::FieldEntrance(int mission) {
    return FieldCentre(mission) - glm::vec3(0.0f, 0.0f, kFieldSize.z * 0.5f + kEntranceGap);
}

// Gives the turning points up to and including the place where the chore loads. The starting point
// is left out because BuildRoutes puts it in front. The last point must be the loading place,
// since ChoreSpot returns it, so no case may return an empty list.
std::vector<glm::vec3> FarmWorld::ChoreLoadRoute(int chore) {
    const glm::vec3 lane{0.0f, 0.0f, kLaneZ};
    const glm::vec3 westEnd{-kLoopX, 0.0f, kLaneZ};
    const glm::vec3 eastEnd{kLoopX, 0.0f, kLaneZ};
    const glm::vec3 fieldRoad{0.0f, 0.0f, kFieldRoadZ};
    switch (chore) {
        case CampaignTable::kCowsChore:
            return {lane, westEnd, kPastureGate};
        case CampaignTable::kLogsChore:
            return {lane, eastEnd, kWoodPile};
        case CampaignTable::kGrainChore:
            return {fieldRoad, kSiloSpot};
        case CampaignTable::kSheepChore:
            return {fieldRoad, kSheepFold};
        case CampaignTable::kMilkChore:
            return {lane, kDairyDoor};
        case CampaignTable::kMilkHaulChore:
            return {lane, westEnd, kPastureGate};
        case CampaignTable::kEggChore:
            return {lane, kHenHouse};
        case CampaignTable::kFuelChore:
            return {lane, eastEnd, {kLoopX, 0.0f, kFieldRoadZ}, kFuelStation};
        case CampaignTable::kTyreChore:
            return {kMarketFront};
        case CampaignTable::kWashChore:
            // This chore starts from the tractor's spawn and not the trolley's, so the first point
            // keeps that spawn's x and the first leg runs straight onto the lane.
            return {{kTractorSpawn.x, 0.0f, kLaneZ},
                    westEnd,
                    {-kLoopX, 0.0f, kFieldRoadZ},
                    {kWashBay.x, 0.0f, kFieldRoadZ},
                    kWashBay};
        default:
            // An unknown chore still yields one point, which keeps the call to back() in ChoreSpot
            // valid.
            return {kTrolleySpawn};
    }
}

// Continues from where ChoreLoadRoute ends, without repeating that point, so the two lists can be
// joined end to end. The last point is where the load is dropped.
std::vector<glm::vec3> FarmWorld::ChoreDropRoute(int chore) {
    const glm::vec3 westEnd{-kLoopX, 0.0f, kLaneZ};
    const glm::vec3 barnCorner{kBarnDoor.x, 0.0f, kLaneZ};
    const glm::vec3 shedCorner{kShedDoor.x, 0.0f, kLaneZ};
    const glm::vec3 fieldRoad{0.0f, 0.0f, kFieldRoadZ};
    const glm::vec3 lane{0.0f, 0.0f, kLaneZ};
    switch (chore) {
        // The cows and the logs come home round the loop: the field road, the yard road, the lane.
        case CampaignTable::kCowsChore:
            return {{-kLoopX, 0.0f, kFieldRoadZ}, fieldRoad, lane, barnCorner, kBarnDoor};
        case CampaignTable::kLogsChore:
            return {{kLoopX, 0.0f, kFieldRoadZ}, fieldRoad, lane, shedCorner, kShedDoor};
        case CampaignTable::kGrainChore:
            return {fieldRoad, lane, kMarketFront};
        case CampaignTable::kSheepChore:
            return {{kLoopX, 0.0f, kFieldRoadZ}, {kLoopX, 0.0f, kLaneZ}, kSheepPen};
        // Turned round at the dairy, the trolley finds the lane again before it heads west.
        case CampaignTable::kMilkChore:
            return {lane, westEnd, kPastureGate};
        case CampaignTable::kMilkHaulChore:
            return {westEnd, kDairyDoor};
        case CampaignTable::kEggChore:
            return {kDairyDoor};
        case CampaignTable::kTyreChore:
            return {lane, kWorkshopDoor};
        default:
            // The fuel and wash chores come here: they carry nothing onward, so their route ends
            // at the spot itself.
            return {};
    }
}

glm::vec3 FarmWorld::ChoreSpot(int chore) {
    return ChoreLoadRoute(chore).back();
}

// Returns world positions in driving order, snaking up one row and down the next so that the
// vehicle turns at a row's end instead of driving back empty.
std::vector<glm::vec3> FarmWorld::CheckpointSpots(int mission) {
    const int count = mission == kMissions ? kCottonCheckpoints : kCheckpoints;
    // Rounds up, so that the points never need more rows than there are: 34 points give 38 / 5 =
    // 7, where rounding down to 6 would need a sixth row.
    const int perRow = (count + kCheckpointRows - 1) / kCheckpointRows;
    const float length = kFieldSize.z - 2.0f * kRowMargin;
    // Dividing by the gaps between points, not by the points, puts the first and last of a full
    // row exactly on the margins. It needs at least two points to a row.
    const float step = length / static_cast<float>(perRow - 1);
    std::vector<glm::vec3> spots;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // Odd rows run backwards. With five to a row, point 4 ends row 0 at place 4, and point 5
        // starts row 1 at place 4 too, directly beside it.
        const int along = row % 2 == 0 ? i % perRow : perRow - 1 - i % perRow;
        const float z = -length * 0.5f + step * static_cast<float>(along);
        spots.push_back(FieldCentre(mission) + glm::vec3(RowX(row), 0.0f, z));
    }
    return spots;
}

// World positions of the crop pieces, in the same snaking order as the checkpoints but on a
// coarser grid: columns at -9, 0 and 9 metres, with pieces from -14 to 14 along each.
std::vector<glm::vec3> FarmWorld::CropSpots(int mission) {
    std::vector<glm::vec3> spots;
    for (int p = 0; p < kCropPieces; ++p) {
        const int column = p / 5;
        // Piece 4 ends the first column at z = 14 and piece 5 begins the second at z = 14, while
        // piece 9 comes back to -14.
        const int along = column % 2 == 0 ? p % 5 : 4 - p % 5;
        spots.push_back(FieldCentre(mission) +
                        glm::vec3(-9.0f + 9.0f * static_cast<float>(column), 0.0f,
                                  -14.0f + 7.0f * static_cast<float>(along)));
    }
    return spots;
}

// Each road is a flat rectangle given by its centre and full size. The adjoining roads overlap at
// their ends to form the corners.
std::vector<FarmWorld::Road> FarmWorld::Roads() {
    // The loop roads are measured to their middles, so one road width is added to reach their
    // outer edges. The same addition on the loops' length carries them across the lane and the
    // field road.
    const float across = 2.0f * kLoopX + kRoadWidth;
    const float loopLength = kFieldRoadZ - kLaneZ + kRoadWidth;
    const float loopZ = (kFieldRoadZ + kLaneZ) * 0.5f;
    return {{"YardToFields", {0, 0, 22.0f}, {kRoadWidth, 1.0f, 44.0f}},
            {"AlongFields", {0, 0, kFieldRoadZ}, {across, 1.0f, 6.0f}},
            {"ToMarket",
             {0, 0, (kMarketSpot.z + kYardEdge) * 0.5f},
             {kRoadWidth, 1.0f, kYardEdge - kMarketSpot.z}},
            {"YardLane", {0, 0, kLaneZ}, {across, 1.0f, kRoadWidth}},
            {"WestLoop", {-kLoopX, 0, loopZ}, {kRoadWidth, 1.0f, loopLength}},
            {"EastLoop", {kLoopX, 0, loopZ}, {kRoadWidth, 1.0f, loopLength}},
            {"ToWashBay", {kWashBay.x, 0, kWashBay.z - 6.0f}, {6.0f, 1.0f, 14.0f}}};
}

void FarmWorld::BuildGround(Scene& scene) {
    WorldKit::Ground(scene, kGroundSize, kGrass);
    GameObject& track = WorldKit::Group(scene, "Track");
    const MaterialRef dirt = Material::Make("Track", kTrack);
    for (const Road& road : Roads()) {
        WorldKit::GroundCover(scene, track, road.name, dirt,
                              {road.centre + glm::vec3(0, kRoadLift, 0), road.size});
    }
}

// Buildings are given by the centre of their walls, so each y is half the height, as 4 for the
// barn's 8. The yard's buildings have to be in place before BuildHens and BuildPens run.
void FarmWorld::BuildYard(Scene& scene) {
    GameObject& yard = WorldKit::Group(scene, "Yard");
    const MaterialRef red = Material::Make("Barn red", kBarnRed);
    const MaterialRef roof = Material::Make("Roof", kRoofGrey);
    const MaterialRef white = Material::Make("White wood", kWhiteWood);
    // The barn's door looks across the yard (+x), the shed's back at it (-x).
    WorldKit::Building(scene, yard, "Barn", BuildingModels::Of(Kind::Barn),
                       {{-24.0f, 4.0f, -4.0f}, {12.0f, 8.0f, 16.0f}}, -90.0f);
    WorldKit::Building(scene, yard, "Shed", BuildingModels::Of(Kind::Shed),
                       {{24.0f, 3.0f, -4.0f}, {10.0f, 6.0f, 12.0f}}, 90.0f);
    WorldKit::Building(scene, yard, "Silo", BuildingModels::Of(Kind::Silo),
                       {kSiloSpot + kSiloBesideRoad + glm::vec3(0, 6.0f, 0), {5.0f, 12.0f, 5.0f}},
                       180.0f);
    // The dairy, the workshop and the hen house face the yard's lane from its south side.
    const std::pair<Kind, glm::vec3> lane[] = {
        {Kind::Dairy, kDairyDoor}, {Kind::Workshop, kWorkshopDoor}, {Kind::HenHouse, kHenHouse}};
    const char* const laneNames[] = {"Dairy", "Workshop", "HenHouse"};
    for (std::size_t i = 0; i < std::size(lane); ++i) {
        const auto& [kind, door] = lane[i];
        const glm::vec3 size = BuildingModels::SizeOf(kind);
        // Moves from the door point on the lane back to the building's centre: 10 metres to the
        // front wall, then half the depth. Buildings of different depths therefore keep their
        // fronts in one line.
        const glm::vec3 behind{0.0f, size.y * 0.5f, -kFrontBehindLane - size.z * 0.5f};
        WorldKit::Building(scene, yard, laneNames[i], BuildingModels::Of(kind),
                           {door + behind, size}, 180.0f);
    }
    // Must follow the loop above, because it finds the hen house by its name under the yard.
    BuildHens(scene, yard);
    BuildPens(scene, yard);
    GameObject& market = WorldKit::Group(scene, "Market", nullptr, kMarketSpot);
    WorldKit::Building(scene, market, "Hall", BuildingModels::Of(Kind::Market),
                       {kMarketHall, BuildingModels::SizeOf(Kind::Market)}, 180.0f);
    WorldKit::Model(scene, market, "Awning", BuildingModels::MarketAwning(), white,
                    {kMarketAwning, glm::vec3(1.0f), {0, 180.0f, 0}});
    WorldKit::Model(scene, market, "Sign", BuildingModels::MarketSign(), white,
                    {kMarketSignSpot, glm::vec3(1.0f), {0, 180.0f, 0}});
    // The silo's chute swings down to rest; the windmill turns all day.
    GameObject& chute =
        WorldKit::Group(scene, "SiloChute", nullptr, kSiloSpot + kSiloBesideRoad + kChuteAbove);
    chute.GetTransform().SetLocalEulerAngles(kChuteAngles);
    // The pipe is laid along z and shifted forward from the group's origin, so turning the group
    // swings the pipe about its end at the silo and not about its middle.
    WorldKit::Part(scene, chute, "Pipe", PrimitiveMesh::Cylinder, roof,
                   {{0, 0, 1.2f}, {0.5f, 2.4f, 0.5f}, {90.0f, 0.0f, 0.0f}});
    chute.AddComponent<StopMachine>();
    GameObject& mill = WorldKit::Group(scene, "Windmill", &yard, kWindmillSpot);
    WorldKit::Model(scene, mill, "Tower", BuildingModels::Windmill(), white, {});
    GameObject& rotor = WorldKit::Group(scene, "Rotor", &mill, {0.0f, 10.0f, -0.8f});
    rotor.AddComponent<whellRot>();
    WorldKit::Model(scene, rotor, "Blades", BuildingModels::WindmillRotor(), white, {});
    const MaterialRef trunk = Material::Make("Trunk", kTrunk);
    const MaterialRef leaves = Material::Make("Leaves", kLeaves);
    GameObject& trees = WorldKit::Group(scene, "Trees");
    trees.AddComponent<TreeSway>();
    // Two rows of twelve trees, one at each far edge of the farm. The x runs from -110 to 110 in
    // steps of 20, and tree 12 starts the second row at -110 again.
    for (int i = 0; i < 24; ++i) {
        const float x = -110.0f + 220.0f * static_cast<float>(i % 12) / 11.0f;
        const float z = i < 12 ? 100.0f : -100.0f;
        GameObject& tree = WorldKit::Group(scene, "Tree" + std::to_string(i), &trees, {x, 0, z});
        // Three kinds of tree in turn, each a little bigger or smaller and turned its own way.
        const MeshRef kinds[] = {BuildingModels::Pine(), BuildingModels::LeafyTree(),
                                 BuildingModels::RoundTree()};
        // The remainder steps through 0, 3, 2, 1, giving sizes 0.85, 1.15, 1.05 and 0.95. It
        // repeats every four trees while the kinds repeat every three, so the same pair returns
        // only after twelve.
        const float size = 0.85f + 0.1f * static_cast<float>((i * 7) % 4);
        WorldKit::Model(scene, tree, "Crown", kinds[i % 3], leaves,
                        {{}, glm::vec3(size), {0.0f, 37.0f * static_cast<float>(i), 0.0f}});
    }
}

// Sets each fenced place back from its gate point, then fills it with animals or trees as its
// children, so their positions are relative to the place and turn with it.
void FarmWorld::BuildPens(Scene& scene, GameObject& yard) {
    using Place = PlaceModels::Kind;
    struct Pen {
        const char* name;
        Place kind;
        glm::vec3 gate;  // where its road meets its gate
        float heading;   // its front faces the road
        float beside;    // from the road's middle to its front
    };
    // The pasture stands back behind the milking stalls at its gate.
    const Pen pens[] = {{"Pasture", Place::Pasture, kPastureGate, -90.0f, kStallsBeforePasture},
                        {"SheepPen", Place::SheepPen, kSheepPen, 0.0f, kPlaceBesideRoad},
                        {"SheepFold", Place::SheepFold, kSheepFold, 180.0f, kPlaceBesideRoad},
                        {"Wood", Place::Wood, kWoodPile, 90.0f, kPlaceBesideRoad}};
    const MaterialRef look = Material::Make("Place", Palette::kCream);
    for (const Pen& pen : pens) {
        const float a = glm::radians(pen.heading);
        // The direction the front faces for a given heading. A heading of 0 faces -z, and the
        // pasture's -90 faces +x, towards the yard from the west.
        const glm::vec3 front{-std::sin(a), 0.0f, -std::cos(a)};
        const float depth = PlaceModels::SizeOf(pen.kind).z;
        // Steps away from the road, against the facing direction, by the clear distance plus half
        // the place's depth. The pasture's centre thus lies 16 metres plus half its depth west of
        // its gate.
        const glm::vec3 centre = pen.gate - front * (pen.beside + depth * 0.5f);
        GameObject& place = WorldKit::Group(scene, pen.name, &yard, centre, pen.heading);
        WorldKit::Model(scene, place, "Look", PlaceModels::Of(pen.kind), look, {});
    }
    // Spreads the sheep in a line centred on the place, with a sine to break up the row. Three
    // sheep at 3.2 stand at x = -3.2, 0 and 3.2; four at 2.6 stand from -3.9 to 3.9. The place is
    // found by name and used unchecked, so it must have been built under the yard.
    const auto flock = [&](const char* where, int count, float spread) {
        GameObject& place = *yard.Find(where);
        for (int i = 0; i < count; ++i) {
            const float t = static_cast<float>(i);
            AnimalKit::Alive(scene, place, "Sheep" + std::to_string(i + 1),
                             AnimalKit::Animal::Sheep,
                             {{(t - 0.5f * static_cast<float>(count - 1)) * spread, 0,
                               1.5f * std::sin(t * 2.3f)},
                              40.0f + 75.0f * t,
                              kSheepRange},
                             look);
        }
    };
    flock("SheepPen", kPenSheep, 3.2f);
    flock("SheepFold", kFoldSheep, 2.6f);
    GameObject& pasture = *yard.Find("Pasture");
    const MaterialRef coat = Material::Make("Cow", Palette::kCowWhite);
    for (int i = 0; i < kPastureCows; ++i) {
        const float t = static_cast<float>(i);
        // The three cows stand on a slant, from x = -6, z = 3 to x = 5, z = -1, and each is turned
        // 60 degrees further than the one before.
        AnimalKit::Alive(scene, pasture, "Cow" + std::to_string(i + 1), AnimalKit::Animal::Cow,
                         {{-6.0f + 5.5f * t, 0, 3.0f - 2.0f * t}, 150.0f + 60.0f * t, kCowRange},
                         coat);
    }
    GameObject& wood = WorldKit::Group(scene, "Trees", yard.Find("Wood"));
    wood.AddComponent<TreeSway>();
    const MeshRef kinds[] = {BuildingModels::Pine(), BuildingModels::LeafyTree()};
    const glm::vec3 trees[] = {{-7.0f, 0, 4.0f}, {-2.0f, 0, 5.5f},  {3.5f, 0, 4.5f},
                               {7.5f, 0, 1.0f},  {-8.0f, 0, -1.0f}, {1.0f, 0, 1.0f}};
    const MaterialRef leaves = Material::Make("Leaves", kLeaves);
    for (std::size_t i = 0; i < std::size(trees); ++i) {
        WorldKit::Model(scene, wood, "Tree" + std::to_string(i), kinds[i % 2], leaves,
                        {trees[i],
                         glm::vec3(0.9f + 0.1f * static_cast<float>(i % 3)),
                         {0.0f, 50.0f * static_cast<float>(i), 0.0f}});
    }
    GameObject& plucker = WorldKit::Group(scene, "PluckerYard", nullptr, kPluckerYard);
    WorldKit::Model(scene, plucker, "Look", PlaceModels::Of(Place::PluckerYard), look, {});
}

// Needs the hen house to exist under the yard already. It takes the x from the house itself and
// the z from the door point, so the flock stays in front of the house if that point moves.
void FarmWorld::BuildHens(Scene& scene, GameObject& yard) {
    GameObject& house = *yard.Find("HenHouse");
    const glm::vec3 door = house.GetTransform().Position();
    const MaterialRef feathers = Material::Make("Hen", Palette::kHenWhite);
    GameObject& hens =
        WorldKit::Group(scene, "Hens", &yard, {door.x, 0.0f, kHenHouse.z + kHensBeforeHouse.z});
    for (int i = 0; i < kHens; ++i) {
        const float t = static_cast<float>(i);
        AnimalKit::Alive(scene, hens, "Hen" + std::to_string(i + 1), AnimalKit::Animal::Hen,
                         {{-4.0f + 2.0f * t, 0, 1.2f * std::cos(t * 1.9f)},
                          70.0f * t - 60.0f,
                          kHenRange,
                          kHenLook},
                         feathers);
    }
}

// Builds each field in its first look, bare soil. The later looks are made here as well but start
// switched off, and FieldStage and the GameController are given pointers to them. Nothing needs to
// be created during play, only shown or hidden.
void FarmWorld::BuildFields(Scene& scene, GameController& game) {
    const MaterialRef soil = Material::Make("Soil", kSoil);
    const MaterialRef tracks = Material::Make("Tracks", kTracks);
    const MaterialRef ploughed = Material::Make("Ploughed", kPloughed);
    const MaterialRef watered = Material::Make("Watered", kWatered);
    const float hedgeZ = kFieldRow + kFieldSize.z * 0.5f + kHedgeBehindField;
    const MaterialRef hedge = Material::Make("Hedge", kHedge);
    GameObject& edge = WorldKit::Group(scene, "FieldEdge");
    // The wall stops the vehicles; the stretches of hedge along it are what shows.
    WorldKit::Wall(scene, edge, "Hedge", hedge, {{0.0f, kHedgeSize.y * 0.5f, hedgeZ}, kHedgeSize})
        .GetComponent<MeshRenderer>()
        ->enabled = false;
    const float stretch = BuildingModels::kHedgeStretch.x;
    // Rounded down to whole stretches, laid from the -x end. The stretch length should divide 190,
    // or the wall would go on past the last piece of visible hedge.
    const int stretches = static_cast<int>(kHedgeSize.x / stretch);
    for (int i = 0; i < stretches; ++i) {
        const float x = -kHedgeSize.x * 0.5f + stretch * (static_cast<float>(i) + 0.5f);
        WorldKit::Model(scene, edge, "Stretch" + std::to_string(i), BuildingModels::Hedge(), hedge,
                        {{x, 0.0f, hedgeZ}});
    }
    // Addresses of the controller's own fields in mission order, so the loop below can fill each
    // one through the table. An entry must match the crop of the same place in kCropNames.
    std::array<GameObject**, kMissions> young{&game.smallCrops_Wheat, &game.smallCrops_Rice,
                                              &game.smallCrops_Sunflower, &game.smallCrops_Onions,
                                              &game.smallCrops_Cotton};
    std::array<GameObject**, kMissions> ripe{&game.harvestingWheat, &game.harvestingRice,
                                             &game.harvestingSunflower, &game.harvestingOnions,
                                             &game.harvestingCotton};
    for (int m = 1; m <= kMissions; ++m) {
        const auto i = static_cast<std::size_t>(m - 1);
        const std::string name = kCropNames[i];
        GameObject& field = WorldKit::Group(scene, name + "Field", nullptr, FieldCentre(m));
        field.SetTag("Field");
        // The first child is what a vehicle entering the field shows: its tyre tracks.
        WorldKit::GroundCover(scene, field, "TyreTracks", tracks,
                              {{0, 0.05f, 0}, {kFieldSize.x * 0.9f, 1.0f, 1.2f}})
            .Owner()
            .SetActive(false);
        WorldKit::GroundCover(scene, field, "Soil", soil, {{0, 0.04f, 0}, kFieldSize});
        BoxCollider& area = field.AddComponent<BoxCollider>();
        area.SetTrigger(true);
        area.SetSize(kFieldSize * kFieldTriggerHeight);
        // The stage gets all it works on here: the strips in row order, the ripe crop, and the
        // stubble pieces in the loop below.
        FieldStage& stage = field.AddComponent<FieldStage>();
        stage.mission = m;
        stage.strips = BuildGroundStrips(scene, field, m, ploughed, watered);
        stage.sownLook = Models::SownRows();
        GameObject& youngCrop = WorldKit::Group(scene, "SmallCrops" + name, &field);
        GameObject& ripeCrop = WorldKit::Group(scene, "Harvesting" + name, &field);
        GameObject& stubble = WorldKit::Group(scene, "Stubble", &field);
        stage.ripeCrop = &ripeCrop;
        const MaterialRef youngLook = Material::Make("Young " + name, kYoungCrop[i]);
        const MaterialRef ripeLook = Material::Make("Ripe " + name, kRipeCrop[i]);
        const std::vector<glm::vec3> spots = CropSpots(m);
        // Lifted onions leave their tops on the soil; a cut crop leaves its stubble.
        const MeshRef& leftLook =
            m == CampaignTable::kOnionMission ? Models::LiftedTops() : Models::Stubble();
        for (int p = 0; p < kCropPieces; ++p) {
            // CropSpots gives world positions, but the crops hang under a field that already
            // stands at its centre. Without the subtraction they would be offset twice.
            const glm::vec3 spot = spots[static_cast<std::size_t>(p)] - FieldCentre(m);
            WorldKit::Model(scene, youngCrop, "Crop" + std::to_string(p), Models::Sprouts(),
                            youngLook, {spot + glm::vec3(0, 0.4f, 0), {1.2f, 0.8f, 1.2f}});
            MeshRenderer& left =
                WorldKit::Model(scene, stubble, "Stubble" + std::to_string(p), leftLook, soil,
                                {spot + glm::vec3(0, 0.8f, 0), glm::vec3(1.6f)});
            left.castShadows = false;
            left.Owner().SetActive(false);
            // Pushed in the same order as the ripe pieces are created, so entry p is what remains
            // where crop piece p stood.
            stage.stubble.push_back(&left.Owner());
            MeshRenderer& piece =
                WorldKit::Model(scene, ripeCrop, "Crop" + std::to_string(p), Models::RipeCrop(m),
                                ripeLook, {spot + glm::vec3(0, 0.8f, 0), {1.6f, 1.6f, 1.6f}});
            piece.Owner().SetTag("Crop");
            BoxCollider& cut = piece.Owner().AddComponent<BoxCollider>();
            cut.SetTrigger(true);
            cut.SetSize(kCropTrigger);
        }
        // Both crops are hidden only as whole groups. Their pieces stay active, so switching on
        // the group brings up all fifteen at once, whereas each stubble piece is hidden by itself
        // and can appear singly.
        youngCrop.SetActive(false);
        ripeCrop.SetActive(false);
        *young[i] = &youngCrop;
        *ripe[i] = &ripeCrop;
    }
}

// Makes one strip of ground for each row of checkpoints and returns their renderers, with row n at
// index n. The pointers do not own the strips, which belong to the scene.
std::vector<MeshRenderer*> FarmWorld::BuildGroundStrips(Scene& scene, GameObject& field,
                                                        int mission, const MaterialRef& ploughed,
                                                        const MaterialRef& watered) {
    std::vector<MeshRenderer*> strips;
    for (int row = 0; row < kCheckpointRows; ++row) {
        MeshRenderer& strip =
            WorldKit::GroundCover(scene, field, "Strip" + std::to_string(row), ploughed,
                                  {{RowX(row), 0.06f, 0}, {kRowSpacing, 1.0f, kFieldSize.z}});
        // Only the drawing is off. The object stays active, so its trigger and PloughedField are
        // in place while the plain soil still shows.
        strip.enabled = false;
        strip.model = Models::Furrows();
        PloughedField& work = strip.Owner().AddComponent<PloughedField>();
        work.mission = mission;
        work.sownLook = Models::SownRows();
        BoxCollider& area = strip.Owner().AddComponent<BoxCollider>();
        area.SetTrigger(true);
        // In the strip's scaled frame, so 1 by 1 covers the whole strip, 5 metres wide and as long
        // as the field.
        area.SetSize({1.0f, 2.0f, 1.0f});
        WorldKit::GroundCover(scene, strip.Owner(), "Watered", watered, {{0, 0.01f, 0}})
            .Owner()
            .SetActive(false);
        strips.push_back(&strip);
    }
    return strips;
}

// Turns a bare trail of arrows into a mission route with its triggers, field entrance and
// checkpoints. Call it once, straight after Route, while the markers are the route's only
// children; anything else already there would be treated as a marker.
void FarmWorld::BuildFieldWork(Scene& scene, GameObject& route, int mission) {
    static const MaterialRef look = Material::Make("Checkpoint", Palette::kCream, kHoopGlow);
    // Route markers unfold one by one as they are driven over.
    const std::vector<GameObject*> markers = route.Children();
    for (std::size_t i = 0; i < markers.size(); ++i) {
        BoxCollider& box = markers[i]->AddComponent<BoxCollider>();
        box.SetTrigger(true);
        box.SetSize(kMarkerTrigger);
        // Markers lie at ground level, so the box is raised by half its height of 3 to stand on
        // the ground instead of being half buried.
        box.SetCenter({0.0f, kMarkerTrigger.y * 0.5f, 0.0f});
        // Links the markers into a chain in driving order. The last one gets null, which marks the
        // end of the trail.
        markers[i]->AddComponent<checkpointfollower>().Nextcheckpoint =
            i + 1 < markers.size() ? markers[i + 1] : nullptr;
        // Only the first marker starts active; the others wait for their turn in the chain.
        markers[i]->SetActive(i == 0);
    }
    GameObject& entrance = WorldKit::Trigger(scene, route, "FieldEntrance", "",
                                             FieldEntrance(mission), kEntranceTrigger);
    entrance.AddComponent<finaltrig>();
    // The field itself opens it too: the work starts wherever the vehicle comes onto the field,
    // so one driven in over its side is not left among rings that never count.
    BoxCollider& field = entrance.AddComponent<BoxCollider>();
    field.SetTrigger(true);
    field.SetSize({kFieldSize.x, kEntranceTrigger.y, kFieldSize.z});
    // Relative to the entrance, which lies one gap before the near edge. Adding the gap and half
    // the field's depth brings the box's centre onto the field's centre.
    field.SetCenter({0.0f, 0.0f, kEntranceGap + kFieldSize.z * 0.5f});
    GameObject& checkpoints = WorldKit::Group(scene, "Checkpoints", &route);
    const std::vector<glm::vec3> spots = CheckpointSpots(mission);
    for (std::size_t i = 0; i < spots.size(); ++i) {
        GameObject& point = WorldKit::Trigger(scene, checkpoints, "CheckPoint" + std::to_string(i),
                                              "CheckPoint", spots[i], kCheckpointTrigger);
        // Clear of the furrows' ridges, so the ring never sinks into them.
        WorldKit::Model(scene, point, "Ring", CheckpointHoop(), look, {{0, 0.1f, 0}}).castShadows =
            false;
    }
}

// Lays arrows along the path and returns the route hidden, for the caller to store. The path's
// world points serve as local ones because neither the route nor its parent is moved from the
// origin. A path of fewer than two points gives an empty route.
GameObject& FarmWorld::Route(Scene& scene, GameObject& parent, const std::string& name,
                             const std::vector<glm::vec3>& path) {
    static const MaterialRef marker = Material::Make("Marker", kMarkerYellow, kMarkerGlow);
    GameObject& route = WorldKit::Group(scene, name, &parent);
    int count = 0;
    for (std::size_t leg = 0; leg + 1 < path.size(); ++leg) {
        const glm::vec3 from = path[leg];
        const glm::vec3 to = path[leg + 1];
        const float length = glm::distance(from, to);
        // The angle is measured from +z, hence x before z in atan2: a leg towards +x gives 90
        // degrees and one towards -z gives 180.
        const float heading = glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
        // Each leg starts anew at its own first point, so each corner gets an arrow already turned
        // to the next leg. A leg of 14 metres has arrows at 0, 6 and 12. The path's last point
        // gets none, and a leg of no length is skipped before the division by its length.
        for (float d = 0.0f; d < length; d += kMarkerSpacing) {
            const glm::vec3 at = from + (to - from) * (d / length);
            GameObject& arrow = WorldKit::Group(scene, "Marker" + std::to_string(count++), &route,
                                                at + glm::vec3(0, 0.06f, 0), heading);
            WorldKit::Part(scene, arrow, "Arrow", PrimitiveMesh::Cone, marker,
                           {{0, 0.1f, 0}, {1.2f, 1.6f, 0.2f}, {90.0f, 0.0f, 0.0f}});
        }
    }
    route.SetActive(false);
    return route;
}

// A straight trail from the tractor's spawn to a machine waiting to be hitched. Unlike a mission's
// markers, these are all active from the start and are not linked. The help trigger is added after
// the loop so that it is not taken for a marker.
GameObject& FarmWorld::MachineRoute(Scene& scene, GameObject& parent, const std::string& name,
                                    glm::vec3 machine) {
    GameObject& route = Route(scene, parent, name, {kTractorSpawn, machine});
    for (GameObject* marker : route.Children()) {
        BoxCollider& box = marker->AddComponent<BoxCollider>();
        box.SetTrigger(true);
        box.SetSize(kMarkerTrigger);
        box.SetCenter({0.0f, kMarkerTrigger.y * 0.5f, 0.0f});
        marker->AddComponent<fieldway>();
    }
    // Driving stops at the machine for its help; the help's close puts play back on. The stop
    // comes first: the help hides the trigger, and a hidden trigger tells no one else.
    GameObject& help =
        WorldKit::Trigger(scene, route, "MachineHelp", "", machine, kMachineHelpTrigger);
    help.AddComponent<GameplayOff>();
    help.AddComponent<TriggerMachine>();
    return route;
}

// Builds all routes hidden and stores each in its GameController field. Machine routes, mission
// routes, selling routes and chore routes share one parent, which stays active, so each can be
// shown alone.
void FarmWorld::BuildRoutes(Scene& scene, GameController& game) {
    GameObject& routes = WorldKit::Group(scene, "Routes");
    const glm::vec3 yardExit{0.0f, 0.0f, 8.0f};
    game.plough_Waypoints = &MachineRoute(scene, routes, "PloughWaypoints", kPloughSpot);
    game.seeder_Waypoints = &MachineRoute(scene, routes, "SeederWaypoints", kSeederSpot);
    game.canon_Waypoints = &MachineRoute(scene, routes, "CanonWaypoints", kWaterTankSpot);
    game.sprayer_Waypoints = &MachineRoute(scene, routes, "SprayerWaypoints", kSprayerSpot);
    std::array<GameObject**, kMissions> missionRoutes{
        &game.mission1_waypoints, &game.mission2_waypoints, &game.mission3_waypoints,
        &game.mission4_waypoints, &game.mission5_waypoints};
    std::array<GameObject**, kMissions> sellRoutes{
        &game.mission1_SellCropWaypoints, &game.mission2_SellCropWaypoints,
        &game.mission3_SellCropWaypoints, &game.mission4_SellCropWaypoints,
        &game.mission5_SellCropWaypoints};
    for (int m = 1; m <= kMissions; ++m) {
        const auto i = static_cast<std::size_t>(m - 1);
        const glm::vec3 entrance = FieldEntrance(m);
        // The route goes up the yard road to z = 40, turns sideways to the field's x, then heads
        // in. For mission 3 that x is 0, so the bend equals the point before it and Route adds no
        // arrows for that leg.
        const glm::vec3 bend{entrance.x, 0.0f, 40.0f};
        *missionRoutes[i] = &Route(scene, routes, "Mission" + std::to_string(m) + "Waypoints",
                                   {yardExit, {0, 0, 40.0f}, bend, entrance});
        BuildFieldWork(scene, **missionRoutes[i], m);
        *sellRoutes[i] = &Route(scene, routes, "Mission" + std::to_string(m) + "SellCropWaypoints",
                                {entrance, bend, {0, 0, 40.0f}, kMarketSpot});
    }
    std::array<GameObject**, kChores> choreRoutes{
        &game.FC1_waypoints, &game.FC2_waypoints, &game.FC3_waypoints, &game.FC4_waypoints,
        &game.FC5_waypoints, &game.FC6_waypoints, &game.FC7_waypoints, &game.FC8_waypoints,
        &game.FC9_waypoints, &game.FC10_waypoints};
    // Joins start, loading route and drop route into one trail. The tyre chore, for example, runs
    // from the trolley's spawn to the market front, then by the lane to the workshop door.
    for (int c = 1; c <= kChores; ++c) {
        std::vector<glm::vec3> path = ChoreLoadRoute(c);
        const std::vector<glm::vec3> drop = ChoreDropRoute(c);
        // Must agree with ChoreLoadRoute, whose first point for the wash chore is worked out from
        // the tractor's spawn.
        path.insert(path.begin(), c == CampaignTable::kWashChore ? kTractorSpawn : kTrolleySpawn);
        path.insert(path.end(), drop.begin(), drop.end());
        *choreRoutes[static_cast<std::size_t>(c - 1)] =
            &Route(scene, routes, "FC" + std::to_string(c) + "Waypoints", path);
    }
}

}  // namespace fw
