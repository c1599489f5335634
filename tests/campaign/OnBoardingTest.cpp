/*
 * Checks the rules by which hints open, queue and close, mostly by calling the OnBoarding
 * operations directly on a bench scene of bare hidden objects. Each visit boots a new game on the
 * same preference store, so what one visit stored decides what the next one shows. A check opens a
 * hint if its key allows, a close leads to the next hint or lifts the overlay. The last test runs
 * the real selection screen instead, with presses on its controls.
 */
#include <gtest/gtest.h>

#include <string>

#include "campaign/OnBoarding.h"
#include "gameplay/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "play/ControlDriver.h"
#include "play/HeadlessGame.h"
#include "scenes/SceneCatalog.h"
#include "state/StringData.h"

namespace fw {
namespace {

// Every hint object of every scene, hidden, on one bench; the checks and closes are called as
// the controls of the main menu and the play will call them.
void BuildBench(Scene& scene) {
    scene.CreateObject("StringData").AddComponent<StringData>();
    scene.CreateObject("GameController").AddComponent<GameController>();
    OnBoarding& hints = scene.CreateObject("OnBoarding").AddComponent<OnBoarding>();
    // Holds the addresses of the component's fields, so the loop below can fill them. Slot and
    // name are paired by position: index 14 ties harvestorSwitchBoarding to "Harvester". A new
    // hint must be added at the same place in both lists, since the loop counts the slots and
    // indexes the names with it.
    GameObject** slots[] = {
        &hints.screenFade,        &hints.startButton,      &hints.storeButton,
        &hints.coinsButton,       &hints.missions,         &hints.levels,
        &hints.joystickBoarding,  &hints.walletBoarding,   &hints.timerBoarding,
        &hints.leftRightBoarding, &hints.steeringBoarding, &hints.acceleratorBoarding,
        &hints.brakeBoarding,     &hints.handleBoarding,   &hints.harvestorSwitchBoarding,
        &hints.fuelBoarding};
    const char* const names[] = {"ScreenFade", "Start",     "Store",     "Coins",
                                 "Missions",   "Levels",    "Joystick",  "Wallet",
                                 "Timer",      "LeftRight", "Steering",  "Accelerator",
                                 "Brake",      "Handle",    "Harvester", "Fuel"};
    for (std::size_t i = 0; i < std::size(slots); ++i) {
        GameObject& hint = scene.CreateObject(names[i]);
        // Hidden before the first frame, so an object found active later was opened by OnBoarding.
        hint.SetActive(false);
        *slots[i] = &hint;
    }
}

class OnBoardingTest : public ::testing::Test {
  protected:
    // The bench is registered next to the game's own scenes, because the last test boots one of
    // those from the same registry.
    OnBoardingTest() {
        RegisterAllScenes(scenes);
        scenes.Register("HintBench", BuildBench);
    }

    // A fresh visit of the bench on the same store, at the given level.
    // Through a plain pointer: GCC's vptr check misreads a member-pointer call on a field.
    void Call(void (OnBoarding::*operation)()) {
        OnBoarding* const target = hints;
        (target->*operation)();
    }
    void Visit(int level = 1) {
        // The store is handed over by address, so keys outlast the game. Assigning the new game
        // destroys the previous one before Boot runs, so the instances read below come from the
        // new scene.
        game = std::make_unique<HeadlessGame>(scenes, HeadlessGame::Options{.prefs = &store});
        ASSERT_TRUE(game->Boot("HintBench"));
        game->Step(2);
        hints = OnBoarding::instance;
        ASSERT_NE(hints, nullptr);
        ASSERT_NE(GameController::instance, nullptr);
        // Set after the first frames, so it reaches the checks a test calls itself but nothing
        // that already ran while the scene was starting.
        GameController::instance->levelNumber = level;
    }
    bool Shown(const char* name) { return game->IsActive(name); }

    SceneRegistry scenes;
    // Declared before the game and therefore destroyed after it, as the game works on this store
    // through a pointer.
    MemoryPreferenceStore store;
    std::unique_ptr<HeadlessGame> game;
    OnBoarding* hints = nullptr;
};

TEST_F(OnBoardingTest, StartHintOpensOnTheFirstFrameOnceThenLeadsToTheStoreHint) {
    Visit();
    EXPECT_TRUE(Shown("ScreenFade"));
    EXPECT_TRUE(Shown("Start"));
    // Stored while the card is still open. The second visit below relies on this key and finds
    // both card and overlay hidden.
    EXPECT_TRUE(store.HasKey("StartBoarding"));
    hints->CloseStartButton();
    EXPECT_FALSE(Shown("Start"));
    EXPECT_TRUE(Shown("Store"));
    EXPECT_TRUE(Shown("ScreenFade"));
    hints->CloseStoreButton();
    EXPECT_FALSE(Shown("Store"));
    EXPECT_FALSE(Shown("ScreenFade"));
    Visit();
    EXPECT_FALSE(Shown("ScreenFade"));
    EXPECT_FALSE(Shown("Start"));
}

TEST_F(OnBoardingTest, EachHintOpensOnceThroughItsCheckOnly) {
    // Without this key each visit would begin with the start hint and its overlay up, and the
    // overlay checks below would say nothing about the hint under test.
    store.SetInt("StartBoarding", 1);
    // "next" names the card that closing leads to, or is null where the chain ends and the overlay
    // should lift.
    struct Case {
        const char* hint;
        const char* key;
        void (OnBoarding::*open)();
        void (OnBoarding::*check)();
        void (OnBoarding::*close)();
        const char* next;
    };
    // Each row has a key of its own, so the rows do not disturb one another although they share
    // the store.
    const Case cases[] = {
        {"Coins", "StoreBoarding", &OnBoarding::OpenCoinsButton, &OnBoarding::CheckStoreOnBorading,
         &OnBoarding::CloseCoinsButton, nullptr},
        {"Missions", "MissionsBoarding", &OnBoarding::OpenMissionsButton,
         &OnBoarding::CheckMissionsOnBorading, &OnBoarding::CloseMissionsButton, nullptr},
        {"Levels", "LevelsBoarding", &OnBoarding::OpenLevelsOnBorading,
         &OnBoarding::CheckLevelsOnBorading, &OnBoarding::CloseLevelsOnBorading, nullptr},
        {"Joystick", "JoystickBoarding", &OnBoarding::OpenJoystickBoarding,
         &OnBoarding::CheckJoystickBoarding, &OnBoarding::CloseJoystickBoarding, "Wallet"},
        {"Fuel", "FuelBoarding", &OnBoarding::OpenFuelBorading, &OnBoarding::CheckFuelBorading,
         &OnBoarding::CloseFuelBorading, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        Visit();
        // Opening without the check before it does nothing: no card and no stored key. The check
        // is what lets the hint through.
        Call(c.open);
        EXPECT_FALSE(Shown(c.hint));
        EXPECT_FALSE(store.HasKey(c.key));
        Call(c.check);
        EXPECT_TRUE(Shown(c.hint));
        EXPECT_TRUE(Shown("ScreenFade"));
        EXPECT_EQ(store.GetInt(c.key), 1);
        Call(c.close);
        EXPECT_FALSE(Shown(c.hint));
        // The overlay must remain exactly when another card follows: true for the joystick, which
        // leads to the wallet, and false for the other rows.
        EXPECT_EQ(Shown("ScreenFade"), c.next != nullptr);
        if (c.next) {
            EXPECT_TRUE(Shown(c.next));
            // Closes the follow-up card by name, which fits because the wallet is the one "next"
            // in the table. A row leading to a different card would need its own close here.
            hints->CloseWalletBoarding();
            EXPECT_FALSE(Shown(c.next));
            EXPECT_FALSE(Shown("ScreenFade"));
        }
        // The key is now stored, so the same check on a new visit must leave both card and overlay
        // hidden.
        Visit();
        Call(c.check);
        EXPECT_FALSE(Shown(c.hint));
        EXPECT_FALSE(Shown("ScreenFade"));
    }
}

TEST_F(OnBoardingTest, DrivingHintFollowsTheControlSetHalfASecondLater) {
    store.SetInt("StartBoarding", 1);
    // Wheel: steering, accelerator, brake.
    store.SetInt("ControlSet", 1);
    Visit();
    hints->CheckControlsBoarding();
    // The overlay goes up at once, while the card and its key come half a second later: absent at
    // 0.45 s, present at 0.55 s.
    EXPECT_TRUE(Shown("ScreenFade"));
    EXPECT_FALSE(store.HasKey("ControlsBoarding"));
    game->StepSeconds(0.45f);
    EXPECT_FALSE(Shown("Steering"));
    game->StepSeconds(0.1f);
    EXPECT_TRUE(Shown("Steering"));
    EXPECT_TRUE(store.HasKey("ControlsBoarding"));
    hints->CloseSteeringBoarding();
    EXPECT_TRUE(Shown("Accelerator"));
    hints->CloseAcceleratorBoarding();
    EXPECT_TRUE(Shown("Brake"));
    hints->CloseBrakeBoarding();
    EXPECT_FALSE(Shown("Brake"));
    EXPECT_FALSE(Shown("ScreenFade"));

    // Buttons.
    store.DeleteKey("ControlsBoarding");
    store.SetInt("ControlSet", 2);
    Visit();
    hints->CheckControlsBoarding();
    game->StepSeconds(0.55f);
    EXPECT_TRUE(Shown("LeftRight"));
    EXPECT_FALSE(Shown("Steering"));
    hints->CloseLeftRightBoarding();
    EXPECT_FALSE(Shown("ScreenFade"));

    // No control set: the overlay stays with no hint until something lifts it.
    store.DeleteKey("ControlsBoarding");
    store.DeleteKey("ControlSet");
    Visit();
    hints->CheckControlsBoarding();
    game->StepSeconds(0.55f);
    // The key is stored even though no card opened, so the driving hints count as seen from here
    // on.
    EXPECT_TRUE(store.HasKey("ControlsBoarding"));
    EXPECT_FALSE(Shown("Steering"));
    EXPECT_FALSE(Shown("LeftRight"));
    EXPECT_TRUE(Shown("ScreenFade"));
    // This check lifts the overlay and stores no key of its own, so it can be called again with
    // the same result.
    hints->CheckBuyCoinsOnBorading();
    EXPECT_FALSE(Shown("ScreenFade"));
    EXPECT_FALSE(store.HasKey("CoinsBoarding"));
}

TEST_F(OnBoardingTest, HandleHintReturnsUntilClosedAndHarvesterHintOnlyOnLevelSix) {
    store.SetInt("StartBoarding", 1);
    // On level 5 the harvester's check neither shows its card nor stores its key, which leaves the
    // way free for the handle hint and keeps the harvester's for level 6.
    Visit(5);
    hints->CheckHarvestorSwitchBorading();
    hints->CheckFieldBoarding();
    EXPECT_FALSE(Shown("Harvester"));
    EXPECT_FALSE(store.HasKey("HarvesterBoarding"));
    EXPECT_TRUE(Shown("Handle"));
    // The handle hint is stored on closing, unlike the others here, which is why it returns on the
    // next visit.
    EXPECT_FALSE(store.HasKey("FieldBoarding"));

    // The run ended with the handle hint still open: it comes back, after the harvester's.
    Visit(6);
    hints->CheckHarvestorSwitchBorading();
    hints->CheckFieldBoarding();
    EXPECT_TRUE(Shown("Harvester"));
    // Both checks have run, but one card shows at a time: the handle waits until the harvester's
    // is closed.
    EXPECT_FALSE(Shown("Handle"));
    EXPECT_TRUE(store.HasKey("HarvesterBoarding"));
    hints->CloseHarvestorSwitchBorading();
    EXPECT_TRUE(Shown("Handle"));
    EXPECT_TRUE(Shown("ScreenFade"));
    hints->CloseHandleBoarding();
    EXPECT_FALSE(Shown("ScreenFade"));
    EXPECT_TRUE(store.HasKey("FieldBoarding"));

    // Both keys are stored by now, so the same two calls on the same level open nothing.
    Visit(6);
    hints->CheckHarvestorSwitchBorading();
    hints->CheckFieldBoarding();
    EXPECT_FALSE(Shown("Harvester"));
    EXPECT_FALSE(Shown("Handle"));
    EXPECT_FALSE(Shown("ScreenFade"));
}

TEST_F(OnBoardingTest, SelectionScreenShowsTheMissionsThenTheLevelsHintOnce) {
    store.SetInt("StartBoarding", 1);
    // The game is local to the loop body and ends with each pass, while the store stays. The
    // second pass is thus a fresh start by a player who has seen the hints.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        HeadlessGame screen(scenes, HeadlessGame::Options{.prefs = &store});
        ASSERT_TRUE(screen.Boot("LevelSelection"));
        screen.Step(2);
        ControlDriver driver(screen.GetEngine());
        // Serves as the expected value too: cards and overlay must be up on the first pass and
        // hidden on the second.
        const bool first = visit == 0;
        EXPECT_EQ(screen.IsActive("HintCanvas/MissionsHint"), first);
        EXPECT_EQ(screen.IsActive("HintCanvas/ScreenFade"), first);
        EXPECT_TRUE(store.HasKey("MissionsBoarding"));
        if (first) {
            ASSERT_TRUE(driver.PressAndStep("HintCanvas/MissionsHint/Card/OK", screen));
            EXPECT_FALSE(screen.IsActive("HintCanvas/MissionsHint"));
            EXPECT_FALSE(screen.IsActive("HintCanvas/ScreenFade"));
        }
        // Pressed on both passes, since opening a mission is what asks for the levels hint. On the
        // second pass the press has to work without any card being closed before it.
        ASSERT_TRUE(driver.PressAndStep("Canvas/MissionSelectionPanel/MissionsSection/Wheat/Active",
                                        screen));
        EXPECT_EQ(screen.IsActive("HintCanvas/LevelsHint"), first);
        EXPECT_EQ(screen.IsActive("HintCanvas/ScreenFade"), first);
        if (first) {
            ASSERT_TRUE(driver.PressAndStep("HintCanvas/LevelsHint/Card/OK", screen));
            EXPECT_FALSE(screen.IsActive("HintCanvas/LevelsHint"));
            EXPECT_FALSE(screen.IsActive("HintCanvas/ScreenFade"));
        }
    }
}

}  // namespace
}  // namespace fw
