/*
 * Turns a driving command into touches: each Drive settles the pedal thumb first, then the
 * steering thumb. A thumb's path records what it holds, and a thumb is lifted before it goes down
 * anywhere else. Buttons are simply held, while the wheel gets a new move on each call, measured
 * from where it stands now.
 */
#include "play/TouchHands.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "gameplay/SteeringWheel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/vehicle/VehicleController.h"
#include "play/ControlDriver.h"
#include "play/PlayedGame.h"

namespace fw {

namespace {
const std::string kControls = "Canvas/GameplayPanel/VehicleControls/";
// Built from kControls, so it must stay below it: strings in one file are initialised in order.
const std::string kWheel = kControls + "SteerWheel";
// The thumb stays a little inside the rim and goes round it less than half a turn a frame, so
// the wheel can tell which way it went.
constexpr float kGrip = 0.8f;
constexpr float kMostSweep = 90.0f;
}  // namespace

TouchHands::TouchHands(PlayedGame& game, ControlDriver& controls)
    : game(game), controls(controls) {}

void TouchHands::Drive(const VehicleController& vehicle, Pedal pedal, float steering) {
    // Any other pedal value gives an empty path, which lifts the thumb.
    HoldOnly(this->pedal, pedal == Pedal::Go      ? kControls + "Accelerator"
                          : pedal == Pedal::Brake ? kControls + "Brake"
                                                  : std::string());
    GameObject* wheel = game.Find(kWheel);
    if (VehicleController::steerByWheel && wheel && wheel->ActiveInHierarchy()) {
        TurnWheel(*wheel->GetComponent<SteeringWheel>(), steering);
        return;
    }
    const int side = SteerSide(vehicle, steering);
    HoldOnly(steer, side > 0   ? kControls + "RightButton"
                    : side < 0 ? kControls + "LeftButton"
                               : std::string());
}

void TouchHands::LetGo() {
    Lift(pedal);
    Lift(steer);
}

bool TouchHands::Press(std::string_view path, Action /*action*/) {
    return controls.Press(path, kTapPointer);
}

void TouchHands::HoldOnly(Thumb& thumb, const std::string& path) {
    // An unchanged path is not enough: the control may have dropped the touch, and then the thumb
    // must press again.
    if (thumb.path == path && (path.empty() || StillHeld(thumb))) {
        return;
    }
    Lift(thumb);
    const auto point = path.empty() ? std::nullopt : controls.PressPoint(path);
    // The thumb is already lifted here, so its path stays empty and the next call tries again.
    if (!point || !game.IsActive(path)) {
        return;
    }
    controls.Touch(thumb.pointer, PointerPhase::Down, *point);
    thumb.path = path;
    thumb.at = *point;
}

void TouchHands::Lift(Thumb& thumb) {
    if (thumb.path.empty()) {
        return;
    }
    controls.Touch(thumb.pointer, PointerPhase::Up, thumb.at);
    thumb.path.clear();
}

bool TouchHands::StillHeld(const Thumb& thumb) const {
    const GameObject* control = game.Find(thumb.path);
    if (!control || !control->ActiveInHierarchy()) {
        return false;
    }
    if (const auto* button = control->GetComponent<Button>()) {
        return button->IsPressed();
    }
    const auto* wheel = control->GetComponent<SteeringWheel>();
    return wheel && wheel->Held();
}

void TouchHands::TurnWheel(SteeringWheel& wheel, float steering) {
    const Rect frame = RectTransform::FrameOf(wheel.Owner()).rect;
    const glm::vec2 centre = frame.Center();
    // A wheel drawn 200 by 100 gives 0.8 * 0.5 * 100 = 40, so the thumb stays on the round part.
    const float radius = kGrip * 0.5f * std::min(frame.size.x, frame.size.y);
    const auto rim = [&](float degrees) {
        const float a = glm::radians(degrees);
        return centre + radius * glm::vec2(std::sin(a), std::cos(a));
    };
    if (steer.path != kWheel || !StillHeld(steer)) {
        // Taken at the top, wherever the wheel stands.
        Lift(steer);
        thumbAngle = 0.0f;
        steer.at = rim(thumbAngle);
        controls.Touch(steer.pointer, PointerPhase::Down, steer.at);
        steer.path = kWheel;
        // Only the grip is made on this call; turning starts with the next one.
        return;
    }
    // The turn still missing, in degrees: with maxAngle 200, a target of 0.5 and the wheel at 0 it
    // is 100, cut to 90 now, and the rest follows on later calls.
    const float turn = steering * wheel.maxAngle - wheel.Steering() * wheel.maxAngle;
    thumbAngle += std::clamp(turn, -kMostSweep, kMostSweep);
    steer.at = rim(thumbAngle);
    controls.Touch(steer.pointer, PointerPhase::Move, steer.at);
}

}  // namespace fw
