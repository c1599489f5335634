/*
 * Plays the hub's dialogs as a player would: each test enters the hub with chosen stored values,
 * presses buttons by their path in the scene and steps time until the next panel is due. Two
 * animators are read side by side: farmerAnimator carries the Run and Idle pose flags, while
 * animator holds the state that takes the farmer along a route. The presses must keep the dialogs'
 * order, as one press brings up the panel the next one needs. Steps that later ones lean on are
 * mostly ASSERTs, so a broken chain stops at its first missing panel.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "hub/HubFixture.h"
#include "hub/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/input/Input.h"
#include "platform/ui/Image.h"

namespace fw {
namespace {

using WalkTest = HubFixture;

// The farmer's boot, at the foot of his leg, and the least a running stride parts his boots, in
// his model's own measure.
constexpr glm::vec3 kBoot{0.0f, -0.65f, 0.0f};
constexpr float kStride = 0.4f;

float Heading(const GameObject& object) {
    return object.GetTransform().EulerAngles().y;
}

// Degrees from one heading to the other, one way round, in 0 to 360. std::fmod keeps the sign of
// its first argument, so 720 is added first to lift a negative difference above zero: from 350 to
// 200 gives 570, and so 210.
float AngleBetween(float from, float to) {
    return std::fmod(to - from + 720.0f, 360.0f);
}

TEST_F(WalkTest, ShortWalletTakesTheLoanAtTheBankAndRunsOnToGameplay) {
    // The 5000 owed from the start must still be there after the new loan: 5000 and the 10000
    // received make the 15000 checked below, so a loan that overwrote the old debt would show.
    Enter({{"Level", 2}, {"BankLoan", 5000}});
    PlayerController* farmer = hub->playerController;
    ASSERT_NE(farmer, nullptr);
    ASSERT_TRUE(Press("Canvas/LevelObjectivePanel/Close"));
    ASSERT_TRUE(Shown("Canvas/BankLoanPanel"));

    ASSERT_TRUE(Press("Canvas/BankLoanPanel/TakeLoan"));
    EXPECT_TRUE(farmer->farmerAnimator->GetBool("Run"));
    EXPECT_EQ(farmer->animator->CurrentState(), "Bank");
    ASSERT_TRUE(StepUntilShown("Canvas/BankLoanReceivedPanel", 12.0f));
    // The door stops the running pose only, and fires once.
    EXPECT_FALSE(farmer->farmerAnimator->GetBool("Run"));
    EXPECT_TRUE(farmer->farmerAnimator->GetBool("Idle"));
    EXPECT_TRUE(farmer->animator->GetBool("Bank"));
    EXPECT_FALSE(game.Find("Doors/BankEntrance")->ActiveSelf());
    EXPECT_EQ(Stored("TotalCoins"), 10000);
    EXPECT_EQ(Stored("BankLoan"), 15000);
    EXPECT_TRUE(hub->loanTaken);

    ASSERT_TRUE(Press("Canvas/BankLoanReceivedPanel/OK"));
    ASSERT_TRUE(Shown("Canvas/GotoFShop"));
    EXPECT_EQ(Text("Canvas/GotoFShop/GotoFShopText"), "Go to farmer shop to buy seeds.");
    // Read before Go is pressed, for the press itself turns the farmer.
    const float before = Heading(farmer->Owner());
    ASSERT_TRUE(Press("Canvas/GotoFShop/Go"));
    // After a loan the shop opens at once, the farmer turned about.
    EXPECT_TRUE(Shown("Canvas/FarmerShopPanel/SeedsPanel/Wheat seeds"));
    EXPECT_TRUE(Shown("Canvas/FarmerShopPanel/SeedsButton/Active"));
    EXPECT_FALSE(Shown("Canvas/FarmerShopPanel/FertilizerPanel"));
    // The sense of the turn counts here: 150 degrees the same way round would end on another
    // heading and fail.
    EXPECT_NEAR(AngleBetween(before, Heading(farmer->Owner())), 210.0f, 0.5f);

    ASSERT_TRUE(Press("Canvas/FarmerShopPanel/SeedsPanel/Wheat seeds/Buy"));
    EXPECT_EQ(Stored("TotalCoins"), 10000 - 25);
    EXPECT_EQ(Text("Canvas/BoughtFromFShopPanel/FarmerShopText"),
              "You have purchased seeds of 25 coins");
    EXPECT_FALSE(Shown("Canvas/FarmerShopPanel"));
    EXPECT_FALSE(farmer->animator->Enabled());
    ASSERT_TRUE(Press("Canvas/BoughtFromFShopPanel/OK"));
    ASSERT_TRUE(Press("Canvas/GotoShopPanel/Go"));
    game.StepSeconds(1.0f);
    EXPECT_TRUE(Shown("TractorCam"));
    // Enter rents, as it takes the way on in the hub's other dialogs.
    Input& input = game.GetEngine().GetInput();
    // Down for one frame and up for the next, so the key is released again before anything else is
    // checked.
    input.SetKey(Key::Enter, true);
    game.Step();
    input.SetKey(Key::Enter, false);
    game.Step();
    EXPECT_EQ(Stored("TotalCoins"), 10000 - 25 - 50);
    EXPECT_EQ(Stored("Rent"), 115);
    EXPECT_EQ(Stored("MachineRent"), 40);
    EXPECT_EQ(Text("Canvas/VehicleRentedOutPanel/VehicleRentedOutText"),
              "You have successfully rented out vehicle for 50 coins");
    ASSERT_TRUE(Press("Canvas/VehicleRentedOutPanel/OK"));
    // The loading card's bar moves on while the field loads.
    const auto loaded = [&] {
        // Looks the bar up on each call, so each reading is the fill of that moment.
        return game.Find("Canvas/LoadingPanel/LoadingBar/Fill")->GetComponent<Image>()->fillAmount;
    };
    ASSERT_TRUE(Shown("Canvas/LoadingPanel/Card"));
    // The wait is cut into three parts of 0.2 s: the bar must have started after the first and
    // grown after the second with the old scene still loaded, and the field must be there after
    // the third and two more frames.
    game.StepSeconds(0.2f);
    const float early = loaded();
    EXPECT_GT(early, 0.0f);
    game.StepSeconds(0.2f);
    EXPECT_GT(loaded(), early);
    EXPECT_LT(loaded(), 1.0f);
    EXPECT_EQ(game.GetEngine().LoadedSceneName(), "VehicleSelection");
    game.StepSeconds(0.2f);
    game.Step(2);
    EXPECT_EQ(game.GetEngine().LoadedSceneName(), "gameplay");
}

TEST_F(WalkTest, EnterTakesTheHubsDialogsOneAtATime) {
    Enter({{"Level", 3}, {"Mission", 2}, {"TotalCoins", 1000}});
    Input& input = game.GetEngine().GetInput();
    // One whole press of Enter. The frame with the key up parts it from the next press; without
    // it, a second call would find the key still held.
    const auto enter = [&] {
        input.SetKey(Key::Enter, true);
        game.Step();
        input.SetKey(Key::Enter, false);
        game.Step();
    };
    ASSERT_TRUE(Shown("Canvas/LevelObjectivePanel"));
    enter();
    EXPECT_FALSE(Shown("Canvas/LevelObjectivePanel"));
    // The second dialog must still stand after both frames of the first press: one Enter may not
    // run through two dialogs.
    ASSERT_TRUE(Shown("Canvas/GotoFShop"));
    enter();
    EXPECT_FALSE(Shown("Canvas/GotoFShop"));
    // The closed panel alone could mean a dismissal; the state shows that Enter took the way on,
    // as Go does.
    EXPECT_EQ(hub->playerController->animator->CurrentState(), "FShop");
}

TEST_F(WalkTest, WithoutALoanTheFarmerRunsToTheShopDoor) {
    Enter({{"Level", 3}, {"Mission", 2}, {"TotalCoins", 1000}});
    PlayerController* farmer = hub->playerController;
    ASSERT_TRUE(Press("Canvas/LevelObjectivePanel/Close"));
    EXPECT_TRUE(Shown("Waypoints/FarmerShopWaypoints"));
    const auto swing = [&](const char* leg) {
        return game.Find(std::string("Player/Farmer/Legs/") + leg)->GetTransform().LocalRotation();
    };
    // The identity rotation, w first, compared exactly: before the run nothing has moved the legs
    // from their rest pose.
    EXPECT_EQ(swing("LegLeft"), glm::quat(1, 0, 0, 0)) << "standing still";
    ASSERT_TRUE(Press("Canvas/GotoFShop/Go"));
    EXPECT_EQ(farmer->animator->CurrentState(), "FShop");
    // With no loan taken the shop stays shut until he has run to its door, unlike the loan's way,
    // where Go opens it at once.
    EXPECT_FALSE(Shown("Canvas/FarmerShopPanel"));
    game.StepSeconds(0.6f);
    // Running, his legs swing opposite ways.
    EXPECT_GT(std::abs(swing("LegLeft").x), 0.05f);
    // Both legs turn about x, so equal and opposite x parts mean a mirrored swing.
    EXPECT_NEAR(swing("LegLeft").x, -swing("LegRight").x, 1e-4f);
    // ... and his boots really part along his way, one ahead and then the other.
    const Transform& body = game.Find("Player/Farmer")->GetTransform();
    const auto ahead = [&](const char* leg) {
        const Transform& hip = game.Find(std::string("Player/Farmer/Legs/") + leg)->GetTransform();
        // Taken through the world and back into the body's own space, so the farmer's travel and
        // turning drop out and z is left as the boot's place along his way.
        return body.InverseTransformPoint(hip.TransformPoint(kBoot)).z;
    };
    // The greatest lead of each boot over a second of single frames. Both start at zero and only
    // grow, so a gait in which one boot never passes the other leaves one of them at zero and
    // fails.
    float leftAhead = 0.0f;
    float rightAhead = 0.0f;
    for (float t = 0.0f; t < 1.0f; t += HeadlessGame::kDefaultDelta) {
        game.Step();
        leftAhead = std::max(leftAhead, ahead("LegLeft") - ahead("LegRight"));
        rightAhead = std::max(rightAhead, ahead("LegRight") - ahead("LegLeft"));
    }
    EXPECT_GT(leftAhead, kStride);
    EXPECT_GT(rightAhead, kStride);
    ASSERT_TRUE(StepUntilShown("Canvas/FarmerShopPanel", 12.0f));
    // The second after the panel opens gives the legs time to settle, which is why the next check
    // allows a small rest instead of the exact identity.
    game.StepSeconds(1.0f);
    EXPECT_LT(std::abs(swing("LegLeft").x), 0.01f) << "at the door he stands again";
    EXPECT_TRUE(Shown("Canvas/FarmerShopPanel/FertilizerPanel/Rice fertilizer"));
    EXPECT_FALSE(Shown("Canvas/FarmerShopPanel/FertilizerPanel/Wheat fertilizer"));
    // Only the door he reached is gone; the bank's, which he did not use, must still stand.
    EXPECT_FALSE(Shown("Doors/FarmerShopEnterance"));
    EXPECT_TRUE(Shown("Doors/BankEntrance"));
    EXPECT_FALSE(farmer->farmerAnimator->GetBool("Run"));
    ASSERT_TRUE(Press("Canvas/FarmerShopPanel/FertilizerPanel/Rice fertilizer/Buy"));
    EXPECT_EQ(Stored("TotalCoins"), 1000 - 40);
}

TEST_F(WalkTest, GoodsTheWalletNoLongerCoversSendTheFarmerBackToTheCounterAfterATopUp) {
    // Mission 1 seeding costs 115; paying an old loan off on the way leaves 15 for 25 of seeds.
    Enter({{"Level", 2}, {"TotalCoins", 115}, {"BankLoan", 100}});
    ASSERT_TRUE(Press("Canvas/LevelObjectivePanel/Close"));
    ASSERT_TRUE(Press("Canvas/PayOffButton"));
    EXPECT_EQ(Stored("TotalCoins"), 15);
    ASSERT_TRUE(Press("Canvas/GotoFShop/Go"));
    ASSERT_TRUE(StepUntilShown("Canvas/FarmerShopPanel", 12.0f));
    ASSERT_TRUE(Press("Canvas/FarmerShopPanel/SeedsPanel/Wheat seeds/Buy"));
    // A purchase that is turned down takes nothing: the 15 coins stay whole.
    EXPECT_EQ(Stored("TotalCoins"), 15);
    EXPECT_FALSE(Shown("Canvas/FarmerShopPanel"));
    EXPECT_TRUE(Shown("Canvas/BankLoanPanel"));
    // The sum named is the 115 of the whole mission, not the 25 of the seeds he tried to buy.
    EXPECT_NE(Text("Canvas/BankLoanPanel/BankLoanOrXpText").find("must have 115 coins"),
              std::string::npos);
    ASSERT_TRUE(Press("Canvas/BankLoanPanel/RentOffer/Button"));
    game.StepSeconds(2.0f);
    ASSERT_TRUE(Press("Canvas/GotoFShop/Go"));
    EXPECT_TRUE(Shown("Canvas/FarmerShopPanel")) << "no second walk to a door that fired";
    ASSERT_TRUE(Press("Canvas/FarmerShopPanel/SeedsPanel/Wheat seeds/Buy"));
    // 90 coins left after paying 25 means the offer had brought the wallet from 15 up to 115.
    EXPECT_EQ(Stored("TotalCoins"), 115 - 25);
    EXPECT_TRUE(Shown("Canvas/BoughtFromFShopPanel"));
}

TEST_F(WalkTest, PauseFreezesTheWalkAndTryAgainRestartsTheHub) {
    Enter({{"Level", 3}, {"TotalCoins", 1000}});
    ASSERT_TRUE(Press("Canvas/LevelObjectivePanel/Close"));
    ASSERT_TRUE(Press("Canvas/GotoFShop/Go"));
    // Counted just before the pause, so ads asked for earlier do not matter and the pause must add
    // exactly one.
    const int asked = InterstitialsAsked();
    ASSERT_TRUE(Press("Canvas/PauseButton"));
    EXPECT_TRUE(Shown("Canvas/PausePanel"));
    EXPECT_EQ(InterstitialsAsked(), asked + 1);
    // Kept as a copy; a reference to the live position would be compared with itself below.
    const glm::vec3 frozen = hub->playerController->GetTransform().Position();
    game.StepSeconds(1.0f);
    EXPECT_EQ(hub->playerController->GetTransform().Position(), frozen);
    ASSERT_TRUE(Press("Canvas/PausePanel/TryAgain"));
    // Time is stepped on although the hub was paused: the restart has to get through with the walk
    // still frozen.
    game.StepSeconds(0.6f);
    game.Step(2);
    // A fresh hub: objective up again, pause gone. (The new manager may reuse the old one's
    // memory, so its address proves nothing.)
    EXPECT_TRUE(Shown("Canvas/LevelObjectivePanel"));
    EXPECT_FALSE(Shown("Canvas/PausePanel"));
}

}  // namespace
}  // namespace fw
