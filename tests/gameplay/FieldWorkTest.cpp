/*
 * Plays field jobs from the yard to the completion key and checks the panels, coins, sounds and
 * ground along the way. A tractor job runs in a fixed order: meet the machine, close its help,
 * hitch it, drive to the field, read the guidelines, then lower the lever and cover the
 * checkpoints. The harvester skips the hitching and uses an ignition button in place of the lever.
 * Two tests call the controller directly to skip the driving, and one builds its own game for each
 * case.
 */
#include <array>
#include <tuple>

#include "gameplay/FieldArrows.h"
#include "gameplay/FieldDriver.h"
#include "gameplay/UIManager.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/FollowCamera.h"
#include "scenes/Models.h"
#include "sound/SoundManager.h"

namespace fw {
namespace {

using FieldWorkTest = FieldDriver;

// Covers both sides of the limit: 50 coins exactly meet the rent of 50 and leave 0, while 49 fall
// one short and stay untouched.
TEST_F(FieldWorkTest, AMachineRentTheWalletCannotCoverIsRefusedWithTheShortagePanel) {
    for (const int coins : {50, 49}) {
        SCOPED_TRACE(coins);
        Play({{"MachineRent", 50}, {"TotalCoins", coins}});
        // This succeeds in both cases, because the help panel opens even when the rent is refused.
        ASSERT_TRUE(DriveIntoMachine(FarmWorld::kPloughSpot));
        const bool paid = coins >= 50;
        EXPECT_EQ(Stored("TotalCoins"), paid ? 0 : coins);
        EXPECT_EQ(controls.Text("Canvas/WalletPanel/TotalCoinsText"), paid ? "0" : "49");
        EXPECT_EQ(game.IsActive("Canvas/NotEnoughCoins"), !paid);
        if (!paid) {
            ASSERT_TRUE(Press("Canvas/NotEnoughCoins/Back"));
            EXPECT_FALSE(game.IsActive("Canvas/RevivePanel")) << "back to the machine's help";
            EXPECT_TRUE(game.IsActive("Canvas/AttachMachinePanel"));
        }
    }
}

// No mission or level is stored here, and the play runs as mission 1, level 1, which is why the
// key at the end is 11Completed.
TEST_F(FieldWorkTest, PloughingFromTheYardToTheLastCheckpoint) {
    Play({{"MachineRent", 50}, {"TotalCoins", 1000}});
    ASSERT_TRUE(DriveIntoMachine(FarmWorld::kPloughSpot));
    // The rent is taken as the help opens, before Close is pressed: 1000 - 50 = 950.
    EXPECT_EQ(Stored("TotalCoins"), 950);
    EXPECT_EQ(controls.Text("Canvas/AttachMachinePanel/AttachMachineRent"), "50");
    EXPECT_EQ(controller->attachMachineText->text, controller->ploughAttachInstruction);
    EXPECT_TRUE(game.IsActive("Canvas/AttachMachinePanel/PloughGif"));
    // The open help holds the tractor still, so it has to be closed before DriveOnto can move it.
    EXPECT_TRUE(controller->tractorRb->IsKinematic());
    ASSERT_TRUE(Press("Canvas/AttachMachinePanel/Close"));
    EXPECT_FALSE(controller->tractorRb->IsKinematic());

    GameObject* plough = controller->plough;
    // Hitching shows as the plough becoming a child of the tractor. The route runs four units past
    // the plough, so the tractor keeps moving over it until that happens.
    ASSERT_TRUE(DriveOnto(FarmWorld::kPloughSpot,
                          [&] { return plough->Parent() == controller->realTractor; }));
    EXPECT_NE(controller->ploughMesh->SharedMaterial(), controller->ploughHighlight);
    EXPECT_TRUE(controller->mission1_waypoints->ActiveInHierarchy());

    ASSERT_TRUE(DriveToField(controller->realTractor, 1));
    EXPECT_EQ(controls.Text("Canvas/FieldGuidelinesPanel/FieldEnterText"),
              controller->ploughing_FieldInstruction);
    ReadTheGuidelines();
    ASSERT_TRUE(game.IsActive("Canvas/GameplayPanel/TractorHandle/LeverUp"));
    EXPECT_TRUE(game.IsActive("Canvas/GameplayPanel/ProgressBar"));
    ASSERT_TRUE(Press("Canvas/GameplayPanel/TractorHandle/LeverUp"));
    EXPECT_TRUE(controller->collection);
    // Collection is on as soon as the lever is pressed, but the trails are checked only after this
    // wait.
    game.StepSeconds(2.1f);
    const auto trails = plough->GetComponentsInChildren<TrailRenderer>();
    EXPECT_TRUE(trails.front()->emitting);

    const std::vector<glm::vec3> checkpoints = FarmWorld::CheckpointSpots(1);
    const std::vector<glm::vec3> firstRow(checkpoints.begin(), checkpoints.begin() + 3);
    ASSERT_TRUE(Work(controller->realTractor, firstRow, {}));
    // Kept as the reference for the stretch with the lever raised, where the text must not change.
    const std::string counted = controls.Text("Canvas/GameplayPanel/ProgressBar/ProgressText");
    EXPECT_NE(counted, "00% Completed");

    // Lever up mid-field: the count holds, the trails stop and the plough rises.
    ASSERT_TRUE(Press("Canvas/GameplayPanel/TractorHandle/LeverDown"));
    EXPECT_FALSE(controller->collection);
    EXPECT_FALSE(trails.front()->emitting);
    const std::vector<glm::vec3> fourth(checkpoints.begin() + 3, checkpoints.begin() + 4);
    ASSERT_TRUE(Work(controller->realTractor, fourth, {}));
    EXPECT_EQ(controls.Text("Canvas/GameplayPanel/ProgressBar/ProgressText"), counted);
    EXPECT_TRUE(game.IsActive("Routes/Mission1Waypoints/Checkpoints/CheckPoint3"));
    ASSERT_TRUE(Press("Canvas/GameplayPanel/TractorHandle/LeverUp"));

    // The one passed with the lever up is still there to come back for.
    std::vector<glm::vec3> rest(checkpoints.begin() + 4, checkpoints.end());
    rest.push_back(checkpoints[3]);
    ASSERT_TRUE(Work(controller->realTractor, rest, [&] { return Has("11Completed"); }));
    EXPECT_EQ(Stored("11Completed"), 11);
    EXPECT_EQ(controls.Text("Canvas/GameplayPanel/ProgressBar/ProgressText"), "100% Completed");
    EXPECT_TRUE(game.Find("WheatField/Strip0")->GetComponent<MeshRenderer>()->enabled);

    // The clock stopped with the level: no revive over the completion panel.
    game.StepSeconds(2.5f);
    EXPECT_TRUE(game.IsActive("Canvas/ObjectiveCompletePanel"));
    const std::string shown =
        controls.Text("Canvas/GameplayPanel/TimerStartPanel/TimerPanel/TimerText");
    // The timer text was read after the level ended, so finding it unchanged after another 260
    // seconds shows that the clock stands still. Steps of a sixteenth of a second keep this to
    // 4160 frames.
    game.StepSeconds(260.0f, 1.0f / 16.0f);
    EXPECT_FALSE(game.IsActive("Canvas/RevivePanel"));
    EXPECT_EQ(controls.Text("Canvas/GameplayPanel/TimerStartPanel/TimerPanel/TimerText"), shown);
}

// Whole plays of other fields and machines, from the yard to the completion key.
class WholeFieldPlay : public FieldDriver,
                       public ::testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(WholeFieldPlay, EndsWithTheCompletionKey) {
    const auto [mission, level] = GetParam();
    Play({{"Mission", mission}, {"Level", level}});
    // The spots and the names are parallel arrays indexed by level - 1, so a level must lie
    // between 1 and 5. Levels 2 and 3 share the seeder: level 3 gives row 2, the second Seeder
    // entry.
    const std::array<glm::vec3, 5> spots{FarmWorld::kPloughSpot, FarmWorld::kSeederSpot,
                                         FarmWorld::kSeederSpot, FarmWorld::kWaterTankSpot,
                                         FarmWorld::kSprayerSpot};
    const std::array<const char*, 5> names{"Plough", "Seeder", "Seeder", "WaterTank", "Sprayer"};
    const auto row = static_cast<std::size_t>(level - 1);
    GameObject* machine = game.Find(names[row]);
    ASSERT_TRUE(DriveIntoMachine(spots[row]));
    ASSERT_TRUE(Press("Canvas/AttachMachinePanel/Close"));
    ASSERT_TRUE(
        DriveOnto(spots[row], [&] { return machine->Parent() == controller->realTractor; }));
    ASSERT_TRUE(DriveToField(controller->realTractor, mission));
    ReadTheGuidelines();
    ASSERT_TRUE(Press("Canvas/GameplayPanel/TractorHandle/LeverUp"));
    // Mission and level are joined as text, and the stored value is the same two digits as a
    // number: mission 4, level 3 gives the key 43Completed and 10 * 4 + 3 = 43.
    const std::string key = std::to_string(mission) + std::to_string(level) + "Completed";
    ASSERT_TRUE(Work(controller->realTractor, FarmWorld::CheckpointSpots(mission),
                     [&] { return Has(key); }));
    EXPECT_EQ(Stored(key), 10 * mission + level);
}

// Levels 1 and 4 are absent here because the plough and the water tank have tests of their own.
INSTANTIATE_TEST_SUITE_P(FieldWorkTest, WholeFieldPlay,
                         ::testing::Values(std::tuple{2, 2}, std::tuple{4, 3}, std::tuple{5, 5}));

TEST_F(FieldWorkTest, TheWaterCannonWetsTheRowsItPasses) {
    Play({{"Mission", 3}, {"Level", 4}});
    ASSERT_TRUE(DriveIntoMachine(FarmWorld::kWaterTankSpot));
    EXPECT_TRUE(game.IsActive("Canvas/AttachMachinePanel/CanonGif"));
    ASSERT_TRUE(Press("Canvas/AttachMachinePanel/Close"));
    GameObject* tank = game.Find("WaterTank");
    ASSERT_TRUE(DriveOnto(FarmWorld::kWaterTankSpot,
                          [&] { return tank->Parent() == controller->realTractor; }));
    ASSERT_TRUE(DriveToField(controller->realTractor, 3));
    ReadTheGuidelines();
    ASSERT_TRUE(Press("Canvas/GameplayPanel/TractorHandle/LeverUp"));
    EXPECT_TRUE(controller->waterParticles->ActiveInHierarchy());
    const std::vector<glm::vec3> checkpoints = FarmWorld::CheckpointSpots(3);
    // The run from point 0 to point 4 passes along strip 0 and stays clear of strip 4, so one must
    // be wet and the other dry.
    ASSERT_TRUE(Work(controller->realTractor, {checkpoints[0], checkpoints[4]}, {}));
    EXPECT_TRUE(game.IsActive("SunflowerField/Strip0/Watered"));
    EXPECT_FALSE(game.IsActive("SunflowerField/Strip4/Watered"));
    // Not a plough: the ground is watered, and keeps the sown rows it opened with.
    EXPECT_EQ(game.Find("SunflowerField/Strip0")->GetComponent<MeshRenderer>()->model,
              Models::SownRows());
    ASSERT_TRUE(Press("Canvas/GameplayPanel/TractorHandle/LeverDown"));
    EXPECT_FALSE(controller->waterParticles->ActiveInHierarchy());
}

TEST_F(FieldWorkTest, HarvestCutsFifteenPiecesWhileSwitchedOn) {
    Play({{"Mission", 2}, {"Level", 6}});
    GameObject* harvester = controller->realHarvester;
    ASSERT_TRUE(DriveToField(harvester, 2));
    EXPECT_FALSE(controller->mission2_waypoints->ActiveInHierarchy());
    ReadTheGuidelines();
    EXPECT_FALSE(game.IsActive("Canvas/GameplayPanel/TractorHandle"));
    const std::vector<glm::vec3> crops = FarmWorld::CropSpots(2);
    // Switched off, the harvester cuts nothing.
    ASSERT_TRUE(Work(harvester, {crops[0]}, {}));
    EXPECT_TRUE(game.IsActive("RiceField/HarvestingRice/Crop0"));
    // The buttons are named for the present state: pressing IgnitionOff starts the harvester and
    // brings up IgnitionOn.
    ASSERT_TRUE(Press("Canvas/GameplayPanel/HarvestorIgnition/IgnitionOff"));
    EXPECT_TRUE(game.IsActive("Canvas/GameplayPanel/HarvestorIgnition/IgnitionOn"));
    EXPECT_TRUE(SoundManager::instance->cropCuttingSound->IsPlaying());
    auto* reel = controller->harvesterCutter;
    // Held as a copy, so the rotation after the next frame is compared with the old value and not
    // with itself.
    const glm::quat before = reel->GetTransform().LocalRotation();
    game.Step();
    EXPECT_NE(reel->GetTransform().LocalRotation(), before);

    // Takes crops 1 to 13 and then crop 0, which was left standing while the harvester was off.
    // That makes 14 of 15 pieces, 93.3 percent, shown as 93%. The last crop is held back so that
    // completion can be tied to it.
    std::vector<glm::vec3> rest(crops.begin() + 1, crops.end() - 1);
    rest.push_back(crops[0]);
    ASSERT_TRUE(Work(harvester, rest, {}));
    EXPECT_EQ(controls.Text("Canvas/GameplayPanel/ProgressBar/ProgressText"), "93% Completed");
    ASSERT_TRUE(Work(harvester, {crops.back()}, [&] { return Has("26Completed"); }));
    EXPECT_EQ(Stored("26Completed"), 26);
    // Completing the level silences the cutting sound without the ignition being pressed again.
    EXPECT_FALSE(SoundManager::instance->cropCuttingSound->IsPlaying());
}

TEST_F(FieldWorkTest, OnionPluckerSwitchesItsRollersAndTheCloseCamera) {
    Play({{"Mission", 4}, {"Level", 6}});
    // Closing the guidelines directly skips the drive to the field; the wait after it matches the
    // one in ReadTheGuidelines.
    controller->FieldGuidelinesPanelClose();
    game.StepSeconds(0.4f);
    ASSERT_TRUE(Press("Canvas/GameplayPanel/HarvestorIgnition/IgnitionOff"));
    const FollowCamera& camera = *CameraManager::instance->chaseCameraScript;
    EXPECT_FLOAT_EQ(camera.distance, 18.0f);
    EXPECT_FLOAT_EQ(camera.height, 6.0f);
    auto* rollers = game.Find("RealTractor/PluckerMachine/Rollers")->GetComponent<Animation>();
    EXPECT_TRUE(rollers->Enabled());
    // Unlike the harvester, the plucker runs without the crop cutting sound.
    EXPECT_FALSE(SoundManager::instance->cropCuttingSound->IsPlaying());
    ASSERT_TRUE(Press("Canvas/GameplayPanel/HarvestorIgnition/IgnitionOn"));
    EXPECT_FALSE(rollers->Enabled());
    EXPECT_FALSE(controller->collection);
}

TEST_F(FieldWorkTest, EachLevelTakesOnlyItsOwnMachine) {
    struct Case {
        int level;
        glm::vec3 machine;
        std::string tag;
        bool hitched;
    };
    // Level 3 accepts the seeder, while level 2 also works with the seeder and so must turn the
    // water tank away with an alert.
    for (const Case& c : {Case{3, FarmWorld::kSeederSpot, "Seeder", true},
                          Case{2, FarmWorld::kWaterTankSpot, "WaterTank", false}}) {
        SCOPED_TRACE(c.level);
        SceneRegistry registry;
        RegisterAllScenes(registry);
        // Each case gets a game of its own, so everything below has to go through local and
        // driver, not the fixture's game, controls or Press.
        HeadlessGame local(registry, {.ads = &ads});
        SeeThePlayHints(local.Prefs());
        local.Prefs().SetInt("Level", c.level);
        local.Prefs().SetInt("TotalCoins", 40);
        ASSERT_TRUE(local.Boot("gameplay"));
        local.Step(2);
        // Read only after the boot, so that it refers to the controller of this local play.
        GameController& g = *GameController::instance;
        ControlDriver driver(local.GetEngine());
        GameObject* machine = local.Find(c.tag);
        Autopilot pilot(*g.realTractor->GetComponent<VehicleController>());
        const glm::vec3 from = g.realTractor->GetTransform().Position();
        // The same route as DriveOnto, rebuilt for the local game: on to the machine, then four
        // units beyond it. From z = 0 to a machine at z = 10, the second point is z = 14. The
        // tractor must not start on the machine's spot, or there is no direction to normalize.
        pilot.Follow({c.machine, c.machine + glm::normalize(c.machine - from) * 4.0f});
        const bool alerted = [&] {
            return pilot.Drive(local, kLeg, [&] {
                // This condition also acts: the help stops the tractor when it opens, so it is
                // closed here, in mid-drive, to let the vehicle go on to the hitch or the alert.
                if (local.IsActive("Canvas/AttachMachinePanel")) {
                    driver.PressAndStep("Canvas/AttachMachinePanel/Close", local);
                }
                return machine->Parent() == g.realTractor ||
                       local.IsActive("Canvas/NotSuitableAlert");
            });
        }();
        // True for either outcome, the hitch or the alert; the next check tells which one it was.
        ASSERT_TRUE(alerted);
        EXPECT_EQ(machine->Parent() == g.realTractor, c.hitched);
        // No machine rent stored: the help charges nothing.
        EXPECT_EQ(local.Prefs().GetInt("TotalCoins"), 40);
        if (!c.hitched) {
            // The two waits bracket the alert's life: still up after 2.9 seconds, gone by 3.1.
            local.StepSeconds(2.9f);
            EXPECT_TRUE(local.IsActive("Canvas/NotSuitableAlert"));
            local.StepSeconds(0.2f);
            EXPECT_FALSE(local.IsActive("Canvas/NotSuitableAlert"));
        }
    }
}

TEST_F(FieldWorkTest, CottonNeedsThirtyFourCheckpoints) {
    Play({{"Mission", 5}, {"Level", 5}});
    // These calls replace the hitching and the drive, in the order a play reaches them: the
    // mission's waypoints first, then the field entry that ReadTheGuidelines builds on.
    controller->LevelsWaypoints();
    controller->FieldEnter();
    ReadTheGuidelines();
    ASSERT_TRUE(Press("Canvas/GameplayPanel/TractorHandle/LeverUp"));
    EXPECT_TRUE(game.IsActive("Sprayer/SprayParticles"));
    auto* counter = controller->realTractor->GetComponent<FieldArrows>();
    EXPECT_FLOAT_EQ(counter->totalCollect, 34.0f);
    // The vehicle's volume meeting the checkpoints, one after another.
    std::vector<GameObject*> points = game.Find("Routes/Mission5Waypoints/Checkpoints")->Children();
    // Must hold before the loops below, which index the points up to 32 without a bounds check.
    ASSERT_EQ(points.size(), 34u);
    // Handing the colliders to the counter directly avoids driving the whole field. 17 of 34
    // points give exactly 50%.
    for (int i = 0; i < 17; ++i) {
        counter->OnTriggerEnter(*points[static_cast<std::size_t>(i)]->GetComponent<Collider>());
    }
    EXPECT_EQ(controls.Text("Canvas/GameplayPanel/ProgressBar/ProgressText"), "50% Completed");
    // Brings the count to 33, one short, so the key must still be absent; the last point then
    // makes 34 and completes the level.
    for (int i = 17; i < 33; ++i) {
        counter->OnTriggerEnter(*points[static_cast<std::size_t>(i)]->GetComponent<Collider>());
    }
    EXPECT_FALSE(Has("55Completed"));
    counter->OnTriggerEnter(*points.back()->GetComponent<Collider>());
    EXPECT_EQ(Stored("55Completed"), 55);
}

}  // namespace
}  // namespace fw
