/*
 * Checks the wallet's two dealings, turning XP into coins and paying off the bank loan, by
 * pressing the panels' buttons and reading both the texts shown and the values stored. Each case
 * boots a game of its own, because its balances have to be in the store before the scene starts.
 */
#include "gameplay/GameplayFixture.h"

namespace fw {
namespace {

using WalletTest = GameplayFixture;

// Coins are the XP divided by five, rounded down, and the remainder stays as XP: 14 XP on top of
// 100 coins gives 102 coins and leaves 4 XP. Exactly 5 XP is still refused, though it would make a
// whole coin.
TEST_F(WalletTest, XpConvertsAtFiveXpPerCoinFromSixXpUp) {
    struct Case {
        int xp;
        int coins;
        const char* offer;
        int coinsAfter;
        int xpAfter;
    };
    const Case cases[] = {
        {5, 0, "You have no enough xp in your wallet to convert into coins", 0, 5},
        {6, 0, "You can convert your 6 XP into 1 coins", 1, 1},
        {14, 100, "You can convert your 14 XP into 2 coins", 102, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xp);
        SceneRegistry registry;
        RegisterAllScenes(registry);
        HeadlessGame local(registry, {.ads = &ads});
        SeeThePlayHints(local.Prefs());
        local.Prefs().SetInt("TotalXP", c.xp);
        local.Prefs().SetInt("TotalCoins", c.coins);
        ASSERT_TRUE(local.Boot("gameplay"));
        local.Step(2);
        ControlDriver driver(local.GetEngine());
        ASSERT_TRUE(driver.PressAndStep("Canvas/WalletPanel/XpButton", local));
        EXPECT_EQ(driver.Text("Canvas/XpConvertPanel/ConvertXpPanelText"), c.offer);
        // Noted before the press, because a conversion takes the button away again.
        const bool offered = local.IsActive("Canvas/XpConvertPanel/ConvertXpButton");
        EXPECT_EQ(offered, c.xp >= 6);
        if (offered) {
            ASSERT_TRUE(driver.PressAndStep("Canvas/XpConvertPanel/ConvertXpButton", local));
            EXPECT_EQ(driver.Text("Canvas/XpConvertPanel/ConvertXpPanelText"),
                      "Converted successfully");
            EXPECT_FALSE(local.IsActive("Canvas/XpConvertPanel/ConvertXpButton"));
        }
        // For the refused case these lines show that nothing was taken: still no coins and 5 XP.
        EXPECT_EQ(local.Prefs().GetInt("TotalCoins"), c.coinsAfter);
        EXPECT_EQ(local.Prefs().GetInt("TotalXP"), c.xpAfter);
    }
}

TEST_F(WalletTest, LoanIsPaidOffInFullOrNotAtAll) {
    // One coin short of the loan, and exactly enough. There is no part payment, so 9999 coins
    // leave both balances untouched, while 10000 bring both to zero.
    for (const int coins : {9999, 10000}) {
        SCOPED_TRACE(coins);
        SceneRegistry registry;
        RegisterAllScenes(registry);
        HeadlessGame local(registry, {.ads = &ads});
        SeeThePlayHints(local.Prefs());
        local.Prefs().SetInt("TotalCoins", coins);
        local.Prefs().SetInt("BankLoan", 10000);
        ASSERT_TRUE(local.Boot("gameplay"));
        local.Step(2);
        ControlDriver driver(local.GetEngine());
        ASSERT_TRUE(driver.PressAndStep("Canvas/WalletPanel/CoinsButton", local));
        EXPECT_EQ(driver.Text("Canvas/WalletPanel/WalletBankLoan"), "10000");
        ASSERT_TRUE(driver.PressAndStep("Canvas/PayOffButton", local));
        const bool paid = coins >= 10000;
        EXPECT_EQ(local.Prefs().GetInt("BankLoan"), paid ? 0 : 10000);
        EXPECT_EQ(local.Prefs().GetInt("TotalCoins"), paid ? 0 : coins);
        EXPECT_EQ(local.IsActive("Canvas/NotEnoughText"), !paid);
        // A refused player keeps the button for now; a paid loan removes it at once.
        EXPECT_EQ(local.IsActive("Canvas/PayOffButton"), !paid);
        EXPECT_EQ(driver.Text("Canvas/WalletPanel/TotalCoinsText"),
                  paid ? "0" : std::to_string(coins));
        // The refusal and the offer go once their moment has passed.
        local.StepSeconds(2.9f);
        EXPECT_EQ(local.IsActive("Canvas/NotEnoughText"), !paid);
        // Now 3.1 seconds after the press: the refusal lasts about three seconds, and the button
        // outlives it.
        local.StepSeconds(0.2f);
        EXPECT_FALSE(local.IsActive("Canvas/NotEnoughText"));
        EXPECT_EQ(local.IsActive("Canvas/PayOffButton"), !paid);
        // At 5.1 seconds the button has gone too, whether or not the loan was paid.
        local.StepSeconds(2.0f);
        EXPECT_FALSE(local.IsActive("Canvas/PayOffButton"));
    }
}

// Control set 2 steers with the two buttons, and the wheel must not stay on screen beside them.
TEST_F(WalletTest, ButtonControlsReplaceTheWheelWhenChosen) {
    Play({{"ControlSet", 2}});
    EXPECT_FALSE(game.IsActive("Canvas/GameplayPanel/VehicleControls/SteerWheel"));
    EXPECT_TRUE(game.IsActive("Canvas/GameplayPanel/VehicleControls/LeftButton"));
    EXPECT_TRUE(game.IsActive("Canvas/GameplayPanel/VehicleControls/RightButton"));
}

}  // namespace
}  // namespace fw
