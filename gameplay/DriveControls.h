#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class Button;
class GameObject;
class SteeringWheel;
class VehicleController;

// The HUD's pedals and steering as the touch reading of the input map, which every vehicle
// reads: GO is the throttle, BRAKE the brake (which backs up once stopped), the wheel or the
// left and right buttons steer. CRUISE switches cruise control of the vehicle the follow camera
// is on, and its light shows whether it holds.
class DriveControls : public Behaviour {
  public:
    void Update() override;
    void OnDisable() override;
    // Bound to the CRUISE control.
    void ToggleCruise();
    // The vehicle the follow camera is on, or none.
    static VehicleController* Driven();

    Button* accelerator = nullptr;
    Button* brake = nullptr;
    Button* leftButton = nullptr;
    Button* rightButton = nullptr;
    SteeringWheel* steerWheel = nullptr;
    GameObject* cruiseLight = nullptr;

  private:
    float Steering() const;
};

}  // namespace fw
