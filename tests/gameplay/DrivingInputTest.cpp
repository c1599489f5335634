/*
 * Checks that player input reaches the play: keys, pad and touches drive the vehicles, and the
 * keys also press the on-screen controls. Input is written to the engine's input state or sent as
 * touches, and takes effect when the game is stepped, so a step has to follow each change. The
 * results are read from the vehicle's movement, the steering wheel and the active panels. Some
 * tests use the shared fixture, while those that need several plays or a device set up before
 * booting make their own.
 */
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "GameplayFixture.h"
#include "gameplay/SteeringWheel.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/VehicleController.h"

namespace fw {
namespace {

const std::string kControls = "Canvas/GameplayPanel/VehicleControls/";

// Presses and releases in separate steps, so the game sees the key go down and then up. Without
// the second step a following tap of the same key could look like one long press.
void Tap(HeadlessGame& game, Key key) {
    Input& input = game.GetEngine().GetInput();
    input.SetKey(key, true);
    game.Step();
    input.SetKey(key, false);
    game.Step();
}

// Every vehicle of a play answers the keys, the pad and the on-screen pedal alike.
TEST(DrivingInputTest, KeysThePadAndThePedalDriveEveryVehicle) {
    // The trace of a failure prints the value as a number, 0 for keys, 1 for the pad and 2 for
    // touch.
    enum class Device { Keys, Pad, Touch };
    const struct {
        StoredKeys play;
        const char* vehicle;
    } plays[] = {
        {{{"Mission", 1}, {"Level", 1}}, "RealTractor"},
        {{{"Mission", 1}, {"Level", 6}}, "RealHarvester"},
        {{{"Mission", 1}, {"Level", 7}}, "RealTrolley"},
        {{{"Mission", 1}, {"Level", 6}, {"FC", 1}}, "RealTrolley"},
    };
    for (const auto& play : plays) {
        for (const Device device : {Device::Keys, Device::Pad, Device::Touch}) {
            SCOPED_TRACE(std::string(play.vehicle) + " " +
                         std::to_string(static_cast<int>(device)));
            ScriptedAdSdk ads;
            // A new play for each vehicle and device, since the input set below is never released
            // and would otherwise still be driving in the next round. The ads are declared first
            // and so outlive the play that refers to them.
            OwnPlay own(ads);
            ASSERT_TRUE(own.Boot(play.play));
            HeadlessGame& game = own.game;
            ControlDriver controls(game.GetEngine());
            // Lets the vehicle come to rest before its starting place is taken, so that settling
            // does not count as driving.
            game.StepSeconds(1.0f);
            const GameObject* vehicle = game.Find(play.vehicle);
            ASSERT_TRUE(vehicle && vehicle->ActiveInHierarchy());
            const glm::vec3 start = vehicle->GetTransform().Position();
            Input& input = game.GetEngine().GetInput();
            switch (device) {
                case Device::Keys:
                    input.SetKey(Key::Up, true);
                    break;
                case Device::Pad:
                    input.Actions().Set(InputDevice::Gamepad, Action::Throttle, 1.0f);
                    break;
                case Device::Touch:
                    ASSERT_TRUE(controls.Hold(kControls + "Accelerator", 1));
                    break;
            }
            game.StepSeconds(2.0f);
            EXPECT_GT(glm::distance(vehicle->GetTransform().Position(), start), 2.0f);
        }
    }
}

// TEST_F names the suite after the fixture, so this test and the others on the fixture run under
// GameplayFixture and not under DrivingInputTest.
TEST_F(GameplayFixture, OneThumbOnTheWheelAndOneOnGoDriveAndTurnAtOnce) {
    Play({{"Mission", 1}, {"Level", 1}, {"ControlSet", 1}});
    game.StepSeconds(1.0f);
    const GameObject& tractor = *game.Find("RealTractor");
    const auto& wheel = *game.Find(kControls + "SteerWheel")->GetComponent<SteeringWheel>();
    const glm::vec2 centre = *controls.PressPoint(kControls + "SteerWheel");
    // The thumb on the wheel's rim, wherever the layout puts the wheel and however large.
    const float reach =
        0.4f * RectTransform::FrameOf(*game.Find(kControls + "SteerWheel")).rect.size.x;
    // Pointer 1 stays on the pedal for the rest of the test while pointer 2 turns the wheel, so
    // both must be followed separately.
    ASSERT_TRUE(controls.Hold(kControls + "Accelerator", 1));
    controls.Touch(2, PointerPhase::Down, centre + glm::vec2(0.0f, reach));
    game.Step();
    // A quarter turn to the right, the thumb going round the rim.
    for (int degrees = 10; degrees <= 90; degrees += 10) {
        const float a = glm::radians(static_cast<float>(degrees));
        // Measured clockwise from the top: 0 degrees is straight above the centre and 90 is to its
        // right. The thumb moves on by 10 degrees a step, as a finger would, instead of jumping to
        // the end.
        controls.Touch(2, PointerPhase::Move, centre + reach * glm::vec2(std::sin(a), std::cos(a)));
        game.Step();
    }
    // Steering is the turn as a share of the wheel's greatest angle; if that were 180 degrees,
    // this quarter turn would give 0.5.
    EXPECT_NEAR(wheel.Steering(), 90.0f / wheel.maxAngle, 0.01f);
    game.StepSeconds(2.0f);
    const glm::vec3 forward = tractor.GetTransform().Forward();
    EXPECT_GT(forward.x, 0.3f) << "it drove and turned right";
    const float roll = game.Find(kControls + "SteerWheel")->GetTransform().LocalEulerAngles().z;
    // The remainder brings the angle into the range from -180 to 180, so a roll read as 270
    // compares as -90, which is clockwise.
    EXPECT_NEAR(std::remainder(roll, 360.0f), -90.0f, 0.01f) << "the wheel shows its turn";

    controls.Touch(2, PointerPhase::Up, centre + glm::vec2(reach, 0.0f));
    game.StepSeconds(0.5f);
    EXPECT_EQ(wheel.Steering(), 0.0f) << "let go, it springs back";
}

TEST_F(GameplayFixture, KeysPressTheControlInFront) {
    Play({{"Mission", 1}, {"Level", 1}});
    game.StepSeconds(1.0f);
    Tap(game, Key::Escape);
    EXPECT_TRUE(game.IsActive("Canvas/PausePanel"));
    Tap(game, Key::Escape);
    EXPECT_FALSE(game.IsActive("Canvas/PausePanel")) << "the pause panel's CONTINUE took it";
    EXPECT_TRUE(game.IsActive("Canvas/GameplayPanel"));

    // Under a panel, a control is out of a touch's reach and so out of its key's.
    hud->attachMachinePanel->SetActive(true);
    Tap(game, Key::Escape);
    EXPECT_FALSE(game.IsActive("Canvas/PausePanel"));
    // Enter closes the panel, and the next Escape reaches the pause button again.
    Tap(game, Key::Enter);
    EXPECT_FALSE(game.IsActive("Canvas/AttachMachinePanel"));
    Tap(game, Key::Escape);
    EXPECT_TRUE(game.IsActive("Canvas/PausePanel"));
}

// A phone's back button: the panel in front closes, and with none the play pauses and resumes.
TEST_F(GameplayFixture, BackClosesThePanelInFrontOrPausesThePlay) {
    Play({{"Mission", 1}, {"Level", 1}});
    game.StepSeconds(1.0f);
    Tap(game, Key::Back);
    EXPECT_TRUE(game.IsActive("Canvas/PausePanel"));
    Tap(game, Key::Back);
    EXPECT_FALSE(game.IsActive("Canvas/PausePanel")) << "back from the pause panel plays on";
    hud->attachMachinePanel->SetActive(true);
    Tap(game, Key::Back);
    EXPECT_FALSE(game.IsActive("Canvas/AttachMachinePanel"));
    EXPECT_FALSE(game.IsActive("Canvas/PausePanel")) << "one press closes one thing";
}

TEST_F(GameplayFixture, CruiseHoldsTheSpeedFromItsKeyOrItsControlUntilTheBrake) {
    Play({{"Mission", 1}, {"Level", 1}});
    game.StepSeconds(1.0f);
    const auto& tractor = game.Find("RealTractor")->GetComponent<VehicleController>();
    Input& input = game.GetEngine().GetInput();
    // The second round starts from a vehicle that has braked and has cruise off, so the on-screen
    // control must switch it on by itself.
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey);
        input.SetKey(Key::W, true);
        game.StepSeconds(1.5f);
        input.SetKey(Key::W, false);
        if (byKey) {
            Tap(game, Key::Q);
        } else {
            ASSERT_TRUE(Press(kControls + "Cruise"));
        }
        // Taken after the throttle is released and cruise is on, so this is the speed to be held.
        const float held = tractor->Speed();
        game.StepSeconds(2.0f);
        EXPECT_TRUE(tractor->Cruising());
        // A vehicle at a standstill would also keep its speed, so it has to be moving for the next
        // check to mean anything.
        EXPECT_GT(held, 2.0f);
        EXPECT_NEAR(tractor->Speed(), held, 0.01f);
        EXPECT_TRUE(game.IsActive(kControls + "Cruise/CruiseOn"));
        input.SetKey(Key::Space, true);
        game.StepSeconds(1.0f);
        input.SetKey(Key::Space, false);
        game.Step();
        EXPECT_FALSE(tractor->Cruising());
        EXPECT_FALSE(game.IsActive(kControls + "Cruise/CruiseOn"));
        game.StepSeconds(1.0f);
    }
}

TEST(DrivingInputTest, ControlsNameTheirKeysOnlyWhereThereIsAKeyboard) {
    const struct {
        const char* control;
        const char* key;
    } chips[] = {{"VehicleControls/Accelerator", "W"},
                 {"VehicleControls/Brake", "S"},
                 {"VehicleControls/Cruise", "Q"},
                 {"CameraButton", "C"},
                 {"PauseButton", "Esc"},
                 {"ResetButton", "R"}};
    for (const bool touchOnly : {true, false}) {
        ScriptedAdSdk ads;
        OwnPlay own(ads);
        // Set before the boot, so the controls are built for that kind of device.
        own.game.Device().SetTouchOnly(touchOnly);
        ASSERT_TRUE(own.Boot({{"Mission", 1}, {"Level", 1}}));
        ControlDriver controls(own.game.GetEngine());
        for (const auto& chip : chips) {
            const std::string path =
                "Canvas/GameplayPanel/" + std::string(chip.control) + "/KeyChip";
            EXPECT_EQ(own.game.IsActive(path), !touchOnly) << path;
            // The chip's text is checked on a touch device too, where the chip itself is hidden.
            EXPECT_EQ(controls.Text(path), chip.key);
        }
    }
}

}  // namespace
}  // namespace fw
