/*
 * Checks the clock of a play on a headless game: how long each play lasts, what stops or holds the
 * clock, and what opens when it reaches zero. A test boots a play from stored keys, advances
 * simulated time in fixed steps, and then reads the clock's text and which panels are active.
 * Tests that walk through a table boot a separate play for each row, so nothing carries over
 * between rows. The revive tests share one helper that runs the clock out first.
 */
#include <array>
#include <string>

#include "gameplay/FieldDriver.h"
#include "gameplay/GameplayFixture.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/RectTransform.h"
#include "sound/SoundManager.h"
#include "state/CampaignTable.h"

namespace fw {
namespace {

// Both steps are powers of two, which a float holds exactly, so adding them up gathers no rounding
// error. The coarse one crosses minutes of play cheaply; the fine one is for finding the frame on
// which something appears.
constexpr float kFast = 1.0f / 16.0f;
constexpr float kFrame = 1.0f / 64.0f;
const char* const kClock = "Canvas/GameplayPanel/TimerStartPanel/TimerPanel/TimerText";

class ClockTest : public GameplayFixture {
  protected:
    // Runs the clock of a mission 2 level down to zero (180 seconds).
    void RunOut(int coins) {
        // The extra second puts the end of the 180 safely behind. A failed ASSERT in here returns
        // from this helper only, and the calling test carries on.
        Play({{"Mission", 2}, {"Level", 2}, {"TotalCoins", coins}});
        game.StepSeconds(181.0f, kFast);
        ASSERT_TRUE(game.IsActive("Canvas/RevivePanel"));
    }
    std::string Clock() { return controls.Text(kClock); }
};

// The help panels stop the play for the player to read them, and the clock waits for them (past
// the second that was running when one opened).
using HelpClockTest = FieldDriver;
TEST_F(HelpClockTest, TheClockWaitsWhileAHelpPanelShows) {
    Play({{"Mission", 1}, {"Level", 1}});
    // Lets 1.1 seconds go by before reading the text, so that a second already running can finish.
    // The text shows whole seconds, so the wait that follows must be longer than one second to
    // tell a held clock from a running one.
    const auto heldFor = [&](float seconds) {
        game.StepSeconds(1.1f);
        const std::string before = controls.Text(kClock);
        game.StepSeconds(seconds);
        return controls.Text(kClock) == before;
    };
    ASSERT_TRUE(DriveIntoMachine(FarmWorld::kPloughSpot));
    EXPECT_TRUE(heldFor(20.0f)) << "the machine's help";
    ASSERT_TRUE(Press("Canvas/AttachMachinePanel/Close"));
    // The same probe has to fail once the panel is closed, which shows that the earlier result
    // came from the panel and not from a clock that never moves.
    EXPECT_FALSE(heldFor(2.0f)) << "driving again";
    GameObject* plough = controller->plough;
    ASSERT_TRUE(DriveOnto(FarmWorld::kPloughSpot,
                          [&] { return plough->Parent() == controller->realTractor; }));
    ASSERT_TRUE(DriveToField(controller->realTractor, 1));
    EXPECT_TRUE(heldFor(10.0f)) << "the field's guidelines and the next ones";
    // The second panel being open by now means the clock stood still through the change from one
    // panel to the next.
    ASSERT_TRUE(game.IsActive("Canvas/NextGuidelinesPanel"));
}

// Follows the 180 seconds to the end: 1 gone shows 02:59, 170 gone shows 00:10, 180 gone shows
// 00:00. The pulse and the countdown sound must be on at ten seconds left and off again at zero.
TEST_F(ClockTest, CountsDownAndOffersARevivePricedByTheScene) {
    Play({{"Mission", 2}, {"Level", 2}});
    EXPECT_TRUE(game.IsActive("Canvas/GameplayPanel/TimerStartPanel"));
    game.StepSeconds(1.0f);
    EXPECT_EQ(Clock(), "02:59");
    game.StepSeconds(169.0f, kFast);
    EXPECT_EQ(Clock(), "00:10");
    auto* pulse = hud->timerPanel->GetComponent<Animation>();
    EXPECT_TRUE(pulse->Enabled());
    EXPECT_TRUE(SoundManager::instance->timerCountdown->IsPlaying());
    game.StepSeconds(10.0f, kFast);
    EXPECT_EQ(Clock(), "00:00");
    EXPECT_FALSE(pulse->Enabled());
    EXPECT_FALSE(SoundManager::instance->timerCountdown->IsPlaying());
    EXPECT_TRUE(game.IsActive("Canvas/RevivePanel"));
    EXPECT_EQ(controls.Text("Canvas/RevivePanel/ReviveCoinsText"),
              std::to_string(CampaignTable::kReviveCoins));
    EXPECT_TRUE(controller->tractorRb->IsKinematic());
    EXPECT_FALSE(game.IsActive("Canvas/GameplayPanel"));
}

// The buttons of the panels that end a play hold back for a moment, so that a tap meant for the
// play does not choose for the player.
TEST_F(ClockTest, PanelButtonsHoldBackForTheirWholeDelay) {
    struct Case {
        const char* panel;
        std::array<const char*, 2> buttons;
        // Seconds from the panel's appearance to that of its buttons.
        float delay;
        bool completes;  // the play completes; otherwise its clock runs out
    };
    const Case cases[] = {
        {"Canvas/RevivePanel", {"CoinsButton", "NoThanks"}, 5.0f, false},
        {"Canvas/ObjectiveCompletePanel", {"MainMenu", "Next"}, 1.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        OwnPlay own(ads);
        ASSERT_TRUE(own.Boot({{"Mission", 2}}));
        HeadlessGame& local = own.game;
        if (c.completes) {
            GameController::instance->LevelCompleted();
        }
        // Steps frame by frame and stops on the one that shows the panel, so the delay is measured
        // from there to within 1/64 second, finer than the 0.05 margin below. The 200 second limit
        // outlasts the 180 second clock and keeps a panel that never comes from hanging the test.
        for (float t = 0.0f; t < 200.0f && !local.IsActive(c.panel); t += kFrame) {
            local.Step(1, kFrame);
        }
        ASSERT_TRUE(local.IsActive(c.panel));
        const auto shown = [&](bool expected) {
            for (const char* button : c.buttons) {
                EXPECT_EQ(local.IsActive(std::string(c.panel) + "/" + button), expected) << button;
            }
        };
        shown(false);
        // Brackets the delay: for 5 seconds the buttons must be hidden at 4.95 and shown at 5.05.
        local.StepSeconds(c.delay - 0.05f, kFrame);
        shown(false);
        local.StepSeconds(0.1f, kFrame);
        shown(true);
    }
}

TEST_F(ClockTest, PauseStopsTheClockAndContinueRestartsIt) {
    Play({{"Mission", 2}, {"Level", 2}});
    game.StepSeconds(5.0f);
    ASSERT_EQ(Clock(), "02:55");
    ASSERT_TRUE(Press("Canvas/GameplayPanel/PauseButton"));
    // Only 175 seconds are left, so a clock that ran on under the pause would reach zero and open
    // the revive panel.
    game.StepSeconds(200.0f, kFast);
    EXPECT_EQ(Clock(), "02:55");
    EXPECT_FALSE(game.IsActive("Canvas/RevivePanel"));
    EXPECT_TRUE(game.IsActive("Canvas/PausePanel"));
    ASSERT_TRUE(Press("Canvas/PausePanel/Continue"));
    game.StepSeconds(1.0f);
    EXPECT_EQ(Clock(), "02:54");
    EXPECT_FALSE(controller->tractorRb->IsKinematic());
}

TEST_F(ClockTest, ReviveWithExactlyThePrice) {
    RunOut(300);
    // Gets past the 5 seconds for which the panel holds its buttons back.
    game.StepSeconds(5.1f);
    ASSERT_TRUE(Press("Canvas/RevivePanel/CoinsButton"));
    // The 300 coins are spent to the last one, so a balance equal to the price is enough.
    EXPECT_EQ(Stored("TotalCoins"), 0);
    EXPECT_EQ(controls.Text("Canvas/WalletPanel/TotalCoinsText"), "0");
    EXPECT_FALSE(game.IsActive("Canvas/RevivePanel"));
    EXPECT_TRUE(game.IsActive("Canvas/GameplayPanel"));
    EXPECT_FALSE(controller->tractorRb->IsKinematic());
    // Play goes on with no clock.
    game.StepSeconds(300.0f, kFast);
    // These 300 seconds exceed the mission's whole allowance of 180, so a clock started afresh by
    // the revive would have run out again.
    EXPECT_FALSE(game.IsActive("Canvas/RevivePanel"));
}

TEST_F(ClockTest, OneCoinShortKeepsPlayOff) {
    RunOut(299);
    game.StepSeconds(5.1f);
    ASSERT_TRUE(Press("Canvas/RevivePanel/CoinsButton"));
    // A refused purchase takes nothing, and the tractor stays frozen behind the message. Going
    // back leads to the revive panel again, where the other choices remain.
    EXPECT_EQ(Stored("TotalCoins"), 299);
    EXPECT_TRUE(game.IsActive("Canvas/NotEnoughCoins"));
    EXPECT_TRUE(controller->tractorRb->IsKinematic());
    ASSERT_TRUE(Press("Canvas/NotEnoughCoins/Back"));
    EXPECT_TRUE(game.IsActive("Canvas/RevivePanel"));
}

// The ad's way to revive stands in the row of the coins' way, with clear air between it and
// the price above and NO THANKS below.
TEST_F(ClockTest, TheAdsReviveKeepsToItsRow) {
    RunOut(0);
    game.StepSeconds(5.1f);
    const auto frame = [&](const char* path) {
        return RectTransform::FrameOf(*game.Find(std::string("Canvas/RevivePanel/") + path)).rect;
    };
    const Rect offer = frame("ReviveOffer/Button");
    const Rect noThanks = frame("NoThanks");
    // The least gap is a third of the height of NO THANKS, so it scales with the layout. The gaps
    // are taken as one control's lower edge minus the top of the control beneath it, with y
    // growing upwards.
    const float air = noThanks.size.y / 3.0f;
    EXPECT_GT(frame("Offer").min.y - offer.Max().y, air) << "up to the price";
    EXPECT_GT(offer.min.y - noThanks.Max().y, air) << "down to NO THANKS";
    EXPECT_TRUE(offer.Intersect(frame("CoinsButton")).IsEmpty());
}

TEST_F(ClockTest, ReviveAfterAnAdIsFree) {
    RunOut(0);
    // Pressed without the 5 second wait, since the ad's offer is not held back as the other two
    // buttons are. The play resumes between 1.9 and 2.1 seconds after the press.
    ASSERT_TRUE(Press("Canvas/RevivePanel/ReviveOffer"));
    game.StepSeconds(1.9f);
    EXPECT_TRUE(game.IsActive("Canvas/RevivePanel"));
    game.StepSeconds(0.2f);
    EXPECT_FALSE(game.IsActive("Canvas/RevivePanel"));
    EXPECT_TRUE(game.IsActive("Canvas/GameplayPanel"));
    EXPECT_FALSE(controller->tractorRb->IsKinematic());
    EXPECT_EQ(Stored("TotalCoins"), 0);
}

TEST_F(ClockTest, GivingUpOpensTheFailedPanel) {
    // With 1000 coins the revive is affordable, so the failure follows from the player's choice
    // alone, and the coins must stay untouched.
    RunOut(1000);
    game.StepSeconds(5.1f);
    ASSERT_TRUE(Press("Canvas/RevivePanel/NoThanks"));
    EXPECT_TRUE(game.IsActive("Canvas/FailedPanel"));
    EXPECT_FALSE(game.IsActive("Canvas/RevivePanel"));
    EXPECT_EQ(Stored("TotalCoins"), 1000);
}

TEST_F(ClockTest, EveryPlayGetsItsAllowanceAndFailsOnlyAtZero) {
    struct Case {
        const char* what;
        StoredKeys stored;
        int seconds;
        // The text after one second, which is the allowance less one: 250 leaves 249, or 4 minutes
        // and 9 seconds.
        const char* firstTick;
        const char* ending = "Canvas/RevivePanel";
    };
    const Case cases[] = {
        {"mission 1", {{"Mission", 1}, {"Level", 1}}, 250, "04:09"},
        {"mission 2", {{"Mission", 2}, {"Level", 7}}, 180, "02:59"},
        {"mission 3", {{"Mission", 3}, {"Level", 4}}, 180, "02:59"},
        {"mission 4", {{"Mission", 4}, {"Level", 6}}, 250, "04:09"},
        {"mission 5", {{"Mission", 5}, {"Level", 2}}, 170, "02:49"},
        {"chore 1", {{"FC", 1}}, 200, "03:19"},
        {"chore 2", {{"FC", 2}}, 200, "03:19"},
        {"chore 3", {{"FC", 3}}, 200, "03:19"},
        {"chore 4", {{"FC", 4}}, 200, "03:19"},
        {"chore 5", {{"FC", 5}}, 200, "03:19"},
        {"chore 6", {{"FC", 6}}, 200, "03:19"},
        // The egg chore fails outright; every other play offers a revive.
        {"chore 7", {{"FC", 7}}, 200, "03:19", "Canvas/FailedPanel"},
        {"chore 8", {{"FC", 8}}, 150, "02:29"},
        {"chore 9", {{"FC", 9}}, 120, "01:59"},
        {"chore 10", {{"FC", 10}}, 150, "02:29"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OwnPlay own(ads);
        ASSERT_TRUE(own.Boot(c.stored));
        HeadlessGame& local = own.game;
        // The fixture's own controls belong to its own game, so each row needs a driver on the
        // engine of the play just booted.
        const ControlDriver driver(local.GetEngine());
        local.StepSeconds(1.0f);
        EXPECT_EQ(driver.Text(kClock), c.firstTick);
        // One second has passed already, so stepping the allowance less two leaves exactly one:
        // for 250 that is 1 + 248 = 249. The ending must not show yet, and must show one second
        // later.
        local.StepSeconds(static_cast<float>(c.seconds - 2), kFast);
        EXPECT_EQ(driver.Text(kClock), "00:01");
        EXPECT_FALSE(local.IsActive(c.ending));
        local.StepSeconds(1.0f);
        EXPECT_EQ(driver.Text(kClock), "00:00");
        EXPECT_TRUE(local.IsActive(c.ending));
    }
}

TEST_F(ClockTest, TheEggChoreFailsWithoutARevive) {
    Play({{"FC", 7}});
    game.StepSeconds(201.0f, kFast);
    EXPECT_TRUE(game.IsActive("Canvas/FailedPanel"));
    EXPECT_FALSE(game.IsActive("Canvas/RevivePanel"));
    EXPECT_TRUE(SoundManager::instance->failedSound->IsPlaying());
}

TEST_F(ClockTest, DroppedEggsFailOnceAndStopTheClock) {
    Play({{"FC", 7}});
    game.StepSeconds(10.0f, kFast);
    // Fails the play with 190 seconds left. The 200 stepped afterwards would take a running clock
    // to zero, so the unchanged text and the missing revive panel show that it stopped.
    controller->OnMissionFailed();
    EXPECT_TRUE(game.IsActive("Canvas/FailedPanel"));
    const std::string stopped = Clock();
    game.StepSeconds(200.0f, kFast);
    EXPECT_EQ(Clock(), stopped);
    EXPECT_FALSE(game.IsActive("Canvas/RevivePanel"));
}

TEST_F(ClockTest, ACompletedPlayKeepsNoClock) {
    Play({{"Mission", 1}, {"Level", 4}});
    // Leaves 10 of mission 1's 250 seconds, when the pulse and the countdown sound are due.
    // Completing the play has to silence both, and the 20 seconds that follow would otherwise use
    // up the clock.
    game.StepSeconds(240.0f, kFast);
    controller->LevelCompleted();
    game.StepSeconds(20.0f, kFast);
    EXPECT_FALSE(game.IsActive("Canvas/RevivePanel"));
    EXPECT_TRUE(game.IsActive("Canvas/ObjectiveCompletePanel"));
    EXPECT_EQ(Clock(), "00:10");
    EXPECT_FALSE(hud->timerPanel->GetComponent<Animation>()->Enabled());
    EXPECT_FALSE(SoundManager::instance->timerCountdown->IsPlaying());
}

}  // namespace
}  // namespace fw
