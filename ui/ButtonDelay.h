#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace fw {

class GameObject;

// Holds a button back for a moment (scaled time) after its panel first appears, so that it is
// not pressed by accident. Sits on an object other than the button it reveals.
class ButtonDelay : public Behaviour {
  public:
    GameObject* button = nullptr;

    void Start() override;

    static constexpr float kDelay = 1.5f;

  private:
    Routine Reveal();
};

}  // namespace fw
