/*
 * Plays the chores whose work goes on after the drive: refuelling, washing, milking and carrying
 * eggs. A test starts a play from stored keys, drives to the spot that opens the task, then steps
 * the game by counted time and reads panels, bars, materials, cameras and stored results. Timed
 * events are mostly checked just before and just after they are due, so changing a step count or a
 * delay shifts the later checks too. The held buttons go through one helper that presses, waits
 * and releases.
 */
#include <algorithm>
#include <optional>

#include "chores/ChoreFixture.h"
#include "chores/DropEggsDetection.h"
#include "chores/FuelRefilling.h"
#include "chores/MilkTheCows.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/FarmWorld.h"
#include "scenes/HaulingSetUp.h"

namespace fw {
namespace {

class ChoreTaskTest : public ChoreFixture {
  protected:
    // Picks the tractor before driving, then drives until its body turns kinematic, the sign that
    // the bay has taken hold of it.
    void DriveIntoWashBay() {
        vehicle = "RealTractor";
        ASSERT_TRUE(DriveRoute(FarmWorld::ChoreLoadRoute(10), false,
                               [this] { return controller->tractorRb->IsKinematic(); }));
    }
};

// True when a shown part of the object's tree puts colour on the screen.
bool Draws(const GameObject& object) {
    // Searches the whole tree under the object, so a panel can be active and still draw nothing.
    const auto images = object.GetComponentsInChildren<Image>();
    const auto texts = object.GetComponentsInChildren<Text>();
    return std::any_of(images.begin(), images.end(),
                       [](const Image* i) {
                           // An active image with zero alpha doesn't count, as it leaves the
                           // screen unchanged.
                           return i->Owner().ActiveInHierarchy() && i->color.a > 0.0f;
                       }) ||
           std::any_of(texts.begin(), texts.end(), [](const Text* t) {
               return t->Owner().ActiveInHierarchy() && !t->text.empty();
           });
}

constexpr const char* kRefuel = "Canvas/RefillFuel/RefuelButton";
constexpr const char* kWash = "Canvas/WashTractor/WashProgress/WashButton";
constexpr const char* kMilk = "Canvas/MilkingCows/MilkingUI/MilkButton";
// 1/64 is exact in binary floating point, so 64 frames add up to one second without rounding
// drift.
constexpr int kSecond = 64;  // frames of 1/64 s

// Holds the control for frames frames, then lifts the finger where it pressed (the release
// arrives in one more frame), even when the control hid itself meanwhile.
void HoldFor(ControlDriver& controls, HeadlessGame& game, const char* path, int frames) {
    // Read while the control still shows, so the release below doesn't depend on its state after
    // the hold.
    const std::optional<glm::vec2> point = controls.PressPoint(path);
    ASSERT_TRUE(point.has_value());
    ASSERT_TRUE(controls.Hold(path));
    game.Step(frames);
    // The event is only queued here; the single step that follows lets the game handle it.
    game.GetEngine().GetInput().PushPointer({0, PointerPhase::Up, *point});
    game.Step(1);
}

TEST(FuelReadingTest, HasAtLeastTwoDigitsAndEndsAtAHundred) {
    // Halves round up: 0.005 is 0.5 percent and reads 01%, while 0.996 is 99.6 percent and reads
    // 100%.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "00%"}, {0.08f, "08%"}, {0.005f, "01%"}, {0.5f, "50%"}, {0.996f, "100%"}};
    for (const auto& [fill, reading] : cases) {
        EXPECT_EQ(FuelRefilling::FuelReading(fill), reading) << fill;
    }
}

TEST_F(ChoreTaskTest, RefuellingFillsWhileHeldKeepsItsFillWhenReleasedAndCompletes) {
    Play({{"Mission", 4}, {"Level", 5}, {"FC", 8}});
    EXPECT_TRUE(game.IsActive("Canvas/FuelTank"));
    ASSERT_TRUE(DriveToLoader(8));
    // Runs 29 frames, then 6 more, to stand on either side of frame 32, half a second after the
    // contact, when the gameplay panel goes.
    game.Step(kSecond / 2 - 3);
    EXPECT_TRUE(game.IsActive("Canvas/GameplayPanel"));
    game.Step(6);
    EXPECT_FALSE(game.IsActive("Canvas/GameplayPanel"));
    // 35 frames have passed, so these 26 reach 61 and the next 6 reach 67, on either side of the
    // full second at which the refuel panel opens.
    game.Step(kSecond / 2 - 6);
    EXPECT_FALSE(game.IsActive("Canvas/RefillFuel"));
    game.Step(6);
    ASSERT_TRUE(game.IsActive("Canvas/RefillFuel"));
    EXPECT_TRUE(Frozen());  // play is off: the task holds the trolley still

    HoldFor(controls, game, kRefuel, kSecond);
    // The bar fills by half in each held second, so 64 frames bring it from 0 to 0.5.
    EXPECT_FLOAT_EQ(hud->fuelBarFill->fillAmount, 0.5f);
    EXPECT_EQ(controls.Text("Canvas/FuelTank/FuelText"), "50%");
    EXPECT_TRUE(hud->orangeFuelBar->ActiveSelf());
    EXPECT_FALSE(hud->yellowFuelBar->ActiveSelf());
    EXPECT_FALSE(game.IsActive("Canvas/RefillFuel/HandAnimation"));
    // A second without a press must neither fill nor drain the bar.
    game.Step(kSecond);
    EXPECT_FLOAT_EQ(hud->fuelBarFill->fillAmount, 0.5f);

    HoldFor(controls, game, kRefuel, kSecond);
    EXPECT_FLOAT_EQ(hud->fuelBarFill->fillAmount, 1.0f);
    EXPECT_EQ(controls.Text("Canvas/FuelTank/FuelText"), "100%");
    EXPECT_TRUE(hud->yellowFuelBar->ActiveSelf());
    EXPECT_TRUE(hud->greenFuelBar->ActiveSelf());
    EXPECT_FALSE(game.IsActive("Canvas/RefillFuel"));
    // Kept to compare exactly at the end: the play clock must stand still once the tank is full.
    const float clock = controller->timeCounter;
    // The completion panel is due about two seconds after the fill, between 1.9 and 2.1.
    game.StepSeconds(1.9f);
    EXPECT_FALSE(game.IsActive("Canvas/ObjectiveCompletePanel"));
    game.StepSeconds(0.2f);
    EXPECT_TRUE(game.IsActive("Canvas/ObjectiveCompletePanel"));
    // The key holds the chore's own number, not a plain 1.
    EXPECT_EQ(Stored("FC8Completed"), 8);
    EXPECT_EQ(controller->timeCounter, clock);
}

TEST_F(ChoreTaskTest, ALongFrameFillsTheBarToExactlyOneAndFinishesTheStep) {
    Play({{"Mission", 5}, {"Level", 5}, {"FC", 10}});
    DriveIntoWashBay();
    ASSERT_TRUE(controls.Hold(kWash));
    // At half a bar per second, 126 frames give 126/128, about 0.98, just short of full.
    game.Step(2 * kSecond - 2);
    EXPECT_LT(hud->washBarFill->fillAmount, 1.0f);
    // One frame of 0.1 s would add 0.05 and overshoot to about 1.03, so the exact comparison below
    // shows that the bar is capped.
    game.Step(1, 0.1f);
    EXPECT_EQ(hud->washBarFill->fillAmount, 1.0f);
    EXPECT_FALSE(game.IsActive("Canvas/WashTractor/WashProgress"));
}

TEST_F(ChoreTaskTest, WashingTakesOffTheDirtKeepsTheEquippedSkinAndCompletes) {
    Play({{"Mission", 5}, {"Level", 5}, {"FC", 10}, {"TSkin", 5}, {"TSkin5_Bought", 5}});
    EXPECT_TRUE(game.IsActive("Canvas/WashTractor"));
    EXPECT_FALSE(game.IsActive("Canvas/WashTractor/WashProgress"));
    // On the way to the bay the wash panel covers nothing.
    game.StepSeconds(1.0f);
    // The panel is active at this point, so only what it draws can tell whether it covers the
    // view.
    EXPECT_FALSE(Draws(*hud->washTractor));
    DriveIntoWashBay();
    ASSERT_TRUE(game.IsActive("Canvas/WashTractor/WashProgress"));
    EXPECT_TRUE(Draws(*hud->washTractor));
    EXPECT_FALSE(game.IsActive("Canvas/GameplayPanel"));
    EXPECT_EQ(controller->tractorMesh->SharedMaterial(), controller->dirtMaterial);
    HoldFor(controls, game, kWash, kSecond);
    // The pause between the holds must keep the first half, or the second hold would end at 0.5.
    game.Step(kSecond);
    HoldFor(controls, game, kWash, kSecond);
    EXPECT_FLOAT_EQ(hud->washBarFill->fillAmount, 1.0f);
    EXPECT_FALSE(game.IsActive("Canvas/WashTractor/WashProgress"));
    const float clock = controller->timeCounter;
    // By now the dirt material has given way to the skin equipped through TSkin, not to a default
    // one.
    game.StepSeconds(0.55f);
    EXPECT_EQ(controller->tractorMesh->SharedMaterial()->name, "tMaterial5");
    for (const MeshRenderer* tyre :
         {controller->tyre1, controller->tyre2, controller->tyre3, controller->tyre4}) {
        EXPECT_EQ(tyre->SharedMaterial(), controller->tyreMaterial);
    }
    // Brings the wait to 3.45 s and the next step to 3.55 s, around the panel's delay of about 3.5
    // s.
    game.StepSeconds(2.9f);
    EXPECT_FALSE(game.IsActive("Canvas/ObjectiveCompletePanel"));
    game.StepSeconds(0.1f);
    EXPECT_TRUE(game.IsActive("Canvas/ObjectiveCompletePanel"));
    EXPECT_EQ(Stored("FC10Completed"), 10);
    EXPECT_EQ(controller->timeCounter, clock);
}

TEST_F(ChoreTaskTest, MilkingFiveCowsCompletesTheMilkChoreOnlyAfterTheFifth) {
    Play({{"Mission", 3}, {"Level", 5}, {"FC", 5}});
    tractorCon& hauling = Hauling();
    ASSERT_TRUE(DriveToLoader(5));
    game.StepSeconds(0.6f);
    ASSERT_TRUE(hauling.milkContainerEmptyLoaded->ActiveInHierarchy());
    ASSERT_TRUE(DriveToDrop(5));
    // The prompt comes between 1.4 and 1.55 s after the drop, while the container is already down.
    game.StepSeconds(1.4f);
    EXPECT_FALSE(game.IsActive("Canvas/MilkingCows/GetOffTheVehicle"));
    EXPECT_TRUE(hauling.milkContainerDropped->ActiveSelf());
    game.StepSeconds(0.15f);
    ASSERT_TRUE(game.IsActive("Canvas/MilkingCows/GetOffTheVehicle"));
    // Setting the empty container down isn't the end of this chore; the milking still has to
    // follow.
    EXPECT_FALSE(Has("FC5Completed"));

    ASSERT_TRUE(Press("Canvas/MilkingCows/GetOffTheVehicle/GetOff"));
    game.StepSeconds(0.55f);
    const CameraManager& cameras = *CameraManager::instance;
    EXPECT_TRUE(cameras.cow1_Cam->ActiveInHierarchy());
    EXPECT_FALSE(game.IsActive("ChaseCamera"));
    // The dropped container gives way to the set that the milking fills.
    EXPECT_TRUE(hauling.milkContainerDropped->ActiveSelf() == false);
    MilkTheCows& milking = *game.Find("Chores")->GetComponent<MilkTheCows>();
    EXPECT_TRUE(milking.containersToFill->ActiveSelf());
    const std::array cows{cameras.cow1_Cam, cameras.cow2_Cam, cameras.cow3_Cam, cameras.cow4_Cam,
                          cameras.cow5_Cam};
    for (int cow = 1; cow <= MilkTheCows::kCows; ++cow) {
        SCOPED_TRACE(cow);
        // The first cow has already had 0.55 s since the player got off, so it gets a shorter wait
        // than the later ones.
        game.StepSeconds(cow == 1 ? 1.0f : 2.0f);
        ASSERT_TRUE(game.IsActive("Canvas/MilkingCows/MilkingUI"));
        EXPECT_TRUE(cows[static_cast<std::size_t>(cow - 1)]->ActiveSelf());
        HoldFor(controls, game, kMilk, 2 * kSecond);
        EXPECT_EQ(milking.cowDone, cow);
        EXPECT_FALSE(game.IsActive("Canvas/MilkingCows/MilkingUI"));
        // The bar must be back at zero, so that the next cow starts from empty.
        EXPECT_EQ(hud->milkingBarFill->fillAmount, 0.0f);
        // There are four filled containers for five cows: cow 1 shows index 0 only, cow 4 shows
        // all four, and cow 5 adds none because the count is capped at 4.
        for (int i = 0; i < MilkTheCows::kCows - 1; ++i) {
            EXPECT_EQ(milking.filled[static_cast<std::size_t>(i)]->ActiveSelf(),
                      i < std::min(cow, MilkTheCows::kCows - 1));
        }
    }
    // The fifth cow is done, but the result isn't stored until later in the closing sequence.
    EXPECT_FALSE(Has("FC5Completed"));
    const float clock = controller->timeCounter;
    game.StepSeconds(0.55f);
    EXPECT_TRUE(milking.filledContainers->ActiveSelf());
    EXPECT_TRUE(cameras.milkinDoneCamera->ActiveInHierarchy());
    EXPECT_FALSE(cameras.milkingCowsCamera->ActiveSelf());
    // Totals 4.45 s, then 4.55 s, around the panel's delay of about 4.5 s.
    game.StepSeconds(3.9f);
    EXPECT_FALSE(game.IsActive("Canvas/ObjectiveCompletePanel"));
    game.StepSeconds(0.1f);
    EXPECT_TRUE(game.IsActive("Canvas/ObjectiveCompletePanel"));
    EXPECT_EQ(Stored("FC5Completed"), 5);
    EXPECT_EQ(controller->timeCounter, clock);
}

TEST_F(ChoreTaskTest, EggsDrivenHomeCarefullyCompleteTheEggChore) {
    Play({{"Mission", 4}, {"Level", 5}, {"FC", 7}});
    tractorCon& hauling = Hauling();
    ASSERT_TRUE(DriveToLoader(7));
    game.StepSeconds(0.6f);
    ASSERT_TRUE(hauling.eggsLoaded->ActiveInHierarchy());
    ASSERT_TRUE(DriveToDrop(7, true, 0.5f));
    EXPECT_TRUE(hauling.eggsLoaded->Find("Eggs")->ActiveSelf());
    // The expected spot is given in the trolley's own space, 1.4 up and 4.3 behind its origin, so
    // the check holds whichever way it faces.
    EXPECT_LT(glm::distance(hauling.eggsLoaded->GetTransform().Position(),
                            TrolleyPose().TransformPoint({0, 1.4f, -4.3f})),
              1.0f);
    game.StepSeconds(0.55f);
    EXPECT_TRUE(game.IsActive("Canvas/ObjectiveCompletePanel"));
    EXPECT_FALSE(hauling.eggsLoaded->ActiveSelf());
    EXPECT_EQ(Stored("FC7Completed"), 7);
    // A fall takes about a second to show its failure, so two seconds would reveal one still
    // pending after the completion.
    game.StepSeconds(2.0f);
    EXPECT_FALSE(game.IsActive("Canvas/FailedPanel"));
}

TEST_F(ChoreTaskTest, EggsThatFallOffTheTrolleyFailTheEggChore) {
    Play({{"Mission", 4}, {"Level", 5}, {"FC", 7}});
    tractorCon& hauling = Hauling();
    ASSERT_TRUE(DriveToLoader(7));
    game.StepSeconds(0.6f);
    GameObject& crate = *hauling.eggsLoaded;
    ASSERT_TRUE(crate.ActiveInHierarchy());
    // Resting in the trailer bed the eggs are safe.
    game.StepSeconds(1.0f);
    EXPECT_FALSE(game.IsActive("Canvas/FailedPanel"));
    EXPECT_GT(crate.GetTransform().Position().y, 1.0f);
    // A jolt throws the crate out over the open tail of the trailer.
    const glm::vec3 back = -TrolleyPose().Forward();
    // The velocity is in world space: 6 along the trolley's backward direction and 4 upwards, to
    // clear the tail.
    crate.GetComponent<Rigidbody>()->SetVelocity(back * 6.0f + glm::vec3(0, 4.0f, 0));
    GameObject& eggs = *crate.Find("Eggs");
    ASSERT_TRUE(DriveUntil(
        TrolleyPose().Position(), false, [&] { return crate.GetTransform().Position().y < 0.5f; },
        3.0f, 0.0f));
    // The failure is due about a second after the fall, so 0.9 s is too early and 1.1 s is late
    // enough.
    game.StepSeconds(0.9f);
    EXPECT_TRUE(eggs.ActiveSelf());
    game.StepSeconds(0.2f);
    EXPECT_FALSE(eggs.ActiveSelf());
    EXPECT_TRUE(game.IsActive("Canvas/FailedPanel"));
    EXPECT_FALSE(Has("FC7Completed"));
}

TEST_F(ChoreTaskTest, EachGroundContactOfTheEggsReportsItsOwnFailure) {
    Play({{"Mission", 4}, {"Level", 5}, {"FC", 7}});
    GameObject& crate = *Hauling().eggsLoaded;
    // Switches the crate on directly, as this test calls the contact handler itself and needs no
    // drive.
    crate.SetActive(true);
    game.Step(1);
    DropEggsDetection& detection = *crate.GetComponent<DropEggsDetection>();
    Collision fence;
    fence.tag = "Untagged";
    detection.OnCollisionEnter(fence);
    Collision ground;
    ground.tag = "Terrain";
    detection.OnCollisionEnter(ground);
    game.StepSeconds(0.5f);
    // The second contact comes at 0.5 s, while the first one's failure is still pending.
    detection.OnCollisionEnter(ground);
    game.StepSeconds(0.55f);
    ASSERT_TRUE(game.IsActive("Canvas/FailedPanel"));
    // At 1.05 s the first failure has shown. Hiding the panel lets the second, due at about 1.5 s,
    // prove itself by showing it again at 1.55 s.
    hud->failedPanel->SetActive(false);
    game.StepSeconds(0.5f);
    EXPECT_TRUE(game.IsActive("Canvas/FailedPanel"));
}

}  // namespace
}  // namespace fw
