/*
 * Drives whole plays headlessly and checks that the guide, the marker over the goal, the edge
 * arrow and the small map agree on where the player should go next. A test boots a play from
 * stored keys, moves a vehicle or opens a panel, steps some frames, then compares the guide's
 * current goal with the place of the marker, arrow or dot. What is read belongs to the last
 * stepped frame, so a change to the world is followed by a step before the next check. The two
 * tests that sweep many plays boot a game of their own for each; the others share the fixture's.
 */
#include <glm/geometric.hpp>

#include "gameplay/FieldDriver.h"
#include "gameplay/GoalArrow.h"
#include "gameplay/GoalGuide.h"
#include "gameplay/MiniMap.h"
#include "gameplay/tractorCon.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/FollowCamera.h"
#include "scenes/HaulingSetUp.h"
#include "state/CampaignTable.h"

namespace fw {
namespace {

class GuidanceTest : public FieldDriver {
  protected:
    GameObject* Marker() { return game.Find("GoalMarker"); }
    // The marker stands over the goal it names.
    void ExpectMarkedAt(GameObject* target) {
        // Checked first because a null target would equal the target of a guide that has no goal,
        // and its place is read below. A failed ASSERT leaves only this helper, so the calling
        // test still runs on.
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(Goal().target, target);
        ASSERT_TRUE(Marker()->ActiveInHierarchy());
        // Height is left out, since the marker floats above its goal: only the ground offset in x
        // and z has to vanish.
        const glm::vec3 d = At(Marker()) - At(target);
        EXPECT_LT(std::hypot(d.x, d.z), 0.01f);
    }
    // The one of the field's targets still standing nearest the vehicle.
    GameObject* NearestLeft(const std::string& group, GameObject* vehicle) {
        // Worked out from the scene alone, so it checks the guide's choice independently. Targets
        // already taken are inactive and skipped, the earlier child wins a tie, and null comes
        // back once none is left, which ExpectMarkedAt reports as a failure.
        GameObject* best = nullptr;
        for (GameObject* target : game.Find(group)->Children()) {
            if (target->ActiveInHierarchy() &&
                (!best ||
                 glm::distance(At(target), At(vehicle)) < glm::distance(At(best), At(vehicle)))) {
                best = target;
            }
        }
        return best;
    }
};

TEST_F(GuidanceTest, PloughingPointsAtThePloughTheEntranceThenTheNearestCheckpointLeft) {
    Play();
    EXPECT_EQ(Goal().kind, GoalKind::Machine);
    ExpectMarkedAt(controller->plough);
    // The first arrival opens the machine's help and does not hitch anything. While that panel is
    // up there is no goal, and closing it brings the same plough back as the goal.
    ASSERT_TRUE(DriveIntoMachine(FarmWorld::kPloughSpot));
    EXPECT_EQ(Goal().kind, GoalKind::None) << "no marker over the machine's help";
    EXPECT_FALSE(Marker()->ActiveInHierarchy());
    ASSERT_TRUE(Press("Canvas/AttachMachinePanel/Close"));
    game.Step();
    ExpectMarkedAt(controller->plough);

    // The second drive onto the same spot does the hitching, seen by the plough becoming a child
    // of the tractor. Only then does the goal move on to the field entrance.
    ASSERT_TRUE(DriveOnto(FarmWorld::kPloughSpot,
                          [&] { return controller->plough->Parent() == controller->realTractor; }));
    game.Step();
    EXPECT_EQ(Goal().kind, GoalKind::FieldEntrance);
    ExpectMarkedAt(game.Find("Routes/Mission1Waypoints/FieldEntrance"));

    ASSERT_TRUE(DriveToField(controller->realTractor, 1));
    ReadTheGuidelines();
    ASSERT_TRUE(Press("Canvas/GameplayPanel/TractorHandle/LeverUp"));
    const std::string checkpoints = "Routes/Mission1Waypoints/Checkpoints";
    // Three checkpoints are enough to show the goal moving from one to the next; the rest of the
    // field is left to FollowTheGuide below.
    for (int passed = 0; passed < 3; ++passed) {
        SCOPED_TRACE(passed);
        game.Step();
        EXPECT_EQ(Goal().kind, GoalKind::Checkpoint);
        // Picked before the tractor moves off, because the nearest one changes as it drives. Work
        // ends when this checkpoint goes inactive, which also takes it out of the next pass's
        // search.
        GameObject* next = NearestLeft(checkpoints, controller->realTractor);
        ExpectMarkedAt(next);
        ASSERT_TRUE(Work(controller->realTractor, {At(next)}, [&] { return !next->ActiveSelf(); }));
        EXPECT_NE(Goal().target, next) << "a checkpoint driven over is no longer the goal";
    }
    // From here the tractor goes only where the guide points, so a goal that stuck or vanished
    // midway would keep the completion key from being stored.
    ASSERT_TRUE(FollowTheGuide(controller->realTractor, [&] { return Has("11Completed"); }));
}

TEST_F(GuidanceTest, AHaulingChorePointsAtTheLoaderThenTheDropPlaceWhichShowsOnlyThen) {
    Play({{"FC", 1}});
    tractorCon& hauling = *controller->realTrolley->GetComponent<tractorCon>();
    // Chores count from 1 and this list from 0, so chore 1 has its drop place at index 0.
    GameObject* drop = hauling.choreDropPoints[0];
    EXPECT_EQ(Goal().kind, GoalKind::Loader);
    ExpectMarkedAt(hauling.cowsToLoad);
    // The drop place stays unmarked while the load is still to be fetched, so the player never
    // sees two places to go at once.
    EXPECT_FALSE(drop->Find("DropMark")->ActiveInHierarchy());
    ASSERT_TRUE(DriveRoads(game, controller->realTrolley, FarmWorld::ChoreLoadRoute(1),
                           [&] { return hauling.loaded; }));
    // The goal is read a second after the loaded flag turns true, not in the same frame.
    game.StepSeconds(1.0f);
    EXPECT_EQ(Goal().kind, GoalKind::DropPlace);
    ExpectMarkedAt(drop);
    EXPECT_TRUE(drop->Find("DropMark/Flag")->ActiveInHierarchy());
    ASSERT_TRUE(DriveRoads(game, controller->realTrolley, FarmWorld::ChoreDropRoute(1),
                           [&] { return game.IsActive("Canvas/ObjectiveCompletePanel"); }));
    EXPECT_EQ(Goal().kind, GoalKind::None);
    EXPECT_FALSE(Marker()->ActiveInHierarchy());
}

// From afar the marker stands tall over its goal; driven up to, it shrinks and comes down, so
// its top sinks below where a far one's top floats instead of hanging across the view.
TEST_F(GuidanceTest, TheMarkerShrinksDownOntoAGoalDrivenUpTo) {
    Play();
    ASSERT_EQ(Goal().target, controller->plough);
    // Distance over the ground only, so a difference in height between tractor and plough does not
    // count.
    const auto flatDistance = [&] {
        const glm::vec3 d = At(controller->plough) - At(controller->realTractor);
        return std::hypot(d.x, d.z);
    };
    // Guards the far samples below: had the play opened close to the plough, the marker might
    // already be small and the comparison would prove nothing.
    ASSERT_GT(flatDistance(), 12.0f) << "the play opens with the plough well away";
    const float farScale = Marker()->GetTransform().LocalScale().x;
    const auto top = [&] {
        // Measured from the plough's own height and taken at the shaft, so it covers both the
        // marker's scale and how high it floats.
        return At(game.Find("GoalMarker/Bob/Spin/Shaft")).y - At(controller->plough).y;
    };
    const float farTop = top();
    // Stops the drive once the tractor is within 8 of the plough, still short of the spot itself,
    // so the goal is unchanged and the marker still up.
    ASSERT_TRUE(DriveOnto(FarmWorld::kPloughSpot, [&] { return flatDistance() < 8.0f; }));
    ASSERT_TRUE(Marker()->ActiveInHierarchy());
    const float nearScale = Marker()->GetTransform().LocalScale().x;
    EXPECT_LT(nearScale, farScale * 0.75f);
    EXPECT_LT(top(), farTop);
    EXPECT_GT(At(Marker()).y, At(controller->plough).y) << "still over the goal, not in it";
}

// Each kind of goal the plays have, as the play first shows it or once its load is on.
TEST_F(GuidanceTest, EveryPlayOpensWithItsOwnGoal) {
    struct Case {
        StoredKeys keys;
        GoalKind kind;
        const char* target;
    };
    const Case cases[] = {
        {{{"Mission", 2}, {"Level", 4}}, GoalKind::Machine, "WaterTank"},
        {{{"Mission", 3}, {"Level", 6}},
         GoalKind::FieldEntrance,
         "Routes/Mission3Waypoints/FieldEntrance"},
        {{{"Mission", 4}, {"Level", 7}},
         GoalKind::Loader,
         "Routes/Mission4SellCropWaypoints/OnionsToLoad"},
        {{{"FC", 8}}, GoalKind::FuelPump, "Routes/FC8Waypoints/FuelStation"},
        {{{"FC", 10}}, GoalKind::WashBay, "Routes/FC10Waypoints/WashBayEntry"},
        {{{"FC", 3}}, GoalKind::Loader, "Routes/FC3Waypoints/GrainLoader"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh store and scene, so keys from one never reach the next. The guide
        // is fetched through its instance after the boot, which makes it the one of this play.
        OwnPlay play(ads);
        ASSERT_TRUE(play.Boot(c.keys));
        const GoalGuide::Goal goal = GoalGuide::instance->Current();
        EXPECT_EQ(goal.kind, c.kind) << c.target;
        EXPECT_EQ(goal.target, play.game.Find(c.target)) << c.target;
    }
}

// No play starts without somewhere to go: every level and chore marks its first goal.
TEST_F(GuidanceTest, EveryPlayOfTheCampaignStartsWithAMarkedGoal) {
    using Campaign = CampaignTable;
    // Derives the expected goal from the keys alone. A chore has the single key FC, while a level
    // has Mission first and Level last, so the order in which the keys are pushed below matters.
    // Mission 2 level 4 is neither the selling nor the harvest level, so it expects a machine.
    const auto firstGoal = [](const StoredKeys& keys) {
        if (keys.front().first == "FC") {
            const int chore = keys.front().second;
            return chore == Campaign::kFuelChore   ? GoalKind::FuelPump
                   : chore == Campaign::kWashChore ? GoalKind::WashBay
                                                   : GoalKind::Loader;
        }
        const int level = keys.back().second;
        return level == Campaign::kSellLevel      ? GoalKind::Loader
               : level == Campaign::kHarvestLevel ? GoalKind::FieldEntrance
                                                  : GoalKind::Machine;
    };
    std::vector<StoredKeys> plays;
    for (int m = 1; m <= Campaign::kMissions; ++m) {
        for (int l = 1; l <= Campaign::kLevels; ++l) {
            plays.push_back({{"Mission", m}, {"Level", l}});
        }
    }
    for (int c = 1; c <= Campaign::kChores; ++c) {
        plays.push_back({{"FC", c}});
    }
    for (const StoredKeys& keys : plays) {
        // A level reads as "Mission2 4". A chore's only key is both front and back, so its number
        // appears twice, as in "FC3 3".
        SCOPED_TRACE(keys.front().first + std::to_string(keys.front().second) + " " +
                     std::to_string(keys.back().second));
        OwnPlay play(ads);
        ASSERT_TRUE(play.Boot(keys));
        EXPECT_EQ(GoalGuide::instance->Current().kind, firstGoal(keys));
        EXPECT_TRUE(play.game.IsActive("GoalMarker"));
        EXPECT_TRUE(play.game.IsActive("Canvas/GameplayPanel/MiniMap/Goal"));
    }
}

TEST_F(GuidanceTest, TheSaleGoesToTheMarketOnceLoaded) {
    Play({{"Mission", 1}, {"Level", 7}});
    tractorCon& hauling = *controller->realTrolley->GetComponent<tractorCon>();
    // Driven by the guide instead of a fixed route, so the loader has to be marked correctly for
    // the load to go on at all.
    ASSERT_TRUE(FollowTheGuide(controller->realTrolley, [&] { return hauling.loaded; }));
    game.StepSeconds(1.0f);
    EXPECT_EQ(Goal().kind, GoalKind::Market);
    ExpectMarkedAt(hauling.dropCropPoint);
    EXPECT_TRUE(hauling.dropCropPoint->Find("DropMark/Ring0")->ActiveInHierarchy());
}

// Off the screen the arrow sits out towards the safe area's edge on the goal's side; on it, only
// the marker shows.
TEST_F(GuidanceTest, TheEdgeArrowPointsTheWayWhileTheGoalIsOffTheScreen) {
    Play();
    GameObject* arrow = game.Find("Canvas/GameplayPanel/Guidance/GoalArrow");
    game.Step();
    // Parked at the yard facing north, the plough stands ahead and to the left.
    const Camera& camera = *CameraManager::instance->chaseCamera->GetComponent<Camera>();
    // Whether the plough is in view at the start is not assumed: the projection for a 16:9 screen
    // decides, and the arrow must show exactly when it is not.
    const bool seen = GoalArrow::Project(camera, At(controller->plough), 16.0f / 9.0f).onScreen;
    EXPECT_EQ(arrow->ActiveSelf(), !seen);
    // Turned round, the plough is behind: the arrow shows low down.
    Transform& tractor = controller->realTractor->GetTransform();
    tractor.SetEulerAngles({0.0f, 180.0f, 0.0f});
    // Puts the chase camera behind the turned tractor at once, so the arrow is judged from the new
    // view after two frames.
    CameraManager::instance->chaseCameraScript->SnapToTarget();
    game.Step(2);
    ASSERT_TRUE(arrow->ActiveSelf());
    const glm::vec2 at = arrow->GetComponent<RectTransform>()->anchoredPosition;
    EXPECT_LT(at.y, -150.0f);
    // Folds the angle into -180 to 180, so that 315 reads as -45 and the sign tells up from down.
    const float rotation = std::remainder(arrow->GetTransform().LocalEulerAngles().z, 360.0f);
    EXPECT_LT(rotation, 0.0f) << "pointing downwards";
    // Behind and to the tractor's right: low on the right, pointing down and out.
    EXPECT_GT(at.x, 0.0f);
    // The sprite points right at angle 0, so between -90 and 0 it points down and to the right.
    EXPECT_GT(rotation, -90.0f);
    // Looking straight at it, the arrow goes.
    const glm::vec3 to = At(controller->plough) - At(controller->realTractor);
    // Yaw 0 faces +z and grows towards +x, hence x before z: a plough at an offset of (10, 0, 10)
    // gives 45 degrees.
    tractor.SetEulerAngles({0.0f, glm::degrees(std::atan2(to.x, to.z)), 0.0f});
    CameraManager::instance->chaseCameraScript->SnapToTarget();
    game.Step(2);
    EXPECT_FALSE(arrow->ActiveSelf());
}

// The map shows the vehicle, the goal and what is left of the field, and its control hides it.
TEST_F(GuidanceTest, TheSmallMapShowsTheVehicleTheGoalAndTheCropLeft) {
    Play({{"Mission", 2}, {"Level", 6}});
    const std::string map = "Canvas/GameplayPanel/MiniMap";
    MiniMap& mini = *game.Find(map)->GetComponent<MiniMap>();
    const glm::vec2 mapSize = game.Find(map)->GetComponent<RectTransform>()->sizeDelta;
    // Uses the map's own centre, extent and size, so the test holds for any field the map is
    // fitted to.
    const auto onMap = [&](GameObject* object) {
        return MiniMap::MapPoint(At(object), mini.worldCentre, mini.worldHalf, mapSize);
    };
    const auto dotAt = [&](const std::string& dot) {
        return game.Find(map + "/" + dot)->GetComponent<RectTransform>()->anchoredPosition;
    };
    // Counts the dots that are switched on themselves, whatever the state of the map around them.
    const auto pointsShown = [&] {
        int shown = 0;
        for (Image* dot : mini.pointDots) {
            shown += dot->Owner().ActiveSelf() ? 1 : 0;
        }
        return shown;
    };
    game.Step();
    EXPECT_LT(glm::distance(dotAt("Vehicle"), onMap(controller->realHarvester)), 0.01f);
    EXPECT_LT(glm::distance(dotAt("Goal"), onMap(Goal().target)), 0.01f);
    EXPECT_EQ(pointsShown(), 15);
    game.Find("RiceField/HarvestingRice/Crop3")->SetActive(false);  // as the cutter takes it
    // Taking one crop away by hand must cost exactly one dot, 15 to 14, once a frame has passed.
    game.Step();
    EXPECT_EQ(pointsShown(), 14);
    // Driven north, the vehicle's dot moves up the map.
    const float before = dotAt("Vehicle").y;
    Autopilot pilot = Pilot(controller->realHarvester);
    // North is +z in the world and up on the map, so only the dot's y is compared.
    pilot.DriveTo(At(controller->realHarvester) + glm::vec3(0.0f, 0.0f, 20.0f));
    pilot.Drive(game, 3.0f);
    EXPECT_GT(dotAt("Vehicle").y, before + 1.0f);

    ASSERT_TRUE(Press("Canvas/GameplayPanel/MapButton"));
    EXPECT_FALSE(game.IsActive(map));
    // The same button brings the map back, so it is a toggle.
    ASSERT_TRUE(Press("Canvas/GameplayPanel/MapButton"));
    EXPECT_TRUE(game.IsActive(map));
}

}  // namespace
}  // namespace fw
