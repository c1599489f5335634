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
    ASSERT_TRUE(Press("Canvas/GotoShopPanel/Go"));
    ASSERT_TRUE(PressWhenShown(game, controls, "Canvas/ShopUI/Rent", 2.0f));
    ASSERT_TRUE(Press("Canvas/VehicleRentedOutPanel/OK"));
    game.StepSeconds(0.6f);
    game.Step(2);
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

}  // namespace
}  // namespace fw
