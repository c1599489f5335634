#include <gtest/gtest.h>

#include <string>

#include "frontend/MenuFixture.h"
#include "gameplay/FieldDriver.h"
#include "platform/core/Engine.h"

namespace fw {
namespace {

std::string Hint(const std::string& name) {
    return "HintCanvas/" + name;
}
std::string Ok(const std::string& name) {
    return Hint(name) + "/Card/OK";
}
const std::string kFade = Hint("ScreenFade");

using MenuHints = MenuFixture;

TEST_F(MenuHints, StartHintLeadsToTheStoreHintOnceAndNeverAgain) {
    OpenMenu();
    EXPECT_TRUE(Shown(kFade));
    EXPECT_TRUE(Shown(Hint("StartHint")));
    EXPECT_TRUE(Has("StartBoarding"));
    ASSERT_TRUE(Press(Ok("StartHint")));
    EXPECT_FALSE(Shown(Hint("StartHint")));
    EXPECT_TRUE(Shown(Hint("StoreHint")));
    EXPECT_TRUE(Shown(kFade));
    ASSERT_TRUE(Press(Ok("StoreHint")));
    EXPECT_FALSE(Shown(Hint("StoreHint")));
    EXPECT_FALSE(Shown(kFade));

    game.GetEngine().LoadScene("mainmenu");
    game.Step(2);
    game.StepSeconds(kSlideIn);
    EXPECT_FALSE(Shown(Hint("StartHint")));
    EXPECT_FALSE(Shown(Hint("StoreHint")));
    EXPECT_FALSE(Shown(kFade));
}

TEST_F(MenuHints, TheMenuStaysPlayableUnderTheStartHint) {
    OpenMenu();
    ASSERT_TRUE(Shown(Hint("StartHint")));
    ASSERT_TRUE(Press(Ui("Menu/Play")));
    EXPECT_TRUE(Shown("Canvas/LoadingPanel"));
}

TEST_F(MenuHints, CoinsButtonAsksForTheCoinsHintAndBuyingCoinsLiftsTheOverlay) {
    OpenMenu({{"StartBoarding", 1}});
    EXPECT_FALSE(Shown(kFade));
    ASSERT_TRUE(Press(Ui("Header/Coins")));
    EXPECT_TRUE(Shown(Hint("CoinsHint")));
    EXPECT_TRUE(Shown(kFade));
    EXPECT_TRUE(Has("StoreBoarding"));
    ASSERT_TRUE(Press(Ui("Header/Plus")));
    EXPECT_TRUE(Shown(Ui("BuyCoinsPanel")));
    EXPECT_FALSE(Shown(kFade));
    ASSERT_TRUE(Press(Ok("CoinsHint")));
    EXPECT_FALSE(Shown(Hint("CoinsHint")));

    ASSERT_TRUE(Press(Ui("Header/Coins")));
    EXPECT_FALSE(Shown(Hint("CoinsHint")));
    EXPECT_FALSE(Shown(kFade));
}

const char* const kClock = "Canvas/GameplayPanel/TimerStartPanel/TimerPanel/TimerText";

class PlayHints : public FieldDriver {
  protected:
    PlayHints() { readsHints = true; }
    bool Shown(const std::string& path) { return game.IsActive(path); }
    void Replay() {
        game.GetEngine().LoadScene("gameplay");
        game.Step(2);
        controller = GameController::instance;
    }
};

TEST_F(PlayHints, JoystickAndWheelHintsShowOneAtATimeOnTheFirstPlayOnly) {
    Play({{"ControlSet", 1}});
    EXPECT_TRUE(Shown(kFade));
    EXPECT_TRUE(Shown(Hint("JoystickHint")));
    EXPECT_TRUE(Has("JoystickBoarding"));
    // The wheel's hint waits for the joystick's chain to end; the overlay stays meanwhile.
    game.StepSeconds(2.0f);
    EXPECT_FALSE(Shown(Hint("SteeringHint")));
    ASSERT_TRUE(Press(Ok("JoystickHint")));
    EXPECT_TRUE(Shown(Hint("WalletHint")));
    ASSERT_TRUE(Press(Ok("WalletHint")));
    EXPECT_FALSE(Shown(Hint("WalletHint")));
    EXPECT_TRUE(Shown(kFade));
    game.StepSeconds(0.45f);
    EXPECT_FALSE(Shown(Hint("SteeringHint")));
    game.StepSeconds(0.1f);
    EXPECT_TRUE(Shown(Hint("SteeringHint")));
    EXPECT_TRUE(Has("ControlsBoarding"));
    ASSERT_TRUE(Press(Ok("SteeringHint")));
    EXPECT_TRUE(Shown(Hint("AcceleratorHint")));
    ASSERT_TRUE(Press(Ok("AcceleratorHint")));
    EXPECT_TRUE(Shown(Hint("BrakeHint")));
    ASSERT_TRUE(Press(Ok("BrakeHint")));
    EXPECT_FALSE(Shown(Hint("BrakeHint")));
    EXPECT_FALSE(Shown(kFade));

    Replay();
    game.StepSeconds(1.0f);
    for (const char* hint : {"JoystickHint", "WalletHint", "SteeringHint", "LeftRightHint"}) {
        EXPECT_FALSE(Shown(Hint(hint))) << hint;
    }
    EXPECT_FALSE(Shown(kFade));
}

TEST_F(PlayHints, ButtonControlsGetTheLeftRightHint) {
    Play({{"ControlSet", 2}, {"JoystickBoarding", 1}});
    EXPECT_FALSE(Shown(Hint("JoystickHint")));
    game.StepSeconds(0.5f);
    EXPECT_FALSE(Shown(Hint("SteeringHint")));
    EXPECT_TRUE(Shown(Hint("LeftRightHint")));
    ASSERT_TRUE(Press(Ok("LeftRightHint")));
    EXPECT_FALSE(Shown(Hint("LeftRightHint")));
    EXPECT_FALSE(Shown(kFade));
}

TEST_F(PlayHints, ThePlayWaitsForEachHintsOk) {
    Play({{"ControlSet", 1}, {"JoystickBoarding", 1}});
    game.StepSeconds(0.5f);
    ASSERT_TRUE(Shown(Hint("SteeringHint")));
    const std::string clock = controls.Text(kClock);
    controls.Hold("Canvas/GameplayPanel/VehicleControls/Accelerator");
    game.StepSeconds(30.0f);
    controls.Release("Canvas/GameplayPanel/VehicleControls/Accelerator");
    game.Step();
    EXPECT_EQ(controller->realTractor->GetComponent<VehicleController>()->Speed(), 0.0f);
    EXPECT_EQ(controls.Text(kClock), clock);
    // Pausing and continuing under a hint leaves the play frozen.
    ASSERT_TRUE(Press("Canvas/GameplayPanel/PauseButton"));
    ASSERT_TRUE(Press("Canvas/PausePanel/Continue"));
    game.StepSeconds(2.0f);
    EXPECT_EQ(controls.Text(kClock), clock);
    for (const char* hint : {"SteeringHint", "AcceleratorHint", "BrakeHint"}) {
        ASSERT_TRUE(Press(Ok(hint)));
    }
    game.StepSeconds(1.0f);
    EXPECT_EQ(controls.Text(kClock), "04:09");
}

TEST_F(PlayHints, HarvestFieldShowsTheSwitchAndHandleHintsWhenTheControlsComeBack) {
    Play({{"Mission", 2}, {"Level", 6}, {"JoystickBoarding", 1}, {"ControlsBoarding", 1}});
    ASSERT_TRUE(DriveToField(controller->realHarvester, 2));
    EXPECT_FALSE(Shown(Hint("HarvestorSwitchHint")));
    ReadTheGuidelines();
    EXPECT_TRUE(Shown(kFade));
    EXPECT_TRUE(Shown(Hint("HarvestorSwitchHint")));
    EXPECT_FALSE(Shown(Hint("HandleHint")));
    EXPECT_TRUE(Has("HarvesterBoarding"));
    EXPECT_FALSE(Has("FieldBoarding"));

    // The switch works with its hint up; the hint closes without touching it, and the handle's
    // hint follows over the same overlay.
    ASSERT_TRUE(Press("Canvas/GameplayPanel/HarvestorIgnition/IgnitionOff"));
    EXPECT_TRUE(Shown("Canvas/GameplayPanel/HarvestorIgnition/IgnitionOn"));
    ASSERT_TRUE(Press(Ok("HarvestorSwitchHint")));
    EXPECT_FALSE(Shown(Hint("HarvestorSwitchHint")));
    EXPECT_TRUE(Shown("Canvas/GameplayPanel/HarvestorIgnition/IgnitionOn"));
    EXPECT_TRUE(Shown(Hint("HandleHint")));
    EXPECT_TRUE(Shown(kFade));
    ASSERT_TRUE(Press(Ok("HandleHint")));
    EXPECT_FALSE(Shown(Hint("HandleHint")));
    EXPECT_TRUE(Has("FieldBoarding"));
    EXPECT_FALSE(Shown(kFade));
}

TEST_F(PlayHints, FuelChoreShowsTheFuelHintOnceBeforeTheJoystickHint) {
    Play({{"FC", 8}, {"ControlsBoarding", 1}});
    EXPECT_TRUE(Shown("Canvas/FuelTank"));
    EXPECT_TRUE(Shown(Hint("FuelHint")));
    EXPECT_FALSE(Shown(Hint("JoystickHint")));
    ASSERT_TRUE(Press(Ok("FuelHint")));
    EXPECT_FALSE(Shown(Hint("FuelHint")));
    EXPECT_TRUE(Shown(Hint("JoystickHint")));
    EXPECT_TRUE(Shown(kFade));
    ASSERT_TRUE(Press(Ok("JoystickHint")));
    ASSERT_TRUE(Press(Ok("WalletHint")));
    EXPECT_FALSE(Shown(kFade));
    Replay();
    EXPECT_FALSE(Shown(Hint("FuelHint")));
}

TEST_F(PlayHints, ScenesWithoutAStartHintLeaveItForTheMainMenu) {
    Play();
    EXPECT_FALSE(Has("StartBoarding"));
}

}  // namespace
}  // namespace fw
