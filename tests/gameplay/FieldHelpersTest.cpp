/*
 * Plays two field jobs with FieldDriver's helpers. One sows a field and checks that checkpoints
 * count only while the lever is lowered, up to the completion key; the other shows that touching
 * the machine's help stops the tractor, hides the gameplay panel and pauses the audio even with
 * the help's TriggerMachine disabled.
 */
#include "gameplay/CheckpointHelper.h"
#include "gameplay/FieldDriver.h"
#include "gameplay/GameplayOff.h"
#include "gameplay/TriggerMachine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/Rigidbody.h"

namespace fw {
namespace {

using FieldHelpersTest = FieldDriver;

// The constants are named for what the press does to the machine: pressing LeverUp lowers it and
// pressing LeverDown lifts it.
const char* const kLowerLever = "Canvas/GameplayPanel/TractorHandle/LeverUp";
const char* const kLiftLever = "Canvas/GameplayPanel/TractorHandle/LeverDown";
const char* const kCheckpoints = "Routes/Mission2Waypoints/Checkpoints/CheckPoint";

TEST_F(FieldHelpersTest, CheckpointHelperCountsOnlyWhatTheFieldCountsAndTheLevelCompletes) {
    Play({{"Mission", 2}, {"Level", 2}});
    ASSERT_NO_FATAL_FAILURE(HitchTheSeederAndReachTheField());
    ASSERT_TRUE(Press(kLowerLever));
    EXPECT_TRUE(CheckpointHelper::CollectCheckPoint);
    const std::vector<glm::vec3> spots = FarmWorld::CheckpointSpots(2);
    ASSERT_TRUE(Work(controller->realTractor, {spots[0], spots[1], spots[2]}, {}));
    const int counted = controller->checkPointCounter;
    EXPECT_GE(counted, 3);

    // Lever raised: the flag is still up, yet the checkpoint driven over stays for later.
    ASSERT_TRUE(Press(kLiftLever));
    EXPECT_TRUE(CheckpointHelper::CollectCheckPoint);
    ASSERT_TRUE(Work(controller->realTractor, {spots[3]}, {}));
    EXPECT_TRUE(game.IsActive(std::string(kCheckpoints) + "3"));
    EXPECT_EQ(controller->checkPointCounter, counted);

    ASSERT_TRUE(Press(kLowerLever));
    // Spots 0 to 2 are done, so the route takes 4 onward and comes back for 3 last, without which
    // the count would stay short.
    std::vector<glm::vec3> rest(spots.begin() + 4, spots.end());
    rest.push_back(spots[3]);
    ASSERT_TRUE(Work(controller->realTractor, rest, [&] { return Has("22Completed"); }));
    EXPECT_EQ(Stored("22Completed"), 22);
    EXPECT_EQ(controller->checkPointCounter, 25);
}

TEST_F(FieldHelpersTest, DrivingEndsAtTheMachineHelp) {
    Play({{"Level", 1}});
    GameObject* help = game.Find("Routes/PloughWaypoints/MachineHelp");
    ASSERT_NE(help->GetComponent<GameplayOff>(), nullptr);
    const AudioSystem& audio = *game.GetEngine().System<AudioSystem>();
    ASSERT_FALSE(audio.Paused());

    // With the help's own reaction held back, the stop alone answers the contact.
    TriggerMachine& helpPanel = *help->GetComponent<TriggerMachine>();
    helpPanel.SetEnabled(false);
    // DriveIntoMachine would not do here: it waits for AttachMachinePanel, which stays hidden, so
    // the drive ends on the kinematic body instead.
    Autopilot pilot = Pilot(controller->realTractor);
    pilot.DriveTo(FarmWorld::kPloughSpot);
    ASSERT_TRUE(pilot.Drive(game, kLeg, [&] { return controller->tractorRb->IsKinematic(); }));
    EXPECT_FALSE(game.IsActive("Canvas/GameplayPanel"));
    EXPECT_TRUE(audio.Paused());
    EXPECT_FALSE(game.IsActive("Canvas/AttachMachinePanel"));
}

}  // namespace
}  // namespace fw
