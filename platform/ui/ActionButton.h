#pragma once

#include "platform/core/Behaviour.h"
#include "platform/input/InputMap.h"

namespace fw {

class Button;

// Lets a key or a pad button press an on-screen control: when the action is pressed, the
// button clicks as if touched, provided a touch could reach it (shown, interactable and not
// covered by a panel in front of it). The first such control takes the press, so one key press
// never clicks a control and then the one that replaces it.
class ActionButton : public Cloneable<ActionButton, Behaviour> {
  public:
    Action action = Action::Confirm;
    Button* button = nullptr;

    void Update() override;

  private:
    bool Reachable() const;
};

}  // namespace fw
