#include <cmath>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

#include "chores/ChoreFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Palette.h"
#include "scenes/FarmWorld.h"
#include "scenes/HaulingSetUp.h"
#include "scenes/Models.h"
#include "scenes/WorldKit.h"
#include "state/CampaignTable.h"

namespace fw {
namespace {

using HaulingTest = ChoreFixture;

// Metres from a building's or place's middle that still count as at its door or gate.
constexpr float kNextToThePlace = 25.0f;

// Metres from which a sign's picture still reads from the cab.
constexpr float kReadable = 30.0f;
// A sign faces a spot when the spot lies within this angle of the way its board looks.
constexpr float kFacingDegrees = 70.0f;

// How far the nearest sign board of a model lies from a spot it faces (a large number when
// none faces it). A board is the sign colour's faces that look along the model's front (-z),
// as every sign of the kit is built, so a board's hidden back never counts.
float SignDistance(const GameObject& look, glm::vec3 spot) {
    const Transform& pose = look.GetTransform();
    float nearest = 1e9f;
    for (const Mesh::Vertex& v : look.GetComponent<MeshRenderer>()->model->Vertices()) {
        if (glm::distance(glm::vec3(v.color), glm::vec3(Palette::kSign)) > 1e-3f ||
            v.normal.z > -0.99f) {
            continue;
        }
        const glm::vec3 at = pose.TransformPoint(v.position);
        const glm::vec3 facing = pose.TransformPoint(v.position + v.normal) - at;
        const glm::vec2 way{spot.x - at.x, spot.z - at.z};
        const float distance = glm::length(way);
        if (glm::dot(glm::normalize(glm::vec2(facing.x, facing.z)), way) >=
            distance * std::cos(glm::radians(kFacingDegrees))) {
            nearest = std::min(nearest, distance);
        }
    }
    return nearest;
}

const char* const kClock = "Canvas/GameplayPanel/TimerStartPanel/TimerPanel/TimerText";

float Heading(const Transform& pose) {
    const glm::vec3 forward = pose.Forward();
    return glm::degrees(std::atan2(forward.x, forward.z));
}

// Steps whole frames until seconds have passed since the contact frame.
void StepTo(HeadlessGame& game, float& elapsed, float seconds) {
    while (elapsed + 1.0f / 128.0f < seconds) {
        game.Step(1, 1.0f / 64.0f);
        elapsed += 1.0f / 64.0f;
    }
}

TEST_F(HaulingTest, SellingTheCropLoadsAtTheFieldAndUnloadsAtTheMarket) {
    Play({{"Mission", 3}, {"Level", 7}});
    tractorCon& hauling = Hauling();
    EXPECT_FALSE(hauling.dropCropPoint->ActiveInHierarchy());
    ASSERT_TRUE(DriveIntoContact(FarmWorld::FieldEntrance(3)));
    EXPECT_TRUE(game.IsActive("Canvas/ScreenFade"));
    const glm::vec3 reached = TrolleyPose().Position();
    const float heading = Heading(TrolleyPose());
    float t = 0.0f;
    StepTo(game, t, 0.25f);
    EXPECT_NEAR(Darkness(), 0.5f, 0.05f);
    StepTo(game, t, 0.55f);
    EXPECT_FALSE(hauling.sunflowerLoaded->ActiveSelf());
    EXPECT_FALSE(Frozen());
    // Seen on the frame the load appears, before the vehicle settles back onto the ground.
    while (!hauling.sunflowerLoaded->ActiveSelf() && t < 1.0f) {
        StepTo(game, t, t + 1.0f / 64.0f);
    }
    EXPECT_NEAR(t, 0.6f, 1.0f / 64.0f);
    // The load and the turn-round happen behind a black screen.
    EXPECT_EQ(Darkness(), 1.0f);
    EXPECT_TRUE(hauling.sunflowerLoaded->ActiveInHierarchy());
    EXPECT_NEAR(TrolleyPose().Position().y, reached.y + 0.4f, 1e-4f);
    EXPECT_NEAR(std::abs(std::remainder(Heading(TrolleyPose()) - heading, 360.0f)), 180.0f, 1e-2f);
    EXPECT_FALSE(hauling.sunflowerToLoad->ActiveSelf());
    EXPECT_FALSE(hauling.wheatLoaded->ActiveSelf());
    EXPECT_TRUE(hauling.dropCropPoint->ActiveInHierarchy());

    StepTo(game, t, 1.25f);
    EXPECT_FALSE(game.IsActive("Canvas/ScreenFade"));

    ASSERT_TRUE(DriveIntoContact(FarmWorld::kMarketSpot));
    EXPECT_EQ(Stored("37Completed"), 37);
    EXPECT_FALSE(game.IsActive("Canvas/GameplayPanel"));
    EXPECT_FALSE(hauling.dropCropPoint->ActiveSelf());
    const float clock = controller->timeCounter;
    t = 0.0f;
    StepTo(game, t, 0.45f);
    EXPECT_FALSE(game.IsActive("CropDropCamera"));
    StepTo(game, t, 0.55f);
    EXPECT_TRUE(game.IsActive("CropDropCamera"));
    EXPECT_TRUE(hauling.fakeTT_SellSunflower->ActiveSelf());
    EXPECT_FALSE(hauling.fakeTT_SellRice->ActiveSelf());
    EXPECT_FALSE(game.IsActive("ChaseCamera"));
    EXPECT_FALSE(game.IsActive("Canvas/GameplayPanel/PauseButton"));
    StepTo(game, t, 10.45f);
    EXPECT_FALSE(game.IsActive("Canvas/ObjectiveCompletePanel"));
    StepTo(game, t, 10.55f);
    EXPECT_TRUE(game.IsActive("Canvas/ObjectiveCompletePanel"));
    EXPECT_FALSE(game.IsActive("CropDropCamera"));
    EXPECT_TRUE(Frozen());
    EXPECT_EQ(Stored("37Completed"), 37);
    // The sale ended the play: its clock stood still from the drop on.
    EXPECT_EQ(controller->timeCounter, clock);
}

// Each crop rides to the market as a heap of its own look and colour that lies inside the
// trolley's bed: between its sides and ends and on its floor.
TEST_F(HaulingTest, EachCropRidesHeapedInsideTheTrolleysBed) {
    constexpr float kHalfWidth = 1.1f;    // the trailer's sides, inside, from its middle
    constexpr float kHalfLength = 1.75f;  // its front and its tailgate
    constexpr float kFloor = 1.3f;
    constexpr float kSlack = 0.01f;
    Play({{"Mission", 1}, {"Level", 7}});
    tractorCon& hauling = Hauling();
    const GameObject* loads[] = {hauling.wheatLoaded, hauling.riceLoaded, hauling.sunflowerLoaded,
                                 hauling.onionsLoaded, hauling.cottonLoaded};
    const Transform& trailer = game.Find("RealTrolley/Trailer")->GetTransform();
    for (int mission = 1; mission <= FarmWorld::kMissions; ++mission) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        const auto& heap = *loads[mission - 1]->Find("Heap")->GetComponent<MeshRenderer>();
        const bool onions = mission == CampaignTable::kOnionMission;
        EXPECT_EQ(heap.model, onions ? Models::OnionHeap() : Models::GrainHeap());
        EXPECT_EQ(heap.SharedMaterial()->color, HaulingSetUp::CropColour(mission));
        const Transform& pose = heap.Owner().GetTransform();
        for (const Mesh::Vertex& v : heap.model->Vertices()) {
            const glm::vec3 at = trailer.InverseTransformPoint(pose.TransformPoint(v.position));
            ASSERT_LE(std::abs(at.x), kHalfWidth + kSlack);
            ASSERT_LE(std::abs(at.z), kHalfLength + kSlack);
            ASSERT_GE(at.y, kFloor - kSlack);
        }
    }
}

struct ChoreHaul {
    int chore;
    GameObject* tractorCon::*waiting;
    GameObject* tractorCon::*carried;
    float panelAfter;  // seconds after the drop contact
};

class ChoreHaulTest : public ChoreFixture, public ::testing::WithParamInterface<ChoreHaul> {};

// Drive out to the load, then back to the drop place in reverse.
TEST_P(ChoreHaulTest, LoadsAtTheLoaderAndCompletesAtTheDropPlaceOnTime) {
    const ChoreHaul c = GetParam();
    Play({{"Mission", (c.chore + 1) / 2}, {"Level", 5}, {"FC", c.chore}});
    tractorCon& hauling = Hauling();
    GameObject* drop = hauling.choreDropPoints[static_cast<std::size_t>(c.chore - 1)];
    EXPECT_FALSE(drop->ActiveSelf());
    ASSERT_TRUE(DriveToLoader(c.chore));
    float t = 0.0f;
    StepTo(game, t, 0.45f);
    EXPECT_FALSE((hauling.*c.carried)->ActiveSelf());
    StepTo(game, t, 0.55f);
    EXPECT_TRUE((hauling.*c.carried)->ActiveInHierarchy());
    EXPECT_FALSE((hauling.*c.waiting)->ActiveSelf());
    EXPECT_TRUE(drop->ActiveSelf());
    EXPECT_FALSE(Has("FC" + std::to_string(c.chore) + "Completed"));

    ASSERT_TRUE(DriveToDrop(c.chore));
    EXPECT_FALSE(game.IsActive("Canvas/GameplayPanel"));
    const float clock = controller->timeCounter;
    t = 0.0f;
    StepTo(game, t, c.panelAfter - 0.05f);
    EXPECT_FALSE(game.IsActive("Canvas/ObjectiveCompletePanel"));
    StepTo(game, t, c.panelAfter + 0.05f);
    EXPECT_TRUE(game.IsActive("Canvas/ObjectiveCompletePanel"));
    EXPECT_EQ(Stored("FC" + std::to_string(c.chore) + "Completed"), c.chore);
    EXPECT_FALSE(game.IsActive("ChaseCamera"));
    StepTo(game, t, c.panelAfter + 2.0f);
    EXPECT_EQ(controller->timeCounter, clock);
    // The drop switched play off for good: the trolley stays where it set the load down.
    EXPECT_TRUE(Frozen());
}

INSTANTIATE_TEST_SUITE_P(DropTable, ChoreHaulTest,
                         ::testing::Values(ChoreHaul{1, &tractorCon::cowsToLoad,
                                                     &tractorCon::cowsLoaded, 3.5f},
                                           ChoreHaul{6, &tractorCon::milkContainerFullToLoad,
                                                     &tractorCon::milkContainerFullLoaded, 0.5f}));

TEST_F(HaulingTest, TheGrainSiloFillsTheTrolleyBehindItsOwnViewAndTurnsItForHome) {
    Play({{"Mission", 2}, {"Level", 5}, {"FC", 3}});
    tractorCon& hauling = Hauling();
    ASSERT_TRUE(DriveToLoader(3));
    float t = 0.0f;
    StepTo(game, t, 0.55f);
    EXPECT_TRUE(game.IsActive("GrainCamera"));
    EXPECT_TRUE(hauling.particlesGrains->ActiveInHierarchy());
    EXPECT_TRUE(hauling.grainsToLoad->ActiveInHierarchy());
    EXPECT_FALSE(game.IsActive("ChaseCamera"));
    EXPECT_FALSE(game.IsActive("Canvas/GameplayPanel"));
    StepTo(game, t, 10.45f);
    EXPECT_TRUE(game.IsActive("GrainCamera"));
    StepTo(game, t, 10.55f);
    EXPECT_TRUE(game.IsActive("Canvas/ScreenFade"));
    EXPECT_FALSE(hauling.grainsLoaded->ActiveSelf());
    StepTo(game, t, 11.05f);
    EXPECT_EQ(Darkness(), 1.0f);
    EXPECT_TRUE(hauling.grainsLoaded->ActiveInHierarchy());
    EXPECT_FALSE(game.IsActive("GrainCamera"));
    EXPECT_FALSE(hauling.fakeTT_SellGrains->ActiveSelf());
    EXPECT_TRUE(game.IsActive("ChaseCamera"));
    EXPECT_TRUE(game.IsActive("Canvas/GameplayPanel/PauseButton"));
    EXPECT_NEAR(std::remainder(Heading(TrolleyPose()) - 335.0f, 360.0f), 0.0f, 1e-2f);
    EXPECT_TRUE(hauling.choreDropPoints[2]->ActiveSelf());
}

TEST_F(HaulingTest, TheGrainSiloLoadsOnce) {
    Play({{"Mission", 2}, {"Level", 5}, {"FC", 3}});
    const glm::vec3 silo = HaulingSetUp::ChoreLoaderSpot(3);
    ASSERT_TRUE(DriveToLoader(3));
    game.StepSeconds(11.2f);
    ASSERT_TRUE(Hauling().grainsLoaded->ActiveInHierarchy());
    const auto near = [this, silo] { return glm::distance(TrolleyPose().Position(), silo) < 2.0f; };
    ASSERT_TRUE(DriveUntil(silo, false, near));
    game.StepSeconds(1.0f);
    EXPECT_FALSE(game.IsActive("GrainCamera"));
    EXPECT_TRUE(game.IsActive("Canvas/GameplayPanel/PauseButton"));
    EXPECT_FALSE(Frozen());
}

TEST_F(HaulingTest, ALoadDroppedInTheClocksLastHalfSecondCompletesTheChore) {
    Play({{"Mission", 1}, {"Level", 5}, {"FC", 1}});
    ASSERT_TRUE(DriveToLoader(1));
    while (controls.Text(kClock) != "00:01") {
        game.Step();
    }
    game.StepSeconds(0.6f);
    // The trolley rolls into the drop place with 0.4 seconds left on the clock.
    Transform& trolley = TrolleyPose();
    const glm::vec3 drop = HaulingSetUp::ChoreDropSpot(1);
    trolley.SetPosition({drop.x, trolley.Position().y, drop.z});
    game.Step();
    ASSERT_TRUE(Frozen());
    game.StepSeconds(4.0f);
    EXPECT_FALSE(game.IsActive("Canvas/RevivePanel"));
    EXPECT_TRUE(game.IsActive("Canvas/ObjectiveCompletePanel"));
    EXPECT_EQ(Stored("FC1Completed"), 1);
    EXPECT_EQ(controls.Text(kClock), "00:01");
}

TEST_F(HaulingTest, RouteMarkersAreCollectedAndFieldCheckpointsLeftAlone) {
    Play({{"Mission", 3}, {"Level", 7}});
    GameObject& route = *controller->mission3_SellCropWaypoints;
    GameObject* passed = route.Find("Marker1");
    ASSERT_NE(passed, nullptr);
    ASSERT_TRUE(passed->CompareTag("checkpoint"));
    // A field checkpoint standing on the way is not the trolley's to collect.
    GameObject& checkpoint =
        WorldKit::Trigger(game.GetEngine().ActiveScene(), *game.Find("SunflowerField"), "Probe",
                          "CheckPoint", {0, 1.0f, -32.0f}, {4.0f, 2.0f, 2.0f});
    ASSERT_TRUE(DriveUntil(passed->GetTransform().Position(), false,
                           [&] { return !passed->ActiveSelf(); }));
    EXPECT_TRUE(checkpoint.ActiveSelf());
}

// Every chore's vehicle starts pointing down its first road, so no play opens with a U-turn:
// the wash's tractor and the trolley alike, whichever way their roads leave the yard.
TEST_F(HaulingTest, EveryChoreStartsFacingAlongItsRoute) {
    constexpr float kAlongTheRoad = 10.0f;  // degrees
    for (int chore = 1; chore <= FarmWorld::kChores; ++chore) {
        vehicle = chore == CampaignTable::kWashChore ? "RealTractor" : kTrolley;
        Play({{"Mission", (chore + 1) / 2}, {"Level", 5}, {"FC", chore}});
        game.Step(4, kFrame);
        const glm::vec3 start = TrolleyPose().Position();
        const glm::vec3 way = FarmWorld::ChoreLoadRoute(chore).front() - start;
        const float road = glm::degrees(std::atan2(way.x, way.z));
        EXPECT_LT(std::abs(std::remainder(Heading(TrolleyPose()) - road, 360.0f)), kAlongTheRoad)
            << "chore " << chore;
    }
}

// Where each hauling play loads and drops is the place its objective names: of all the farm's
// named places, that one is the nearest, a few strides away. And that place is built with a
// model of its own (no two places share one) and a sign that faces the spot the trolley stops
// at, near enough to read. The cows are milked in stalls at the pasture's gate.
TEST_F(HaulingTest, EveryHaulLoadsAndDropsAtThePlacesItsObjectiveNames) {
    Play({{"Mission", 1}, {"Level", 5}, {"FC", 1}});
    tractorCon& hauling = Hauling();
    struct Place {
        const char* path;
        const char* look;  // its model, or null for a field, which its crop names
    };
    const std::vector<Place> places{{"Yard/Barn", "Yard/BarnLook"},
                                    {"Yard/Shed", "Yard/ShedLook"},
                                    {"Market", "Market/HallLook"},
                                    {"Yard/Silo", "Yard/SiloLook"},
                                    {"Yard/Pasture", "Yard/Pasture/Look"},
                                    {"Yard/Wood", "Yard/Wood/Look"},
                                    {"Yard/SheepPen", "Yard/SheepPen/Look"},
                                    {"Yard/SheepFold", "Yard/SheepFold/Look"},
                                    {"Yard/Dairy", "Yard/DairyLook"},
                                    {"Yard/Workshop", "Yard/WorkshopLook"},
                                    {"Yard/HenHouse", "Yard/HenHouseLook"},
                                    {"PluckerYard", "PluckerYard/Look"},
                                    {"WheatField", nullptr},
                                    {"RiceField", nullptr},
                                    {"SunflowerField", nullptr},
                                    {"OnionsField", nullptr},
                                    {"CottonField", nullptr}};
    const auto drop = [&](int chore) {
        return hauling.choreDropPoints[static_cast<std::size_t>(chore - 1)];
    };
    struct Case {
        const char* what;
        GameObject* at;
        const char* place;
        glm::vec3 seenFrom{0.0f};  // where its sign is read from, if not from the spot itself
    };
    // The onion harvest's tractor starts facing the fields; its sign is read from behind it.
    const glm::vec3 behindTheTractor{0.0f, 0.0f, -18.0f};
    const Case cases[] = {
        {"cows waiting", hauling.cowsToLoad, "Yard/Pasture"},
        {"cows dropped", drop(1), "Yard/Barn"},
        {"logs waiting", hauling.logsToLoad, "Yard/Wood"},
        {"logs dropped", drop(2), "Yard/Shed"},
        {"grain loaded", game.Find("Routes/FC3Waypoints/GrainLoader"), "Yard/Silo"},
        {"grain dropped", drop(3), "Market"},
        {"sheep waiting", hauling.sheepsToLoad, "Yard/SheepFold"},
        {"sheep dropped", drop(4), "Yard/SheepPen"},
        {"empty cans waiting", hauling.milkContainerEmptyToLoad, "Yard/Dairy"},
        {"empty cans dropped", drop(5), "Yard/Pasture"},
        {"full cans waiting", hauling.milkContainerFullToLoad, "Yard/Pasture"},
        {"full cans dropped", drop(6), "Yard/Dairy"},
        {"eggs waiting", hauling.eggsToLoad, "Yard/HenHouse"},
        {"eggs dropped", drop(7), "Yard/Dairy"},
        {"tyre waiting", hauling.tyreToLoad, "Market"},
        {"tyre dropped", drop(9), "Yard/Workshop"},
        {"crop sold", hauling.dropCropPoint, "Market"},
        {"wheat waiting", hauling.wheatToLoad, "WheatField"},
        {"cotton waiting", hauling.cottonToLoad, "CottonField"},
        {"onion harvest's tractor", controller->pluckerYard, "PluckerYard", behindTheTractor},
    };
    const auto flat = [](glm::vec3 a, glm::vec3 b) {
        return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
    };
    std::map<const Mesh*, const char*> models;
    for (const Place& place : places) {
        if (!place.look) {
            continue;
        }
        const GameObject* look = game.Find(place.look);
        ASSERT_NE(look, nullptr) << place.look;
        const MeshRenderer* renderer = look->GetComponent<MeshRenderer>();
        ASSERT_TRUE(renderer && renderer->model) << place.look;
        const auto [seen, fresh] = models.emplace(renderer->model.get(), place.path);
        EXPECT_TRUE(fresh) << place.path << " is drawn with " << seen->second << "'s model";
    }
    for (const Case& c : cases) {
        ASSERT_NE(c.at, nullptr) << c.what;
        const glm::vec3 spot = c.at->GetTransform().Position();
        const Place* nearest = nullptr;
        float nearestDistance = 0.0f;
        for (const Place& place : places) {
            const GameObject* object = game.Find(place.path);
            ASSERT_NE(object, nullptr) << place.path;
            const float distance = flat(spot, object->GetTransform().Position());
            if (!nearest || distance < nearestDistance) {
                nearest = &place;
                nearestDistance = distance;
            }
        }
        EXPECT_STREQ(nearest->path, c.place) << c.what;
        EXPECT_LT(nearestDistance, kNextToThePlace) << c.what;
        if (nearest->look) {
            EXPECT_LT(SignDistance(*game.Find(nearest->look), spot + c.seenFrom), kReadable)
                << c.what << ": no sign of " << nearest->path << " faces the spot";
        }
    }
}

}  // namespace
}  // namespace fw
