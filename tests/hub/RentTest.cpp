/*
 * Follows the rent through the hub: worked out when the objective panel is closed, compared with
 * the wallet, and compared again when the vehicle is rented in the shop. A wallet that covers it
 * leads to the shop panels, and one that falls short leads to the bank loan panel, where
 * converting XP or taking a loan can add coins. The tests that run through several cases build a
 * separate game for each one, so stored keys and open panels do not mix; the others use the
 * fixture's game through Enter.
 */
#include "hub/HubFixture.h"

namespace fw {
namespace {

using RentTest = HubFixture;

const char* const kObjectiveOk = "Canvas/LevelObjectivePanel/Close";

TEST_F(RentTest, RentIsWorkedOutStoredAndCheckedAgainstTheWallet) {
    // The field next names the panel expected when the wallet covers the rent; a short wallet
    // leads to the loan panel in every case.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> stored;
        int rent;
        int machineRent;
        const char* next;
    };
    const char* const toShop = "Canvas/GotoShopPanel";
    const char* const toGoods = "Canvas/GotoFShop";
    // The shares can be read off the rows. Watering in mission 3 is 150 for the vehicle plus 90
    // for the machine, 240 in all. Seeding is 150 + 120 plus 75 for goods, 345, and the levels
    // with a goods share are the ones that go to the goods shop first.
    std::vector<Case> cases = {
        // Every level of mission 3: 3 x (vehicle + machine + goods).
        {"ploughing in mission 3", {{"Mission", 3}, {"Level", 1}}, 270, 120, toShop},
        {"seeding in mission 3", {{"Mission", 3}, {"Level", 2}}, 345, 120, toGoods},
        {"fertilizing in mission 3", {{"Mission", 3}, {"Level", 3}}, 300, 90, toGoods},
        {"watering in mission 3", {{"Mission", 3}, {"Level", 4}}, 240, 90, toShop},
        {"spraying in mission 3", {{"Mission", 3}, {"Level", 5}}, 345, 120, toGoods},
        // Harvest and selling need no machine and no goods.
        {"harvest in mission 3", {{"Mission", 3}, {"Level", 6}}, 360, 0, toShop},
        {"selling in mission 3", {{"Mission", 3}, {"Level", 7}}, 240, 0, toShop},
        // Other missions multiply the same fees.
        {"ploughing in mission 2", {{"Mission", 2}, {"Level", 1}}, 180, 80, toShop},
        {"selling in mission 1", {{"Level", 7}}, 80, 0, toShop},
    };
    // A chore pays its flat vehicle rent, 40 coins a chore number, and leaves the machine rent
    // alone.
    for (int chore = 1; chore <= 10; ++chore) {
        cases.push_back(
            {"a chore",
             {{"FC", chore}, {"Mission", (chore + 1) / 2}, {"Level", 5}, {"MachineRent", 77}},
             40 * chore,
             77,
             toShop});
    }
    for (const Case& c : cases) {
        // Both sides of the limit are tried: a wallet equal to the rent is enough, and one coin
        // less is not.
        for (const int shortBy : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.rent) +
                         (shortBy ? ", one coin short" : ", exact wallet"));
            SceneRegistry registry;
            RegisterAllScenes(registry);
            HeadlessGame local(registry, {.ads = &ads});
            for (const auto& [key, value] : c.stored) {
                local.Prefs().SetInt(key, value);
            }
            // The wallet is stored after the case's own keys and before the boot, so the hub
            // starts with this amount.
            local.Prefs().SetInt("TotalCoins", c.rent - shortBy);
            ASSERT_TRUE(local.Boot("VehicleSelection"));
            local.Step(2);
            ControlDriver driver(local.GetEngine());
            ASSERT_TRUE(local.IsActive("Canvas/LevelObjectivePanel"));
            ASSERT_TRUE(driver.PressAndStep(kObjectiveOk, local));
            // Rent and MachineRent are stored on both paths, also when the wallet is short.
            EXPECT_EQ(local.Prefs().GetInt("Rent"), c.rent);
            EXPECT_EQ(local.Prefs().GetInt("MachineRent"), c.machineRent);
            EXPECT_EQ(local.IsActive(c.next), shortBy == 0);
            EXPECT_EQ(local.IsActive("Canvas/BankLoanPanel"), shortBy == 1);
            if (shortBy) {
                EXPECT_EQ(driver.Text("Canvas/BankLoanPanel/BankLoanOrXpText"),
                          "For this level, you must have " + std::to_string(c.rent) +
                              " coins in your wallet to rent out the equipment. Use the "
                              "following options to gain coins.");
            }
        }
    }
}

TEST_F(RentTest, ObjectiveTextFollowsTheLevelOrChore) {
    // Just the chore is stored, so the mission and level read below are the values the hub falls
    // back to, 1 and 1.
    Enter({{"FC", 10}});
    EXPECT_EQ(Text("Canvas/LevelObjectivePanel/LevelObjectiveText"), hub->FC10Instructions);
    EXPECT_TRUE(hub->isFarmChoresOpen);
    EXPECT_EQ(hub->missionNumber, 1);
    EXPECT_EQ(hub->levelNumber, 1);
}

TEST_F(RentTest, ConvertingEnoughXpMovesTheRentStepOn) {
    // Ploughing in mission 1 costs 90; 1000 XP make 200 coins, 100 XP only 20.
    for (const int xp : {100, 1000}) {
        SCOPED_TRACE(xp);
        SceneRegistry registry;
        RegisterAllScenes(registry);
        HeadlessGame local(registry, {.ads = &ads});
        local.Prefs().SetInt("TotalXP", xp);
        ASSERT_TRUE(local.Boot("VehicleSelection"));
        local.Step(2);
        ControlDriver driver(local.GetEngine());
        ASSERT_TRUE(driver.PressAndStep(kObjectiveOk, local));
        ASSERT_TRUE(driver.PressAndStep("Canvas/BankLoanPanel/ConvertXp", local));
        ASSERT_TRUE(driver.PressAndStep("Canvas/XpConvertPanel/ConvertXpButton", local));
        // Lets the conversion finish before the panels are checked, since the step onwards need
        // not happen in the frame of the press.
        local.StepSeconds(0.6f);
        // Five XP make one coin and the rent is 90. With 100 XP the 20 coins leave both panels
        // open; with 1000 XP the 200 coins close them and open the way to the shop.
        const bool covered = xp / 5 >= 90;
        EXPECT_EQ(local.Prefs().GetInt("TotalCoins"), xp / 5);
        EXPECT_EQ(local.IsActive("Canvas/BankLoanPanel"), !covered);
        EXPECT_EQ(local.IsActive("Canvas/XpConvertPanel"), !covered);
        EXPECT_EQ(local.IsActive("Canvas/GotoShopPanel"), covered);
    }
}

TEST_F(RentTest, VehicleShopShowsThePlaysVehicle) {
    struct Case {
        std::vector<std::pair<std::string, int>> stored;
        const char* camera;
        // The shop shows the vehicle's share, not the whole rent: watering in mission 3 costs 240,
        // but the fee reads 150.
        const char* fee;
    };
    // The harvest level costs 120 times the mission in both rows, 480 in mission 4 and 240 in
    // mission 2, yet the camera differs, so the vehicle depends on the mission as well as the
    // level.
    const Case cases[] = {
        {{{"FC", 10}}, "TractorCam", "400"},
        {{{"FC", 3}}, "TrolleyCam", "120"},
        {{{"Mission", 4}, {"Level", 6}}, "TractorCam", "480"},
        {{{"Mission", 2}, {"Level", 6}}, "HarvestorCam", "240"},
        {{{"Mission", 5}, {"Level", 7}}, "TrolleyCam", "400"},
        {{{"Mission", 3}, {"Level", 4}}, "TractorCam", "150"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camera);
        SceneRegistry registry;
        RegisterAllScenes(registry);
        HeadlessGame local(registry, {.ads = &ads});
        for (const auto& [key, value] : c.stored) {
            local.Prefs().SetInt(key, value);
        }
        // More than any rent in the table, so the shortage panel does not get in the way.
        local.Prefs().SetInt("TotalCoins", 100000);
        ASSERT_TRUE(local.Boot("VehicleSelection"));
        local.Step(2);
        ControlDriver driver(local.GetEngine());
        ASSERT_TRUE(driver.PressAndStep(kObjectiveOk, local));
        ASSERT_TRUE(driver.PressAndStep("Canvas/GotoShopPanel/Go", local));
        // The shop opens on a camera of its own, and within a second the vehicle's camera has
        // taken over. The check before the wait and the one after it pin down that order.
        EXPECT_TRUE(local.IsActive("ShopCam"));
        EXPECT_EQ(local.Find("Player"), nullptr);
        local.StepSeconds(1.0f);
        EXPECT_FALSE(local.IsActive("ShopCam"));
        EXPECT_TRUE(local.IsActive(c.camera));
        EXPECT_TRUE(local.IsActive("Canvas/ShopUI"));
        EXPECT_EQ(driver.Text("Canvas/ShopUI/VehicleRentFees"), c.fee);
    }
}

TEST_F(RentTest, ARentTheLoanDoesNotCoverOpensTheShortageAgain) {
    // A stored mission far past the campaign makes harvesting cost 100 x 120.
    Enter({{"Mission", 100}, {"Level", 6}});
    ASSERT_TRUE(Press(kObjectiveOk));
    ASSERT_TRUE(Press("Canvas/BankLoanPanel/TakeLoan"));
    // The loan takes time to arrive, so the test waits up to 12 seconds and goes on as soon as the
    // panel shows.
    ASSERT_TRUE(StepUntilShown("Canvas/BankLoanReceivedPanel", 12.0f));
    EXPECT_EQ(Stored("TotalCoins"), 10000);
    EXPECT_EQ(Stored("BankLoan"), 10000);
    ASSERT_TRUE(Press("Canvas/BankLoanReceivedPanel/OK"));
    // The loan opens the way to the shop without covering the rent, so the Rent button has to
    // compare the wallet again.
    ASSERT_TRUE(Press("Canvas/GotoShopPanel/Go"));
    game.StepSeconds(1.0f);
    ASSERT_TRUE(Press("Canvas/ShopUI/Rent"));
    // A refused rent takes no coins, and the shortage panel replaces the shop's interface.
    EXPECT_EQ(Stored("TotalCoins"), 10000);
    EXPECT_TRUE(Shown("Canvas/BankLoanPanel"));
    EXPECT_FALSE(Shown("Canvas/VehicleRentedOutPanel"));
    EXPECT_FALSE(Shown("Canvas/ShopUI"));
}

}  // namespace
}  // namespace fw
