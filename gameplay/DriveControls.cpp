/*
 * Writes the on-screen pedals and steering into the input map each frame as the touch device's
 * values, and keeps the cruise light in step with the vehicle. That vehicle is looked up afresh
 * through the follow camera's target each time, so a change of target needs no word to this class.
 */
#include "gameplay/DriveControls.h"

#include "gameplay/CameraManager.h"
#include "gameplay/SteeringWheel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace fw {

namespace {
float Held(const Button* button) {
    // A button hidden along with a parent counts as released, even if it still reports a press.
    return button && button->Owner().ActiveInHierarchy() && button->IsPressed() ? 1.0f : 0.0f;
}
}  // namespace

VehicleController* DriveControls::Driven() {
    const CameraManager* cameras = CameraManager::instance;
    if (!cameras || !cameras->chaseCameraScript || !cameras->chaseCameraScript->target) {
        return nullptr;
    }
    return cameras->chaseCameraScript->target->GetComponent<VehicleController>();
}

float DriveControls::Steering() const {
    if (VehicleController::steerByWheel && steerWheel && steerWheel->Owner().ActiveInHierarchy()) {
        return steerWheel->Steering();
    }
    // Right alone gives 1, left alone -1, and both together cancel out to 0.
    return Held(rightButton) - Held(leftButton);
}

void DriveControls::Update() {
    InputMap& actions = GetEngine().GetInput().Actions();
    actions.Set(InputDevice::Touch, Action::Throttle, Held(accelerator));
    actions.Set(InputDevice::Touch, Action::Brake, Held(brake));
    actions.Set(InputDevice::Touch, Action::Steer, Steering());
    if (cruiseLight) {
        const VehicleController* vehicle = Driven();
        const bool on = vehicle && vehicle->Cruising();
        // Touches the light only when its state has to change.
        if (cruiseLight->ActiveSelf() != on) {
            cruiseLight->SetActive(on);
        }
    }
}

void DriveControls::OnDisable() {
    // Hidden pedals hold nothing down.
    GetEngine().GetInput().Actions().ReleaseAll(InputDevice::Touch);
}

void DriveControls::ToggleCruise() {
    if (VehicleController* vehicle = Driven()) {
        vehicle->ToggleCruise();
    }
}

}  // namespace fw
