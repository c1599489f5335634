#include "gameplay/DriveControls.h"

#include "gameplay/CameraManager.h"
#include "gameplay/SteeringWheel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace fw {

namespace {
bool Held(const Button* button) {
    return button && button->Owner().ActiveInHierarchy() && button->IsPressed();
}
}  // namespace

VehicleController* DriveControls::Driven() const {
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
    return (Held(rightButton) ? 1.0f : 0.0f) - (Held(leftButton) ? 1.0f : 0.0f);
}

void DriveControls::Update() {
    VehicleController* vehicle = Driven();
    if (!vehicle) {
        return;
    }
    float throttle = Held(accelerator) ? 1.0f : 0.0f;
    float braking = 0.0f;
    if (Held(brake)) {
        if (vehicle->Speed() > reverseBelowSpeed) {
            braking = 1.0f;
        } else {
            throttle = -1.0f;
        }
    }
    // Only a change of the controls is passed on, so inputs given to the vehicle by other means
    // (keyboard, a bot) stand while the HUD is untouched.
    const glm::vec3 controls{throttle, braking, Steering()};
    if (controls == lastControls) {
        return;
    }
    lastControls = controls;
    vehicle->SetInputs(controls.x, controls.y, controls.z);
}

}  // namespace fw
