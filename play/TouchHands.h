#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "play/DriverHands.h"

namespace fw {

class ControlDriver;
class PlayedGame;
class SteeringWheel;

// Drives with thumbs on the HUD, as a phone player does: one thumb holds GO or BRAKE, another
// turns the wheel round its rim (or holds the left or right button, as the control scheme has
// it), and a third taps the other controls. A thumb whose control went away (a panel covered
// it) lifts and presses again.
class TouchHands : public DriverHands {
  public:
    TouchHands(PlayedGame& game, ControlDriver& controls);

    void Drive(const VehicleController& vehicle, Pedal pedal, float steering) override;
    void LetGo() override;
    bool Press(std::string_view path, Action action) override;

    static constexpr int kTapPointer = 0;
    static constexpr int kPedalPointer = 1;
    static constexpr int kSteerPointer = 2;

  private:
    struct Thumb {
        int pointer = 0;
        std::string path;  // the control held, empty when lifted
        glm::vec2 at{0.0f};
    };

    // Holds the control at path with the thumb (none when path is empty), lifting it first
    // from any other control.
    void HoldOnly(Thumb& thumb, const std::string& path);
    void Lift(Thumb& thumb);
    bool StillHeld(const Thumb& thumb) const;
    void TurnWheel(SteeringWheel& wheel, float steering);

    PlayedGame& game;
    ControlDriver& controls;
    Thumb pedal{kPedalPointer, {}, {}};
    Thumb steer{kSteerPointer, {}, {}};
    float thumbAngle = 0.0f;  // where the steering thumb is on the rim, clockwise from the top
};

}  // namespace fw
