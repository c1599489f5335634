/*
 * Checks the hint on the milking chore's get-off prompt: it hauls the container to the drop, waits
 * for the prompt, times the hand and then presses the button beneath it.
 */
#include "chores/ChoreFixture.h"
#include "scenes/HaulingSetUp.h"

namespace fw {
namespace {

using GetOffHintTest = ChoreFixture;

const char* const kPrompt = "Canvas/MilkingCows/GetOffTheVehicle";
const char* const kHand = "Canvas/MilkingCows/GetOffTheVehicle/HandAnimation";

TEST_F(GetOffHintTest, AHandPointsAtGetOffFiveSecondsAfterThePromptAndTheChoreGoesOn) {
    Play({{"Mission", 3}, {"Level", 5}, {"FC", 5}});
    ASSERT_TRUE(DriveToLoader(5));
    game.StepSeconds(0.6f);
    ASSERT_TRUE(DriveToDrop(5));
    // Stops as soon as the prompt shows, so the hand's delay is counted from there.
    ASSERT_TRUE(DriveUntil(
        {}, false, [this] { return game.IsActive(kPrompt); }, 3.0f, 0.0f));
    EXPECT_FALSE(game.IsActive(kHand));
    // Checks at 4.9 and 5.1 s stand on either side of the five-second delay.
    game.StepSeconds(4.9f);
    EXPECT_FALSE(game.IsActive(kHand));
    game.StepSeconds(0.2f);
    EXPECT_TRUE(game.IsActive(kHand));

    // The hand lets presses through to the control under it.
    ASSERT_TRUE(Press(std::string(kPrompt) + "/GetOff"));
    game.StepSeconds(0.55f);
    EXPECT_FALSE(game.IsActive(kPrompt));
    EXPECT_TRUE(CameraManager::instance->cow1_Cam->ActiveInHierarchy());
}

}  // namespace
}  // namespace fw
