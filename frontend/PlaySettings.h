#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class Text;

// The settings that shape a play: relaxed mode, whose clocks run half as long again, and the
// ghost of the best run driving alongside. Each switch is stored the moment it is pressed.
class PlaySettings : public Behaviour {
  public:
    // Shows the stored switches; runs each time the panel that holds them is first shown.
    void Start() override;
    void ToggleRelaxed();
    void ToggleGhost();

    Text* relaxedText = nullptr;
    Text* ghostText = nullptr;

  private:
    void Show();
};

}  // namespace fw
