#include "gameplay/GameplayFixture.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "sound/SoundManager.h"
#include "state/CampaignTable.h"

namespace fw {
namespace {

constexpr float kFast = 1.0f / 16.0f;
const char* const kClock = "Canvas/GameplayPanel/TimerStartPanel/TimerPanel/TimerText";

class ClockTest : public GameplayFixture {
  protected:
    // Runs the clock of a mission 2 level down to zero (180 seconds).
    void RunOut(int coins) {
        Play({{"Mission", 2}, {"Level", 2}, {"TotalCoins", coins}});
        game.StepSeconds(181.0f, kFast);
        ASSERT_TRUE(game.IsActive("Canvas/RevivePanel"));
    }
    std::string Clock() { return controls.Text(kClock); }
};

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
    // The coins and no-thanks buttons hold back for five seconds.
    game.Step();
    EXPECT_FALSE(game.IsActive("Canvas/RevivePanel/CoinsButton"));
    EXPECT_FALSE(game.IsActive("Canvas/RevivePanel/NoThanks"));
    game.StepSeconds(5.0f);
    EXPECT_TRUE(game.IsActive("Canvas/RevivePanel/CoinsButton"));
    EXPECT_TRUE(game.IsActive("Canvas/RevivePanel/NoThanks"));
}

TEST_F(ClockTest, PauseStopsTheClockAndContinueRestartsIt) {
    Play({{"Mission", 2}, {"Level", 2}});
    game.StepSeconds(5.0f);
    ASSERT_EQ(Clock(), "02:55");
    ASSERT_TRUE(Press("Canvas/GameplayPanel/PauseButton"));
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
    game.StepSeconds(5.1f);
    ASSERT_TRUE(Press("Canvas/RevivePanel/CoinsButton"));
    EXPECT_EQ(Stored("TotalCoins"), 0);
    EXPECT_EQ(controls.Text("Canvas/WalletPanel/TotalCoinsText"), "0");
    EXPECT_FALSE(game.IsActive("Canvas/RevivePanel"));
    EXPECT_TRUE(game.IsActive("Canvas/GameplayPanel"));
    EXPECT_FALSE(controller->tractorRb->IsKinematic());
    // Play goes on with no clock.
    game.StepSeconds(300.0f, kFast);
    EXPECT_FALSE(game.IsActive("Canvas/RevivePanel"));
}

TEST_F(ClockTest, OneCoinShortKeepsPlayOff) {
    RunOut(299);
    game.StepSeconds(5.1f);
    ASSERT_TRUE(Press("Canvas/RevivePanel/CoinsButton"));
    EXPECT_EQ(Stored("TotalCoins"), 299);
    EXPECT_TRUE(game.IsActive("Canvas/NotEnoughCoins"));
    EXPECT_TRUE(controller->tractorRb->IsKinematic());
    ASSERT_TRUE(Press("Canvas/NotEnoughCoins/Back"));
    EXPECT_TRUE(game.IsActive("Canvas/RevivePanel"));
}

TEST_F(ClockTest, ReviveAfterAnAdIsFree) {
    RunOut(0);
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
    RunOut(1000);
    game.StepSeconds(5.1f);
    ASSERT_TRUE(Press("Canvas/RevivePanel/NoThanks"));
    EXPECT_TRUE(game.IsActive("Canvas/FailedPanel"));
    EXPECT_FALSE(game.IsActive("Canvas/RevivePanel"));
    EXPECT_EQ(Stored("TotalCoins"), 1000);
}

TEST_F(ClockTest, ChoreAllowances) {
    struct Case {
        int chore;
        const char* firstTick;
    };
    for (const Case& c : {Case{9, "01:59"}, Case{8, "02:29"}, Case{3, "03:19"}}) {
        SCOPED_TRACE(c.chore);
        SceneRegistry registry;
        RegisterAllScenes(registry);
        HeadlessGame local(registry, {.ads = &ads});
        SeeThePlayHints(local.Prefs());
        local.Prefs().SetInt("FC", c.chore);
        ASSERT_TRUE(local.Boot("gameplay"));
        local.Step(2);
        local.StepSeconds(1.0f);
        EXPECT_EQ(ControlDriver(local.GetEngine()).Text(kClock), c.firstTick);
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
    controller->OnMissionFailed();
    EXPECT_TRUE(game.IsActive("Canvas/FailedPanel"));
    const std::string stopped = Clock();
    game.StepSeconds(200.0f, kFast);
    EXPECT_EQ(Clock(), stopped);
    EXPECT_FALSE(game.IsActive("Canvas/RevivePanel"));
}

TEST_F(ClockTest, ACompletedPlayKeepsNoClock) {
    Play({{"Mission", 1}, {"Level", 4}});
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
