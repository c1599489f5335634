#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class Dropdown;

// The settings panel's graphics dropdown. "Auto" (the first option) lets the game pick the
// quality from the device and adapt it to the frame rate; "Low", "Medium" or "High" fixes
// that level and stops adapting, and is stored so that it holds at every start.
class GraphicsSettings : public Behaviour {
  public:
    Dropdown* qualityDropDown = nullptr;

    // Shows the stored choice and starts listening to the dropdown.
    void Start() override;
    // The dropdown's handler: stores the choice (or forgets it for "Auto") and applies it.
    void ApplyChoice();
};

}  // namespace fw
