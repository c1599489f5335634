/*
 * Tests the revive, triple XP and rent offers on a small scene built by hand, from the press
 * through the 2-second wait to the grant and the cool-down. Build makes the managers and controls
 * and, for the "offers" scene, links WatchAds to them through callbacks that bump counters or read
 * values in the fixture; the "unlinked" scene sets none of those callbacks. A test prepares the
 * stored values, boots, presses an offer, then reads the stored values, texts and counters.
 */
#include <gtest/gtest.h>

#include "ads/WatchAds.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "play/ControlDriver.h"
#include "play/HeadlessGame.h"
#include "scenes/OffersRig.h"
#include "scenes/SoundRig.h"
#include "scenes/UiKit.h"
#include "state/StringData.h"
#include "state/Wallet.h"

namespace fw {

// The offers that other scenes carry (revive and triple XP in a play, the rent top-up in the
// hub), on a small scene with the managers they reach.
class SceneOffersTest : public ::testing::Test {
  protected:
    SceneOffersTest() {
        // Build runs when the scene is booted, not here, so a test that boots twice gets fresh
        // offers with no cool-down left over.
        scenes.Register("offers", [this](Scene& scene) { Build(scene, true); });
        scenes.Register("unlinked", [this](Scene& scene) { Build(scene, false); });
    }

    void Build(Scene& scene, bool linked) {
        scene.CreateObject("StringData").AddComponent<StringData>();
        scene.CreateObject("Wallet").AddComponent<Wallet>();
        SoundRig::Build(scene, {});
        GameObject& managers = scene.CreateObject("Managers");
        if (linked) {
            GameController& play = managers.AddComponent<GameController>();
            // Mission 2, level 3 is worth 240 XP, the figure the triple XP test relies on.
            play.missionNumber = 2;
            play.levelNumber = 3;
            play.SetEnabled(false);  // only its XP rule is needed here
        }
        UIManager& hud = managers.AddComponent<UIManager>();
        GameObject& canvas = UiKit::Canvas(scene, "Canvas");
        hud.bankLoanPanel =
            &UiKit::Panel(canvas, "BankLoanPanel", {{0.5f, 1.0f}, {0, -60}, {600, 100}});
        hud.xpGainedText =
            &UiKit::AddText(canvas, "XpGained", {{0.0f, 1.0f}, {0, -200}, {200, 60}}, "");
        hud.totalXpText =
            &UiKit::AddText(canvas, "TotalXp", {{1.0f, 1.0f}, {0, -200}, {200, 60}}, "");
        hud.totalCoinsText =
            &UiKit::AddText(canvas, "TotalCoins", {{1.0f, 1.0f}, {0, -300}, {200, 60}}, "");
        WatchAds& offers = OffersRig::AddWatchAds(scene);
        OffersRig::AddReviveOffer(canvas, offers, -400, 0);
        OffersRig::AddXpOffer(canvas, offers, 0, 0);
        OffersRig::AddRentOffer(canvas, offers, 400, 0);
        offers.xpGainedText = hud.xpGainedText;
        offers.shortagePanel = hud.bankLoanPanel;
        if (linked) {
            GameController* play = managers.GetComponent<GameController>();
            // The callbacks look up the level's XP and requiredRent when they are called, so a
            // test can change either after the scene is built.
            offers.levelXp = [play] { return play->PerLevelXp(); };
            offers.reviveGame = [this] { ++revives; };
            offers.requiredRent = [this] { return requiredRent; };
            offers.levelAfterWatchAdsOrXp = [this] { ++hubSteps; };
        }
    }

    // The marker is stored before the boot and need not match the booted scene; one test makes
    // them differ on purpose.
    void Boot(const char* scene = "offers", int marker = 2) {
        game.Prefs().SetInt("Scene", marker);
        ASSERT_TRUE(game.Boot(scene));
        game.Step(2);
    }
    // A press, then the 2-second wait for the grant.
    void PressAndGrant(const std::string& offer) {
        ASSERT_TRUE(controls.PressAndStep("Canvas/" + offer + "/Button", game));
        game.StepSeconds(2.0f);
    }
    // Cooling needs Deactive on and the button off; an offer showing both or neither does not
    // count.
    bool Cooling(const std::string& offer) {
        return controls.IsActive("Canvas/" + offer + "/Deactive") &&
               !controls.IsActive("Canvas/" + offer + "/Button");
    }

    SceneRegistry scenes;
    HeadlessGame game{scenes};
    ControlDriver controls{game.GetEngine()};
    int revives = 0;
    int hubSteps = 0;
    int requiredRent = 0;
};

TEST_F(SceneOffersTest, ReviveResumesThePlayAndCannotBeRepeatedDuringItsCoolDown) {
    Boot();
    PressAndGrant("ReviveOffer");
    EXPECT_EQ(revives, 1);
    EXPECT_TRUE(Cooling("ReviveOffer"));
    auto* offers = game.Find("WatchAds")->GetComponent<WatchAds>();
    EXPECT_EQ(offers->numberOfAdsReviveGame, 0);
    // The button is hidden during the cool-down, so the press fails and revives is still 1 at the
    // end.
    EXPECT_FALSE(controls.PressAndStep("Canvas/ReviveOffer/Button", game));
    game.StepSeconds(30.0f);
    EXPECT_FALSE(Cooling("ReviveOffer"));
    EXPECT_EQ(offers->numberOfAdsReviveGame, 1);
    EXPECT_EQ(revives, 1);
}

TEST_F(SceneOffersTest, TripleXpAddsThreeTimesTheLevelXpAtTheGrant) {
    game.Prefs().SetInt("TotalXP", 50);
    Boot();
    PressAndGrant("XpOffer");
    // 3 * 240 = 720 is added to the stored 50, giving 770; the level's single XP is not added on
    // top.
    EXPECT_EQ(game.Prefs().GetInt("TotalXP"), 50 + 3 * 240);
    EXPECT_EQ(controls.Text("Canvas/XpGained"), "720");
    EXPECT_EQ(controls.Text("Canvas/TotalXp"), "770");
    EXPECT_TRUE(Cooling("XpOffer"));
}

TEST_F(SceneOffersTest, TripleXpOfNothingStillCoolsDown) {
    Boot();
    // Set after the boot, because Build writes level 3. This level yields 0 XP, and three times
    // nothing must still count as a grant.
    GameController::instance->levelNumber = 9;
    PressAndGrant("XpOffer");
    EXPECT_EQ(game.Prefs().GetInt("TotalXP"), 0);
    EXPECT_EQ(controls.Text("Canvas/XpGained"), "0");
    EXPECT_TRUE(Cooling("XpOffer"));
}

TEST_F(SceneOffersTest, RentTopUpMovesTheHubOnOnlyWhenTheRentIsCovered) {
    struct Case {
        int coins;
        bool covered;
    };
    // The grant's 100 coins count towards the rent: 900 + 100 = 1000 just covers it, while 899 +
    // 100 = 999 is one short and leaves the loan panel up.
    for (const Case c : {Case{900, true}, Case{899, false}}) {
        SCOPED_TRACE(c.coins);
        // Both cases share one fixture, so the first one's count must be cleared.
        hubSteps = 0;
        requiredRent = 1000;
        game.Prefs().SetInt("TotalCoins", c.coins);
        Boot();
        PressAndGrant("RentOffer");
        EXPECT_EQ(game.Prefs().GetInt("TotalCoins"), c.coins + 100);
        EXPECT_TRUE(Cooling("RentOffer"));
        EXPECT_EQ(hubSteps, c.covered ? 1 : 0);
        EXPECT_EQ(controls.IsActive("Canvas/BankLoanPanel"), !c.covered);
    }
}

TEST_F(SceneOffersTest, AStaleSceneMarkerStillRedrawsThisScenesWallet) {
    // The stored marker names the main menu; the grant redraws the wallet this scene shows.
    requiredRent = 100;
    Boot("offers", 1);
    EXPECT_EQ(controls.Text("Canvas/TotalCoins"), "0");
    PressAndGrant("RentOffer");
    EXPECT_EQ(game.Prefs().GetInt("TotalCoins"), 100);
    EXPECT_EQ(controls.Text("Canvas/TotalCoins"), "100");
    EXPECT_TRUE(Cooling("RentOffer"));
    // The wallet starts empty, and 0 + 100 meets the rent of 100 exactly.
    EXPECT_EQ(hubSteps, 1);
}

TEST_F(SceneOffersTest, AGrantThatCannotReachItsManagerIsLoggedAndStops) {
    game.Prefs().SetInt("TotalCoins", 10);
    Boot("unlinked");
    PressAndGrant("XpOffer");
    // The XP and revive grants stop before their cool-down starts, while the rent grant has added
    // its coins and begun cooling by the time it fails.
    EXPECT_FALSE(Cooling("XpOffer"));
    PressAndGrant("RentOffer");
    EXPECT_EQ(game.Prefs().GetInt("TotalCoins"), 110) << "coins added before the error stay";
    EXPECT_TRUE(Cooling("RentOffer"));
    PressAndGrant("ReviveOffer");
    EXPECT_FALSE(Cooling("ReviveOffer"));
    int errors = 0;
    for (const std::string& line : game.App().LogLines()) {
        errors += line.starts_with("WatchAds: ") ? 1 : 0;
    }
    // One line for each of the three grants, so a failed grant does not keep the later offers from
    // running.
    EXPECT_EQ(errors, 3);
}

}  // namespace fw
