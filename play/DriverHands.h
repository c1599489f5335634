#pragma once

#include <string_view>

#include "platform/input/InputMap.h"

namespace fw {

class VehicleController;

// Which pedal a driver's foot (or thumb) is on.
enum class Pedal { None, Go, Brake };

// How a driver works the game's controls with one kind of device: thumbs on the screen, keys,
// a pad. A bot decides what to do; its hands do it through the device, as a person would.
class DriverHands {
  public:
    virtual ~DriverHands() = default;

    // For the frame to come: holds GO, BRAKE or neither and steers towards steering (-1 full
    // left .. 1 full right) the vehicle being driven.
    virtual void Drive(const VehicleController& vehicle, Pedal pedal, float steering) = 0;
    // Lets go of the pedals and the steering.
    virtual void LetGo() = 0;
    // Presses the control at path, or does its action; false when that could not be done now.
    virtual bool Press(std::string_view path, Action action) = 0;

    // Steering with a control that is either held or not (keys, left and right buttons): the
    // side to hold this frame (-1, 0 or 1) so that the front wheels move towards steering.
    static int SteerSide(const VehicleController& vehicle, float steering);
};

}  // namespace fw
