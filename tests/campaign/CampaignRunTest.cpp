#include "campaign/SelectionFixture.h"
#include "gameplay/GameController.h"

namespace fw {
namespace {

using CampaignRunTest = SelectionFixture;

// Steps until the control shows, then presses it.
bool PressWhenShown(HeadlessGame& game, ControlDriver& controls, const std::string& path,
                    float seconds) {
    for (float t = 0.0f; t < seconds && !game.IsActive(path); t += HeadlessGame::kDefaultDelta) {
        game.Step();
    }
    return controls.PressAndStep(path, game);
}

// The hub's last steps: to the vehicle shop, rent, and on to the play.
void RentTheVehicleAndDriveOff(HeadlessGame& game, ControlDriver& controls) {
    ASSERT_TRUE(controls.PressAndStep("Canvas/GotoShopPanel/Go", game));
    ASSERT_TRUE(PressWhenShown(game, controls, "Canvas/ShopUI/Rent", 2.0f));
    ASSERT_TRUE(controls.PressAndStep("Canvas/VehicleRentedOutPanel/OK", game));
    game.StepSeconds(0.6f);
    game.Step(2);
}

TEST_F(CampaignRunTest, FirstLevelRunsFromTheSelectionThroughTheHubToThePlayAndBack) {
    Open({});
    ASSERT_TRUE(Press(std::string(kMissions) + "Wheat/Active"));
    ASSERT_TRUE(Press("Canvas/LevelSelectionPanel/PlayButton"));
    game.StepSeconds(3.6f);
    ASSERT_EQ(Loaded(), "VehicleSelection");

    // A new player's wallet is empty: the first play is paid with the loan.
    ASSERT_TRUE(PressWhenShown(game, controls, "Canvas/LevelObjectivePanel/Close", 1.0f));
    ASSERT_TRUE(Press("Canvas/BankLoanPanel/TakeLoan"));
    ASSERT_TRUE(PressWhenShown(game, controls, "Canvas/BankLoanReceivedPanel/OK", 12.0f));
    RentTheVehicleAndDriveOff(game, controls);
    ASSERT_EQ(Loaded(), "gameplay");
    EXPECT_EQ(Stored("Rent"), 90);
    EXPECT_EQ(Stored("MachineRent"), 40);
    EXPECT_EQ(Stored("TotalCoins"), 10000 - 50);
    EXPECT_EQ(Stored("BankLoan"), 10000);

    ASSERT_NE(GameController::instance, nullptr);
    EXPECT_EQ(GameController::instance->levelNumber, 1);
    // The play's own controls belong to the gameplay scene; its next-level operation leads back.
    GameController::instance->LevelCompleted();
    game.StepSeconds(2.1f);
    GameController::instance->OnClickNextLevel("LevelSelection");
    game.Step(2);
    ASSERT_EQ(Loaded(), "LevelSelection");
    EXPECT_TRUE(game.IsActive("Canvas/LevelSelectionPanel"));
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/LevelName"), "Seeding");
    EXPECT_TRUE(game.Find(Level(1, "CompletedTick"))->ActiveSelf());
}

// Wheat is done and rice was the last card tapped; replaying wheat's second chore credits wheat
// and leads back to wheat's list, and rice's spraying level stays unplayed.
TEST_F(CampaignRunTest, ChoreReplayedAfterTappingAnotherMissionCreditsItsOwnMission) {
    std::vector<std::pair<std::string, int>> stored = LevelsDone(1, 7);
    // A player past the first play has closed its hints, which would hold the play.
    stored.insert(stored.end(), {{"FC1Completed", 1},
                                 {"FC2Completed", 2},
                                 {"TotalCoins", 5000},
                                 {"JoystickBoarding", 1},
                                 {"ControlsBoarding", 1}});
    Open(stored);
    ASSERT_TRUE(Press(std::string(kMissions) + "Rice/Active"));
    ASSERT_EQ(Stored("Mission"), 2);
    ASSERT_TRUE(Press("Canvas/LevelSelectionPanel/BackButton"));
    ASSERT_TRUE(Press(std::string(kHome) + "/FarmChoresTab"));
    ASSERT_TRUE(Press(Chore(2)));
    EXPECT_EQ(Stored("FC"), 2);
    EXPECT_EQ(Stored("Mission"), 1);
    game.StepSeconds(3.6f);
    ASSERT_EQ(Loaded(), "VehicleSelection");

    ASSERT_TRUE(PressWhenShown(game, controls, "Canvas/LevelObjectivePanel/Close", 1.0f));
    RentTheVehicleAndDriveOff(game, controls);
    ASSERT_EQ(Loaded(), "gameplay");

    GameController::instance->LevelCompleted();
    EXPECT_FALSE(Has("25Completed"));
    EXPECT_EQ(Stored("15Completed"), 15);
    EXPECT_EQ(Stored("FC2Completed"), 2);
    game.StepSeconds(2.1f);
    ASSERT_TRUE(PressWhenShown(game, controls, "Canvas/ObjectiveCompletePanel/Next", 2.0f));
    game.Step(2);
    ASSERT_EQ(Loaded(), "LevelSelection");
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/MissionName"), "Wheat");
}

}  // namespace
}  // namespace fw
