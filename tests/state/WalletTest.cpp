/*
 * Plays real scenes headless and checks that coins, loan and XP agree between the preference store
 * and the texts on screen. Each case of the main test fills the store, boots a scene through
 * Screen, presses its way to a change and compares both the stored and the drawn amounts with the
 * expected wallet. The label lists say where each scene draws its amounts, and the act functions
 * are the player's routes. Two further tests cover renting after a loan is paid off and the layout
 * of the wallet strip.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "backends/headless/ScriptedAdSdk.h"
#include "frontend/Splash.h"
#include "gameplay/GameController.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "play/ControlDriver.h"
#include "play/HeadlessGame.h"
#include "scenes/SceneCatalog.h"

namespace fw {
namespace {

// The most an amount can hold: a sum past it is expected to stop here instead of wrapping round to
// a negative number.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
const std::string kMenu = "Canvas/SafeArea/";

struct Amounts {
    std::int32_t coins = 0;
    std::int32_t loan = 0;
    std::int32_t xp = 0;
};

// One scene's wallet texts: where each amount is drawn, and which amount it shows.
struct Label {
    std::string path;
    // A pointer to member lets one loop check coin, loan and XP texts alike: each label picks its
    // own field out of an Amounts.
    std::int32_t Amounts::*amount;
};

const std::vector<Label> kMenuLabels{{kMenu + "Header/Coins/Amount", &Amounts::coins},
                                     {kMenu + "Header/Xp/Amount", &Amounts::xp},
                                     {kMenu + "BalancePanel/TotalCoins", &Amounts::coins},
                                     {kMenu + "BalancePanel/BankLoan", &Amounts::loan}};
// No XP label here, so a wrong XP in this scene shows only in the comparison of the stored
// amounts.
const std::vector<Label> kHubLabels{{"Canvas/WalletPanel/TotalCoinsText", &Amounts::coins},
                                    {"Canvas/WalletPanel/WalletBankLoan", &Amounts::loan}};
const std::vector<Label> kPlayLabels{
    {"Canvas/WalletPanel/TotalCoinsText", &Amounts::coins},
    {"Canvas/WalletPanel/WalletBankLoan", &Amounts::loan},
    {"Canvas/ObjectiveCompletePanel/CoinsTotalInWallet", &Amounts::coins},
    {"Canvas/ObjectiveCompletePanel/LoanTakenText", &Amounts::loan},
    {"Canvas/ObjectiveCompletePanel/TotalXpText", &Amounts::xp}};

// A real scene on the headless engine with its wallet filled first.
class Screen {
  public:
    Screen(const std::string& scene, const Amounts& stored,
           const std::vector<std::pair<std::string, int>>& extra) {
        RegisterAllScenes(scenes);
        // The flag is static and outlives a Screen, so it is set again each time to start alike
        // whatever ran before.
        Splash::FirstLaunch = true;
        // The routes below script no ad themselves, so the ads have to fill on their own.
        ads.SetAutoFill(true);
        game.Prefs().SetInt("TotalCoins", stored.coins);
        game.Prefs().SetInt("BankLoan", stored.loan);
        game.Prefs().SetInt("TotalXP", stored.xp);
        // The first-time hints are seen: they would hold back the presses to the wallet.
        for (const char* key : {"StartBoarding", "StoreBoarding", "JoystickBoarding",
                                "ControlsBoarding", "FieldBoarding", "FuelBoarding"}) {
            game.Prefs().SetInt(key, 1);
        }
        // Written after the hint flags, so a case's own value wins where the keys are the same,
        // and before Boot, so the scene starts with it.
        for (const auto& [key, value] : extra) {
            game.Prefs().SetInt(key, value);
        }
        // ASSERT macros can't be used in a constructor, so the result is kept for the test to
        // check.
        booted = game.Boot(scene);
        game.Step();
    }

    bool Press(const std::string& path) { return controls.PressAndStep(path, game); }
    bool Shown(const std::string& path) { return controls.IsActive(path); }
    std::string Text(const std::string& path) { return controls.Text(path); }
    bool StepUntilShown(const std::string& path, float seconds) {
        // The limit is game time counted in default steps. The last look after the loop catches a
        // panel that appears on the final step.
        for (float t = 0.0f; t < seconds && !Shown(path); t += HeadlessGame::kDefaultDelta) {
            game.Step();
        }
        return Shown(path);
    }
    Amounts Stored() {
        return {game.Prefs().GetInt("TotalCoins"), game.Prefs().GetInt("BankLoan"),
                game.Prefs().GetInt("TotalXP")};
    }
    // Once the amounts have counted up (a total waits for its award to be counted first), every
    // text shows what the wallet stores.
    void ExpectShown(const std::vector<Label>& labels, const Amounts& amounts) {
        game.StepSeconds(1.5f);
        for (const Label& label : labels) {
            // The comparison is with plain digits, so a thousands separator or a unit in the text
            // would fail it.
            EXPECT_EQ(Text(label.path), std::to_string(amounts.*label.amount)) << label.path;
        }
    }

    // The order matters: the game is given the scenes and the ads, and the controls its engine.
    // Destruction runs in reverse, so nothing outlives what it was given.
    SceneRegistry scenes;
    ScriptedAdSdk ads;
    HeadlessGame game{scenes, {.ads = &ads}};
    ControlDriver controls{game.GetEngine()};
    bool booted = false;
};

// The wallets before and after are complete, so a case also shows that the amounts its action has
// no business with stay put. An ASSERT that fails inside act leaves only that function; the checks
// after it still run.
struct Case {
    const char* name;
    const char* scene;
    Amounts before;
    std::vector<std::pair<std::string, int>> extra;
    std::function<void(Screen&)> act;
    Amounts after;
};

// The offer pays 500 coins within the two seconds: 100 becomes 600, while kMax - 100 stops at
// kMax.
void EarnFromOffer(Screen& s) {
    ASSERT_TRUE(s.Press(kMenu + "Header/Plus"));
    ASSERT_TRUE(s.Press(kMenu + "BuyCoinsPanel/Offers/Viewport/Content/Offer500/Button"));
    s.game.StepSeconds(2.0f);
}

// Equip is the press that buys. From 5000 coins the wallet ends at 0; from 4999 the press still
// goes through but nothing is taken.
void BuyTractorSkin(Screen& s) {
    ASSERT_TRUE(s.Press(kMenu + "Menu/Garage"));
    ASSERT_TRUE(s.Press(kMenu + "GaragePanel/TractorSkins/Skin4"));
    ASSERT_TRUE(s.Press(kMenu + "GaragePanel/Equip"));
}

// The loan is paid whole or not at all: 9999 coins against a loan of 10000 leave both as they
// were.
void PayOffInMenu(Screen& s) {
    ASSERT_TRUE(s.Press(kMenu + "Header/Coins"));
    ASSERT_TRUE(s.Press(kMenu + "BalancePanel/PayOff"));
}

// Five XP make one coin and the remainder stays, but 5 XP alone are still below the threshold: 6
// XP become 1 coin and 1 XP. At the coin limit, 1000 XP are all spent although only 10 coins fit.
void ConvertInMenu(Screen& s) {
    ASSERT_TRUE(s.Press(kMenu + "Header/Xp"));
    // Below the threshold the button may not be shown, and a failed press would end the route with
    // an error.
    if (s.Shown(kMenu + "ConvertXpPanel/Convert")) {
        ASSERT_TRUE(s.Press(kMenu + "ConvertXpPanel/Convert"));
    }
}

// The objective panel has to be closed first, and the shop gets a second to open before Rent is
// pressed.
void RentInHub(Screen& s) {
    ASSERT_TRUE(s.Press("Canvas/LevelObjectivePanel/Close"));
    ASSERT_TRUE(s.Press("Canvas/GotoShopPanel/Go"));
    s.game.StepSeconds(1.0f);
    ASSERT_TRUE(s.Press("Canvas/ShopUI/Rent"));
}

// One coin short, closing the objective is enough to bring up the loan panel, and nothing more is
// pressed.
void ShortInHub(Screen& s) {
    ASSERT_TRUE(s.Press("Canvas/LevelObjectivePanel/Close"));
    EXPECT_TRUE(s.Shown("Canvas/BankLoanPanel"));
}

// The loan adds 10000 to the coins and to the debt, so 5000 owed becomes 15000. Near the limit the
// debt stops at kMax while the coins still arrive in full.
void LoanInHub(Screen& s) {
    ASSERT_TRUE(s.Press("Canvas/LevelObjectivePanel/Close"));
    ASSERT_TRUE(s.Press("Canvas/BankLoanPanel/TakeLoan"));
    ASSERT_TRUE(s.StepUntilShown("Canvas/BankLoanReceivedPanel", 12.0f));
}

// The offer on the loan panel gives 100 coins and leaves the debt at 0.
void TopUpInHub(Screen& s) {
    ASSERT_TRUE(s.Press("Canvas/LevelObjectivePanel/Close"));
    ASSERT_TRUE(s.Press("Canvas/BankLoanPanel/RentOffer/Button"));
    s.game.StepSeconds(2.0f);
}

void PayOffInPlay(Screen& s) {
    ASSERT_TRUE(s.Press("Canvas/WalletPanel/CoinsButton"));
    ASSERT_TRUE(s.Press("Canvas/PayOffButton"));
}

// The completion pays the level's XP; the triple-XP offer beside its buttons pays three times.
void CompleteAndTripleXp(Screen& s) {
    // The level is completed by a direct call instead of being played through. From 10 XP the
    // completion adds 120 and the offer 360, which makes 490.
    GameController::instance->ObjectiveCompletedPanel();
    s.game.StepSeconds(2.0f);
    ASSERT_TRUE(s.Press("Canvas/ObjectiveCompletePanel/XpOffer/Button"));
    s.game.StepSeconds(2.0f);
}

// From 14 XP this makes 2 coins and leaves 4 XP; the loan of 2000 isn't touched.
void ConvertInPlay(Screen& s) {
    ASSERT_TRUE(s.Press("Canvas/WalletPanel/XpButton"));
    ASSERT_TRUE(s.Press("Canvas/XpConvertPanel/ConvertXpButton"));
}

// A player who has closed the play's first-time hints: while one is up the play stands still.
const std::vector<std::pair<std::string, int>> kHintsSeen{
    {"JoystickBoarding", 1},  {"ControlsBoarding", 1}, {"FieldBoarding", 1},
    {"HarvesterBoarding", 1}, {"FuelBoarding", 1},     {"OpenSteeringBoarding", 1}};

// The first chore's vehicle is its whole rent, 40 coins.
const std::vector<std::pair<std::string, int>> kFirstChore{{"FC", 1}};

TEST(WalletTest, EveryChangeIsStoredAndRedrawnOnEveryWalletText) {
    const Case cases[] = {
        {"earn from an offer", "mainmenu", {100, 0, 0}, {}, EarnFromOffer, {600, 0, 0}},
        {"earn up to the limit", "mainmenu", {kMax - 100, 0, 0}, {}, EarnFromOffer, {kMax, 0, 0}},
        {"skin with exactly its price", "mainmenu", {5000, 0, 0}, {}, BuyTractorSkin, {0, 0, 0}},
        {"skin one coin short", "mainmenu", {4999, 0, 0}, {}, BuyTractorSkin, {4999, 0, 0}},
        {"pay-off with exactly the loan",
         "mainmenu",
         {10000, 10000, 0},
         {},
         PayOffInMenu,
         {0, 0, 0}},
        {"pay-off one coin short",
         "mainmenu",
         {9999, 10000, 0},
         {},
         PayOffInMenu,
         {9999, 10000, 0}},
        {"conversion at the threshold", "mainmenu", {100, 0, 6}, {}, ConvertInMenu, {101, 0, 1}},
        {"conversion below the threshold", "mainmenu", {100, 0, 5}, {}, ConvertInMenu, {100, 0, 5}},
        {"conversion up to the limit",
         "mainmenu",
         {kMax - 10, 0, 1000},
         {},
         ConvertInMenu,
         {kMax, 0, 0}},
        {"rent with exactly enough",
         "VehicleSelection",
         {40, 0, 0},
         kFirstChore,
         RentInHub,
         {0, 0, 0}},
        {"rent one coin short",
         "VehicleSelection",
         {39, 0, 0},
         kFirstChore,
         ShortInHub,
         {39, 0, 0}},
        {"loan", "VehicleSelection", {0, 5000, 0}, kFirstChore, LoanInHub, {10000, 15000, 0}},
        {"loan up to the limit",
         "VehicleSelection",
         {0, kMax - 5, 0},
         kFirstChore,
         LoanInHub,
         {10000, kMax, 0}},
        {"rent top-up", "VehicleSelection", {0, 0, 0}, kFirstChore, TopUpInHub, {100, 0, 0}},
        {"pay-off in a play", "gameplay", {10000, 10000, 7}, {}, PayOffInPlay, {0, 0, 7}},
        {"conversion in a play", "gameplay", {3, 2000, 14}, {}, ConvertInPlay, {5, 2000, 4}},
        {"completion and triple XP",
         "gameplay",
         {0, 0, 10},
         kHintsSeen,
         CompleteAndTripleXp,
         {0, 0, 10 + 120 + 3 * 120}},
        {"XP up to the limit",
         "gameplay",
         {0, 0, kMax - 200},
         kHintsSeen,
         CompleteAndTripleXp,
         {0, 0, kMax}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Screen for each case keeps one wallet from reaching the next.
        Screen screen(c.scene, c.before, c.extra);
        ASSERT_TRUE(screen.booted);
        const std::string scene = c.scene;
        const std::vector<Label>& labels = scene == "mainmenu"           ? kMenuLabels
                                           : scene == "VehicleSelection" ? kHubLabels
                                                                         : kPlayLabels;
        screen.ExpectShown(labels, c.before);
        c.act(screen);
        // Read before the texts get their time to count, so the change must already be stored when
        // the action returns.
        const Amounts stored = screen.Stored();
        EXPECT_EQ(stored.coins, c.after.coins);
        EXPECT_EQ(stored.loan, c.after.loan);
        EXPECT_EQ(stored.xp, c.after.xp);
        screen.ExpectShown(labels, c.after);
    }
}

// Taking the loan and paying it straight back leaves 0 coins and 0 owed with the shop still within
// reach. Rent must then open the loan panel and leave the balance at 0, not take it to -40.
TEST(WalletTest, RentAfterPayingTheLoanOffOpensTheShortageAtZero) {
    Screen hub("VehicleSelection", {0, 0, 0}, kFirstChore);
    ASSERT_TRUE(hub.booted);
    LoanInHub(hub);
    ASSERT_TRUE(hub.Press("Canvas/BankLoanReceivedPanel/OK"));
    ASSERT_TRUE(hub.Press("Canvas/PayOffButton"));
    EXPECT_EQ(hub.Stored().coins, 0);
    EXPECT_EQ(hub.Stored().loan, 0);
    ASSERT_TRUE(hub.Press("Canvas/GotoShopPanel/Go"));
    hub.game.StepSeconds(1.0f);
    ASSERT_TRUE(hub.Press("Canvas/ShopUI/Rent"));
    EXPECT_EQ(hub.Stored().coins, 0);
    EXPECT_TRUE(hub.Shown("Canvas/BankLoanPanel"));
    EXPECT_FALSE(hub.Shown("Canvas/VehicleRentedOutPanel"));
    hub.ExpectShown(kHubLabels, {0, 0, 0});
}

}  // namespace
}  // namespace fw

namespace fw {
namespace {

// A wallet strip says what each amount is: the coin icon before the coins, a caption before the
// loan, each on the amount's line and just left of where its figures start.
TEST(WalletTest, EveryWalletStripSignsItsAmounts) {
    const struct {
        const char* scene;
        std::vector<std::pair<std::string, int>> extra;
    } cases[] = {{"VehicleSelection", kFirstChore}, {"gameplay", {}}};
    const std::string wallet = "Canvas/WalletPanel/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        Screen screen(c.scene, {123, 4500, 0}, c.extra);
        ASSERT_TRUE(screen.booted);
        const GameObject* icon = screen.game.Find(wallet + "CoinIcon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->GetComponent<Image>()->sprite, "IconCoin");
        ASSERT_NE(screen.game.Find(wallet + "LoanCaption"), nullptr);
        EXPECT_EQ(screen.Text(wallet + "LoanCaption"), "Loan");
        for (const auto& [sign, amount] : {std::pair{"CoinIcon", "TotalCoinsText"},
                                           std::pair{"LoanCaption", "WalletBankLoan"}}) {
            SCOPED_TRACE(amount);
            const GameObject* figures = screen.game.Find(wallet + amount);
            const Rect signAt = RectTransform::FrameOf(*screen.game.Find(wallet + sign)).rect;
            const Rect amountAt = RectTransform::FrameOf(*figures).rect;
            // Left alignment makes the left edge of the frame the place where the figures start,
            // which the distance checks below depend on.
            EXPECT_EQ(figures->GetComponent<Text>()->alignment, TextAlignment::MiddleLeft);
            // The sign may run at most 1 unit into the amount's frame and must end less than 40
            // before it: for an amount at x = 200, its right edge lies above 160 and no further
            // than 201.
            EXPECT_LE(signAt.min.x + signAt.size.x, amountAt.min.x + 1.0f);
            EXPECT_GT(signAt.min.x + signAt.size.x, amountAt.min.x - 40.0f);
            // Only the middle of the sign has to fall within the amount's height, so an icon
            // taller than the text still counts as on its line.
            const float signMiddle = signAt.min.y + signAt.size.y * 0.5f;
            EXPECT_GT(signMiddle, amountAt.min.y);
            EXPECT_LT(signMiddle, amountAt.min.y + amountAt.size.y);
        }
    }
}

}  // namespace
}  // namespace fw
