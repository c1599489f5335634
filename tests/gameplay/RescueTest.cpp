/*
 * Drives vehicles through a headless game to check the reset that puts a stuck or tipped one back
 * on the last point it passed, turned towards its current goal. The tests bring about the trouble,
 * reset by the offer's own button, the panel's button or the R key, and compare the result with
 * the point VehicleRescue reports. Several then drive on to the level's or chore's end, since a
 * reset that loses the plough, the load or the goal would leave the play impossible to finish.
 */
#include <glm/geometric.hpp>

#include "gameplay/FieldDriver.h"
#include "gameplay/VehicleRescue.h"
#include "gameplay/tractorCon.h"
#include "platform/input/Input.h"

namespace fw {
namespace {

const char* const kOffer = "Canvas/GameplayPanel/ResetOffer";

class RescueTest : public FieldDriver {
  protected:
    // Distance over the ground only, so a vehicle that settles a little on its wheels still counts
    // as being on the spot.
    float Flat(glm::vec3 d) { return std::hypot(d.x, d.z); }
    // Degrees from +Z towards +X: a forward of (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
    float Heading(GameObject* vehicle) {
        const glm::vec3 f = vehicle->GetTransform().Forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
    // The points come in child order, which the autopilot then follows as its path. Other children
    // of the route are passed over, and the route must exist, as the result of Find is used
    // unchecked.
    std::vector<glm::vec3> RouteMarkers(HeadlessGame& play, int chore) {
        std::vector<glm::vec3> points;
        for (GameObject* child :
             play.Find("Routes/FC" + std::to_string(chore) + "Waypoints")->Children()) {
            if (child->Name().starts_with("Marker")) {
                points.push_back(At(child));
            }
        }
        return points;
    }
    void ExpectFacing(GameObject* vehicle, glm::vec3 goal) {
        const glm::vec3 way = goal - At(vehicle);
        // The remainder folds the difference into -180..180, so headings of 179.6 and -179.9 count
        // as 0.5 degrees apart and not 359.5.
        const float turn =
            std::remainder(Heading(vehicle) - glm::degrees(std::atan2(way.x, way.z)), 360.0f);
        EXPECT_LT(std::abs(turn), 1.0f);
    }
};

TEST_F(RescueTest, ATractorStuckAtTheFieldEdgeIsOfferedAResetAndStillFinishesTheField) {
    Play();
    GameObject* tractor = controller->realTractor;
    ASSERT_TRUE(DriveIntoMachine(FarmWorld::kPloughSpot));
    ASSERT_TRUE(Press("Canvas/AttachMachinePanel/Close"));
    ASSERT_TRUE(
        DriveOnto(FarmWorld::kPloughSpot, [&] { return controller->plough->Parent() == tractor; }));
    ASSERT_TRUE(DriveToField(tractor, 1));
    ReadTheGuidelines();
    ASSERT_TRUE(Press("Canvas/GameplayPanel/TractorHandle/LeverUp"));
    const std::vector<glm::vec3> checkpoints = FarmWorld::CheckpointSpots(1);
    // Only the first two checkpoints are worked, so the field is still unfinished when the tractor
    // gets stuck and its completion has to come after the reset.
    ASSERT_TRUE(Work(tractor, {checkpoints[0], checkpoints[1]}, {}));

    // Throttle held against the hedge behind the field: the tractor stops there for good.
    Autopilot pilot = Pilot(tractor);
    pilot.backsOutWhenStuck = false;
    pilot.DriveTo(At(tractor) + glm::vec3(0.0f, 0.0f, 60.0f));
    VehicleRescue& rescue = *tractor->GetComponent<VehicleRescue>();
    // No speed alone would also fit a tractor that has not set off yet, so it must be well past
    // the field's centre too.
    ASSERT_TRUE(pilot.Drive(game, kLeg, [&] {
        return tractor->GetComponent<VehicleController>()->Speed() == 0.0f &&
               At(tractor).z > FarmWorld::FieldCentre(1).z + 20.0f;
    }));
    const glm::vec3 stuck = At(tractor);
    // Read before the reset, so that the landing place is compared with what was known while
    // stuck.
    const glm::vec3 lastPassed = rescue.LastPoint();
    EXPECT_FALSE(game.IsActive(kOffer));
    // The offer has to come between 2.5 and 3.5 seconds after the standstill: not yet here, but
    // there after one second more.
    pilot.Drive(game, 2.5f);
    EXPECT_FALSE(game.IsActive(kOffer)) << "offered only after a few seconds";
    pilot.Drive(game, 1.0f);
    EXPECT_LT(Flat(At(tractor) - stuck), 0.5f);
    ASSERT_TRUE(game.IsActive(kOffer));

    ASSERT_TRUE(Press(std::string(kOffer) + "/Reset"));
    EXPECT_FALSE(game.IsActive(kOffer));
    EXPECT_LT(Flat(At(tractor) - lastPassed), 0.01f) << "back on the last point it drove over";
    ExpectFacing(tractor, GoalGuide::instance->GoalPosition());
    EXPECT_EQ(controller->plough->Parent(), tractor) << "the plough still hitched";
    EXPECT_FALSE(game.IsActive("Canvas/RevivePanel"));
    ASSERT_TRUE(FollowTheGuide(tractor, [&] { return Has("11Completed"); }));
}

// At the keyboard: Up held into the barn's wall until the offer shows, then R.
TEST_F(RescueTest, TheKeysDriveIntoTheOfferAndRTakesIt) {
    Play();
    GameObject* tractor = controller->realTractor;
    // A yaw of -90 points the tractor along -X, towards the barn.
    tractor->GetTransform().SetEulerAngles({0.0f, -90.0f, 0.0f});
    Input& input = game.GetEngine().GetInput();
    input.SetKey(Key::Up, true);
    // Long enough for both the drive to the wall and the wait at a standstill before the offer.
    game.StepSeconds(8.0f);
    EXPECT_LT(At(tractor).x, -14.0f) << "driven up to the barn";
    ASSERT_TRUE(game.IsActive(kOffer));
    // Up is let go before R goes down, or the throttle would drive the tractor off its point in
    // the steps that follow.
    input.SetKey(Key::Up, false);
    input.SetKey(Key::R, true);
    game.Step();
    input.SetKey(Key::R, false);
    game.Step(2);
    EXPECT_FALSE(game.IsActive(kOffer));
    // Looser than the 0.01 used after a button press, because more steps have run since the reset.
    EXPECT_LT(Flat(At(tractor) - tractor->GetComponent<VehicleRescue>()->LastPoint()), 0.3f);
    // Nothing is hitched yet, so the plough itself is the goal.
    ExpectFacing(tractor, At(controller->plough));
}

TEST_F(RescueTest, ATippedVehicleIsOfferedTheResetAtOnceAndComesBackUpright) {
    Play({{"Mission", 2}, {"Level", 6}});
    GameObject* harvester = controller->realHarvester;
    game.Step();
    EXPECT_FALSE(game.IsActive(kOffer));
    // Left on its side: the drive would set it upright at its next step, so it is held still.
    harvester->GetComponent<VehicleController>()->SetEnabled(false);
    // A roll of 100 degrees is past lying flat: the up vector's height is cos 100, about -0.17.
    harvester->GetTransform().SetEulerAngles({0.0f, 30.0f, 100.0f});
    // One step is enough here, where a stuck vehicle has to wait for seconds.
    game.Step();
    ASSERT_TRUE(game.IsActive(kOffer));
    ASSERT_TRUE(Press("Canvas/GameplayPanel/ResetButton"));
    EXPECT_GT(harvester->GetTransform().Up().y, 0.999f);
    EXPECT_FALSE(game.IsActive(kOffer));
    ExpectFacing(harvester, GoalGuide::instance->GoalPosition());
    // The drive was switched off only to keep the harvester on its side; without it the way to the
    // field could not be driven.
    harvester->GetComponent<VehicleController>()->SetEnabled(true);
    ASSERT_TRUE(DriveToField(harvester, 2));
}

TEST_F(RescueTest, AFrozenPlayKeepsItsVehicleWhereItIsWhenResetIsPressed) {
    Play({{"Mission", 1}, {"Level", 1}});
    GameObject* tractor = controller->realTractor;
    ASSERT_TRUE(DriveToField(tractor, 1));
    const glm::vec3 parked = At(tractor);
    // A first-time hint freezes the play but leaves the driving panel on screen.
    controller->HoldForHints(true);
    ASSERT_TRUE(Press("Canvas/GameplayPanel/ResetButton"));
    game.GetEngine().GetInput().SetKey(Key::R, true);
    game.Step(2);
    game.GetEngine().GetInput().SetKey(Key::R, false);
    game.Step(2);
    // Compared exactly, after both the button and the key were tried: a held play may not shift
    // the tractor at all.
    EXPECT_EQ(At(tractor), parked);
    controller->HoldForHints(false);
    ASSERT_TRUE(Press("Canvas/GameplayPanel/ResetButton"));
    // The same press works once the hold is lifted, which shows that the hold was what stopped it
    // before.
    EXPECT_NE(At(tractor), parked);
}

TEST_F(RescueTest, AResetTrolleyKeepsItsLoadAndHeadsForTheDropPlace) {
    struct Case {
        int chore;
        const char* load;
    };
    // The sheep ride in the bed; the egg crate is a loose body of its own that must not drop.
    for (const Case c : {Case{4, "SheepsLoaded"}, Case{7, "EggsLoaded"}}) {
        SCOPED_TRACE(c.chore);
        OwnPlay play(ads);
        ASSERT_TRUE(play.Boot({{"FC", c.chore}}));
        HeadlessGame& own = play.game;
        // Taken after the boot, so that it is the controller of this case's own play.
        GameObject* trolley = GameController::instance->realTrolley;
        tractorCon& hauling = *trolley->GetComponent<tractorCon>();
        GameObject* load = own.Find(std::string("RealTrolley/Trailer/Load/") + c.load);
        // Out along the route's markers, clear of the barn's corner, into the loading place.
        std::vector<glm::vec3> way = RouteMarkers(own, c.chore);
        way.push_back(GoalGuide::instance->GoalPosition());
        Autopilot pilot = Pilot(trolley);
        pilot.Follow(way);
        ASSERT_TRUE(pilot.Drive(own, kLeg, [&] { return hauling.loaded; }));
        own.StepSeconds(1.0f);
        ASSERT_TRUE(load->ActiveInHierarchy());
        const glm::vec3 lastPassed = trolley->GetComponent<VehicleRescue>()->LastPoint();
        // If the last point were still the spawn, a reset that simply went back to the start would
        // pass as well.
        EXPECT_GT(Flat(lastPassed - FarmWorld::kTrolleySpawn), 1.0f) << "a marker on the way out";
        ControlDriver thumb(own.GetEngine());
        ASSERT_TRUE(thumb.PressAndStep("Canvas/GameplayPanel/ResetButton", own));
        EXPECT_LT(Flat(At(trolley) - lastPassed), 0.01f);
        // Chores count from 1 and the list from 0, so chore 4 reads index 3.
        ExpectFacing(trolley, At(hauling.choreDropPoints[static_cast<std::size_t>(c.chore - 1)]));
        // Time for a crate left behind in the air to fall, so that the check below would notice
        // it.
        own.StepSeconds(1.5f);
        EXPECT_TRUE(load->ActiveInHierarchy());
        EXPECT_LT(Flat(At(load) - At(trolley->Find("Trailer/Load"))), 0.3f)
            << "the load rode along";
        EXPECT_FALSE(own.IsActive("Canvas/FailedPanel"));
        const std::string key = "FC" + std::to_string(c.chore) + "Completed";
        ASSERT_TRUE(DriveRoads(own, trolley, FarmWorld::ChoreDropRoute(c.chore),
                               [&] { return own.Prefs().HasKey(key); }));
    }
}

}  // namespace
}  // namespace fw
