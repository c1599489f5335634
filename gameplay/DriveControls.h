#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace fw {

class Button;
class SteeringWheel;
class VehicleController;

// Turns the HUD's pedals and steering into the inputs of the vehicle the follow camera is on.
// The brake pedal slows the vehicle and, once it has stopped, backs it up.
class DriveControls : public Behaviour {
  public:
    void Update() override;

    Button* accelerator = nullptr;
    Button* brake = nullptr;
    Button* leftButton = nullptr;
    Button* rightButton = nullptr;
    SteeringWheel* steerWheel = nullptr;
    float reverseBelowSpeed = 0.3f;  // metres per second

  private:
    VehicleController* Driven() const;
    float Steering() const;

    glm::vec3 lastControls{0.0f};  // throttle, brake, steering last handed on
};

}  // namespace fw
